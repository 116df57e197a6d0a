#include "rules/game/ResumeFile.h"

#include "rules/quests/CheckedText.h"
#include "rules/quests/ExplorerFiles.h"

#include <array>
#include <set>
#include <utility>

namespace ravel {

namespace {

constexpr std::string_view kFirstLine = "Ravelnook resume 1";
constexpr std::string_view kEnd = kCheckedLineEnd;

std::vector<std::string_view> split(std::string_view text, char sep)
{
    std::vector<std::string_view> parts;
    if (text.empty())
        return parts;
    for (;;) {
        const std::size_t at = text.find(sep);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

char axisLetter(Axis a) { return a == Axis::Horizontal ? 'h' : 'v'; }

// Cells of the grid covered by two blocks: a board no move could have made.
bool overlaps(const std::vector<SessionBlock>& blocks)
{
    std::set<int> taken;
    for (const SessionBlock& b : blocks) {
        for (int i = 0; i < b.length; ++i) {
            const int row = b.row() + (b.axis == Axis::Vertical ? i : 0);
            const int col = b.column() + (b.axis == Axis::Horizontal ? i : 0);
            if (row >= kGridSize || col >= kGridSize)
                continue;
            if (!taken.insert(row * kGridSize + col).second)
                return true;
        }
    }
    return false;
}

} // namespace

std::string resumeFileName(std::string_view explorer)
{
    return explorerFileName("resume", explorer);
}

std::string formatResumeFile(const SavedPuzzle& s)
{
    const PuzzleSession::Snapshot& p = s.session;
    std::string out;
    auto line = [&out](std::string_view key, const std::string& value) {
        out.append(key).append("=").append(value).append(kEnd);
    };
    out.append(kFirstLine).append(kEnd);
    line("explorer", s.explorer);
    line("quest", std::to_string(s.quest));
    line("puzzle", std::to_string(s.puzzle));
    if (s.daily)
        line("daily", formatDate(*s.daily));
    line("moves", std::to_string(p.moves));
    line("seconds", std::to_string(p.elapsedSeconds));
    line("hint", p.hintUsed ? "1" : "0");
    std::string blocks;
    for (const SessionBlock& b : p.blocks) {
        if (!blocks.empty())
            blocks += ',';
        blocks += std::to_string(b.kind) + '-' + std::to_string(b.cell) + '-' + std::to_string(b.look.quest) + '-' +
                  std::to_string(b.look.picture);
    }
    line("blocks", blocks);
    std::string history;
    for (const SessionMove& m : p.history) {
        if (!history.empty())
            history += ',';
        history += axisLetter(m.axis) + std::to_string(m.index) + '-' + std::to_string(m.from) + '-' +
                   std::to_string(m.to);
    }
    line("history", history);
    line("done", std::to_string(p.done));
    appendCheckLine(out);
    return out;
}

std::optional<SavedPuzzle> parseResumeFile(std::string_view bytes)
{
    if (bytes.size() > kResumeFileMaxBytes)
        return std::nullopt;
    // The check line covers every byte before it: a cut or changed file does not read.
    const std::optional<std::string_view> body = checkedBody(bytes, kFirstLine);
    if (!body)
        return std::nullopt;
    KeyLines in(*body);
    SavedPuzzle s;
    PuzzleSession::Snapshot& p = s.session;
    const auto explorer = in.field("explorer");
    if (!explorer)
        return std::nullopt;
    s.explorer = std::string(*explorer);
    auto whole = [&in](std::string_view key, long long lo, long long hi) -> std::optional<long long> {
        const auto f = in.field(key);
        return f ? wholeNumberIn(*f, lo, hi) : std::nullopt;
    };
    const auto quest = whole("quest", 0, 9999);
    const auto puzzle = quest ? whole("puzzle", 1, 9999) : std::nullopt;
    // Quest 0 is the daily puzzle of the date that follows, and only that.
    if (puzzle && in.next("daily")) {
        const auto date = in.field("daily");
        s.daily = date ? parseDate(*date) : std::nullopt;
        if (!s.daily)
            return std::nullopt;
    }
    if (!puzzle || (*quest == 0) != s.daily.has_value() || (s.daily && *puzzle != 1))
        return std::nullopt;
    const auto moves = whole("moves", 0, 100000000);
    const auto seconds = moves ? whole("seconds", 0, PuzzleSession::kClockLimit) : std::nullopt;
    const auto hint = seconds ? whole("hint", 0, 1) : std::nullopt;
    if (!hint)
        return std::nullopt;
    s.quest = static_cast<int>(*quest);
    s.puzzle = static_cast<int>(*puzzle);
    p.moves = static_cast<int>(*moves);
    p.elapsedSeconds = static_cast<int>(*seconds);
    p.hintUsed = *hint == 1;

    const auto blocks = in.field("blocks");
    if (!blocks)
        return std::nullopt;
    std::array<int, 2> perAxis{};
    for (std::string_view b : split(*blocks, ',')) {
        const std::vector<std::string_view> f = split(b, '-');
        if (f.size() != 4 || p.blocks.size() >= 36)
            return std::nullopt;
        const auto kind = wholeNumberIn(f[0], 0, 99);
        const auto cell = wholeNumberIn(f[1], 0, 999);
        const auto lookQuest = wholeNumberIn(f[2], 0, 9999);
        const auto picture = wholeNumberIn(f[3], 0, 65535);
        const KindInfo* k = kind ? kindInfo(static_cast<int>(*kind)) : nullptr;
        if (!k || !cell || !lookQuest || !picture)
            return std::nullopt;
        SessionBlock sb;
        sb.kind = k->kind;
        sb.axis = k->horizontal ? Axis::Horizontal : Axis::Vertical;
        sb.target = k->target;
        sb.length = k->cells;
        sb.cell = static_cast<int>(*cell);
        sb.look = {static_cast<int>(*lookQuest), static_cast<int>(*picture)};
        ++perAxis[static_cast<int>(sb.axis)];
        p.blocks.push_back(sb);
    }
    if (p.blocks.empty() || overlaps(p.blocks))
        return std::nullopt;

    const auto history = in.field("history");
    if (!history)
        return std::nullopt;
    for (std::string_view m : split(*history, ',')) {
        if (m.empty() || p.history.size() >= kResumeHistoryMax)
            return std::nullopt;
        const Axis axis = m[0] == 'h' ? Axis::Horizontal : Axis::Vertical;
        if (m[0] != 'h' && m[0] != 'v')
            return std::nullopt;
        const std::vector<std::string_view> f = split(m.substr(1), '-');
        if (f.size() != 3)
            return std::nullopt;
        const auto index = wholeNumberIn(f[0], 1, perAxis[static_cast<int>(axis)]);
        const auto from = wholeNumberIn(f[1], 0, kGridSize - 1);
        const auto to = wholeNumberIn(f[2], 0, kGridSize - 1);
        if (!index || !from || !to || *from == *to)
            return std::nullopt;
        p.history.push_back({axis, static_cast<int>(*index), static_cast<int>(*from), static_cast<int>(*to)});
    }
    const auto done = whole("done", 0, static_cast<long long>(p.history.size()));
    if (!done || !in.done() || *done > p.moves)
        return std::nullopt;
    p.done = static_cast<std::size_t>(*done);
    if (!startingBoard(p))
        return std::nullopt;
    return s;
}

std::optional<std::vector<SessionBlock>> startingBoard(const PuzzleSession::Snapshot& s)
{
    PuzzleSession board;
    std::vector<BlockRef> refs;
    for (const SessionBlock& b : s.blocks) {
        const int i = board.addBlock(b.kind, b.cell, b.look);
        if (i == 0)
            return std::nullopt;
        refs.push_back({b.axis, i});
    }
    if (s.done > s.history.size())
        return std::nullopt;
    auto step = [&board](const SessionMove& m, int from, int to) {
        if (m.index < 1 || m.index > board.blockCount(m.axis) || board.block(m.axis, m.index).position() != from)
            return false;
        return board.slide(m.axis, m.index, to - from);
    };
    for (std::size_t n = s.done; n-- > 0;) {
        const SessionMove& m = s.history[n];
        if (!step(m, m.to, m.from))
            return std::nullopt;
    }
    std::vector<SessionBlock> start;
    for (const BlockRef& r : refs)
        start.push_back(board.block(r));
    // Every move, those taken back too, must be a move the board allows.
    for (const SessionMove& m : s.history) {
        if (!step(m, m.from, m.to))
            return std::nullopt;
    }
    return start;
}

bool fitsPuzzle(const PuzzleSession::Snapshot& s, const QuestPuzzle& puzzle)
{
    // The blocks the build-up would place, in its order.
    std::vector<BlockSpec> placed;
    for (const std::optional<BlockSpec>& b : puzzle.blocks) {
        if (b && kindInfo(b->kind) && b->cell >= 0)
            placed.push_back(*b);
    }
    if (placed.size() != s.blocks.size())
        return false;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const SessionBlock& b = s.blocks[i];
        if (b.kind != placed[i].kind)
            return false;
        // A block only slides along its own line.
        const int cell = placed[i].cell;
        if (b.axis == Axis::Horizontal ? b.row() != cell / kGridSize : b.column() != cell % kGridSize)
            return false;
    }
    // Moves made during a pause drop the history; then only the lines can be compared.
    if (s.done != static_cast<std::size_t>(s.moves))
        return true;
    const auto start = startingBoard(s);
    if (!start)
        return false;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if ((*start)[i].cell != placed[i].cell)
            return false;
    }
    return true;
}

} // namespace ravel
