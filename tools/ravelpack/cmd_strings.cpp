// strings: a pack's strings language by language; lists them, sets them, reads them from a file.
#include "Options.h"
#include "ravelpack.h"

#include "rules/common/FileBytes.h"
#include "rules/common/TextFile.h"
#include "rules/packs/PackLanguages.h"
#include "rules/packs/PackStrings.h"
#include "rules/packs/PeResources.h"
#include "rules/packs/PeWriter.h"

#include <cstdio>

namespace ravelpack {

namespace {

constexpr const char* kStringsHelp =
    "usage: ravelpack strings PACK [--lang TAG] [--set ID=TEXT]... [--from FILE] [-o OUT]\n"
    "  Without --set or --from: one line per string, \"TAG ID TEXT\", every language or only TAG's.\n"
    "  --set ID=TEXT   set string ID in the language of --lang (needed with --set)\n"
    "  --from FILE     set the strings of FILE's \"TAG ID TEXT\" lines (the list's own form)\n"
    "  -o OUT          write the changed pack there instead of over PACK\n"
    "  A language new to the pack starts as a copy of the English strings. In TEXT, \\n, \\r, \\t\n"
    "  and \\\\ stand for a line break, a carriage return, a tab and a backslash.\n"
    "  TAG: en de fr es pt_BR ja ar, or a language number such as 0x0816.\n";

} // namespace

int cmdStrings(const Args& args)
{
    using namespace ravel;
    std::vector<std::string> positional, sets;
    std::string lang, from, output;
    OptionParser parser("strings", "strings PACK [--lang TAG] [--set ID=TEXT]... [--from FILE] [-o OUT]",
                        kStringsHelp);
    parser.value("--lang", [&](const std::string& v) {
        lang = v;
        return packs::parseLanguage(v).has_value();
    });
    parser.value("--set", [&](const std::string& v) {
        sets.push_back(v);
        return true;
    });
    parser.value("--from", [&](const std::string& v) {
        from = v;
        return !v.empty();
    });
    parser.value("-o", [&](const std::string& v) {
        output = v;
        return !v.empty();
    });
    parser.positional(&positional, 1, 1);
    if (auto code = parser.parse(args))
        return *code;
    if (!sets.empty() && lang.empty())
        return parser.fail("--set needs --lang");
    const std::string& path = positional[0];
    std::string why;
    const auto module = pe::ResourceModule::fromFile(path, &why);
    if (!module) {
        std::fprintf(stderr, "ravelpack: %s: %s\n", path.c_str(), why.c_str());
        return 1;
    }
    auto tables = pe::readStringTables(*module);
    if (!tables) {
        std::fprintf(stderr, "ravelpack: %s: its strings are too large to read\n", path.c_str());
        return 1;
    }
    const bool oneLanguage = !lang.empty();
    const std::uint16_t only = packs::parseLanguage(lang).value_or(pe::kLangEnUs);

    if (sets.empty() && from.empty()) {
        for (const auto& [language, strings] : *tables) {
            if (oneLanguage && language != only)
                continue;
            for (const auto& [id, text] : strings)
                std::printf("%s %u %s\n", packs::languageTag(language).c_str(), id,
                            packs::escapeLine(pe::utf16ToUtf8(text)).c_str());
        }
        return 0;
    }

    std::vector<packs::StringEdit> edits;
    if (!from.empty()) {
        const auto bytes = readWholeFile(from, pe::kMaxModuleBytes);
        if (!bytes) {
            std::fprintf(stderr, "ravelpack: %s: cannot read\n", from.c_str());
            return 1;
        }
        auto read = packs::parseStringEdits(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                                            &why);
        if (!read) {
            std::fprintf(stderr, "ravelpack: %s:%s\n", from.c_str(), why.c_str());
            return 1;
        }
        edits = std::move(*read);
    }
    for (const std::string& set : sets) {
        const std::size_t eq = set.find('=');
        const auto id = eq == std::string::npos ? std::nullopt : number<std::uint32_t>(set.substr(0, eq));
        if (!id || *id > 0xFFFF)
            return parser.fail("--set takes ID=TEXT with ID 0 to 65535");
        if (eq + 1 == set.size())
            return parser.fail("--set " + set + ": the text is empty");
        edits.push_back({only, *id, packs::unescapeLine(set.substr(eq + 1))});
    }
    for (const packs::StringEdit& e : edits) {
        const std::u16string text = pe::utf8ToUtf16(e.text);
        if (text.size() > 0xFFFF) {
            std::fprintf(stderr, "ravelpack: string %u is longer than 65535 characters\n", e.id);
            return 1;
        }
        packs::setPackString(*tables, e.language, e.id, text);
    }
    auto bytes = pe::withStringTables(*module, *tables, &why);
    if (!bytes) {
        std::fprintf(stderr, "ravelpack: %s: %s\n", path.c_str(), why.c_str());
        return 1;
    }
    const std::string target = output.empty() ? path : output;
    if (!writeFileSafely(target, std::string(bytes->begin(), bytes->end()))) {
        std::fprintf(stderr, "ravelpack: %s: cannot write\n", target.c_str());
        return 1;
    }
    return 0;
}

} // namespace ravelpack
