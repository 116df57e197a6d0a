// Settings > Language: the desktop's language or one the player picks, each named in its own words.
#include "rules/common/Language.h"
#include "rules/game/GameModel.h"
#include "ui/app/Form1.h"

#include <QActionGroup>
#include <QMenu>

namespace ravel {

namespace {
// Each language as its own readers call it, so a player lost in a foreign menu still finds theirs.
QString ownName(const std::string& tag)
{
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"},   {"de", "Deutsch"}, {"fr", "Français"},  {"es", "Español"},
        {"pt_BR", "Português (Brasil)"}, {"ja", "日本語"}, {"ar", "العربية"},
    };
    for (const auto& [t, name] : kNames)
        if (tag == t)
            return QString::fromUtf8(name);
    return QString::fromStdString(tag);
}
} // namespace

void Form1::createLanguageMenu(QMenu* settings)
{
    QMenu* languages = settings->addMenu(tr("Language"));
    languages->setObjectName("languagemenu");
    auto* group = new QActionGroup(languages);
    group->setExclusive(true);
    std::vector<std::string> tags{""};
    for (const std::string& t : gameLanguages())
        tags.push_back(t);
    for (size_t i = 0; i < tags.size(); ++i) {
        QAction* act = languages->addAction(i == 0 ? tr("Automatic") : ownName(tags[i]));
        act->setObjectName(QString("languagemenu%1").arg(i));
        act->setData(QString::fromStdString(tags[i]));
        act->setActionGroup(group);
        act->setCheckable(true);
        act->setChecked(i == 0);
        connect(act, &QAction::triggered, this, [this, i] { languagemenu_Click(static_cast<int>(i)); });
        languagemenu_.push_back(act);
        if (i == 0)
            languages->addSeparator();
    }
}

void Form1::languagemenu_Click(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= languagemenu_.size())
        return;
    const std::string chosen = languagemenu_[static_cast<size_t>(index)]->data().toString().toStdString();
    auto mark = [this](const std::string& tag) {
        for (QAction* a : languagemenu_)
            a->setChecked(a->data().toString().toStdString() == tag);
    };
    mark(chosen);
    if (chosen == game_->settings().language)
        return;
    // As for the window size: a puzzle that could not be kept would start afresh, so ask first.
    if (!game_->keepPuzzleNow() && !game_->mayLeavePuzzle()) {
        mark(game_->settings().language);
        return;
    }
    // Every word on screen, the art's included, comes back in the new language in a fresh start,
    // on the same screen.
    game_->setChosenLanguage(chosen);
    restartAt_ = resumePoint();
    close();
}

} // namespace ravel
