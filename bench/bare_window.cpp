// The baseline of app_firstframe: a bare Qt window with a menu bar and a client area of the
// game's size, in a program that links only Qt Widgets.
// Usage: bare_window START_NS (see app_firstframe.cpp).
#include "FirstFrame.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <string>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    QApplication app(argc, argv);
    FirstFrame frame;
    frame.startNs = std::stoll(argv[1]);
    QMainWindow bare;
    bare.menuBar()->addMenu("Main");
    auto* client = new QWidget(&bare);
    client->setFixedSize(399, 500);
    bare.setCentralWidget(client);
    app.installEventFilter(&frame);
    bare.show();
    return app.exec();
}
