#include "ui/app/FormTellAFriend.h"

#include "rules/common/Dialogs.h"
#include "rules/common/InviteAddress.h"
#include "ui/widgets/FitText.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ravel {

namespace {
QLabel* label(QWidget* parent, const QString& name, const QString& text, QRect geometry, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QLineEdit* textBox(QWidget* parent, const QString& name, QRect geometry)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(geometry);
    return e;
}
} // namespace

FormTellAFriend::FormTellAFriend(ShellOpener& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell)
{
    setObjectName(QStringLiteral("FormTellAFriend"));
    setWindowTitle(tr("Ravelnook - Tell A Friend"));
    resize(312, 292);
    // Arial-width type at 8 points: the layout was measured for it.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPointSizeF(8);
    setFont(small);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 8, 297, 257);

    Label2[0] = label(Frame1, QStringLiteral("Label2_0"),
                      tr("Like Ravelnook? We would love for you to spread the word. You can easily let "
                         "your friends know about Ravelnook by entering their email below. They will "
                         "automatically be sent a short note with a link to where they can get Ravelnook."),
                      {8, 8, 281, 73});
    Label2[1] = label(Frame1, QStringLiteral("Label2_1"),
                      tr("Don't worry - email addresses aren't saved and will only be used for this one "
                         "time notice. "),
                      {8, 80, 281, 33});
    Label3 = label(Frame1, QStringLiteral("Label3"), tr("Enter the Email Address of your Friend:"),
                   {8, 120, 249, 25}, true);
    emaillbl = textBox(Frame1, QStringLiteral("emaillbl"), {16, 144, 265, 25});
    Label4 = label(Frame1, QStringLiteral("Label4"), tr("Enter Your Name:"), {8, 176, 153, 17}, true);
    namelbl = textBox(Frame1, QStringLiteral("namelbl"), {16, 192, 265, 25});
    butSend = new QPushButton(tr("send"), Frame1);
    butSend->setObjectName(QStringLiteral("butSend"));
    butSend->setGeometry(96, 224, 81, 25);
    connect(butSend, &QPushButton::clicked, this, &FormTellAFriend::butSend_Click);

    // Said beside the send button when the address has not the form of one.
    lblCheck = label(Frame1, QStringLiteral("lblCheck"), tr("Please check the address."), {184, 224, 105, 28});
    lblCheck->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
    lblCheck->hide();
    connect(emaillbl, &QLineEdit::textEdited, lblCheck, &QLabel::hide);

    lblNote = label(this, QStringLiteral("lblNote"), tr("Note: You need to be connected to the Internet to send."),
                    {8, 272, 297, 25});
    fitText(butSend, butSend->text());
    // Longer words in another language make the window taller, never cut.
    growToFit(this, {Label2[0], Label2[1], Label3, Label4, lblNote});
}

void FormTellAFriend::butSend_Click()
{
    // Only an address of the right form is sent, so nothing opens for a typing slip; the address
    // keeps each text inside its own value.
    const std::string email = emaillbl->text().trimmed().toStdString();
    if (!looksLikeEmailAddress(email)) {
        lblCheck->setText(tr("Please check the address."));
        lblCheck->show();
        emaillbl->setFocus(Qt::OtherFocusReason);
        emaillbl->selectAll();
        return;
    }
    const std::string address = inviteAddress(email, namelbl->text().toStdString());
    // With no mail program to take it, the window stays open and says so.
    if (!shell_.tryOpen(address)) {
        lblCheck->setText(tr("No program could open the link."));
        lblCheck->show();
        butSend->setFocus(Qt::OtherFocusReason);
        return;
    }
    hide();
    close();
}

void FormTellAFriend::closeEvent(QCloseEvent* event)
{
    emaillbl->clear();
    namelbl->clear();
    lblCheck->hide();
    QWidget::closeEvent(event);
}

void FormTellAFriend::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace ravel
