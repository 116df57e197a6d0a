#pragma once
// Reading and writing the game's small text files (CR LF lines).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ravel {

// Whole file, or nothing when it cannot be read or is larger than maxBytes.
std::optional<std::string> readFileBytes(const std::string& path, std::size_t maxBytes);

// Text as UTF-8: valid UTF-8 passes, anything else is read as Windows-1252.
std::string toUtf8(std::string_view bytes);

// Lines of a text file ended by CR LF (a lone LF or CR ends a line too).
// A last line without its line end still counts. Files above 4 MiB are not read.
std::optional<std::vector<std::string>> readLines(const std::string& path);

// Writes the file whole through a temporary file in the same folder, flushed, then renamed
// over the old one, so a failure never leaves a damaged file. False when it failed.
bool writeFileSafely(const std::string& path, const std::string& bytes);

// Appends bytes; if the file's last byte is not a line end, CR LF is added first.
bool appendLine(const std::string& path, const std::string& line);

bool fileExists(const std::string& path);

// Finds a file in dir by a name compared without regard to case; exact match first.
std::optional<std::string> findFileNoCase(const std::string& dir, const std::string& name);

} // namespace ravel
