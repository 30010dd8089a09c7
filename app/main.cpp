#include "forms/picture.h"
#include "quiz/levelwindows.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(forms::App::Title());
    QApplication::setWindowIcon(forms::Picture::fromResource("ShuttleIcon").icon());
    // The program ends when its last window is unloaded, not when one is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    frmScience1::Show();
    return QApplication::exec();
}
