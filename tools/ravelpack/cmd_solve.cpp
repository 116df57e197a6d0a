// solve, check and generate: the puzzle commands.
#include "Options.h"
#include "ravelpack.h"

#include "rules/common/GeneralFunctions.h"
#include "rules/packs/DoubleSize.h"
#include "rules/packs/PackStrings.h"
#include "rules/packs/QuestPackLayout.h"
#include "rules/packs/PeResources.h"
#include "rules/puzzle/Generator.h"
#include "rules/puzzle/ShareCode.h"
#include "rules/puzzle/Solver.h"

#include <charconv>
#include <climits>
#include <tuple>
#include <cstdio>
#include <map>
#include <optional>

namespace ravelpack {

namespace {

// UTF-16 units of a UTF-8 text: the unit the pack reader cuts strings by.
std::size_t utf16Length(const std::string& text)
{
    std::size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80)
            continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

const char* const kGenerateHelp =
    "usage: ravelpack generate [OPTIONS]\n"
    "Prints puzzle records, one a line, each with its true minimum moves and the exit marker on\n"
    "the side its target leaves by. Every block of a puzzle matters: taking any one non-target\n"
    "block away makes the puzzle shorter. The same options give the same puzzles everywhere.\n"
    "\n"
    "  --seed S          seed of the random draws (default 1)\n"
    "  --count N         number of puzzles (default 1)\n"
    "  --min-moves A     fewest minimum moves (default 5)\n"
    "  --max-moves B     most minimum moves (default 15)\n"
    "  --blocks K[-L]    blocks per puzzle, the target included (default 6-12)\n"
    "  --axis h|v        h: horizontal target (kind 20) leaving right, v: vertical target\n"
    "                    (kind 21) leaving by the top (default h)\n"
    "  --board B[-C]     board backgrounds drawn from B..C, within 1..10 (default 1-6)\n"
    "  --kinds LIST      comma-separated kinds of the other blocks (1-4, 11-14); repeat a kind\n"
    "                    to make it more common (default: all, mostly 2- and 3-cell blocks)\n"
    "  --hardest         each puzzle the hardest its position graph offers within A..B, sorted\n"
    "                    by minimum moves; without it the minimum moves rise evenly from A to B\n"
    "  --attempts N      position graphs to explore before giving up (default 20000 per puzzle)\n"
    "\n"
    "Exit status 0 when all N puzzles were found, 1 when fewer (those found are printed),\n"
    "2 for bad options.\n";

} // namespace

int cmdSolve(const Args& args)
{
    std::vector<std::string> positional;
    OptionParser parser("solve", "solve RECORD");
    parser.positional(&positional, 1, 1);
    if (auto code = parser.parse(args))
        return *code;
    std::string error;
    auto record = ravel::parseRecord(positional[0], &error);
    if (!record) {
        std::fprintf(stderr, "ravelpack: not a well-formed record: %s\n", error.c_str());
        return 2;
    }
    const ravel::SolveResult result = ravel::solve(*record);
    switch (result.status) {
    case ravel::SolveStatus::Invalid:
        std::fprintf(stderr, "ravelpack: invalid position: %s\n", result.problem.c_str());
        return 2;
    case ravel::SolveStatus::TooLarge:
    case ravel::SolveStatus::Cancelled:
        std::fprintf(stderr, "ravelpack: %s\n", result.problem.c_str());
        return 1;
    case ravel::SolveStatus::Unsolvable:
        std::puts("unsolvable");
        return 1;
    case ravel::SolveStatus::Solved:
        break;
    }
    if (result.minimumMoves == record->minimumMoves)
        std::printf("minimum moves: %d\n", result.minimumMoves);
    else
        std::printf("minimum moves: %d (the record says %d)\n", result.minimumMoves, record->minimumMoves);
    int n = 0;
    for (const ravel::SolverMove& m : result.moves)
        std::printf("%d. block %d (kind %d): cell %d -> %d\n", ++n, m.block + 1, m.kind, m.from, m.to);
    return 0;
}

int cmdCheck(const Args& args)
{
    std::vector<std::string> positional;
    bool codes = false;
    OptionParser parser("check", "check PACK | check --codes FILE");
    parser.flag("--codes", [&] { codes = true; });
    parser.positional(&positional, 1, 1);
    if (auto code = parser.parse(args))
        return *code;
    const std::string& path = positional[0];
    if (codes)
        return checkCodes(path);
    const auto pack = ravel::pe::ResourceModule::fromFile(path);
    if (!pack) {
        std::fprintf(stderr, "ravelpack: %s: not a readable pack\n", path.c_str());
        return 1;
    }
    // A 2x twin of the wrong size is ignored by the game, so the pack is not what was meant.
    bool badPicture = false;
    for (const auto& problem : ravel::pe::doubleSizeProblems(*pack)) {
        std::printf("warning: %s\n", problem.text.c_str());
        badPicture = badPicture || problem.wrongSize;
    }
    // Every language holds the same strings; only the title is a text that differs between them.
    bool badLanguages = false;
    if (const auto tables = ravel::pe::readStringTables(*pack)) {
        for (const std::string& problem : ravel::packs::languageProblems(*tables, {ravel::packs::kTitleString})) {
            std::printf("languages: %s\n", problem.c_str());
            badLanguages = true;
        }
    }
    const std::string list = ravel::pe::loadGameString(*pack, 1);
    if (list.empty()) {
        std::printf("string 1: the puzzle list is empty or missing\n");
        return 1;
    }
    bool bad = badPicture || badLanguages;
    const std::size_t units = utf16Length(list);
    if (units >= ravel::pe::kMaxPackString) {
        std::printf("string 1: %zu characters; the game reads strings only up to %zu, so the list may be cut\n",
                    units, ravel::pe::kMaxPackString);
        bad = true;
    }
    const auto records = ravel::split(list, ";");
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (auto why = ravel::recordProblem(records[i])) {
            std::printf("record %zu: %s\n", i + 1, why->c_str());
            bad = true;
            continue;
        }
        const ravel::PuzzleRecord record = *ravel::parseRecord(records[i]);
        const auto code = ravel::shareCode(record);
        const auto back = code ? ravel::parseShareCode(*code) : std::nullopt;
        if (!back || ravel::formatRecord(*back) != ravel::formatRecord(record)) {
            std::printf("record %zu: its share code does not read back to it\n", i + 1);
            bad = true;
        }
        auto key = ravel::positionKey(record);
        auto [it, fresh] = seen.emplace(key, i + 1);
        if (!fresh) {
            std::printf("record %zu: the same position as record %zu\n", i + 1, it->second);
            bad = true;
        }
    }
    if (bad)
        return 1;
    std::printf("%s: %zu puzzles, all sound\n", path.c_str(), records.size());
    return 0;
}

