// The reference for start-up figures: a bare Qt Widgets program that shows one empty main window,
// 640 x 480, or with --gemaximaliseerd maximised, as the program's main window opens.
// With --tekst it shows, in place of the empty window, a window that only holds the start-up
// window's captions: its size, colour and labels, in their fonts at this screen, without title
// bar, logo or anything else of the program. The bare window loads no fonts at all; this is the
// floor for a first window that shows text.
#include "forms/controls.h"
#include "forms/twips.h"
#include "frmintro_ontwerp.h"
#include "schermfactor.h"

#include <cmath>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>

namespace {

void toonTekstvenster(QWidget& venster) {
    namespace o = prijslab::ontwerp;
    const QRect scherm = venster.screen()->availableGeometry();
    const forms::Scale schaal{prijslab::SchermFactor()};
    const auto px = [&schaal](double twips) { return int(std::lround(schaal.px(twips))); };
    venster.setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    venster.setAutoFillBackground(true);
    venster.setPalette(
        QPalette(QColor(o::FrmIntro.back.r, o::FrmIntro.back.g, o::FrmIntro.back.b)));
    venster.resize(px(o::FrmIntro.width), px(o::FrmIntro.height));
    for (const forms::ControlDesign& d : o::FrmIntroOntwerp) {
        if (d.kind != forms::Kind::Label) continue;
        double links = d.left, boven = d.top;
        for (const forms::ControlDesign& ouder : o::FrmIntroOntwerp)
            if (ouder.name == d.parent) links += ouder.left, boven += ouder.top;
        auto* label =
            new QLabel(QString::fromUtf8(d.caption.data(), qsizetype(d.caption.size())), &venster);
        label->setFont(forms::screenFont(d.font, schaal.factor));
        QPalette kleuren = label->palette();
        kleuren.setColor(QPalette::WindowText, QColor(d.fore.r, d.fore.g, d.fore.b));
        label->setPalette(kleuren);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(!(d.flags & forms::AutoSize));
        label->setGeometry(px(links), px(boven), px(d.width), px(d.height));
    }
    venster.move(scherm.center() - venster.rect().center());
    venster.show();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kaal"));
    window.resize(640, 480);
    QWidget tekstvenster;
    if (QApplication::arguments().contains(QStringLiteral("--tekst"))) {
        toonTekstvenster(tekstvenster);
    } else if (QApplication::arguments().contains(QStringLiteral("--gemaximaliseerd"))) {
        // Without a window manager only the geometry makes the window fill the screen.
        window.setGeometry(window.screen()->availableGeometry());
        window.showMaximized();
    } else {
        window.show();
    }
    return QApplication::exec();
}
