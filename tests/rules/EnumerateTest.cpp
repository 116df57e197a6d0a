// The complete enumeration: the same database whatever the threads, after a kill and a resume,
// and every puzzle in it solves in its stated moves with the plain solver.
#include "rules/common/TextFile.h"
#include "rules/puzzle/Enumerate.h"
#include "rules/puzzle/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

using namespace ravel;
namespace fs = std::filesystem;

namespace {

// Gives each test its own empty directory under the system temp path, named with the process id,
// and deletes it again on destruction.
struct Folder {
    fs::path path;
    explicit Folder(const char* name)
    {
        path = fs::temp_directory_path() / (std::string("ravel-enum-") + name + "-" + std::to_string(::getpid()));
        // Clearing first means leftovers from an earlier process that had the same id cannot count
        // as a journal to resume.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    std::string file(const char* name) const
    {
        // value_or turns a failed or oversized read into the fixed text "<missing>", so the folder
        // comparisons still run and print something readable.
        return readFileBytes((path / name).string(), size_t(1) << 30).value_or("<missing>");
    }
};

EnumerationClass smallClass()
{
    EnumerationClass c;
    c.lengths = {3};
    c.targetLines = {2};
    return c;
}

// A maxChunks of 0 is passed through unchanged for a normal run. The resume test passes 5 to stop
// early, and that run reports complete as false.
EnumerateOutcome run(const Folder& f, const EnumerationClass& c, int threads, uint64_t maxChunks = 0)
{
    EnumerateOptions o;
    o.cls = c;
    o.folder = f.path.string();
    o.threads = threads;
    o.maxChunks = maxChunks;
    return runEnumeration(o);
}

} // namespace

TEST(EnumerateTest, ThreadsAndResumeGiveTheSameDatabase)
{
    Folder one("one"), two("two"), resumed("resumed");
    // The one-thread run is the reference: every later folder's puzzles.txt and summary.txt must
    // match it byte for byte.
    const EnumerateOutcome a = run(one, smallClass(), 1);
    ASSERT_TRUE(a.ok) << a.error;
    ASSERT_TRUE(a.complete);
    const EnumerateOutcome b = run(two, smallClass(), 2);
    ASSERT_TRUE(b.complete);
    EXPECT_EQ(one.file("puzzles.txt"), two.file("puzzles.txt"));
    EXPECT_EQ(one.file("summary.txt"), two.file("summary.txt"));
    EXPECT_EQ(a.totals, b.totals);

    // A run stopped part-way, its last chunk half-written as a kill leaves it, then resumed.
    const EnumerateOutcome part = run(resumed, smallClass(), 2, 5);
    ASSERT_TRUE(part.ok);
    EXPECT_FALSE(part.complete);
    // The last chunk is computed on its own and half its journal text is appended. The resumed run
    // must then drop that torn tail instead of reading it, and still report exactly the 5 chunks
    // finished before the stop as resumed.
    const ChunkResult extra = runChunk(smallClass(), chunkCount(smallClass()) - 1);
    const std::string text = formatChunk(extra);
    {
        std::ofstream j(resumed.path / "journal.txt", std::ios::app | std::ios::binary);
        j << text.substr(0, text.size() / 2);
    }
    const EnumerateOutcome rest = run(resumed, smallClass(), 2);
    ASSERT_TRUE(rest.ok) << rest.error;
    ASSERT_TRUE(rest.complete);
    EXPECT_EQ(rest.last.chunksResumed, 5u);
    EXPECT_EQ(one.file("puzzles.txt"), resumed.file("puzzles.txt"));
    EXPECT_EQ(one.file("summary.txt"), resumed.file("summary.txt"));

    // A second run on a folder in use is refused; a chunk written twice is kept once.
    {
        std::string why;
        // `open` holds the folder until the end of this block, so the second open sees it in use.
        // Destroying it here comes before the next run on the same folder.
        auto open = Journal::open(two.path.string(), smallClass(), &why);
        ASSERT_TRUE(open) << why;
        EXPECT_FALSE(Journal::open(two.path.string(), smallClass(), &why));
        EXPECT_NE(why.find("another run"), std::string::npos) << why;
    }
    {
        // Chunk 0 is already in this finished journal. Appending it again must leave puzzles.txt
        // identical, so the duplicate is counted once, not twice.
        std::ofstream j(two.path / "journal.txt", std::ios::app | std::ios::binary);
        j << formatChunk(runChunk(smallClass(), 0));
    }
    const EnumerateOutcome again = run(two, smallClass(), 1);
    ASSERT_TRUE(again.complete) << again.error;
    EXPECT_EQ(one.file("puzzles.txt"), two.file("puzzles.txt"));

    // A journal of another class is refused, not mixed in.
    EnumerationClass other = smallClass();
    other.lengths = {2};
    // Folder `one` already holds a journal for smallClass. Asking for lengths={2} there must fail
    // with ok false rather than mix the two classes' results.
    const EnumerateOutcome refused = run(one, other, 1);
    EXPECT_FALSE(refused.ok);
}

TEST(EnumerateTest, EveryPuzzleSolvesInItsStatedMovesAndCountsAddUp)
{
    struct Case {
        const char* name;
        EnumerationClass cls;
    };
    EnumerationClass vertical;
    vertical.lengths = {3};
    vertical.verticalTarget = true;
    vertical.targetLines = {1};
    EnumerationClass ones;
    ones.lengths = {4};
    ones.targetLines = {5};
    ones.fullLines = true;
    const Case cases[] = {{"3-cell blocks, target row 2", smallClass()},
                          {"vertical target, 3-cell blocks", vertical},
                          {"4-cell blocks, full lines", ones}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f("check");
        const EnumerateOutcome out = run(f, c.cls, 2);
        ASSERT_TRUE(out.complete) << out.error;
        // Each count is summed separately to check two things: the depth histograms agree with
        // solvableComponents, and every line of puzzles.txt is counted in puzzlesByDepth.
        uint64_t lines = 0, byDepth = 0, components = 0;
        for (uint64_t n : out.totals.puzzlesByDepth)
            byDepth += n;
        for (uint64_t n : out.totals.componentsByDepth)
            components += n;
        EXPECT_EQ(components, out.totals.solvableComponents);
        EXPECT_LE(out.totals.solvableComponents, out.totals.components);
        std::istringstream in(f.file("puzzles.txt"));
        std::string line;
        while (std::getline(in, line)) {
            ++lines;
            std::istringstream w(line);
            int depth = 0;
            uint64_t states = 0, solved = 0;
            std::string board, rec;
            // Each puzzles.txt line gives the depth, the states and solved positions of its
            // component, the 36-cell board, and the record the solver reads.
            w >> depth >> states >> solved >> board >> rec;
            SCOPED_TRACE(line);
            EXPECT_EQ(board.size(), 36u);
            EXPECT_FALSE(recordProblem(rec)); // solves in exactly its stated moves
            const auto r = parseRecord(rec);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->minimumMoves, depth);
            EXPECT_GE(states, solved);
            EXPECT_GT(solved, 0u);
            // The first block's kind being 21 must match exactly when the class asks for a
            // vertical target. The test uses it only for that comparison.
            const bool vertical = r->blocks.front().kind == 21;
            EXPECT_EQ(vertical, c.cls.verticalTarget);
        }
        // One line per puzzle, so the line count equals the sum of puzzlesByDepth.
        EXPECT_EQ(lines, byDepth);
        EXPECT_GT(lines, 0u);
    }
}

