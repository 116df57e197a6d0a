#include "rules/packs/QuestPackCopy.h"

#include "rules/packs/PeWriter.h"
#include "rules/packs/QuestPackLayout.h"

namespace ravel::packs {

std::optional<std::vector<std::uint8_t>> questPackWithPuzzles(const pe::ResourceModule& model,
                                                              const std::vector<PuzzleRecord>& puzzles,
                                                              std::string_view title, std::string* why,
                                                              const std::map<std::uint32_t, std::string>& moreStrings)
{
    auto fail = [&](std::string reason) -> std::optional<std::vector<std::uint8_t>> {
        if (why)
            *why = std::move(reason);
        return std::nullopt;
    };
    if (puzzles.empty())
        return fail("no puzzles");
    std::string list;
    for (const PuzzleRecord& r : puzzles)
        list += (list.empty() ? "" : ";") + formatRecord(r);
    // Records are ASCII: a character is a UTF-16 unit.
    if (list.size() > static_cast<std::size_t>(kMaxPuzzleListChars))
        return fail("the puzzle list has " + std::to_string(list.size()) + " characters; a pack holds at most " +
                    std::to_string(kMaxPuzzleListChars));

    pe::ResourceModuleBuilder builder;
    std::string reason;
    for (const pe::Resource& r : model.resources()) {
        if (!r.name.isNumber)
            return fail("the model pack holds a named resource");
        if (r.type.isNumber && r.type.number == pe::RT_STRING)
            continue;
        const auto data = model.data(r);
        if (!builder.addRaw(r.type, r.name.number, std::vector<std::uint8_t>(data.begin(), data.end()), &reason))
            return fail(reason);
    }
    // Every language of the model keeps its strings, with the new list, the extra strings (the
    // player's own names, in no language of their own) and the title in each.
    auto tables = pe::readStringTables(model);
    if (!tables)
        return fail("the model pack's strings cannot be read");
    if (tables->empty())
        (*tables)[pe::kLangEnUs];
    for (auto& [language, strings] : *tables) {
        strings.erase(static_cast<std::uint32_t>(kPuzzleListString));
        strings.erase(static_cast<std::uint32_t>(kTitleString));
        for (const auto& [id, text] : moreStrings)
            strings.erase(id);
        for (const auto& [id, text] : strings)
            if (!builder.addStringIn(language, id, pe::utf16ToUtf8(text), &reason))
                return fail(reason);
        builder.addStringIn(language, static_cast<std::uint32_t>(kPuzzleListString), list);
        for (const auto& [id, text] : moreStrings)
            if (!builder.addStringIn(language, id, text, &reason))
                return fail(reason);
        if (!builder.addStringIn(language, static_cast<std::uint32_t>(kTitleString), title, &reason))
            return fail(reason);
    }
    return builder.build();
}

} // namespace ravel::packs
