// A stand-in for the genetics program's window in the window-list test: one top-level
// window titled "Dizururozo" that ends the process when the window is asked to close.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Dizururozo - exercice 1"));
    window.resize(200, 100);
    window.show();
    return app.exec();
}
