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
    FileProblem reason;
};
// A file that is there but not text (UTF-16, or anything holding a NUL byte) is Unreadable.
LinesRead readLinesChecked(const std::string& path, std::size_t maxBytes);
// Why bytes are not a text file the game reads line by line; nothing when they are.
std::optional<FileProblem> notTextReason(std::string_view bytes);

// Writes the file whole through a temporary file in the same folder, flushed, then renamed over the
// old one, so a failure never leaves a damaged file. A symbolic link stays a link: the file it leads
// to is the one replaced, through a temporary file in that file's own folder. The old file's mode
// (and, for root, its owner) is kept; a new file gets 0644. A folder or any other non-regular file
// at the path is never written over.
struct SafeWrite {
    bool ok = false;
    FileProblem why;    // what went wrong
    std::string target; // the file written: the path, or where its links lead
    int otherNames = 0; // the old file's hard links besides this name: they keep the old content
};
SafeWrite writeFileThrough(const std::string& path, std::string_view bytes);
// The same; false when it failed, and then *why (if given) says why.
bool writeFileSafely(const std::string& path, const std::string& bytes, FileProblem* why = nullptr);

// Where a chain of symbolic links ends (the path itself when it is none); nothing for a loop or a
// link that cannot be read. A path with nothing at it is returned as it is.
std::optional<std::string> followLinks(const std::string& path, FileProblem* why);

// The temporary files of a save are hidden and carry a mark no player would choose:
// "." + the file's name + ".ravelnook-save-" + six letters or digits.
std::string tempNamePrefix(std::string_view fileName);
bool isOwnTempFileName(std::string_view name, const std::vector<std::string>& fileNames);
// Removes such temporary files in dir (and beside the targets of links named like the files), left
// by a save that was killed, when they are older than the given age (a younger one may belong to a
// save under way). Nothing else is ever removed. Returns how many went.
int removeStaleTempFiles(const std::string& dir, const std::vector<std::string>& fileNames, int olderThanSeconds);

bool fileExists(const std::string& path);
// A player's file that could not be taken back is kept beside as "<path>.damaged" (the last one
// only), so it never comes up again and nothing of the player's is deleted. Only a regular file or
// a link is moved; a folder or a device in its place is left alone.
void setAsideDamaged(const std::string& path);

// Finds a file in dir by a name compared without regard to case; exact match first.
std::optional<std::string> findFileNoCase(const std::string& dir, const std::string& name);

} // namespace ravel
