#include "rules/packs/PackLanguages.h"

#include <cctype>
#include <cstdio>

namespace ravel::packs {

const std::vector<PackLanguage>& packLanguages()
{
    static const std::vector<PackLanguage> languages = {
        {"en", 0x0409}, // English (United States)
        {"de", 0x0407}, // German (Germany)
        {"fr", 0x040C}, // French (France)
        {"es", 0x0C0A}, // Spanish (Spain, modern sort)
        {"pt_BR", 0x0416}, // Portuguese (Brazil)
        {"ja", 0x0411}, // Japanese
        {"ar", 0x0401}, // Arabic (Saudi Arabia)
    };
    return languages;
}

namespace {

// Region codes we know beyond the shipped ones, so that "pt_PT" is not read as Brazilian.
struct Region {
    const char* tag;
    std::uint16_t langId;
};
constexpr Region kRegions[] = {
    {"en_gb", 0x0809}, {"de_at", 0x0C07}, {"de_ch", 0x0807}, {"fr_ca", 0x0C0C}, {"fr_be", 0x080C},
    {"fr_ch", 0x100C}, {"es_mx", 0x080A}, {"pt_pt", 0x0816}, {"pt", 0x0816}, {"ar_eg", 0x0C01},
};

std::string lowered(std::string_view tag)
{
    // "de_DE.UTF-8@euro" -> "de_de"; "pt-BR" -> "pt_br".
    std::string out;
    for (char c : tag) {
        if (c == '.' || c == '@')
            break;
        out += c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

std::optional<std::uint16_t> languageId(std::string_view tag)
{
    const std::string t = lowered(tag);
    if (t.empty())
        return std::nullopt;
    for (const PackLanguage& l : packLanguages())
        if (lowered(l.tag) == t)
            return l.langId;
    for (const Region& r : kRegions)
        if (t == r.tag)
            return r.langId;
    // A known language in a region of its own: the language's shipped form.
    const std::string primary = t.substr(0, t.find('_'));
    if (primary == "pt")
        return 0x0816;
    for (const PackLanguage& l : packLanguages())
        if (lowered(l.tag).substr(0, lowered(l.tag).find('_')) == primary)
            return l.langId;
    return std::nullopt;
}

std::string languageTag(std::uint16_t langId)
{
    for (const PackLanguage& l : packLanguages())
        if (l.langId == langId)
            return l.tag;
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", unsigned{langId});
    return text;
}

} // namespace ravel::packs
