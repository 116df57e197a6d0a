// deepest: search for the deepest puzzles of the piece set.
#include "ravelpack.h"

#include "rules/common/GeneralFunctions.h"
#include "rules/puzzle/DeepSearch.h"
#include "rules/puzzle/Solver.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace ravelpack {

namespace {

const char* const kDeepestHelp =
    "usage: ravelpack deepest [OPTIONS]\n"
    "Searches for the puzzles that need the most moves. Each start position's whole component of\n"
    "the position graph is enumerated and its farthest position from every solved one is taken,\n"
    "then stripped of blocks that do not matter. Start positions are random fills and changes\n"
    "of the deepest positions found so far. Prints the deepest records, one a line, deepest\n"
    "first; a record's minimum moves is its depth. Progress goes to stderr.\n"
    "The same seed, options and number of rounds give the same records on any machine.\n"
    "\n"
    "  --target h|v      h: horizontal target leaving right, v: vertical target leaving by the\n"
    "                    top (default h)\n"
    "  --kinds LIST      comma-separated kinds of the other blocks (1-4, 11-14; default all)\n"
    "  --blocks K[-L]    blocks of a start position, the target included (default 10-15)\n"
    "  --seconds S       time budget (default 10); a round still running then is dropped\n"
    "  --rounds N        stop after N rounds of work (default: when the time is up)\n"
    "  --seed S          seed (default 1)\n"
    "  --best N          records to print (default 10)\n"
    "  --threads N       threads (default: every core)\n"
    "  --from RECORD     a known deep position to climb from; may be repeated\n"
    "\n"
    "Exit status 0 when records were found and each solves in its stated moves, 1 otherwise,\n"
    "2 for bad options.\n";

} // namespace

int cmdDeepest(const Args& args)
{
    ravel::DeepSearchOptions o;
    bool secondsGiven = false;
    auto fail = [](const std::string& why) {
        std::fprintf(stderr, "ravelpack deepest: %s (see --help)\n", why.c_str());
        return 2;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kDeepestHelp, stdout);
            return 0;
        }
        if (i + 1 >= args.size())
            return fail("'" + a + "' needs a value");
        const std::string& v = args[++i];
        bool ok = true;
        if (a == "--target") {
            ok = v == "h" || v == "v";
            o.verticalTarget = v == "v";
        } else if (a == "--kinds") {
            o.kinds.clear();
            for (const std::string& k : ravel::split(v, ",")) {
                auto n = number<int>(k);
                ok = ok && n.has_value();
                o.kinds.push_back(n.value_or(0));
            }
        } else if (a == "--blocks") {
            auto dash = v.find('-');
            auto lo = number<int>(v.substr(0, dash));
            auto hi = dash == std::string::npos ? lo : number<int>(v.substr(dash + 1));
            ok = lo && hi;
            o.minBlocks = lo.value_or(0);
            o.maxBlocks = hi.value_or(0);
        } else if (a == "--seconds") {
            secondsGiven = true;
            char* end = nullptr;
            o.seconds = std::strtod(v.c_str(), &end);
            ok = !v.empty() && end == v.c_str() + v.size() && o.seconds >= 0 && o.seconds < 1e7;
        } else if (a == "--rounds" || a == "--best" || a == "--threads") {
            auto n = number<long>(v);
            ok = n.has_value() && *n >= 0 && *n < 1'000'000'000;
            if (a == "--rounds")
                o.rounds = n.value_or(0);
            else if (a == "--best")
                o.best = int(n.value_or(0));
            else
                o.threads = int(n.value_or(0));
        } else if (a == "--seed") {
            auto s = number<uint64_t>(v);
            ok = s.has_value();
            o.seed = s.value_or(0);
        } else if (a == "--from") {
            std::string error;
            auto r = ravel::parseRecord(v, &error);
            if (!r)
                return fail("--from: not a well-formed record: " + error);
            o.from.push_back(*r);
        } else {
            return fail("unknown option '" + a + "'");
        }
        if (!ok)
            return fail("bad value '" + v + "' for " + a);
    }
    if (o.rounds > 0 && !secondsGiven)
        o.seconds = 0; // --rounds alone: as many rounds as asked, however long they take
    if (auto why = ravel::deepSearchOptionsProblem(o))
        return fail(*why);
    o.progress = [](const ravel::DeepSearchProgress& p) {
        const double rate = p.seconds > 0 ? double(p.states) / p.seconds : 0;
        std::fprintf(stderr, "deepest: %7.1f s  round %ld  components %ld  %.2fM states/s  best depth %d\n",
                     p.seconds, p.rounds, p.components, rate / 1e6, p.bestDepth);
    };
    const ravel::DeepSearchResult result = ravel::deepSearch(o);
    bool sound = !result.best.empty();
    for (const ravel::DeepRecord& r : result.best) {
        // Every record is checked by the plain solver, which shares no code with the search.
        const std::string text = ravel::formatRecord(r.record);
        std::printf("%s\n", text.c_str());
        if (auto why = ravel::recordProblem(text)) {
            std::fprintf(stderr, "ravelpack deepest: %s: %s\n", text.c_str(), why->c_str());
            sound = false;
        }
    }
    std::fprintf(stderr, "deepest: done after %.1f s, %ld rounds (seed %llu), %ld components, %llu states",
                 result.totals.seconds, result.totals.rounds, static_cast<unsigned long long>(o.seed),
                 result.totals.components, static_cast<unsigned long long>(result.totals.states));
    if (!result.best.empty())
        std::fprintf(stderr, ", deepest %d moves", result.best.front().depth);
    std::fputc('\n', stderr);
    for (const auto& [t, d] : result.bestOverTime)
        std::fprintf(stderr, "deepest: best depth %d after %.1f s\n", d, t);
    return sound ? 0 : 1;
}

} // namespace ravelpack
