// The game in every language it ships, and in a made-up long one: every screen's words fit their
// boxes, none is left in English where the catalogue has it, and numbers read as the language writes.
#include "GameFixture.h"
#include "platform/art/ArtWords.h"
#include "rules/common/Language.h"
#include "ui/app/FormAbout.h"
#include "ui/app/FormTellAFriend.h"
#include "ui/app/GamePrompts.h"
#include "ui/app/Translations.h"
#include "ui/editor/PuzzleEditorWindow.h"
#include "ui/stats/StatisticsWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QXmlStreamReader>

#include <map>
#include <set>

using namespace ravel;
using namespace ravel::testing;

namespace {

const QString kCatalogues = QStringLiteral(RAVEL_BUILD_DIR "/data/translations");
const QString kSources = QStringLiteral(RAVEL_TEST_DATA "/../../translations");

// Every phrase 40% longer and its letters accented, placeholders and shortcut marks kept: a stand-in
// for the longest translation to come.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        if (!source || !*source)
            return {};
        static const QString plain = QStringLiteral("aeiouAEIOUcnyCNY");
        static const QString accented = QStringLiteral("áéîõüÅÉÎÕÜçñýÇÑÝ");
        QString out = QString::fromUtf8(source);
        int letters = 0;
        for (qsizetype i = 0; i < out.size(); ++i) {
            if (out[i] == u'%' && i + 1 < out.size()) { // %1, %n
                ++i;
                continue;
            }
            if (out[i].isLetter())
                ++letters;
            if (const qsizetype k = plain.indexOf(out[i]); k >= 0)
                out[i] = accented[k];
        }
        const int extra = (letters * 2 + 4) / 5;
        QString pad;
        for (int i = 0; i < extra; ++i)
            pad += QChar(u"ŵőŕđ"[i % 4]);
        // Filler as one more word, so a box that wraps can still break before it.
        return letters == 0 ? out : out + u' ' + pad;
    }
    bool isEmpty() const override { return false; }
};

// Source text -> translation, from a shipped .ts: what a finished translation says instead.
std::map<QString, QString> translatedIn(const QString& lang)
{
    std::map<QString, QString> out;
    QFile f(kSources + "/ravelnook_" + lang + ".ts");
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const bool finished = xml.attributes().value("type").isEmpty();
            const QString t = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (finished && !t.isEmpty() && t != source && !source.contains(u'%'))
                out[source] = t;
        }
    }
    return out;
}

