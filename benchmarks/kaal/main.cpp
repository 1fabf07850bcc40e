// The reference for start-up figures: a bare Qt Widgets program that shows one empty main window,
// 640 x 480, or with --gemaximaliseerd maximised, as the program's main window opens.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kaal"));
    window.resize(640, 480);
    if (QApplication::arguments().contains(QStringLiteral("--gemaximaliseerd"))) {
        // Without a window manager only the geometry makes the window fill the screen.
        window.setGeometry(window.screen()->availableGeometry());
        window.showMaximized();
    } else {
        window.show();
    }
    return QApplication::exec();
}
