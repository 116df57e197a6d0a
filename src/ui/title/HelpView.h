#pragma once
// The help panel: how to play, the switch that skips it at the start, and its Play button. It
// waits outside the window until first opened.
#include "ui/app/Elements.h"
#include "ui/app/ViewKit.h"

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace ravel {

class HelpView : public Panel {
    Q_OBJECT
public:
    HelpView(QWidget* client, const ViewContext& ctx);
    Spoken spoken(QWidget* w) const;
    // The keys page over the how-to-play picture, and back.
    void showKeys(bool shown);
    bool keysShown() const;
    // The keys page's words, also the readme's.
    static QString keysText();

signals:
    void playClicked();
    // The switch, clicked by the player; its new state.
    void skipClicked(bool checked);

private:
    void draw(Changes c);

    ViewContext ctx_;
    std::vector<QLabel*> caption_; // the caption and its shadow
    HoverButton* play_ = nullptr;
    QCheckBox* skip_ = nullptr;
    int openedSeen_ = 0;
    QPushButton* keysButton_ = nullptr;
    QLabel* keysPage_ = nullptr;
};

} // namespace ravel
