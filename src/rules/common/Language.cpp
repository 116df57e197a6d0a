#include "rules/common/Language.h"

#include <algorithm>
#include <cstdlib>

namespace ravel {

const std::vector<std::string>& gameLanguages()
{
    static const std::vector<std::string> kTags{"en", "de", "fr", "es", "pt_BR", "ja", "ar"};
    return kTags;
}

std::string languageTag(std::string_view locale)
{
    // language[_territory][.codeset][@modifier]
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view language = locale.substr(0, locale.find('_'));
    std::string lower;
    for (char c : language)
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    // Portuguese of any country reads the Brazilian words better than English ones.
    if (lower == "pt")
        return "pt_BR";
    const auto& tags = gameLanguages();
    return std::find(tags.begin(), tags.end(), lower) != tags.end() ? lower : std::string();
}

LocaleEnvironment LocaleEnvironment::fromProcess()
{
    auto get = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::string(v) : std::string();
    };
    return {get("LANGUAGE"), get("LC_ALL"), get("LC_MESSAGES"), get("LANG")};
}

std::vector<std::string> preferredLanguages(const LocaleEnvironment& env)
{
    std::vector<std::string> out;
    auto add = [&out](std::string_view locale) {
        if (std::string tag = languageTag(locale); !tag.empty() && std::find(out.begin(), out.end(), tag) == out.end())
            out.push_back(std::move(tag));
    };
    const std::string& locale = !env.lcAll.empty() ? env.lcAll : !env.lcMessages.empty() ? env.lcMessages : env.lang;
    const std::string_view base = std::string_view(locale).substr(0, locale.find_first_of(".@"));
    const bool plainC = locale.empty() || base == "C" || base == "POSIX";
    if (!plainC) {
        for (size_t start = 0; start <= env.language.size();) {
            const size_t end = std::min(env.language.find(':', start), env.language.size());
            add(std::string_view(env.language).substr(start, end - start));
            start = end + 1;
        }
    }
    add(locale);
    add("en");
    return out;
}

} // namespace ravel
