#pragma once
// The about window: name, version and where to find the makers. Modeless.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace ravel {

class FormAbout : public QDialog {
    Q_OBJECT
public:
    // No taskbar button: a dialog of its parent, or a tool window when it has none.
    explicit FormAbout(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* Label3;
    QPushButton* cmdOK;

public slots:
    // Hides and closes the window.
    void cmdOK_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void centreOnScreen();
    bool placed_ = false;
    bool framed_ = false;
};

} // namespace ravel
