// ravelpack: builds and inspects the game's resource packs, sample banks and puzzles.
#include "ravelpack.h"

#include <cstdio>
#include <cstring>
#include <map>

namespace {

void usage()
{
    std::fputs("usage: ravelpack COMMAND ...\n"
               "  build MANIFEST -o PACK         write a resource pack from a manifest\n"
               "  list PACK                      one line per resource: type, id, language, size\n"
               "  string PACK ID                 print a string\n"
               "  strings PACK [--lang TAG] ...  list or set the strings of each language (see strings --help)\n"
               "  extract PACK TYPE ID -o FILE   write a resource's bytes\n"
               "  bank -o OUT.fsb A.wav ...      write a sample bank from WAV files\n"
               "  solve RECORD                   minimum moves and one shortest solution\n"
               "  check PACK                     check the puzzle list, 2x pictures and languages of a quest pack\n"
               "  check --codes FILE             check a list of share codes and their minimum moves\n"
               "  code RECORD...                 the share code of each record\n"
               "  record CODE...                 the record of each share code\n"
               "  codepack CODES --model PACK -o OUT   a quest pack of the codes' puzzles\n"
               "  generate [OPTIONS]             make puzzles (see generate --help)\n"
               "  deepest [OPTIONS]              search for the deepest puzzles (see deepest --help)\n"
               "  enumerate [OPTIONS] FOLDER     every puzzle of a class, proved (see enumerate --help)\n"
               "  daily [OPTIONS] DB... -o FILE  choose the daily puzzles (see daily --help)\n",
               stderr);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        usage();
        return 2;
    }
    const std::map<std::string, int (*)(const ravelpack::Args&)> commands = {
        {"build", ravelpack::cmdBuild},   {"list", ravelpack::cmdList},
        {"string", ravelpack::cmdString}, {"extract", ravelpack::cmdExtract},
        {"bank", ravelpack::cmdBank},     {"solve", ravelpack::cmdSolve},
        {"check", ravelpack::cmdCheck},   {"generate", ravelpack::cmdGenerate},
        {"deepest", ravelpack::cmdDeepest}, {"enumerate", ravelpack::cmdEnumerate},
        {"daily", ravelpack::cmdDaily},     {"code", ravelpack::cmdCode},
        {"record", ravelpack::cmdRecord},   {"codepack", ravelpack::cmdCodePack},
        {"strings", ravelpack::cmdStrings},
    };
    auto it = commands.find(argv[1]);
    if (it == commands.end()) {
        if (std::strcmp(argv[1], "--help") != 0 && std::strcmp(argv[1], "-h") != 0)
            std::fprintf(stderr, "ravelpack: unknown command '%s'\n", argv[1]);
        usage();
        return 2;
    }
    ravelpack::Args args(argv + 2, argv + argc);
    return it->second(args);
}
