/*
 * Keeps a pack's per-language string tables in step and moves string edits to and from a one-line
 * text form. referenceLanguage picks the table the others are measured against. setPackString
 * seeds a new language from that table, and languageProblems compares every other language with
 * it. escapeLine and unescapeLine convert special characters both ways. parseStringEdits reads
 * "TAG ID TEXT" lines with parseLanguage and unescapeLine, and bounds the number of languages and
 * the string length.
 */
#include "rules/packs/PackStrings.h"

#include "rules/packs/PackLanguages.h"

namespace ravel::packs {

std::optional<std::uint16_t> referenceLanguage(const pe::StringTables& tables)
{
    if (tables.count(pe::kLangEnUs))
        return pe::kLangEnUs;
    if (tables.empty())
        return std::nullopt;
    // Without English, the table at begin() is the reference; empty tables have none.
    return tables.begin()->first;
}

void setPackString(pe::StringTables& tables, std::uint16_t language, std::uint32_t id, std::u16string text)
{
    // Only a language the pack lacks is seeded. For example, with tables {en: {1:"a", 2:"b"}},
    // setting de 2 to "x" gives de {1:"a", 2:"x"}; with no tables at all, the new language starts
    // empty.
    if (!tables.count(language)) {
        const auto reference = referenceLanguage(tables);
        // Since C++17 the right side of an assignment is evaluated first, so the reference is
        // copied before tables[language] inserts the new entry.
        tables[language] = reference ? tables[*reference] : std::map<std::uint32_t, std::u16string>{};
    }
    tables[language][id] = std::move(text);
}

namespace {

// Joins ids with ", " in the order given, e.g. {3, 7, 9} gives "3, 7, 9".
std::string idList(const std::vector<std::uint32_t>& ids)
{
    std::string out;
    for (std::uint32_t id : ids)
        out += (out.empty() ? "" : ", ") + std::to_string(id);
    return out;
}

} // namespace

std::vector<std::string> languageProblems(const pe::StringTables& tables, const std::set<std::uint32_t>& texts)
{
    std::vector<std::string> problems;
    const auto reference = referenceLanguage(tables);
    // Empty tables have no reference and so report nothing.
    if (!reference)
        return problems;
    const auto& ref = tables.at(*reference);
    const std::string refTag = languageTag(*reference);
    for (const auto& [language, strings] : tables) {
        if (language == *reference)
            continue;
        const std::string tag = languageTag(language);
        std::vector<std::uint32_t> missing, extra, differ;
        // Missing and differing ids are found from the reference's ids. A present string counts as
        // differing only when its id is outside `texts`, because those ids are meant to differ.
        for (const auto& [id, text] : ref) {
            auto it = strings.find(id);
            if (it == strings.end())
                missing.push_back(id);
            else if (!texts.count(id) && it->second != text)
                differ.push_back(id);
        }
        // Extra ids are the ones only this language holds.
        for (const auto& [id, text] : strings)
            if (!ref.count(id))
                extra.push_back(id);
        // Up to three lines per language. For example, de lacking 4 and 9 gives "de lacks strings
        // 4, 9 that en holds".
        if (!missing.empty())
            problems.push_back(tag + " lacks string" + (missing.size() > 1 ? "s " : " ") + idList(missing) + " that " +
                               refTag + " holds");
        if (!extra.empty())
            problems.push_back(tag + " holds string" + (extra.size() > 1 ? "s " : " ") + idList(extra) + " that " +
                               refTag + " lacks");
        if (!differ.empty())
            problems.push_back(tag + " differs from " + refTag + " in string" + (differ.size() > 1 ? "s " : " ") +
                               idList(differ) + ", which only the texts may");
    }
    return problems;
}

// The backslash is doubled so that unescapeLine can tell escapes from literal backslashes; a
// literal backslash before "n" becomes three characters and reads back unchanged. Other characters
// pass through as they are.
std::string escapeLine(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

// Undoes escapeLine exactly, since every backslash escapeLine writes starts a two-character pair.
// A lone trailing backslash, or one before any other character (as in "C:\dir"), is kept as
// written.
std::string unescapeLine(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        switch (next) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        default: out += '\\'; out += next; // not an escape: kept as written
        }
    }
    return out;
}

