// Fuzzes the "TAG ID TEXT" lines of ravelpack strings: any text is read or refused with a line
// and a reason, and what is read, set into tables and listed again reads back the same.
#include "rules/packs/PackLanguages.h"
#include "rules/packs/PackStrings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace ravel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto edits = packs::parseStringEdits(text, &why);
    if (!edits) {
        if (why.empty())
            std::abort();
        return 0;
    }
    pe::StringTables tables;
    for (const packs::StringEdit& e : *edits)
        packs::setPackString(tables, e.language, e.id, pe::utf8ToUtf16(e.text));
    packs::languageProblems(tables, {2});
    std::string listed;
    for (const auto& [language, strings] : tables)
        for (const auto& [id, s] : strings)
            listed += packs::languageTag(language) + " " + std::to_string(id) + " " +
                      packs::escapeLine(pe::utf16ToUtf8(s)) + "\n";
    const auto again = packs::parseStringEdits(listed);
    if (!again)
        std::abort();
    // The list holds every entry, the copies made for new languages too.
    pe::StringTables back;
    for (const packs::StringEdit& e : *again)
        back[e.language][e.id] = pe::utf8ToUtf16(e.text);
    if (back != tables)
        std::abort();
    return 0;
}
