#pragma once
// Which of the game's languages the player reads, from the desktop's locale settings.
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

// The languages the game speaks, English first; each tag is the catalogue's name.
const std::vector<std::string>& gameLanguages();

// The game's tag for one locale name ("de_DE.UTF-8" -> "de", "pt_BR" -> "pt_BR", "pt_PT" -> "pt_BR",
// "en_GB@euro" -> "en"); empty for a language the game does not speak, "C" and "POSIX".
std::string languageTag(std::string_view locale);

// The environment as the C library reads it for messages: the first set of LC_ALL, LC_MESSAGES
// and LANG names the locale; LANGUAGE, a colon list of preferences, goes before it unless that
// locale is C. Returns the game's tags in that order without repeats, always ending in "en".
struct LocaleEnvironment {
    std::string language, lcAll, lcMessages, lang;
    static LocaleEnvironment fromProcess();
};
std::vector<std::string> preferredLanguages(const LocaleEnvironment& env);

} // namespace ravel