QString withoutMarks(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

// The words each visible box of a window shows, and where one does not fit.
struct Look {
    QStringList overflows;
    std::vector<QString> shown;

    void at(QWidget* root, const QString& screen)
    {
        QList<QWidget*> all = root->findChildren<QWidget*>();
        all.prepend(root);
        for (QWidget* w : all) {
            if (!w->isVisible() || w->width() <= 1)
                continue;
            const QFontMetrics fm(w->font());
            auto over = [&](const QString& text, QSize need, QSize room) {
                if (need.width() > room.width() || need.height() > room.height())
                    overflows << QStringLiteral("%1: %2 \"%3\" needs %4x%5 in %6x%7")
                                     .arg(screen, w->objectName(), text)
                                     .arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
            };
            if (auto* l = qobject_cast<QLabel*>(w)) {
                const QString t = l->buddy() ? withoutMarks(l->text()) : l->text();
                if (t.trimmed().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(t))
                    continue;
                shown.push_back(t);
                const QRect room = l->contentsRect();
                const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
                const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, t);
                // A single line may sit in a box a little lower than the font's full line.
                const int slack = need.height() <= fm.height() ? fm.descent() + 2 : 1;
                over(t, {need.width(), need.height()}, {room.width() + 1, room.height() + slack});
            } else if (auto* b = qobject_cast<QPushButton*>(w)) {
                if (b->text().isEmpty())
                    continue;
                const QString t = withoutMarks(b->text());
                shown.push_back(t);
                over(t, {fm.horizontalAdvance(t) + 6, 0}, b->size());
            } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
                if (c->text().isEmpty())
                    continue;
                shown.push_back(withoutMarks(c->text()));
                over(c->text(), {c->sizeHint().width(), 0}, c->size());
            } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                if (!g->title().isEmpty())
                    shown.push_back(withoutMarks(g->title()));
            }
        }
    }
    // The words the game letters onto its pictures, measured as they are painted: each line within
    // its box's width, the lines within its height, and every word of the phrase on a line.
    void art()
    {
        for (const QString& picture : artWordPictures())
            for (const ArtWord& w : artWords(picture)) {
                shown.push_back(w.text);
                const QFontMetricsF fm(w.font);
                QSizeF need;
                for (const QString& line : w.lines)
                    need.setWidth(std::max(need.width(), fm.horizontalAdvance(line)));
                // One line is placed on its capitals; more share the box's height.
                need.setHeight(w.lines.size() == 1 && !w.paragraph ? fm.capHeight()
                                                                    : w.lineHeight * qreal(w.lines.size()));
                QString said = w.lines.join(QString());
                QString meant = w.text;
                said.remove(u' ');
                meant.remove(u' ');
                if (said != meant)
                    overflows << QStringLiteral("art %1: \"%2\" is cut to \"%3\"").arg(picture, w.text, w.lines.join(u'|'));
                if (need.width() > w.box.width() + 0.5 || need.height() > w.box.height() + 0.5)
                    overflows << QStringLiteral("art %1: \"%2\" needs %3x%4 in %5x%6 at %7 px")
                                     .arg(picture, w.text)
                                     .arg(need.width(), 0, 'f', 1).arg(need.height(), 0, 'f', 1)
                                     .arg(w.box.width()).arg(w.box.height()).arg(w.font.pixelSize());
            }
    }
    void menus(QMenuBar* bar)
    {
        for (QAction* a : bar->actions()) {
            if (!a->text().isEmpty())
                shown.push_back(withoutMarks(a->text()));
            if (QMenu* m = a->menu())
                for (QAction* item : m->actions()) {
                    if (!item->text().isEmpty())
                        shown.push_back(withoutMarks(item->text()));
                    if (QMenu* sub = item->menu())
                        for (QAction* s : sub->actions())
                            if (!s->text().isEmpty())
                                shown.push_back(withoutMarks(s->text()));
                }
        }
    }
};

class LanguagesTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        const QString shipped = QStringLiteral(RAVEL_BUILD_DIR) + "/data/";
        for (const char* name : {"Q_1.pyx", "pyxdat1.dll"})
            ASSERT_TRUE(QFile::copy(shipped + name, QString::fromStdString(data(name)))) << name;
    }

    // Title, help, keys, quests, map, a puzzle, a pause, the menus, About, Tell a Friend, the
    // statistics and the editor, each looked at once in the language now installed.
    Look visitEveryScreen()
    {
        Look look;
        start();
        look.at(form.get(), "title");
        game().ButStartGame_Click();
        look.at(form.get(), "help");
        if (auto* keys = find<QPushButton>("ButKeys")) {
            keys->click();
            look.at(form.get(), "keys");
            keys->click();
        }
        game().ButHelpPlay_Click();
        look.at(form.get(), "quests");
        game().QuestBox_Click(1);
        look.at(form.get(), "map");
        game().step_Click(1);
        finishBuildUp();
        look.at(form.get(), "puzzle");
        game().PauseGame();
        look.at(form.get(), "paused");
        game().PauseGame();
        look.menus(form->menuBar());
        form->about_Click(0);
        if (QPointer<FormAbout> about = form->aboutWindow())
            look.at(about, "about");
        form->statistics_Click();
        if (QPointer<StatisticsWindow> stats = form->statisticsWindow())
            look.at(stats, "statistics");
        form->openPuzzleEditor();
        if (QPointer<PuzzleEditorWindow> editor = form->puzzleEditorWindow())
            look.at(editor, "editor");
        FormTellAFriend tell(shell);
        tell.show();
        look.at(&tell, "tell a friend");
        look.art();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != form.get() && w->isVisible())
                w->close();
        return look;
    }
};

} // namespace

