#pragma once
// Reading a whole file into memory, never more than a cap. Plain C++ so the fuzzed readers can use it.
#include "rules/common/FileProblem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ravel {

// What a bounded read found.
struct FileRead {
    enum class Status { Ok, Missing, Unreadable };
    Status status = Status::Missing;
    std::vector<std::uint8_t> bytes; // the whole file when Ok
    FileProblem reason;              // why it is Unreadable
};

// Reads the whole file. Missing: nothing at the path, not even a dangling link. Unreadable: there is
// something, but it is not a regular file, cannot be opened or read, or holds more than maxBytes
// (checked before reading, and again while reading, so a growing file still stops at the cap).
// Only regular files are ever opened, so a FIFO or device cannot block the caller.
FileRead readFileChecked(const std::string& path, std::size_t maxBytes);
// The same, read into `buffer` (its memory is kept and reused: a caller reading the same large
// file again and again hands the last result's bytes back).
FileRead readFileChecked(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t> buffer);

// The file's bytes; nothing when it is missing or unreadable as above.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path, std::size_t maxBytes);

} // namespace ravel
