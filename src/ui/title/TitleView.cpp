#include "ui/title/TitleView.h"
#include "ui/widgets/FitText.h"

#include "rules/game/GameModel.h"
#include "rules/quests/ExplorerNames.h"
#include "ui/app/Pictures.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace ravel {

TitleView::TitleView(QWidget* client, const ViewContext& ctx) : Panel(client, QColor(0, 64, 0)), ctx_(ctx)
{
    setObjectName("UserPic");
    const Pictures* pictures = &ctx.pictures;
    setPictureLater([pictures] { return pictures->art("title", {400, 500}); });
    setGeometry(0, 0, 400, 500);

    for (int i = 3; i >= 0; --i) {
        // Tip 0 lies on top and covers tip 1 but for its lowest three rows.
        auto* t = new Picture(this);
        t->setObjectName(QString("titletext%1").arg(i));
        t->setGeometry(0, i == 0 ? 320 : 323, 163, 159);
        t->setPictureLater([pictures, i] { return pictures->art(QString("tip%1").arg(i), {163, 159}); });
        t->setVisible(i <= 1);
        connect(t, &Picture::clicked, this, [this, i] { emit tipClicked(i); });
        tips_.insert(tips_.begin(), t);
    }
    explorers_ = new QComboBox(this);
    explorers_->setObjectName("ComboSelectExp");
    explorers_->setGeometry(176, 352, 137, 24);
    explorers_->setToolTip(tr("Select From Your list of Explorers"));
    explorers_->setAccessibleName(tr("Explorer"));
    newName_ = new QLineEdit(this);
    newName_->setObjectName("inputExpBox");
    newName_->setGeometry(176, 408, 137, 25);
    // Ten characters, counted as code points: a character outside the BMP takes two UTF-16
    // units, so the box's own limit is only the outer bound, and an edit is cut back to whole
    // characters.
    newName_->setMaxLength(2 * static_cast<int>(kExplorerNameMaxChars));
    newName_->setToolTip("enter a new Explorer here");
    newName_->setAccessibleName(tr("New Explorer name"));
    create_ = new QPushButton(this);
    create_->setObjectName("ButCreateExp");
    create_->setGeometry(320, 408, 49, 25);
    delete_ = new QPushButton(this);
    delete_->setObjectName("ButDeleteExp");
    delete_->setGeometry(320, 352, 49, 25);
    // Room to the window's right edge for a longer word.
    fitText(create_, tr("Create"), 0.75, 392 - 320);
    fitText(delete_, tr("Delete"), 0.75, 392 - 320);
    play_ = makeHoverButton(this, "ButStartGame", {259, 450, 121, 49}, "btn_play", ctx);

    connect(explorers_, QOverload<int>::of(&QComboBox::activated), this, &TitleView::explorerChosen);
    connect(newName_, &QLineEdit::returnPressed, this, &TitleView::createClicked);
    connect(newName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const std::string utf8 = text.toStdString();
        if (codePointCount(utf8) <= kExplorerNameMaxChars)
            return;
        const int cursor = newName_->cursorPosition();
        const QString cut = QString::fromStdString(firstCodePoints(utf8, kExplorerNameMaxChars));
        newName_->setText(cut);
        newName_->setCursorPosition(std::min(cursor, static_cast<int>(cut.size())));
    });
    connect(create_, &QPushButton::clicked, this, &TitleView::createClicked);
    connect(delete_, &QPushButton::clicked, this, &TitleView::deleteClicked);
    connect(play_, &HoverButton::Click, this, &TitleView::playClicked);
    ctx_.model.observe([this](Changes c) { draw(c); });
}

std::string TitleView::typedName() const
{
    return newName_->text().toStdString();
}

void TitleView::createdExplorer()
{
    newName_->setText("");
    play_->setFocus();
}

void TitleView::draw(Changes c)
{
    const GameModel& m = ctx_.model;
    if (c & change::Panels)
        setVisible(m.panels().title);
    if (c & change::Title)
        for (size_t i = 0; i < tips_.size(); ++i)
            tips_[i]->setVisible(m.tips()[i]);
    if (c & change::Explorers) {
        // Rebuilt only when the names may have changed: a win leaves them, and a list of many
        // thousands would hold the window.
        if (m.explorers().listVersion() != listSeen_) {
            listSeen_ = m.explorers().listVersion();
            QStringList items;
            // The first is nobody: "None" in the file, the player's own word on screen.
            for (const std::string& n : m.explorers().names())
                items << (items.isEmpty() ? tr("None") : QString::fromStdString(n));
            bool same = explorers_->count() == items.size();
            for (int i = 0; same && i < items.size(); ++i)
                same = explorers_->itemText(i) == items[i];
            if (!same) {
                explorers_->clear();
                explorers_->addItems(items);
            }
        }
        explorers_->setCurrentIndex(m.explorers().current());
    }
}

Spoken TitleView::spoken(QWidget* w) const
{
    if (w == play_)
        return {QAccessible::Button, tr("Play")};
    // The words drawn on each tip card; only the second one does something when clicked.
    static const char* const kTips[] = {
        QT_TR_NOOP("Tip: Quick start. Just press Play: no Explorer needed. Make one later to keep your own footprints."),
        QT_TR_NOOP("Tell a friend! Enjoying the expedition? Invite a friend along."),
        QT_TR_NOOP("Tip: Need a break? Right-click the board to pause the game. Click again to go on."),
        QT_TR_NOOP("Tip: Hidden hint. Hold the pointer over the best-moves score to see the minimum moves.")};
    for (size_t i = 0; i < tips_.size() && i < std::size(kTips); ++i)
        if (w == tips_[i])
            return {i == 1 ? QAccessible::Button : QAccessible::StaticText, tr(kTips[i])};
    return {};
}

} // namespace ravel
