// Form1: the elements of the window's design, created from one table in stacking order.
#include "ui/app/Form1.h"

#include "rules/quests/ExplorerNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <string_view>
#include <variant>

namespace ravel {

namespace {

// Custom rows leave the shared path at once: they get no geometry, hidden flag or slot from the
// loop in createElements, and createCustomElement builds and stores them itself.
enum class El { Panel, Picture, Button, ScoreLabel, Custom };

// One element: a later sibling covers an earlier one, so the rows are in stacking order within
// each parent. Art is drawn at the element's size. Custom rows are built by code below.
struct ElementSpec {
    El kind;
    // For every row but a Custom one, this is the key into createElements' homes map. A Panel's
    // name also becomes a parent for later rows. A name may repeat only where its home is a
    // vector: the three "stepdone" rows land as stepdone[0], [1] and [2] in table order.
    const char* name;
    // Looked up with map::at when the row is built, so a panel must come before every row that
    // names it as parent, or the lookup throws.
    const char* parent; // "client" or an earlier panel
    // Relative to the parent, and its size is also the size the art is rendered at. Custom rows
    // with an empty rect place their widgets themselves.
    QRect rect;
    // Null leaves the element without a picture here; some get one later, as step[0] and
    // footstep[0] do in wireElements.
    const char* art = nullptr;
    // Read only by Picture rows, which pass it to the Picture constructor.
    bool stretched = false;
    // Applied after the geometry, and only to non-Custom rows.
    bool hidden = false;
    QColor color = {}; // panel background, score label background
};

// Shared so that paired widgets match: both Moves labels take one shade, both Time labels the
// other, and three panels take kParchment.
const QColor kParchment(230, 215, 170);
const QColor kMoves(255, 224, 192);
const QColor kTime(255, 192, 128);

// Qt stacks a later-created sibling above an earlier one, so Plaque_start, created last, lies over
// the rest of the client's children.
const ElementSpec kElements[] = {
    {El::Picture, "QuestBox", "client", {40, 56, 4, 4}},
    {El::ScoreLabel, "MovesLbl", "client", {70, 140, 41, 17}, nullptr, false, false, kMoves},
    {El::ScoreLabel, "MovesBestLbl", "client", {162, 140, 41, 17}, nullptr, false, false, kMoves},
    {El::ScoreLabel, "TimeLbl", "client", {254, 140, 41, 17}, nullptr, false, false, kTime},
    {El::ScoreLabel, "TimeBestLbl", "client", {349, 140, 41, 17}, nullptr, false, false, kTime},
    {El::Picture, "QuestPartImg", "client", {112, 112, 88, 23}, "puzplate"},
    {El::Custom, "PuzLbl", "client", {112, 114, 89, 20}},
    {El::Custom, "currentExpLbl", "client", {448, 8, 185, 25}},
    {El::Picture, "blank", "client", {408, 288, 33, 33}},
    {El::Picture, "QuestBackupPic", "client", {576, 24, 235, 70}, "banner_default"},
    {El::Picture, "RecordTimeImg", "client", {247, 115, 109, 28}, "record", false, true},
    {El::Picture, "RecordMovesImg", "client", {64, 115, 109, 28}, "record", false, true},
    {El::Picture, "minimum", "client", {8, 136, 185, 25}},

    {El::Panel, "board", "client", {20, 160, 360, 340}, nullptr, false, false, QColor(40, 30, 20)},
    {El::Picture, "target", "board", {0, 0, 50, 50}, "exit", false, true},
    {El::Picture, "winimage", "board", {56, 112, 250, 122}, "win", false, true},
    {El::Custom, "block", "board", {}},

    {El::Panel, "QuestPic", "client", {440, 64, 300, 300}, "questlist", false, false, kParchment},
    {El::Button, "ButMoreQuests", "QuestPic", {188, 258, 95, 30}, "btn_more"},
    {El::Button, "ButReset", "client", {300, 86, 70, 30}, "btn_reset", false, true},
    {El::Button, "ButToMap", "client", {291, 55, 90, 30}, "btn_tomap", false, true},
    {El::Button, "ButNewQuest", "client", {275, 23, 120, 32}, "btn_newquest", false, true},

    {El::Panel, "map", "client", {472, 8, 300, 300}, "map", false, false, kParchment},
    {El::Custom, "stepimg", "map", {0, 0, 50, 50}},
    {El::Picture, "step", "map", {8, 16, 50, 50}, nullptr, true, true},
    {El::Picture, "stepdone", "map", {200, 128, 50, 50}, "footprint", false, true},
    {El::Picture, "stepdone", "map", {112, 168, 60, 60}, "goal_reached", false, true},
    {El::Picture, "stepdone", "map", {192, 176, 60, 60}, "goal_open", false, true},
    {El::Picture, "MapIcon", "map", {80, 48, 60, 30}, nullptr, true},
    {El::Picture, "stepX", "map", {40, 176, 60, 60}, nullptr, true},
    {El::Picture, "footstep", "map", {16, 56, 50, 50}, nullptr, true, true},

    {El::Panel, "UserPic", "client", {432, 560, 400, 500}, "title", false, false, QColor(0, 64, 0)},
    {El::Custom, "titletext", "UserPic", {}},
    {El::Custom, "ComboSelectExp", "UserPic", {176, 352, 137, 24}},
    {El::Custom, "inputExpBox", "UserPic", {176, 408, 137, 25}},
    {El::Custom, "ButCreateExp", "UserPic", {320, 408, 49, 25}},
    {El::Custom, "ButDeleteExp", "UserPic", {320, 352, 49, 25}},
    {El::Button, "ButStartGame", "UserPic", {259, 450, 121, 49}, "btn_play"},

    {El::Panel, "helppic", "client", {8, 544, 399, 500}, "help", false, false, kParchment},
    {El::Custom, "Label5", "helppic", {}},
    {El::Button, "ButHelpPlay", "helppic", {259, 450, 121, 49}, "btn_play"},
    {El::Custom, "CheckHelp", "helppic", {104, 480, 13, 13}},

    {El::Picture, "Plaque_start", "client", {528, 248, 250, 83}, "plaque_start"},
};

// Shows "---" until a score is written into it; text is always black whatever the palette's
// default.
QLabel* makeScoreLabel(QWidget* parent, QRect rect, QColor background)
{
    auto* l = new QLabel("---", parent);
    l->setGeometry(rect);
    l->setAlignment(Qt::AlignCenter);
    // Without auto-fill a QLabel does not paint its Window role, and the background colour would
    // not show.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    QFont f = l->font();
    f.setPixelSize(12);
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// The client comes first because it is the root parent; then each table row in order; then
// wireElements, which uses members that only exist once the whole table is built.
void Form1::createElements()
{
    client = new Panel(this, QColor(0, 64, 0));
    // client is held as a plain widget; Panel's picture and pressed signal need the cast back.
    auto* surface = static_cast<Panel*>(client);
    surface->setPictureLater([this] { return art("background", {400, 500}); });

    // Where each named element is kept.
    using Slot = std::variant<Panel* Form1::*, Picture* Form1::*, HoverButton* Form1::*, QLabel* Form1::*,
                              std::vector<Picture*> Form1::*>;
    // Static, so it is built on the first call only. Every non-Custom name must appear here, or
    // homes.at throws. The alternative a name maps to decides whether the widget is assigned or
    // appended.
    static const std::map<std::string_view, Slot> homes = {
        {"board", &Form1::board}, {"QuestPic", &Form1::QuestPic}, {"map", &Form1::map},
        {"UserPic", &Form1::UserPic}, {"helppic", &Form1::helppic},
        {"QuestBox", &Form1::QuestBox}, {"step", &Form1::step}, {"stepdone", &Form1::stepdone},
        {"footstep", &Form1::footstep},
        {"QuestPartImg", &Form1::QuestPartImg}, {"blank", &Form1::blank}, {"QuestBackupPic", &Form1::QuestBackupPic},
        {"RecordTimeImg", &Form1::RecordTimeImg}, {"RecordMovesImg", &Form1::RecordMovesImg},
        {"minimum", &Form1::minimum}, {"target", &Form1::target}, {"winimage", &Form1::winimage},
        {"MapIcon", &Form1::MapIcon}, {"stepX", &Form1::stepX}, {"Plaque_start", &Form1::Plaque_start},
        {"ButMoreQuests", &Form1::ButMoreQuests}, {"ButReset", &Form1::ButReset}, {"ButToMap", &Form1::ButToMap},
        {"ButNewQuest", &Form1::ButNewQuest}, {"ButStartGame", &Form1::ButStartGame},
        {"ButHelpPlay", &Form1::ButHelpPlay},
        {"MovesLbl", &Form1::MovesLbl}, {"MovesBestLbl", &Form1::MovesBestLbl}, {"TimeLbl", &Form1::TimeLbl},
        {"TimeBestLbl", &Form1::TimeBestLbl},
    };
    // Starts with the client alone; each Panel row adds itself, which is what lets later rows name
    // it.
    std::map<std::string_view, QWidget*> parents = {{"client", client}};

    for (const ElementSpec& e : kElements) {
        QWidget* parent = parents.at(e.parent);
        // Empty when the row has no art; it is then never used, as every use is guarded by e.art.
        const QString artName = e.art ? QString(e.art) : QString();
        QWidget* w = nullptr;
        switch (e.kind) {
        case El::Panel: {
            auto* p = new Panel(parent, e.color);
            // Pictures are decoded when first shown: the title screen appears sooner.
            if (e.art)
                p->setPictureLater([this, artName, size = e.rect.size()] { return art(artName, size); });
            // Registered at once, so rows below it in the table can name it as parent.
            parents[e.name] = p;
            w = p;
            break;
        }
        case El::Picture: {
            auto* p = new Picture(parent, e.stretched);
            if (e.art)
                p->setPictureLater([this, artName, size = e.rect.size()] { return art(artName, size); });
            w = p;
            break;
        }
        case El::Button:
            w = makeHoverButton(parent, e.name, e.rect, artName);
            break;
        case El::ScoreLabel:
            w = makeScoreLabel(parent, e.rect, e.color);
            break;
        case El::Custom:
            createCustomElement(e.name, parent, e.rect);
            // continue, not break: it skips setGeometry, the hidden flag and the homes lookup,
            // none of which apply to Custom rows.
            continue;
        }
        w->setGeometry(e.rect);
        if (e.hidden)
            w->hide();
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                // A vector home takes each row in table order. Any other home is assigned through
                // an unchecked static_cast, so the member's type must match the kind of widget the
                // row builds.
                if constexpr (std::is_same_v<M, std::vector<Picture*> Form1::*>)
                    (this->*member).push_back(static_cast<Picture*>(w));
                else
                    this->*member = static_cast<std::remove_reference_t<decltype(this->*member)>>(w);
            },
            homes.at(e.name));
    }
    // Must follow the loop: it connects and tags members set by both the table and
    // createCustomElement.
    wireElements();
}

// The elements that are more than a picture at a place.
void Form1::createCustomElement(std::string_view name, QWidget* parent, QRect rect)
{
    if (name == "PuzLbl") {
        // "Puzzle 0" until a puzzle's number is written in.
        PuzLbl = new QLabel("Puzzle 0", parent);
        PuzLbl->setGeometry(rect);
        PuzLbl->setAlignment(Qt::AlignCenter);
        QFont f = PuzLbl->font();
        f.setBold(true);
        f.setPixelSize(13);
        PuzLbl->setFont(f);
        QPalette pal = PuzLbl->palette();
        pal.setColor(QPalette::WindowText, QColor(60, 30, 0));
        PuzLbl->setPalette(pal);
    } else if (name == "currentExpLbl") {
        currentExpLbl = new QLabel(parent);
        currentExpLbl->setGeometry(rect);
    } else if (name == "block") {
        // Element 0 of each block array is the never-shown template holding the default picture.
        block.push_back(new BlockWidget(parent, 0, false));
        // The horizontal template is rendered at 192×42 and the vertical at 42×192, each hidden
        // and kept only as the picture source.
        block[0]->setPictureLater([this] { return art("block_h", {192, 42}); });
        block[0]->hide();
        blockv.push_back(new BlockWidget(parent, 0, true));
        blockv[0]->setPictureLater([this] { return art("block_v", {42, 192}); });
        blockv[0]->hide();
    } else if (name == "stepimg") {
        // The four difficulty dots the steps copy their picture from.
        for (int i = 0; i < 4; ++i) {
            // All four dots share one rect and stay hidden; stepimg[i] holds dot i, and step[0]
            // later copies stepimg[0]'s picture.
            auto* p = new Picture(parent);
            p->setGeometry(rect);
            p->setPictureLater([this, i, size = rect.size()] { return art(QString("dot%1").arg(i), size); });
            p->hide();
            stepimg.push_back(p);
        }
    } else if (name == "titletext") {
        // Counting down creates tip 3 first and tip 0 last, so tip 0 is on top. Inserting at the
        // front keeps titletext[i] as tip i: the result is [tip0, tip1, tip2, tip3].
        for (int i = 3; i >= 0; --i) {
            // Tip 0 lies on top and covers tip 1 but for its lowest three rows.
            auto* t = new Picture(parent);
            t->setGeometry(0, i == 0 ? 320 : 323, 163, 159);
            t->setPictureLater([this, i] { return art(QString("tip%1").arg(i), {163, 159}); });
            // Only tips 0 and 1 start visible; tips 2 and 3 start hidden.
            t->setVisible(i <= 1);
            // Every tip forwards its index, but titletext_Click ignores all but index 1.
            connect(t, &Picture::clicked, this, [this, i] { titletext_Click(i); });
            titletext.insert(titletext.begin(), t);
        }
    } else if (name == "ComboSelectExp") {
        ComboSelectExp = new QComboBox(parent);
        ComboSelectExp->setGeometry(rect);
        ComboSelectExp->setToolTip("Select From Your list of Explorers");
    } else if (name == "inputExpBox") {
        inputExpBox = new QLineEdit(parent);
        inputExpBox->setGeometry(rect);
        // Ten characters, counted as code points: a character outside the BMP takes two UTF-16
        // units, so the box's own limit is only the outer bound, and an edit is cut back to whole
        // characters.
        inputExpBox->setMaxLength(2 * static_cast<int>(kExplorerNameMaxChars));
        inputExpBox->setToolTip("enter a new Explorer here");
    } else if (name == "ButCreateExp" || name == "ButDeleteExp") {
        // One builder serves both buttons; the name picks the caption and the member that keeps
        // it.
        auto* b = new QPushButton(name == "ButCreateExp" ? "Create" : "Delete", parent);
        b->setGeometry(rect);
        (name == "ButCreateExp" ? ButCreateExp : ButDeleteExp) = b;
    } else if (name == "Label5") {
        // The caption and its shadow, in the room between the check box and the Play button: the
        // largest type up to 11 pixels in which the whole caption fits, whatever the font.
        const QString caption = "Dont show help at startup";
        // room is 259 − 2 − 120 = 137 px, ending two pixels short of the Play button at x 259.
        constexpr int left = 120, room = 259 - 2 - left;
        QFont f = parent->font();
        // Tries 11, 10, 9 and 8 px. If none fits, the loop ends with 8 px set anyway. For example,
        // a caption 140 px wide at 11 px fails, since 141 > 137, and 10 px is tried next.
        for (int px = 11; px >= 8; --px) {
            f.setPixelSize(px);
            if (QFontMetricsF(f).horizontalAdvance(caption) + 1 <= room)
                break;
        }
        // i = 1 first makes the black shadow, one pixel right and down; i = 0 then lays the white
        // caption over it. Inserting at the front leaves Label5[0] as the caption and Label5[1] as
        // the shadow.
        for (int i = 1; i >= 0; --i) {
            auto* l = new QLabel(caption, parent);
            l->setFont(f);
            l->setGeometry(left + i, 480 + i, room, 17);
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, i == 0 ? Qt::white : Qt::black);
            l->setPalette(pal);
            Label5.insert(Label5.begin(), l);
        }
    } else if (name == "CheckHelp") {
        CheckHelp = new QCheckBox(parent);
        CheckHelp->setGeometry(rect);
    }
}

