#pragma once
// The player file on disk: read only in full, written only whole and atomically, never written
// over when it could not be read, never written over with an older copy of its lines, and never
// written larger than it can be read back.
#include "rules/common/FileProblem.h"
#include "rules/quests/PlayerChanges.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

// No real player comes near this (full progress in every quest is about 440 bytes an Explorer).
inline constexpr std::size_t kPlayerFileMaxBytes = 64u << 20;

// Enough of a file's identity to notice quickly that it was replaced or touched.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp stampOf(const std::string& path);

// What a file held, by content: another program's edit of the same size with its time put back
// still shows.
struct ContentId {
    bool exists = false;
    std::size_t size = 0;
    std::size_t hash = 0;
    bool operator==(const ContentId&) const = default;
};
ContentId contentIdOf(std::string_view bytes);

// One edit of the lines as the game holds them, exactly as the window made it.
struct LineEdit {
    enum class Op { Set, Insert, Erase };
    Op op = Op::Set;
    std::size_t index = 0;
    std::string line;
};
// The edits a change made to the window's lines (linesAfter: the lines with the change on them).
std::vector<LineEdit> editsOf(const PlayerChange& change, const std::vector<std::string>& linesAfter);

class PlayerFileStore {
public:
    // maxBytes: the most it reads, and so the most it writes (smaller in tests).
    explicit PlayerFileStore(std::string path, std::size_t maxBytes = kPlayerFileMaxBytes);
    const std::string& path() const { return path_; }

    struct Loaded {
        std::vector<std::string> playerLines; // the game's form: one empty element at the end
        FileProblem unreadable;               // set when the file is there but could not be read in full
        FileProblem notCreated;               // set when a missing file could not be created
        bool nearLimit = false;               // the file is past 7/8 of the most the game reads
    };
    // Reads the file, or creates it holding "None," when there is none. readOnly: the file is read
    // and never written (a folder the player chose to play from without saving).
    Loaded load(bool readOnly = false);

    // The file was there but could not be read (or is not to be written): this session never writes it.
    bool blocked() const { return blocked_; }
    const FileProblem& blockedReason() const { return blockedReason_; }
    // Changes made in memory that are not on disk yet, oldest first.
    bool hasUnsavedChanges() const { return !unsaved_.empty(); }
    const std::vector<PlayerChange>& unsavedChanges() const { return unsaved_; }

    // The lines as this store holds them, with every change on them.
    const std::vector<std::string>& lines() const { return held_; }
    // Counts the times the lines changed other than by the window's own edits (another program's
    // edit laid under them): a window whose lines are of an older version must take these.
    int version() const { return version_; }

    struct Saved {
        bool written = false;
        bool merged = false;      // the lines are now the file's lines with this copy's changes on them
        bool nowBlocked = false;  // the file changed on disk and could not be read back
        bool emptied = false;     // another program emptied the file: every Explorer held was written back
        bool tooLarge = false;    // the lines would not fit within kPlayerFileMaxBytes
        bool nearLimit = false;   // written, and past 7/8 of the most the game reads
        int otherNames = 0;       // the file had this many hard links more; they keep the old lines
        FileProblem problem;      // why nothing was written
    };
    // Takes one change: its edits are laid onto the lines exactly when the window made them on this
    // version of the lines, else the change is found by name, line and position (applyChange).
    // Then saves.
    Saved change(const PlayerChange& change, const std::vector<LineEdit>& edits, int baseVersion);
    // Saves the lines when a change is still waiting, or when the file changed on disk.
    Saved save();
    // When another program changed the file, reads it again and lays every unsaved change onto its
    // lines (written at once when there are any). True when the lines changed.
    bool refresh(Saved* saved = nullptr);
    // The Explorer's place in the lines held now, found as findExplorer does; 0 for none.
    int indexOf(std::string_view name, std::string_view line, int index, int baseVersion) const;

    // The older form: the lines already hold the change; afterwards they are the store's lines.
    Saved save(std::vector<std::string>& playerLines, const std::optional<PlayerChange>& change);

private:
    Saved write(Saved out);
    void setBlocked(FileProblem reason);

    std::string path_;
    std::size_t maxBytes_;
    ContentId known_; // what the file held when this store last read or wrote it
    bool blocked_ = false;
    FileProblem blockedReason_;
    std::vector<std::string> held_;
    int version_ = 0;
    std::vector<PlayerChange> unsaved_;
    // Kept between saves: a large file is read and written again without new memory each time.
    std::vector<std::uint8_t> readBuffer_;
    std::string writeBuffer_;
};

} // namespace ravel
