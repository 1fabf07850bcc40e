// The reference for start-up figures: a bare Qt Widgets program that shows one empty main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kaal"));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
