#pragma once
// Editing a pack's strings language by language, and what tells a translator a pack is not whole:
// every language of a pack holds the same strings, and only the texts differ between them.
#include "rules/packs/PeResources.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ravel::packs {

// The table the others are measured against: English when the pack has it, else its first.
std::optional<std::uint16_t> referenceLanguage(const pe::StringTables& tables);

// Sets one string. A language new to the pack starts as a copy of the reference table, so that
// it holds every string the others hold (the puzzle list, the counts) and only its texts differ.
void setPackString(pe::StringTables& tables, std::uint16_t language, std::uint32_t id, std::u16string text);

// One line per fault: a language lacking a string the reference holds or holding one it does
// not, and a string outside `texts` (which are meant to differ) whose value differs.
std::vector<std::string> languageProblems(const pe::StringTables& tables, const std::set<std::uint32_t>& texts);

// A string on one line: "\n", "\r", "\t" and "\\" written as escapes.
std::string escapeLine(std::string_view text);
std::string unescapeLine(std::string_view text);

struct StringEdit {
    std::uint16_t language = pe::kLangEnUs;
    std::uint32_t id = 0;
    std::string text; // UTF-8
};
// "TAG ID TEXT" lines as `ravelpack strings` lists them; "#" lines and blank lines are skipped.
// A tag is a shipped tag ("de", "pt_BR") or a language number ("0x0816"). On the first bad line:
// nothing, and "LINE: why".
std::optional<std::vector<StringEdit>> parseStringEdits(std::string_view text, std::string* why = nullptr);
// Each new language copies a whole table: a file of edits names at most this many.
constexpr std::size_t kMaxEditLanguages = 32;
// A tag as parseStringEdits and ravelpack read it.
std::optional<std::uint16_t> parseLanguage(std::string_view tag);

} // namespace ravel::packs