TEST(EnumerateTest, AJournalKilledInItsHeaderStartsAgain)
{
    Folder whole("whole"), cut("cut");
    ASSERT_TRUE(run(whole, smallClass(), 2).complete);
    // The loop writes keep=0 (an empty journal) and then keep=12 (a header cut mid-text). Each run
    // must start the enumeration over and reproduce the full run's puzzles, even though the second
    // pass reuses files left by the first.
    const std::string header = "enumeration journal 1 " + describeClass(smallClass());
    for (size_t keep : {size_t(0), size_t(12)}) {
        ASSERT_TRUE(writeFileSafely((cut.path / "journal.txt").string(), header.substr(0, keep)));
        const EnumerateOutcome out = run(cut, smallClass(), 2);
        ASSERT_TRUE(out.complete) << out.error;
        EXPECT_EQ(whole.file("puzzles.txt"), cut.file("puzzles.txt"));
    }
}

TEST(EnumerateTest, JournalChunksRoundTripAndRefuseDamage)
{
    const ChunkResult r = runChunk(smallClass(), 3);
    const std::string text = formatChunk(r);
    const auto back = parseChunk(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, r);
    std::string changed = text;
    // Flipping the low bit of one middle character must be caught, as must dropping the final
    // character. An empty text and a bare end line are not valid chunks either.
    changed[changed.size() / 2] ^= 1;
    EXPECT_FALSE(parseChunk(changed));
    EXPECT_FALSE(parseChunk(text.substr(0, text.size() - 1)));
    EXPECT_FALSE(parseChunk(""));
    EXPECT_FALSE(parseChunk("end 0 0\n"));
}

