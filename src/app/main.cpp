// Prijslab: a drill in calculating discounts, for primary-school pupils.
#include "forms/errors.h"
#include "frmintro.h"

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Prijslab"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The windows end the program themselves (the end window, or an error report).
    QApplication::setQuitOnLastWindowClosed(false);
    forms::guarded([] { (new prijslab::FrmIntro())->showAsDesigned(); });
    return QApplication::exec();
}
