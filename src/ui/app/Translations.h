#pragma once
// The game's words in the player's language: the game's own catalogue from the data folder and
// Qt's (message box buttons, standard dialogs) from where Qt keeps its translations.
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

namespace ravel {

// A count in the player's own digits and grouping ("1.234" in German, "١٢٣٤" in Arabic).
QString countWords(long long n);
// The game's clock, minutes and two-digit seconds ("1:15"), in the player's own digits.
QString clockWords(long long seconds);

class GameTranslations {
public:
    // folder: the game's catalogues, ravelnook_<tag>.qm. tags: the languages the player reads, best
    // first ("pt_BR", "de", ...). The first tag the game has a catalogue for wins; English needs
    // none but its plural forms, which load whatever the choice.
    GameTranslations(const QString& folder, const std::vector<std::string>& tags);
    // Takes the words away again, with the locale and the direction it set.
    ~GameTranslations();
    GameTranslations(const GameTranslations&) = delete;
    GameTranslations& operator=(const GameTranslations&) = delete;

    // The language the words come in: "en" when no catalogue matched.
    const std::string& language() const { return language_; }

private:
    std::vector<std::unique_ptr<QTranslator>> installed_;
    std::string language_ = "en";
    QLocale localeBefore_;
    Qt::LayoutDirection directionBefore_;
};

} // namespace ravel