std::optional<std::uint16_t> parseLanguage(std::string_view tag)
{
    // Exactly "0x" or "0X" plus four hex digits of either case; any 16-bit value passes, shipped
    // or not, so "0x0816" gives 0x0816.
    if (tag.size() == 6 && (tag.substr(0, 2) == "0x" || tag.substr(0, 2) == "0X")) {
        std::uint32_t v = 0;
        for (char c : tag.substr(2)) {
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0)
                return std::nullopt;
            v = v * 16 + static_cast<std::uint32_t>(d);
        }
        return static_cast<std::uint16_t>(v);
    }
    // Only the shipped tags exactly: a pack is written for the game's languages, not a region.
    for (const PackLanguage& l : packLanguages())
        if (tag == l.tag)
            return l.langId;
    // The tag compare is case-sensitive and takes no desktop forms: "pt_br" or "pt-BR" give
    // nothing here.
    return std::nullopt;
}

std::optional<std::vector<StringEdit>> parseStringEdits(std::string_view text, std::string* why)
{
    std::vector<StringEdit> edits;
    std::set<std::uint16_t> languages;
    // Counts every line, skipped ones included, so reported numbers match the file.
    int lineNo = 0;
    // Puts the current line number in front of the reason; `why` may be null.
    auto fail = [&](const std::string& reason) -> std::optional<std::vector<StringEdit>> {
        if (why)
            *why = std::to_string(lineNo) + ": " + reason;
        return std::nullopt;
    };
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Leading blanks are skipped, and a line is a comment only when "#" is its first non-blank
        // character.
        std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos || line[start] == '#')
            continue;
        line.remove_prefix(start);
        // Fields are split at a single space only, so a tab does not separate them, and two spaces
        // after the tag leave an empty id, which reports "bad id".
        const std::size_t tagEnd = line.find(' ');
        const std::string_view tag = line.substr(0, tagEnd);
        const auto language = parseLanguage(tag);
        if (!language)
            return fail("unknown language '" + std::string(tag) + "'");
        if (tagEnd == std::string_view::npos)
            return fail("missing id");
        std::string_view rest = line.substr(tagEnd + 1);
        const std::size_t idEnd = rest.find(' ');
        const std::string_view idText = rest.substr(0, idEnd);
        std::uint32_t id = 0;
        // At most five digits keeps the sum below 100000; after a bad character the loop goes on
        // but `ok` stays false.
        bool ok = !idText.empty() && idText.size() <= 5;
        for (char c : idText) {
            ok = ok && c >= '0' && c <= '9';
            id = id * 10 + static_cast<std::uint32_t>(c - '0');
        }
        if (!ok || id > 0xFFFF)
            return fail("bad id '" + std::string(idText) + "' (0 to 65535)");
        // Fails when the id has no space after it or nothing follows that space. Everything after
        // the single space is the text, leading blanks included, before it is unescaped.
        if (idEnd == std::string_view::npos || idEnd + 1 == rest.size())
            return fail("empty string");
        // Counts distinct languages only: repeating a language adds nothing, and the 33rd distinct
        // one fails.
        languages.insert(*language);
        if (languages.size() > kMaxEditLanguages)
            return fail("more than " + std::to_string(kMaxEditLanguages) + " languages");
        StringEdit e{*language, id, unescapeLine(rest.substr(idEnd + 1))};
        // The limit is checked on the UTF-16 length, not on the UTF-8 bytes.
        if (pe::utf8ToUtf16(e.text).size() > 0xFFFF)
            return fail("string longer than 65535 characters");
        // Edits are kept in file order; repeated language and id pairs are all kept.
        edits.push_back(std::move(e));
    }
    return edits;
}

} // namespace ravel::packs
