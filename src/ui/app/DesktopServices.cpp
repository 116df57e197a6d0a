#include "ui/app/DesktopServices.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QMessageBox>

namespace ravel {

namespace {
QMessageBox::Icon boxIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Question: return QMessageBox::Question;
    case Dialogs::Icon::Warning: return QMessageBox::Warning;
    case Dialogs::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void QtDialogs::message(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, parent_);
    box.exec();
}

bool QtDialogs::askYesNo(const std::string& text, const std::string& title, Icon icon)
{
    QMessageBox box(boxIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int QtDialogs::choose(const std::string& text, const std::string& title, const std::vector<std::string>& choices,
                      int onEscape)
{
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, parent_);
    std::vector<QPushButton*> buttons;
    for (const std::string& c : choices)
        buttons.push_back(box.addButton(QString::fromStdString(c), QMessageBox::AcceptRole));
    if (!buttons.empty())
        box.setDefaultButton(buttons.front());
    if (onEscape >= 0 && static_cast<std::size_t>(onEscape) < buttons.size())
        box.setEscapeButton(buttons[static_cast<std::size_t>(onEscape)]);
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return static_cast<int>(i);
    return onEscape;
}

std::optional<std::string> QtDialogs::chooseFolder(const std::string& title, const std::string& start)
{
    const QString folder =
        QFileDialog::getExistingDirectory(parent_, QString::fromStdString(title), QString::fromStdString(start));
    if (folder.isEmpty())
        return std::nullopt;
    return folder.toStdString();
}

QUrl DesktopShellOpener::targetUrl(const std::string& target)
{
    const QString text = QString::fromStdString(target);
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

void DesktopShellOpener::open(const std::string& target)
{
    tryOpen(target);
}

bool DesktopShellOpener::tryOpen(const std::string& target)
{
    return QDesktopServices::openUrl(targetUrl(target));
}

} // namespace ravel
