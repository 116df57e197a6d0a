#include "rules/quests/PlayerFileStore.h"

#include "rules/common/FileBytes.h"
#include "rules/common/TextFile.h"
#include "rules/common/TextLines.h"
#include "rules/quests/PlayerData.h"

#include <functional>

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

ContentId contentIdOf(std::string_view bytes)
{
    return {true, bytes.size(), std::hash<std::string_view>{}(bytes)};
}

std::vector<LineEdit> editsOf(const PlayerChange& c, const std::vector<std::string>& after)
{
    std::vector<LineEdit> edits;
    const auto fits = [&after](int i) { return i > 0 && static_cast<std::size_t>(i) + 1 < after.size(); };
    switch (c.kind) {
    case PlayerChange::Kind::Create: {
        const int at = c.index > 0 ? c.index : explorerIndex(after, c.name);
        if (fits(at) && explorerName(after[static_cast<std::size_t>(at)]) == c.name)
            edits.push_back({LineEdit::Op::Insert, static_cast<std::size_t>(at), after[static_cast<std::size_t>(at)]});
        break;
    }
    case PlayerChange::Kind::Delete:
        if (c.index > 0)
            edits.push_back({LineEdit::Op::Erase, static_cast<std::size_t>(c.index), c.line});
        break;
    case PlayerChange::Kind::Win:
        if (after.empty())
            break;
        edits.push_back({LineEdit::Op::Set, 0, after[0]});
        if (fits(c.index))
            edits.push_back({LineEdit::Op::Set, static_cast<std::size_t>(c.index), after[static_cast<std::size_t>(c.index)]});
        break;
    case PlayerChange::Kind::Renumber:
        for (std::size_t i = 0; i + 1 < after.size(); ++i)
            edits.push_back({LineEdit::Op::Set, i, after[i]});
        break;
    }
    return edits;
}

namespace {

std::vector<std::string> gameLines(std::vector<std::string> fileLines)
{
    auto lines = playerLinesFromFile(std::move(fileLines));
    if (lines.size() == 1)
        lines.insert(lines.begin(), "None,");
    return lines;
}

struct PlayerRead {
    FileRead::Status status = FileRead::Status::Missing;
    FileProblem reason;
    ContentId id;
    std::vector<std::string> lines; // the game's form
};

// Decodes only when the content is not `known` (then the lines stay empty: nothing new).
PlayerRead readPlayer(const std::string& path, std::size_t maxBytes, const ContentId& known = {},
                      std::vector<std::uint8_t>* buffer = nullptr)
{
    PlayerRead r;
    FileRead f = readFileChecked(path, maxBytes, buffer ? std::move(*buffer) : std::vector<std::uint8_t>{});
    // The buffer's memory is handed back for the next read, whatever this one found.
    struct GiveBack {
        FileRead& f;
        std::vector<std::uint8_t>* to;
        ~GiveBack()
        {
            if (to)
                *to = std::move(f.bytes);
        }
    } giveBack{f, buffer};
    r.status = f.status;
    r.reason = f.reason;
    if (f.status != FileRead::Status::Ok)
        return r;
    const std::string_view bytes(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size());
    if (auto problem = notTextReason(bytes)) {
        r.status = FileRead::Status::Unreadable;
        r.reason = *problem;
        return r;
    }
    r.id = contentIdOf(bytes);
    if (known.exists && r.id == known)
        return r;
    r.lines = gameLines(decodeTextLines(bytes));
    return r;
}

// No Explorer and no record: what an emptied or truncated file reads as.
bool holdsNothing(const std::vector<std::string>& lines)
{
    return lines.size() <= 2 && (lines.empty() || lines[0] == "None," || lines[0] == "None");
}

bool applyEdits(std::vector<std::string>& lines, const PlayerChange& c, const std::vector<LineEdit>& edits)
{
    // Each edit must meet the line the window saw; otherwise the lines differ and the change is
    // found by name instead.
    for (const LineEdit& e : edits) {
        const bool explorer = e.index > 0;
        switch (e.op) {
        case LineEdit::Op::Insert:
            if (e.index == 0 || e.index + 1 > lines.size())
                return false;
            break;
        case LineEdit::Op::Erase:
        case LineEdit::Op::Set:
            if (e.index + 1 >= lines.size() && explorer)
                return false;
            if (explorer && !c.line.empty() && lines[e.index] != c.line)
                return false;
            if (explorer && explorerName(lines[e.index]) != c.name)
                return false;
            break;
        }
    }
    for (const LineEdit& e : edits) {
        switch (e.op) {
        case LineEdit::Op::Insert:
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(e.index), e.line);
            break;
        case LineEdit::Op::Erase:
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(e.index));
            break;
        case LineEdit::Op::Set:
            lines[e.index] = e.line;
            break;
        }
    }
    return !edits.empty();
}

} // namespace

PlayerFileStore::PlayerFileStore(std::string path, std::size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes)
{
}