TEST(EnumerateTest, ClassTextRoundTripsAndBadClassesAreRefused)
{
    EnumerationClass c;
    EXPECT_EQ(describeClass(c), "lengths=2,3 target=h lines=3,4,5 full=no");
    EXPECT_EQ(parseClass(describeClass(c)), std::optional<EnumerationClass>([] {
                  EnumerationClass d;
                  d.targetLines = {3, 4, 5};
                  return d;
              }()));
    for (const char* bad : {"", "lengths=5 target=h lines=2 full=no", "lengths=3,2 target=h lines=2 full=no",
                            "lengths=2 target=x lines=2 full=no", "lengths=2 target=h lines=6 full=no",
                            "lengths=2 target=h lines=2 full=maybe",
                            // read back, these would name another folder than the one written
                            "lengths=2,3 target=h lines=05 full=no", "lengths=2,3  target=h lines=5 full=no",
                            // no walls is written without the word; at most two
                            "lengths=2 target=h lines=2 full=no walls=0", "lengths=2 target=h lines=2 full=no walls=3",
                            "lengths=2 target=h lines=2 full=no walls=01", "lengths=2 target=h lines=2 walls=1 full=no"})
        EXPECT_FALSE(parseClass(bad)) << bad;
    EnumerationClass walled;
    walled.targetLines = {2};
    walled.walls = 2;
    EXPECT_EQ(describeClass(walled), "lengths=2,3 target=h lines=2 full=no walls=2");
    EXPECT_EQ(parseClass(describeClass(walled)), walled);
    // Walls change the chunk count, so a walled class's chunks never line up with an unwalled
    // one's.
    EXPECT_NE(chunkCount(walled), chunkCount(EnumerationClass{}));
}

// Quest 5 takes the deepest puzzles known; each must be the deepest position of its component,
// found by enumerating the whole component, and minimal. (No completely enumerated class holds a
// puzzle deeper than quest 5's shallowest, 40 moves: docs/puzzles.md.)
TEST(EnumerateTest, Quest5PuzzlesAreTheDeepestOfTheirComponents)
{
    // Lines that are blank or start with '#' are skipped. Every other line must parse as a record,
    // and exactly 24 such puzzles must be found.
    const auto lines = readLines(std::string(RAVEL_TEST_DATA) + "/../../content/quests/q5/puzzles.txt");
    ASSERT_TRUE(lines);
    int count = 0;
    for (const std::string& line : *lines) {
        if (line.empty() || line[0] == '#')
            continue;
        SCOPED_TRACE(line);
        const auto r = parseRecord(line);
        ASSERT_TRUE(r);
        // componentOf must report a depth equal to the record's stated moves, and mark it minimal.
        const ComponentSummary c = componentOf(*r);
        EXPECT_EQ(c.depth, r->minimumMoves);
        EXPECT_TRUE(c.minimal);
        ++count;
    }
    EXPECT_EQ(count, 24);
}

