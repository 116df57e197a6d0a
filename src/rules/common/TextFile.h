#pragma once
// Reading and writing the game's small text files (CR LF lines).
#include "rules/common/FileBytes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

// Whole file, or nothing when it cannot be read or is larger than maxBytes.
std::optional<std::string> readFileBytes(const std::string& path, std::size_t maxBytes);

// Lines of a text file ended by CR LF (a lone LF or CR ends a line too), each decoded on its own
// (decodeLine). A last line without its line end still counts. Files above 64 KiB are not read.
std::optional<std::vector<std::string>> readLines(const std::string& path);

// The same with the cap given and, when the file is there but cannot be read in full, why.
struct LinesRead {
    FileRead::Status status = FileRead::Status::Missing;
    std::vector<std::string> lines;
    std::string reason;
};
LinesRead readLinesChecked(const std::string& path, std::size_t maxBytes);

// Writes the file whole through a temporary file in the same folder (the path + "." + six letters
// or digits), flushed, then renamed over the old one, so a failure never leaves a damaged file.
// False when it failed; then *why (if given) says why, in words.
bool writeFileSafely(const std::string& path, const std::string& bytes, std::string* why = nullptr);

// Whether a name is one of writeFileSafely's temporary names for one of the files.
bool isOwnTempFileName(std::string_view name, const std::vector<std::string>& fileNames);
// Removes such temporary files in dir, left by a save that was killed, when they are older than the
// given age (a younger one may belong to a save under way). Returns how many went.
int removeStaleTempFiles(const std::string& dir, const std::vector<std::string>& fileNames, int olderThanSeconds);

bool fileExists(const std::string& path);

// Finds a file in dir by a name compared without regard to case; exact match first.
std::optional<std::string> findFileNoCase(const std::string& dir, const std::string& name);

} // namespace ravel