int cmdGenerate(const Args& args)
{
    ravel::GeneratorOptions o;
    OptionParser parser("generate", "generate [OPTIONS]", kGenerateHelp);
    parser.number<uint64_t>("--seed", &o.seed, 0, UINT64_MAX);
    parser.number<int>("--count", &o.count, INT32_MIN, INT32_MAX);
    parser.number<int>("--min-moves", &o.minMoves, INT32_MIN, INT32_MAX);
    parser.number<int>("--max-moves", &o.maxMoves, INT32_MIN, INT32_MAX);
    parser.number<long>("--attempts", &o.maxAttempts, LONG_MIN, LONG_MAX);
    parser.value("--blocks", [&](const std::string& v) {
        auto r = range(v);
        if (r)
            std::tie(o.minBlocks, o.maxBlocks) = *r;
        return r.has_value();
    });
    parser.value("--board", [&](const std::string& v) {
        auto r = range(v);
        if (r)
            std::tie(o.minBoard, o.maxBoard) = *r;
        return r.has_value();
    });
    parser.value("--axis", [&](const std::string& v) {
        o.verticalTarget = v == "v";
        return v == "h" || v == "v";
    });
    parser.value("--kinds", [&](const std::string& v) { return intList(v, &o.kinds); });
    parser.flag("--hardest", [&] { o.rising = false; });
    if (auto code = parser.parse(args))
        return *code;
    auto fail = [&](const std::string& why) { return parser.fail(why); };
    if (auto why = ravel::generatorOptionsProblem(o))
        return fail(*why);
    const ravel::GeneratorResult result = ravel::generatePuzzles(o);
    for (const ravel::PuzzleRecord& r : result.puzzles)
        std::printf("%s\n", ravel::formatRecord(r).c_str());
    if (!result.complete) {
        std::fprintf(stderr, "ravelpack generate: found %zu of %d puzzles in %ld attempts\n", result.puzzles.size(),
                     o.count, result.attempts);
        return 1;
    }
    return 0;
}

} // namespace ravelpack