namespace {

// A plain search over boards with walls, written apart from the line boards: the board as the
// database writes it ('o' free, 'x' a wall, a letter a block; no 1-cell blocks, so a block's
// cells give its axis), the horizontal target 'A' out with its first cell in column 4.
struct WallBoard {
    // first is the block's lowest cell index (row*6+col, 0 to 35) and len is its cell count.
    struct Block {
        int first = 0, len = 0;
        bool horizontal = false;
    };
    std::vector<Block> blocks; // 'A' first
    uint64_t walls = 0;

    // Letters are gathered in order of first appearance, with 'A' forced first so blocks[0] is
    // always the target. Because find scans row by row, it returns a block's top-left cell. A
    // block is horizontal when the next cell holds the same letter and is not across a row edge.
    // For example, cells 12 and 13 give a horizontal block, while cells 2 and 8 give a vertical
    // one because board[3] differs. Each 'x' sets bit c of walls.
    explicit WallBoard(const std::string& board)
    {
        std::string letters = "A";
        for (char ch : board)
            if (ch >= 'B' && ch <= 'Z' && letters.find(ch) == std::string::npos)
                letters += ch;
        for (char ch : letters) {
            Block b;
            b.first = int(board.find(ch));
            b.len = int(std::count(board.begin(), board.end(), ch));
            b.horizontal = b.first + 1 < 36 && board[size_t(b.first + 1)] == ch && (b.first + 1) % 6 != 0;
            blocks.push_back(b);
        }
        for (size_t c = 0; c < board.size(); ++c)
            if (board[c] == 'x')
                walls |= uint64_t(1) << c;
    }
    using State = std::vector<int>; // first cell of each block
    State start() const
    {
        State s;
        for (const Block& b : blocks)
            s.push_back(b.first);
        return s;
    }
    // A 2-cell target in row 2 wins when its first cell is 16, covering cells 16 and 17.
    bool won(const State& s) const { return s[0] % 6 == 4; }
    // Builds a bitmask of walls plus the cells of every block except `skip`. Horizontal cells are
    // consecutive; vertical cells are 6 apart.
    uint64_t cells(const State& s, size_t skip) const
    {
        uint64_t m = walls;
        for (size_t i = 0; i < blocks.size(); ++i)
            for (int k = 0; i != skip && k < blocks[i].len; ++k)
                m |= uint64_t(1) << (s[i] + (blocks[i].horizontal ? k : 6 * k));
        return m;
    }
    // Each block slides one cell at a time in each direction, and every position reached is one
    // move, so a slide of any length costs a single move. The slide stops at the board's edge, at
    // a row edge for horizontal blocks, or at the first occupied cell. Example: a horizontal
    // 2-block at 13 moving left reaches 12, then 11 is in row 1, so it stops.
    std::vector<State> next(const State& s) const
    {
        std::vector<State> out;
        for (size_t i = 0; i < blocks.size(); ++i) {
            const uint64_t other = cells(s, i);
            const Block& b = blocks[i];
            const int step = b.horizontal ? 1 : 6;
            for (int dir : {-1, 1}) {
                for (int k = 1;; ++k) {
                    const int first = s[i] + dir * k * step;
                    const int row = b.horizontal ? s[i] / 6 : 0;
                    if (first < 0 || first + (b.len - 1) * step > 35 ||
                        (b.horizontal && (first / 6 != row || (first + b.len - 1) / 6 != row)))
                        break;
                    bool free = true;
                    for (int c = 0; c < b.len; ++c)
                        free = free && !((other >> (first + c * step)) & 1u);
                    if (!free)
                        break;
                    State t = s;
                    t[i] = first;
                    out.push_back(t);
                }
            }
        }
        return out;
    }
    // Moves to the nearest win from the start, -1 when none.
    int moves() const
    {
        std::map<State, int> dist{{start(), 0}};
        std::deque<State> queue{start()};
        while (!queue.empty()) {
            const State s = queue.front();
            queue.pop_front();
            if (won(s))
                return dist[s];
            for (const State& t : next(s))
                if (dist.emplace(t, dist[s] + 1).second)
                    queue.push_back(t);
        }
        return -1;
    }
    struct Component {
        size_t states = 0, solved = 0;
        int deepest = -1;
    };
    // First floods every state reachable from the start. Slides can always be undone, so these are
    // the whole component. A second breadth-first search then starts at once from all won states.
    // deepest is the largest distance to a nearest win, and stays -1 when no state is won.
    Component component() const
    {
        std::set<State> seen{start()};
        std::vector<State> all{start()};
        for (size_t i = 0; i < all.size(); ++i)
            for (const State& t : next(all[i]))
                if (seen.insert(t).second)
                    all.push_back(t);
        Component c;
        c.states = all.size();
        std::map<State, int> dist;
        std::deque<State> queue;
        for (const State& s : all)
            if (won(s)) {
                dist[s] = 0;
                queue.push_back(s);
            }
        c.solved = queue.size();
        while (!queue.empty()) {
            const State s = queue.front();
            queue.pop_front();
            c.deepest = std::max(c.deepest, dist[s]);
            for (const State& t : next(s))
                if (dist.emplace(t, dist[s] + 1).second)
                    queue.push_back(t);
        }
        return c;
    }
};

// With `at` left as npos, every cell holding `what` becomes free. With `at` given, only that one
// cell is cleared and `what` is ignored.
std::string without(std::string board, char what, size_t at = std::string::npos)
{
    for (size_t c = 0; c < board.size(); ++c)
        if (at == std::string::npos ? board[c] == what : c == at)
            board[c] = 'o';
    return board;
}

} // namespace

