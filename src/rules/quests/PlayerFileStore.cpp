#include "rules/quests/PlayerFileStore.h"

#include "rules/common/TextFile.h"
#include "rules/quests/PlayerData.h"

#include <sys/stat.h>

namespace ravel {

FileStamp stampOf(const std::string& path)
{
    FileStamp s;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return s;
    s.exists = true;
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::int64_t>(st.st_size);
    s.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

namespace {

std::vector<std::string> gameLines(const std::vector<std::string>& fileLines)
{
    auto lines = playerLinesFromFile(fileLines);
    if (lines.size() == 1)
        lines.insert(lines.begin(), "None,");
    return lines;
}

} // namespace

PlayerFileStore::PlayerFileStore(std::string path) : path_(std::move(path)) {}

PlayerFileStore::Loaded PlayerFileStore::load()
{
    Loaded out;
    // Taken before reading: a write that slips in between shows as a change at the next save.
    stamp_ = stampOf(path_);
    LinesRead r = readLinesChecked(path_, kPlayerFileMaxBytes);
    switch (r.status) {
    case FileRead::Status::Ok:
        out.playerLines = gameLines(r.lines);
        break;
    case FileRead::Status::Unreadable:
        blocked_ = true;
        blockedReason_ = r.reason;
        out.unreadable = r.reason;
        out.playerLines = gameLines({});
        break;
    case FileRead::Status::Missing:
        out.playerLines = gameLines({});
        if (!writeFileSafely(path_, "None,\r\n", &out.notCreated) && out.notCreated.empty())
            out.notCreated = "unknown error";
        stamp_ = stampOf(path_);
        break;
    }
    return out;
}

PlayerFileStore::Saved PlayerFileStore::save(std::vector<std::string>& playerLines,
                                             const std::optional<PlayerChange>& change)
{
    Saved out;
    if (change)
        unsaved_.push_back(*change);
    if (blocked_) {
        out.problem = blockedReason_;
        return out;
    }
    const FileStamp now = stampOf(path_);
    if (now != stamp_ && now.exists) {
        LinesRead r = readLinesChecked(path_, kPlayerFileMaxBytes);
        if (r.status == FileRead::Status::Unreadable) {
            blocked_ = true;
            blockedReason_ = r.reason;
            out.nowBlocked = true;
            out.problem = r.reason;
            return out;
        }
        if (r.status == FileRead::Status::Ok) {
            std::vector<std::string> lines = gameLines(r.lines);
            for (const PlayerChange& c : unsaved_)
                applyChange(lines, c);
            playerLines = std::move(lines);
            out.merged = true;
            stamp_ = now;
        }
        // Gone in the meantime: what this copy holds is all there is, so it is written whole.
    }
    if (!writeFileSafely(path_, formatPlayerFile(playerLines), &out.problem)) {
        if (out.problem.empty())
            out.problem = "unknown error";
        return out;
    }
    unsaved_.clear();
    stamp_ = stampOf(path_);
    out.written = true;
    return out;
}

} // namespace ravel