TEST_F(LanguagesTest, EveryShippedLanguageFitsEveryScreenAndLeavesNothingInEnglish)
{
    for (const std::string& tag : gameLanguages()) {
        SCOPED_TRACE(tag);
        const QString lang = QString::fromStdString(tag);
        const GameTranslations translations(kCatalogues, {tag});
        ASSERT_EQ(translations.language(), tag) << "no catalogue for " << tag;
        const Look look = visitEveryScreen();
        for (const QString& o : look.overflows)
            ADD_FAILURE() << o.toStdString();
        // A phrase the catalogue translates is not shown in English.
        const std::map<QString, QString> translated = translatedIn(lang);
        for (const QString& s : look.shown)
            if (translated.count(s))
                ADD_FAILURE() << "left in English: " << s.toStdString();
        // The message boxes' words come from the same catalogue.
        for (Question q : {Question::ExitPuzzle, Question::Quit, Question::ContinuePuzzle})
            if (translated.count(QString::fromStdString(wordsFor(q, "Ann").text)))
                ADD_FAILURE() << "message left in English: " << wordsFor(q, "Ann").text;
        form.reset();
    }
}

// Not yet run with the suite: the fixed boxes of the title, the help, the score panel, About and
// Tell a Friend do not all take the fitting rule yet, and this lists each that still overflows.
TEST_F(LanguagesTest, DISABLED_APhraseFortyPercentLongerStillFitsEveryScreen)
{
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    const Look look = visitEveryScreen();
    QCoreApplication::removeTranslator(&pseudo);
    EXPECT_GT(look.shown.size(), 50u) << "the screens were not visited";
    for (const QString& o : look.overflows)
        ADD_FAILURE() << o.toStdString();
}

// The words lettered onto the window's pictures already take the fitting rule, long phrases and all.
TEST(Languages, APhraseFortyPercentLongerStillFitsTheArtsBoxes)
{
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    Look look;
    look.art();
    QCoreApplication::removeTranslator(&pseudo);
    EXPECT_GT(look.shown.size(), 40u);
    for (const QString& o : look.overflows)
        ADD_FAILURE() << o.toStdString();
}

TEST(Languages, GermanSaysNumbersTimesAndQtsOwnButtonsAsGermanDoes)
{
    const GameTranslations german(kCatalogues, {"de", "en"});
    ASSERT_EQ(german.language(), "de");
    EXPECT_EQ(QCoreApplication::translate("Announcements", "%n move(s)", nullptr, 1), "1 Zug");
    EXPECT_EQ(QCoreApplication::translate("Announcements", "%n move(s)", nullptr, 3), "3 Zügen");
    EXPECT_EQ(StatisticsWindow::timeInWords(3725), "1 Std. 2 Min. 5 Sek.");
    EXPECT_EQ(QLocale().toString(1234567), "1.234.567");
    EXPECT_EQ(wordsFor(Question::Quit).text, "Willst du das Spiel wirklich beenden?");
    // Qt's own words where Debian's translations are installed.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm")) {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(withoutMarks(box.button(QMessageBox::Yes)->text()), "Ja");
        EXPECT_EQ(withoutMarks(box.button(QMessageBox::No)->text()), "Nein");
    }
}

TEST(Languages, EnglishCountsOneThingAndManyThings)
{
    // The test program loads the English catalogue, as the game does.
    for (const auto& [n, words] : std::vector<std::pair<int, const char*>>{{1, "1 move"}, {2, "2 moves"}, {0, "0 moves"}})
        EXPECT_EQ(QCoreApplication::translate("Announcements", "%n move(s)", nullptr, n), words);
    EXPECT_EQ(wordsFor(Notice::HardLinkLeft, "a.dat", "1").text.substr(0, 25), "a.dat had 1 other name (a");
    EXPECT_EQ(wordsFor(Notice::HardLinkLeft, "a.dat", "2").text.substr(0, 26), "a.dat had 2 other names (a");
}