// Puzzles with walls cannot be played in the game, so the plain solver cannot check them: a
// search of its own over boards with walls checks each one's moves, its component (size, solved
// positions, depth) and that taking away any wall or any block but the target lowers its moves.
TEST(EnumerateTest, WallPuzzlesAreDeepestAndMinimalByAPlainSearch)
{
    struct Case {
        int walls;
        uint64_t chunk;
    };
    for (const Case& c : {Case{1, 500}, Case{1, 1500}, Case{2, 200}}) {
        EnumerationClass cls;
        cls.lengths = {2};
        cls.targetLines = {2};
        cls.walls = c.walls;
        SCOPED_TRACE(describeClass(cls) + " chunk " + std::to_string(c.chunk));
        const ChunkResult r = runChunk(cls, c.chunk);
        ASSERT_FALSE(r.puzzles.empty());
        EXPECT_EQ(parseChunk(formatChunk(r)), r);
        // Samples about a dozen puzzles per chunk. For example, 30 puzzles give a step of 3,
        // checking indices 0, 3, up to 27.
        for (size_t i = 0; i < r.puzzles.size(); i += 1 + r.puzzles.size() / 12) {
            const std::string& line = r.puzzles[i];
            SCOPED_TRACE(line);
            std::istringstream w(line);
            int depth = 0;
            size_t states = 0, solved = 0;
            std::string board;
            w >> depth >> states >> solved >> board;
            ASSERT_EQ(board.size(), 36u);
            EXPECT_EQ(std::count(board.begin(), board.end(), 'x'), c.walls);
            // Cells 12 to 17 are row 2, the target's row, which must stay free of walls.
            EXPECT_EQ(board.substr(12, 6).find('x'), std::string::npos) << "a wall in the target's row";
            const WallBoard b(board);
            EXPECT_EQ(b.moves(), depth);
            const WallBoard::Component comp = b.component();
            EXPECT_EQ(comp.states, states);
            EXPECT_EQ(comp.solved, solved);
            EXPECT_EQ(comp.deepest, depth);
            for (size_t cell = 0; cell < 36; ++cell) {
                if (board[cell] == 'x') {
                    // Removing any single wall must make the puzzle strictly shorter. Otherwise
                    // that wall would not be needed for the stated depth.
                    EXPECT_LT(WallBoard(without(board, 'x', cell)).moves(), depth) << "wall " << cell;
                }
            }
            // Block letters run on from B without gaps, so the loop stops at the first letter not
            // on the board. Removing any non-target block must also shorten the solution.
            for (char ch = 'B'; board.find(ch) != std::string::npos; ++ch)
                EXPECT_LT(WallBoard(without(board, ch)).moves(), depth) << "block " << ch;
        }
    }
}
