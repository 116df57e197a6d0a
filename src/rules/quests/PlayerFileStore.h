#pragma once
// The player file on disk: read only in full, written only whole and atomically, never written
// over when it could not be read, and never written over with an older copy of its lines.
#include "rules/quests/PlayerChanges.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ravel {

// No real player comes near this (full progress in every quest is about 440 bytes an Explorer).
inline constexpr std::size_t kPlayerFileMaxBytes = 64u << 20;

// Enough of a file's identity to notice that someone else wrote it: a safe save replaces the file,
// so its inode changes, and an edit in place changes its size or time.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp stampOf(const std::string& path);

class PlayerFileStore {
public:
    explicit PlayerFileStore(std::string path);
    const std::string& path() const { return path_; }

    struct Loaded {
        std::vector<std::string> playerLines; // the game's form: one empty element at the end
        std::string unreadable;               // set when the file is there but could not be read in full
        std::string notCreated;               // set when a missing file could not be created
    };
    // Reads the file, or creates it holding "None," when there is none.
    Loaded load();

    // The file was there but could not be read: this session never writes it.
    bool blocked() const { return blocked_; }
    const std::string& blockedReason() const { return blockedReason_; }
    // Changes made in memory that are not on disk yet.
    bool hasUnsavedChanges() const { return !unsaved_.empty(); }

    struct Saved {
        bool written = false;
        bool merged = false;      // playerLines were replaced by the file's lines with our changes on them
        bool nowBlocked = false;  // the file changed on disk and could not be read back
        std::string problem;      // why nothing was written
    };
    // Saves playerLines, which already hold the change. When the file changed on disk since this
    // store last read or wrote it, it is read again and every change not yet saved is laid onto its
    // lines instead (playerLines become those lines). A failed write keeps the change for the next save.
    Saved save(std::vector<std::string>& playerLines, const std::optional<PlayerChange>& change);

private:
    std::string path_;
    FileStamp stamp_;
    bool blocked_ = false;
    std::string blockedReason_;
    std::vector<PlayerChange> unsaved_;
};

} // namespace ravel
