// code, record and codepack: share codes to records and back, and quest packs built from codes.
#include "Options.h"
#include "ravelpack.h"

#include "rules/common/TextFile.h"
#include "rules/packs/PeResources.h"
#include "rules/packs/QuestPackCopy.h"
#include "rules/puzzle/ShareCode.h"
#include "rules/puzzle/Solver.h"

#include <cstdio>

namespace ravelpack {

namespace {

const char* const kCodePackHelp =
    "usage: ravelpack codepack CODES --model PACK -o OUT [--title TEXT]\n"
    "Builds a quest pack from a list of share codes (one a line, blank lines and \"#\" comments\n"
    "skipped): the pictures and strings of the model quest pack, the codes' puzzles as its\n"
    "puzzle list and TEXT as its title. Every code must read and its minimum moves be true.\n";

// A list of share codes, at most 1 MB.
std::optional<std::vector<std::string>> readCodeList(const std::string& path)
{
    const auto text = ravel::readFileBytes(path, 1 << 20);
    if (!text) {
        std::fprintf(stderr, "ravelpack: %s: cannot read (or larger than 1 MB)\n", path.c_str());
        return std::nullopt;
    }
    return ravel::puzzleListFileRecords(*text);
}

// Why the code is wrong, naming the fault: it does not read, or the puzzle it stands for is not
// what it claims (its minimum moves). Nothing when sound; the record is left in `out`.
std::optional<std::string> codeProblem(const std::string& code, ravel::PuzzleRecord* out = nullptr)
{
    ravel::CodeRefusal why;
    const auto record = ravel::parseShareCode(code, &why);
    if (!record)
        return ravel::codeRefusalText(why);
    if (out)
        *out = *record;
    return ravel::recordProblem(ravel::formatRecord(*record));
}

} // namespace

int cmdCode(const Args& args)
{
    std::vector<std::string> records;
    OptionParser parser("code", "code RECORD...");
    parser.positional(&records, 1, SIZE_MAX);
    if (auto exit = parser.parse(args))
        return *exit;
    int status = 0;
    for (const std::string& text : records) {
        std::string error;
        const auto record = ravel::parseRecord(text, &error);
        const auto code = record ? ravel::shareCode(*record) : std::nullopt;
        if (!code) {
            std::fprintf(stderr, "ravelpack code: %s: %s\n", text.c_str(),
                         record ? "no code stands for it (board 1-10, minimum 0-255, a playable position, "
                                  "the exit on the target's side)"
                                : error.c_str());
            status = 2;
            continue;
        }
        std::printf("%s\n", code->c_str());
    }
    return status;
}

int cmdRecord(const Args& args)
{
    std::vector<std::string> codes;
    OptionParser parser("record", "record CODE...");
    parser.positional(&codes, 1, SIZE_MAX);
    if (auto exit = parser.parse(args))
        return *exit;
    int status = 0;
    for (const std::string& code : codes) {
        ravel::CodeRefusal why;
        const auto record = ravel::parseShareCode(code, &why);
        if (!record) {
            std::fprintf(stderr, "ravelpack record: not a puzzle code: %s\n", ravel::codeRefusalText(why).c_str());
            status = 2;
            continue;
        }
        std::printf("%s\n", ravel::formatRecord(*record).c_str());
    }
    return status;
}

int checkCodes(const std::string& path)
{
    const auto codes = readCodeList(path);
    if (!codes)
        return 1;
    bool bad = false;
    for (size_t i = 0; i < codes->size(); ++i)
        if (auto why = codeProblem((*codes)[i])) {
            std::printf("code %zu (%s): %s\n", i + 1, (*codes)[i].substr(0, 80).c_str(), why->c_str());
            bad = true;
        }
    if (bad)
        return 1;
    std::printf("%s: %zu codes, all sound\n", path.c_str(), codes->size());
    return 0;
}

int cmdCodePack(const Args& args)
{
    std::vector<std::string> positional;
    std::string model, output, title = "My Puzzles";
    OptionParser parser("codepack", "codepack CODES --model PACK -o OUT [--title TEXT]", kCodePackHelp);
    parser.value("--model", [&](const std::string& v) { model = v; return !v.empty(); });
    parser.value("-o", [&](const std::string& v) { output = v; return !v.empty(); });
    parser.value("--title", [&](const std::string& v) { title = v; return true; });
    parser.positional(&positional, 1, 1);
    if (auto exit = parser.parse(args))
        return *exit;
    if (model.empty() || output.empty())
        return parser.fail("--model and -o are needed");
    const auto codes = readCodeList(positional[0]);
    if (!codes)
        return 1;
    std::vector<ravel::PuzzleRecord> puzzles;
    for (size_t i = 0; i < codes->size(); ++i) {
        ravel::PuzzleRecord record;
        if (auto why = codeProblem((*codes)[i], &record)) {
            std::fprintf(stderr, "ravelpack codepack: code %zu (%s): %s\n", i + 1, (*codes)[i].substr(0, 80).c_str(),
                         why->c_str());
            return 1;
        }
        puzzles.push_back(record);
    }
    std::string why;
    const auto pack = ravel::pe::ResourceModule::fromFile(model, &why);
    if (!pack) {
        std::fprintf(stderr, "ravelpack: %s: %s\n", model.c_str(), why.c_str());
        return 1;
    }
    const auto bytes = ravel::packs::questPackWithPuzzles(*pack, puzzles, title, &why);
    if (!bytes) {
        std::fprintf(stderr, "ravelpack codepack: %s\n", why.c_str());
        return 1;
    }
    if (ravel::FileProblem problem; !ravel::writeFileSafely(output, std::string(bytes->begin(), bytes->end()), &problem)) {
        std::fprintf(stderr, "ravelpack: %s: cannot write: %s\n", output.c_str(), problem.text().c_str());
        return 1;
    }
    return 0;
}

} // namespace ravelpack
