// Fuzzes an Explorer's tally file: only a whole file reads, it writes back byte for byte, and
// adding it to itself keeps every count within its cap.
#include "rules/quests/TallyFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace ravel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto tally = parseTallyFile(bytes);
    if (!tally)
        return 0;
    if (formatTallyFile(*tally) != bytes)
        std::abort();
    Tally twice = *tally;
    addTally(twice, *tally);
    if (twice.seconds > kTallyCountMax || twice.moves > kTallyCountMax || twice.hints > kTallyCountMax ||
        twice.best != tally->best)
        std::abort();
    if (!parseTallyFile(formatTallyFile(twice)))
        std::abort();
    return 0;
}