void PlayerFileStore::setBlocked(FileProblem reason)
{
    blocked_ = true;
    blockedReason_ = reason;
}

PlayerFileStore::Loaded PlayerFileStore::load(bool readOnly)
{
    Loaded out;
    PlayerRead r = readPlayer(path_, maxBytes_);
    switch (r.status) {
    case FileRead::Status::Ok:
        known_ = r.id;
        out.nearLimit = r.id.size > maxBytes_ / 8 * 7;
        held_ = std::move(r.lines);
        if (readOnly)
            setBlocked({FileProblem::Kind::ReadOnly});
        break;
    case FileRead::Status::Unreadable:
        setBlocked(r.reason);
        out.unreadable = r.reason;
        held_ = gameLines({});
        break;
    case FileRead::Status::Missing:
        held_ = gameLines({});
        if (readOnly) {
            setBlocked({FileProblem::Kind::ReadOnly});
            break;
        }
        if (SafeWrite w = writeFileThrough(path_, "None,\r\n"); w.ok)
            known_ = contentIdOf("None,\r\n");
        else
            out.notCreated = w.why.empty() ? FileProblem{FileProblem::Kind::Unknown} : w.why;
        break;
    }
    out.playerLines = held_;
    return out;
}

bool PlayerFileStore::refresh(Saved* saved)
{
    Saved scratch;
    Saved& out = saved ? *saved : scratch;
    if (blocked_)
        return false;
    PlayerRead r = readPlayer(path_, maxBytes_, known_, &readBuffer_);
    if (r.status == FileRead::Status::Unreadable) {
        setBlocked(r.reason);
        out.nowBlocked = true;
        out.problem = r.reason;
        return false;
    }
    if (r.status == FileRead::Status::Missing) {
        // Gone in the meantime: what this copy holds is all there is, and is written whole next.
        known_ = {};
        return false;
    }
    if (r.id == known_)
        return false;
    if (holdsNothing(r.lines) && !holdsNothing(held_)) {
        // Emptied or cut short by another program: keeping what it left would lose every Explorer.
        out.emptied = true;
        return false;
    }
    held_ = std::move(r.lines);
    for (const PlayerChange& c : unsaved_)
        applyChange(held_, c);
    known_ = r.id;
    ++version_;
    out.merged = true;
    return true;
}

PlayerFileStore::Saved PlayerFileStore::save()
{
    Saved out;
    if (blocked_) {
        out.problem = blockedReason_;
        return out;
    }
    refresh(&out);
    if (out.nowBlocked)
        return out;
    if (unsaved_.empty() && !out.emptied && known_.exists)
        return out;
    return write(out);
}

PlayerFileStore::Saved PlayerFileStore::write(Saved out)
{
    // Formatted into memory kept from the last save.
    formatPlayerFile(held_, writeBuffer_);
    const std::string& bytes = writeBuffer_;
    if (bytes.size() > maxBytes_) {
        out.tooLarge = true;
        out.problem = {FileProblem::Kind::Outgrows, 0, maxBytes_};
        return out;
    }
    const SafeWrite w = writeFileThrough(path_, bytes);
    if (!w.ok) {
        out.problem = w.why.empty() ? FileProblem{FileProblem::Kind::Unknown} : w.why;
        return out;
    }
    known_ = contentIdOf(bytes);
    unsaved_.clear();
    out.written = true;
    out.otherNames = w.otherNames;
    out.nearLimit = bytes.size() > maxBytes_ / 8 * 7;
    return out;
}

PlayerFileStore::Saved PlayerFileStore::change(const PlayerChange& c, const std::vector<LineEdit>& edits, int baseVersion)
{
    if (baseVersion != version_ || !applyEdits(held_, c, edits)) {
        applyChange(held_, c);
        // The window's lines are not these: it must take them.
        if (baseVersion == version_)
            ++version_;
    }
    unsaved_.push_back(c);
    return save();
}

int PlayerFileStore::indexOf(std::string_view name, std::string_view line, int index, int baseVersion) const
{
    if (baseVersion == version_ && index > 0 && static_cast<std::size_t>(index) + 1 < held_.size() &&
        explorerName(held_[static_cast<std::size_t>(index)]) == name)
        return index;
    if (index <= 0)
        return 0;
    return std::max(findExplorer(held_, name, line, index), 0);
}

PlayerFileStore::Saved PlayerFileStore::save(std::vector<std::string>& playerLines, const std::optional<PlayerChange>& c)
{
    held_ = playerLines;
    if (c)
        unsaved_.push_back(*c);
    Saved out;
    if (blocked_) {
        out.problem = blockedReason_;
        return out;
    }
    refresh(&out);
    if (!out.nowBlocked && (!unsaved_.empty() || out.emptied || !known_.exists))
        out = write(out);
    playerLines = held_;
    return out;
}

} // namespace ravel
