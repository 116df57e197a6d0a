// enumerate: a complete enumeration of a class of puzzles, resumable, on threads.
#include "EnumerateCommand.h"
#include "Options.h"
#include "ravelpack.h"

#include "rules/common/GeneralFunctions.h"
#include "rules/puzzle/Enumerate.h"
#include "rules/puzzle/Solver.h"

#include <cstdio>

namespace ravelpack {

const char* const kEnumerateHelp =
    "usage: ravelpack enumerate [OPTIONS] FOLDER\n"
    "Visits every position of a class of puzzles once, splits them into components and writes\n"
    "FOLDER/puzzles.txt, every interesting puzzle (solvable, the deepest of its component, and\n"
    "minimal: taking any block away lowers its moves), one a line:\n"
    "  DEPTH POSITIONS SOLVED BOARD RECORD\n"
    "and FOLDER/summary.txt with the totals and the depth histogram. Work goes in chunks to\n"
    "FOLDER/journal.txt as they finish; run the same command again after a kill and it goes on\n"
    "from there. Progress and the time left go to stderr.\n"
    "\n"
    "  --lengths LIST    lengths of the other blocks, both axes (default 2,3)\n"
    "  --target h|v      2-cell target leaving right (h) or by the top (v) (default h)\n"
    "  --lines LIST      rows (columns for v) the target may stand in; the target's line holds it\n"
    "                    alone (default 3,4,5 for h, 0,1,2 for v: every puzzle once up to its\n"
    "                    mirror image)\n"
    "  --full-lines      allow lines filled end to end (by default every line keeps a free cell)\n"
    "  --walls N         puzzles with N one-cell fixed walls (0 to 2) outside the target's line,\n"
    "                    shown as x on the board; the record leaves them out (the game has none)\n"
    "  --threads N       threads (default: every core)\n"
    "  --chunks N        stop after N chunks of this run (to split a run by hand)\n"
    "  --verify N        solve every Nth database puzzle with the plain solver at the end\n"
    "                    (default 1: every one; 0: none)\n"
    "\n"
    "The published class of the simpler piece set: --lengths 2,3 --lines 2.\n"
    "Exit status 0 when the database is complete and sound, 3 when chunks remain, 1 on a fault,\n"
    "2 for bad options.\n";

// Solves every step-th puzzle of the database with the plain solver: it must need its depth.
int verifyDatabase(const std::string& folder, long step)
{
    if (step <= 0)
        return 0;
    std::FILE* f = std::fopen((folder + "/puzzles.txt").c_str(), "rb");
    if (!f) {
        std::fprintf(stderr, "ravelpack enumerate: cannot read %s/puzzles.txt\n", folder.c_str());
        return 1;
    }
    char line[512];
    long n = 0, checked = 0, bad = 0, walled = 0;
    while (std::fgets(line, sizeof line, f)) {
        if (n++ % step)
            continue;
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        const auto last = text.rfind(' ');
        const auto boardAt = last == std::string::npos ? std::string::npos : text.rfind(' ', last - 1);
        if (boardAt != std::string::npos && text.find('x', boardAt) < last) {
            ++walled; // the plain solver has no walls
            continue;
        }
        const std::string record = last == std::string::npos ? text : text.substr(last + 1);
        ++checked;
        if (auto why = ravel::recordProblem(record)) {
            std::fprintf(stderr, "ravelpack enumerate: %s: %s\n", record.c_str(), why->c_str());
            ++bad;
        }
    }
    std::fclose(f);
    std::fprintf(stderr, "enumerate: the plain solver checked %ld of %ld puzzles, %ld wrong\n", checked, n, bad);
    if (walled)
        std::fprintf(stderr, "enumerate: %ld puzzles with walls not checked: the plain solver has no walls\n", walled);
    return bad ? 1 : 0;
}

std::optional<int> parseEnumerate(const Args& args, const char* program, ravel::EnumerateOptions& o, long& verify)
{
    verify = 1;
    std::vector<std::string> folder;
    OptionParser p("enumerate", "enumerate [OPTIONS] FOLDER", std::string(kEnumerateHelp).replace(7, 9, program));
    p.value("--lengths", [&](const std::string& v) { return intList(v, &o.cls.lengths); });
    p.value("--target", [&](const std::string& v) {
        o.cls.verticalTarget = v == "v";
        return v == "h" || v == "v";
    });
    p.value("--lines", [&](const std::string& v) { return intList(v, &o.cls.targetLines); });
    p.flag("--full-lines", [&] { o.cls.fullLines = true; });
    p.number<int>("--walls", &o.cls.walls, 0, 2);
    p.number<int>("--threads", &o.threads, 0, 1024);
    p.number<uint64_t>("--chunks", &o.maxChunks, 0, UINT64_MAX);
    p.number<long>("--verify", &verify, 0, 1'000'000'000);
    p.positional(&folder, 1, 1);
    if (auto code = p.parse(args))
        return *code;
    if (auto why = ravel::classProblem(o.cls))
        return p.fail(*why);
    o.folder = folder[0];
    return std::nullopt;
}

int cmdEnumerate(const Args& args)
{
    ravel::EnumerateOptions o;
    long verify = 1;
    if (auto code = parseEnumerate(args, "ravelpack", o, verify))
        return *code;
    std::fprintf(stderr, "enumerate: class %s, %llu chunks\n", ravel::describeClass(o.cls).c_str(),
                 static_cast<unsigned long long>(ravel::chunkCount(o.cls)));
    o.progress = [](const ravel::EnumerationProgress& pr) {
        std::fprintf(stderr, "enumerate: %s\n", ravel::progressLine(pr).c_str());
    };
    const ravel::EnumerateOutcome out = ravel::runEnumeration(o);
    if (!out.ok) {
        std::fprintf(stderr, "ravelpack enumerate: %s\n", out.error.c_str());
        return 1;
    }
    if (!out.complete) {
        std::fprintf(stderr, "enumerate: %llu of %llu chunks done; run again to go on\n",
                     static_cast<unsigned long long>(out.last.chunksDone),
                     static_cast<unsigned long long>(out.last.chunksTotal));
        return 3;
    }
    uint64_t puzzles = 0;
    for (uint64_t n : out.totals.puzzlesByDepth)
        puzzles += n;
    std::fprintf(stderr, "enumerate: %llu positions, %llu components, %llu interesting puzzles, deepest %d\n",
                 static_cast<unsigned long long>(out.totals.positions),
                 static_cast<unsigned long long>(out.totals.components), static_cast<unsigned long long>(puzzles),
                 int(out.totals.componentsByDepth.size()) - 1);
    return verifyDatabase(o.folder, verify);
}

} // namespace ravelpack
