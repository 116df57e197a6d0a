#pragma once
// The languages the game ships, as the tags the game uses ("de", "pt_BR") and as the 16-bit
// language numbers a pack's resource tree stores them under.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravel::packs {

struct PackLanguage {
    const char* tag;       // "pt_BR"
    std::uint16_t langId;  // 0x0416
};

// Every shipped language, English first.
const std::vector<PackLanguage>& packLanguages();

// The language number for a tag. Takes what the desktop gives too: "de_DE.UTF-8", "pt-BR",
// "fr_CA@euro"; a known language in an unknown region gets the primary language with the
// default region ("pt_PT" stays Portuguese, "es_MX" gives Spanish). Nothing for an unknown tag.
std::optional<std::uint16_t> languageId(std::string_view tag);
// The shipped tag of a language number, or "0x0c0a" style for one we do not ship.
std::string languageTag(std::uint16_t langId);

// The primary language part of a language number (Portuguese of Brazil and of Portugal share it).
constexpr std::uint16_t primaryLanguage(std::uint16_t langId) { return langId & 0x3FF; }

} // namespace ravel::packs