// Handlers, tags and tips of the elements, once all exist.
void Form1::wireElements()
{
    // Panel's pressed signal needs the Panel type, which the client member does not carry.
    connect(static_cast<Panel*>(client), &Panel::pressed, this, [this](int b) { Form_MouseDown(b); });
    connect(board, &Panel::pressed, this, [this](int b) { board_MouseDown(b); });
    connect(winimage, &Picture::clicked, this, [this] { winimage_Click(); });
    connect(stepX, &Picture::clicked, this, [this] { stepX_Click(); });
    connect(Plaque_start, &Picture::clicked, this, [this] { Plaque_start_Click(); });
    connect(ButMoreQuests, &HoverButton::Click, this, [this] { ButMoreQuests_Click(); });
    connect(ButReset, &HoverButton::Click, this, [this] { ButReset_Click(); });
    connect(ButToMap, &HoverButton::Click, this, [this] { ButToMap_Click(); });
    connect(ButNewQuest, &HoverButton::Click, this, [this] { ButNewQuest_Click(); });
    connect(ButStartGame, &HoverButton::Click, this, [this] { ButStartGame_Click(); });
    connect(ButHelpPlay, &HoverButton::Click, this, [this] { ButHelpPlay_Click(); });
    // activated fires only on the player's choice, so filling or setting the combo from code does
    // not select an Explorer.
    connect(ComboSelectExp, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { ComboSelectExp_Click(i); });
    // Return in the name box acts as the Create button.
    connect(inputExpBox, &QLineEdit::returnPressed, this, [this] { ButCreateExp_Click(); });
    // textEdited is not emitted by setText, so the trimming below does not call this handler
    // again.
    connect(inputExpBox, &QLineEdit::textEdited, this, [this](const QString& text) {
        const std::string utf8 = text.toStdString();
        // Counted in code points of the UTF-8 form, not in the box's UTF-16 units.
        if (codePointCount(utf8) <= kExplorerNameMaxChars)
            return;
        const int cursor = inputExpBox->cursorPosition();
        const QString cut = QString::fromStdString(firstCodePoints(utf8, kExplorerNameMaxChars));
        inputExpBox->setText(cut);
        // The cursor is kept where it was unless that now lies past the cut text's end; positions
        // are in UTF-16 units.
        inputExpBox->setCursorPosition(std::min(cursor, static_cast<int>(cut.size())));
    });
    connect(ButCreateExp, &QPushButton::clicked, this, [this] { ButCreateExp_Click(); });
    connect(ButDeleteExp, &QPushButton::clicked, this, [this] { ButDeleteExp_Click(); });
    connect(CheckHelp, &QCheckBox::clicked, this, [this] { CheckHelp_Click(); });

    minimum->setToolTip("Minimum Moves: ---");
    // Read when first shown, so step[0] takes whatever picture stepimg[0] holds then.
    step[0]->setPictureLater([this] { return stepimg[0]->picture(); });
    stepdone[0]->tag = "0";
    stepX->tag = "0";
    setGoalLook(false);
    // stepdone[0] is the "footprint" row, the first stepdone in the table.
    footstep[0]->setPictureLater([this] { return stepdone[0]->picture(); });
}

} // namespace ravel
