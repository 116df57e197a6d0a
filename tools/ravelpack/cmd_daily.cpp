// daily: chooses the shipped daily puzzles from enumeration databases.
#include "Options.h"
#include "ravelpack.h"

#include "rules/common/TextFile.h"
#include "rules/puzzle/DeepSearch.h"
#include "rules/puzzle/HashMix.h"
#include "rules/puzzle/Solver.h"
#include "rules/quests/DailyPuzzle.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>

namespace ravelpack {

namespace {

const char* const kDailyHelp =
    "usage: ravelpack daily [OPTIONS] DATABASE... -o DAILY\n"
    "Chooses a whole number of weeks of daily puzzles from enumeration databases (puzzles.txt or\n"
    "journal.txt of ravelpack enumerate) and writes the list the game reads. Every depth present\n"
    "gets its share before any depth gets more, so the list spreads over depths; within a week,\n"
    "Monday's puzzle is the easiest and the weekend's the hardest. Every puzzle is solved again\n"
    "with the plain solver.\n"
    "\n"
    "  --first DATE     the list's first day, YYYY-MM-DD (default 2026-01-05, a Monday)\n"
    "  --weeks N        weeks of puzzles (default 522: more than ten years)\n"
    "  --min-depth N    leave out puzzles of fewer moves (default 6)\n"
    "  --seed S         order within each weekday (default 1)\n"
    "  --except FILE    leave out the puzzles of these records' components (a quest's puzzles.txt);\n"
    "                   may be given more than once\n"
    "  -o FILE          where to write the list\n";

struct Candidate {
    int depth = 0;
    int states = 0;
    std::string board;
    std::string record;
    uint64_t order = 0;
};

} // namespace

int cmdDaily(const Args& args)
{
    std::string firstText = "2026-01-05", output;
    long weeks = 522, minDepth = 6;
    uint64_t seed = 1;
    std::vector<std::string> inputs, exceptFiles;
    OptionParser p("daily", "daily [OPTIONS] DATABASE... -o DAILY", kDailyHelp);
    p.value("--first", [&](const std::string& v) {
        firstText = v;
        return ravel::parseDate(v).has_value();
    });
    p.number<long>("--weeks", &weeks, 1, 10'000);
    p.number<long>("--min-depth", &minDepth, 0, 250);
    p.number<uint64_t>("--seed", &seed, 0, UINT64_MAX);
    p.value("-o", [&](const std::string& v) {
        output = v;
        return !v.empty();
    });
    p.value("--except", [&](const std::string& v) {
        exceptFiles.push_back(v);
        return !v.empty();
    });
    p.positional(&inputs, 1, 1000);
    if (auto code = p.parse(args))
        return *code;
    if (output.empty())
        return p.fail("-o is needed");
    const ravel::CivilDate first = *ravel::parseDate(firstText);

    // A quest's puzzle is not a daily one, in none of its component's positions: a deepest position
    // the database picked may differ from the quest's by a move or two.
    std::map<int, std::set<uint64_t>> leftOut; // component keys by depth
    for (const std::string& path : exceptFiles) {
        const auto bytes = ravel::readFileBytes(path, size_t(1) << 20);
        if (!bytes)
            return p.fail("cannot read " + path);
        for (const std::string& l : ravel::puzzleListFileRecords(*bytes)) {
            const auto r = ravel::parseRecord(l);
            if (!r || ravel::recordProblem(l))
                return p.fail(path + ": not a sound record: " + l);
            const ravel::ComponentInfo c = ravel::analyzeComponent(*r);
            leftOut[c.depth].insert(c.key);
        }
    }
    std::map<std::string, Candidate> byBoard; // one entry per puzzle, whatever the files repeat
    for (const std::string& path : inputs) {
        std::ifstream in(path);
        if (!in)
            return p.fail("cannot read " + path);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("p ", 0) == 0)
                line = line.substr(2);
            Candidate c;
            char board[64] = {}, record[512] = {};
            if (line.size() > 500 || std::sscanf(line.c_str(), "%d %d %*d %63s %511s", &c.depth, &c.states, board, record) != 4)
                continue;
            if (c.depth < minDepth)
                continue;
            if (auto it = leftOut.find(c.depth); it != leftOut.end()) {
                const auto r = ravel::parseRecord(record);
                if (r && !ravel::recordProblem(record) && it->second.count(ravel::analyzeComponent(*r).key))
                    continue;
            }
            c.board = board;
            c.record = record;
            c.order = ravel::mix64(ravel::hashBytes(c.board) ^ seed);
            byBoard.emplace(c.board, c);
        }
    }
    const size_t want = size_t(weeks) * 7;
    std::map<int, std::vector<Candidate>> byDepth;
    for (auto& [board, c] : byBoard)
        byDepth[c.depth].push_back(c);
    for (auto& [d, list] : byDepth)
        std::sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) { return a.order < b.order; });
    // Round robin over depths: every depth its share before any gets more.
    std::vector<Candidate> chosen;
    for (size_t round = 0; chosen.size() < want; ++round) {
        bool any = false;
        for (auto& [d, list] : byDepth) {
            if (round < list.size() && chosen.size() < want) {
                chosen.push_back(list[round]);
                any = true;
            }
        }
        if (!any)
            break;
    }
    if (chosen.size() < want) {
        std::fprintf(stderr, "ravelpack daily: only %zu puzzles of %ld moves or more for %zu days\n", chosen.size(),
                     minDepth, want);
        return 1;
    }
    std::sort(chosen.begin(), chosen.end(), [](const Candidate& a, const Candidate& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    // Seven bins by depth, Monday's the shallowest; each bin in its own scrambled order.
    std::vector<std::vector<Candidate>> bins(7);
    for (size_t i = 0; i < chosen.size(); ++i)
        bins[i / size_t(weeks)].push_back(chosen[i]);
    for (auto& b : bins)
        std::sort(b.begin(), b.end(), [](const Candidate& a, const Candidate& c) { return a.order < c.order; });
    std::string out = "# Daily puzzles, one a day from the first day on; the list starts over when it ends.\n"
                      "# Chosen by ravelpack daily from the enumeration databases (docs/puzzles.md): each puzzle is\n"
                      "# the deepest position of its component and minimal, its minimum moves proven.\n"
                      "# Monday's the easiest, the weekend's the hardest.\n"
                      "first " + firstText + "\n";
    int bad = 0;
    for (size_t i = 0; i < want; ++i) {
        const int wd = ravel::weekday(ravel::civilFromDays(ravel::daysFromCivil(first) + int64_t(i)));
        const Candidate& c = bins[size_t(wd)][i / 7];
        auto r = ravel::parseRecord(c.record);
        if (!r || ravel::recordProblem(c.record)) {
            std::fprintf(stderr, "ravelpack daily: %s does not solve in its stated moves\n", c.record.c_str());
            ++bad;
            continue;
        }
        // Boards cycle through the game's ten backgrounds.
        r->boardNumber = int(i % 10) + 1;
        out += ravel::formatRecord(*r) + "\n";
    }
    if (bad)
        return 1;
    std::ofstream f(output, std::ios::binary);
    f << out;
    if (!f.flush()) {
        std::fprintf(stderr, "ravelpack daily: cannot write %s\n", output.c_str());
        return 1;
    }
    std::fprintf(stderr, "daily: %zu puzzles from %zu candidates, depths %d to %d\n", want, byBoard.size(),
                 chosen.front().depth, chosen.back().depth);
    return 0;
}

} // namespace ravelpack
