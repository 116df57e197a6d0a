// Fuzzes share codes: any text is read or refused with a reason, and a code that reads stands
// for a playable record whose own code reads back to it.
#include "rules/puzzle/ShareCode.h"
#include "rules/puzzle/Solver.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace ravel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CodeRefusal why;
    const auto record = parseShareCode(text, &why);
    if (!record) {
        if (codeRefusalText(why).empty())
            std::abort();
        return 0;
    }
    if (positionProblem(*record) || expectedExitCell(*record) != record->exitCell)
        std::abort();
    const auto code = shareCode(*record);
    if (!code)
        std::abort();
    const auto again = parseShareCode(*code);
    if (!again || formatRecord(*again) != formatRecord(*record))
        std::abort();
    return 0;
}
