#include "ui/app/FormAbout.h"

#include "rules/common/InviteAddress.h"
#include "ui/widgets/FitText.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QUrl>

namespace ravel {

namespace {
QLabel* label(QWidget* parent, const QString& name, const QString& text, QRect geometry)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}
} // namespace

FormAbout::FormAbout(QWidget* parent)
    : QDialog(parent, (parent ? Qt::Dialog : Qt::Tool) | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("Ravelnook"));
    setModal(false);
    setFixedSize(280, 191);
    // Arial-width type at 8 points: the layout was measured for it.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPointSizeF(8);
    setFont(small);

    Frame1 = new QGroupBox(tr("About"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 8, 265, 177);

    lblTitle = label(Frame1, QStringLiteral("lblTitle"), QStringLiteral("Ravelnook"), {16, 16, 189, 32});
    QFont title = lblTitle->font();
    title.setPointSize(18);
    lblTitle->setFont(title);
    lblVersion = label(Frame1, QStringLiteral("lblVersion"), tr("Version 1.32 | 12/05/03"), {16, 48, 115, 15});
    lblDescription = label(Frame1, QStringLiteral("lblDescription"), tr("Made by the Ravelnook team"),
                           {16, 64, 187, 28});
    lblDescription->setWordWrap(true);
    const QString site = QUrl(QString::fromUtf8(kMakerSite.data(), static_cast<qsizetype>(kMakerSite.size()))).host();
    Label3 = label(Frame1, QStringLiteral("Label3"), tr("Visit us at %1").arg(site), {16, 88, 177, 25});
    Label3->setWordWrap(true);
    Label3->setTextInteractionFlags(Qt::TextSelectableByMouse);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(200, 152, 60, 23);
    cmdOK->setDefault(true);
    cmdOK->raise();
    connect(cmdOK, &QPushButton::clicked, this, &FormAbout::cmdOK_Click);
    fitText(cmdOK, cmdOK->text());
    // Longer words in another language make the window taller, never cut.
    growToFit(this, {lblVersion, lblDescription, Label3});

    centreOnScreen();
}

void FormAbout::cmdOK_Click()
{
    hide();
    close();
}

void FormAbout::showEvent(QShowEvent* event)
{
    if (!placed_) {
        centreOnScreen();
        placed_ = true;
    }
    QDialog::showEvent(event);
}

void FormAbout::centreOnScreen()
{
    const QScreen* on = parentWidget() ? parentWidget()->screen() : screen();
    if (!on)
        on = QGuiApplication::primaryScreen();
    if (!on)
        return;
    // The whole frame is centred: the client area sits below the title bar by the frame's margins,
    // which are known once the window system has framed the window.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize outer = size().grownBy(frame);
    const QPoint corner = on->availableGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2);
    setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
}

bool FormAbout::event(QEvent* event)
{
    // The frame's size arrives after the first placement: centre again once, with it.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && placed_ && !framed_ &&
        windowHandle() && !windowHandle()->frameMargins().isNull()) {
        framed_ = true;
        centreOnScreen();
    }
    return QDialog::event(event);
}

} // namespace ravel
