#pragma once
// Reading a whole file into memory, never more than a cap. Plain C++ so the fuzzed readers can use it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ravel {

// The file's bytes; nothing when it cannot be opened, is not a regular file, or holds more than
// maxBytes (read in chunks, so a file whose size changes while it is read still stops at the cap).
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path, std::size_t maxBytes);

} // namespace ravel
