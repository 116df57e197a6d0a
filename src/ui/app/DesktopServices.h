#pragma once
// The desktop's own message boxes and "open with the default program".
#include "rules/common/Dialogs.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace ravel {

class QtDialogs : public Dialogs {
public:
    // Boxes are modal over `parent` (may be null).
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParentWindow(QWidget* parent) { parent_ = parent; }

    void message(const std::string& text, const std::string& title) override;
    // Yes is the default button; Escape answers No.
    bool askYesNo(const std::string& text, const std::string& title, Icon icon = Icon::None) override;
    int choose(const std::string& text, const std::string& title, const std::vector<std::string>& choices,
               int onEscape) override;
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& start) override;

private:
    QPointer<QWidget> parent_;
};

class DesktopShellOpener : public ShellOpener {
public:
    // QDesktopServices::openUrl; open does not look at the outcome, tryOpen returns it.
    void open(const std::string& target) override;
    bool tryOpen(const std::string& target) override;
    // Anything with a scheme ("https:", "mailto:") is a URL; the rest is a local path
    // (a one-letter "scheme" is a drive letter, not a scheme).
    static QUrl targetUrl(const std::string& target);
};

} // namespace ravel
