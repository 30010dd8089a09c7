#include "app/frmmenu.h"
#include "forms/platform.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(forms::App::Title());
    // The program ends when its last window is unloaded, not when one is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    frmmenu::Show();
    return QApplication::exec();
}
