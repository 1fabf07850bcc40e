// The window layer: design rows become controls that behave as the program's handlers expect.
#include "bestand/afbeelding.h"
#include "forms/dialogs.h"
#include "forms/errors.h"
#include "forms/form.h"
#include "forms/picturebox.h"
#include "forms/runtime.h"
#include "tijdelijk.h"

#include <algorithm>
#include <filesystem>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtEndian>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <sys/stat.h>

using namespace forms;

namespace {

// clang-format off
constexpr ControlDesign Rijen[] = {
    {Kind::Label,   "lblAuto",   "", "1 Paar sportschoenen", 3840, 240, 100, 360, {"Arial", 15.75, true}, {}, {}, AutoSize | Transparent},
    {Kind::Label,   "lblRechts", "", "0",                    6180, 7680, 315, 660, {"Arial", 27.75, true}, {}, {}, AutoSize, Align::Right},
    {Kind::TextBox, "txtVak",    "", "1284,75",              3840, 4320, 1695, 465, {"Arial", 20.25, true}, {}, {}, None, Align::Centre, "tip", 7},
    {Kind::Frame,   "fra",       "", "kader",                1680, 4560, 3135, 1335},
    {Kind::OptionButton, "optA", "fra", "a",                 120, 360, 735, 390, {}, {}, {}, Chosen},
    {Kind::OptionButton, "optB", "fra", "b",                 120, 840, 735, 390},
    {Kind::Image,   "img",       "", "",                     480, 7560, 630, 630, {}, {}, {}, Stretch, Align::Left, "Over TALVEN"},
    {Kind::Button,  "cmdKnop",   "", "Juist ?",              6360, 5640, 1695, 735, {"Arial", 18, true}, {}, {0, 255, 0}, None, Align::Left, "tip"},
    {Kind::Label,   "lblAantal", "", "2",                    1320, 5640, 180, 360},
    {Kind::Label,   "lblStuks",  "", "stuks kosten :",       1560, 5640, 2160, 360},
};
// clang-format on

constexpr FormDesign Venster{.name = "frmTest",
                             .caption = "  TEST",
                             .width = 24285,
                             .height = 13740,
                             .areaWidth = 12000,
                             .areaHeight = 8400,
                             .placement = Placement::Maximised,
                             .controlBox = false};

// What the pupil reads of a text that Qt shows in this format (a tooltip is always AutoText).
QString gelezen(const QString& tekst, Qt::TextFormat formaat) {
    if (formaat == Qt::PlainText || (formaat == Qt::AutoText && !Qt::mightBeRichText(tekst)))
        return tekst;
    QTextDocument document;
    document.setHtml(tekst);
    return document.toPlainText();
}

// The label of the modal dialog that the call opens, read and answered from inside its loop.
template <class Dialog, class F> QString dialoogLabel(F&& open) {
    QString tekst;
    QTimer::singleShot(0, [&tekst] {
        auto* dialoog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialoog) return;
        const auto labels = dialoog->template findChildren<QLabel*>();
        for (const QLabel* l : labels)
            if (!l->text().isEmpty()) tekst = gelezen(l->text(), l->textFormat());
        dialoog->reject();
    });
    open();
    return tekst;
}

} // namespace

class TestForms : public QObject {
    Q_OBJECT
  private slots:
    void autoSizeLabelTakesTheDesignWidthOfItsCaption() {
        Form f(Venster, Rijen);
        Label& l = f.label("lblAuto");
        // Arial 15.75 bold resolves to Liberation Sans with the metrics the design was made with.
        QCOMPARE(l.width(), 3345.0);
        // As the window makes it, the label stands as it does once its caption is set again.
        const QRect gemaakt = l.widget()->geometry();
        const QFont letter = l.widget()->font();
        l.setCaption(l.caption());
        QCOMPARE(l.widget()->geometry(), gemaakt);
        QCOMPARE(l.widget()->font(), letter);
        l.setCaption("kosten normaal");
        QVERIFY(l.width() > 1980.0);
        QCOMPARE(l.left(), 3840.0);
    }

    void rightAlignedAutoSizeLabelGrowsToTheLeft() {
        Form f(Venster, Rijen);
        Label& l = f.label("lblRechts");
        const double rechts = l.left() + l.width();
        QCOMPARE(rechts, 6180.0 + 315.0); // the design's right edge
        l.setCaption("100");
        QVERIFY(l.width() > 315.0);
        QCOMPARE(l.left() + l.width(), rechts);
    }

    void textBoxRaisesChangeOnlyForADifferentText() {
        Form f(Venster, Rijen);
        TextBox& t = f.textBox("txtVak");
        int changes = 0;
        t.onChange = [&] { ++changes; };
        t.setText("1284,75");
        QCOMPARE(changes, 0);
        t.setText("");
        QCOMPARE(changes, 1);
        t.setText("");
        QCOMPARE(changes, 1);
        QTest::keyClicks(t.widget(), "12");
        QCOMPARE(changes, 3);
    }

    void maxLengthLimitsTypingButNotTheProgram() {
        Form f(Venster, Rijen);
        TextBox& t = f.textBox("txtVak");
        t.setText("");
        QTest::keyClicks(t.widget(), "123456789");
        QCOMPARE(t.text(), std::string("1234567"));
        t.setText("107,7375");
        QCOMPARE(t.text(), std::string("107,7375"));
        // A hidden box holds a whole table field, however wide.
        const std::string breed = std::string(40000, ' ') + "80";
        t.setText(breed);
        QCOMPARE(t.text(), breed);
        t.setText("");
        t.setMaxLength(8);
        QTest::keyClicks(t.widget(), "107,7375");
        QCOMPARE(t.text(), std::string("107,7375"));
    }

    void optionButtonsInOneFrameFormOneGroup() {
        Form f(Venster, Rijen);
        QVERIFY(f.option("optA").value());
        QTest::mouseClick(f.option("optB").widget(), Qt::LeftButton);
        QVERIFY(f.option("optB").value());
        QVERIFY(!f.option("optA").value());
    }

    // The round mark grows with the window and looks exactly as a style sheet sizing it would
    // draw it, chosen or not.
    // An icon with a click handler is a button to a screen reader; pressing it there clicks it,
    // as long as it is enabled, once the call has returned to the screen reader. A picture
    // without a handler is a picture. A checkable icon says whether it is pressed.
    void screenReadersPressIcons() {
        Form f(Venster, Rijen);
        Image& img = f.image("img");
        QAccessibleInterface* icoon = QAccessible::queryAccessibleInterface(img.widget());
        QCOMPARE(icoon->role(), QAccessible::Graphic);
        QVERIFY(icoon->actionInterface()->actionNames().isEmpty());
        int clicks = 0;
        img.onClick = [&] { ++clicks; };
        QCOMPARE(icoon->role(), QAccessible::Button);
        QCOMPARE(icoon->text(QAccessible::Name), QString("Over TALVEN"));
        QAccessibleActionInterface* acties = icoon->actionInterface();
        QCOMPARE(acties->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        acties->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 0);
        QCoreApplication::processEvents();
        QCOMPARE(clicks, 1);
        img.setEnabled(false);
        QVERIFY(icoon->state().disabled);
        acties->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QCOMPARE(clicks, 1);

        QVERIFY(!icoon->state().checkable);
        img.setCheckable(true);
        for (bool aan : {true, false}) {
            img.setChecked(aan);
            QVERIFY(icoon->state().checkable);
            QCOMPARE(bool(icoon->state().checked), aan);
        }
    }

    // An icon in the tab order: Enter and Space click it, and it shows a ring only while Tab has
    // brought the keyboard there; a mouse click neither gives it the focus nor changes its look.
    void keyboardIconsShowARingOnlyWithTheFocus() {
        Form f(Venster, Rijen);
        Image& img = f.image("img");
        int clicks = 0;
        img.onClick = [&] { ++clicks; };
        img.setTabStop(true);
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const QImage zonder = img.widget()->grab().toImage();
        QTest::mouseClick(img.widget(), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QVERIFY(!img.widget()->hasFocus());
        QCOMPARE(img.widget()->grab().toImage(), zonder);
        img.setFocus(); // as a control that hides passes the focus on
        QVERIFY(img.widget()->hasFocus());
        QCOMPARE(img.widget()->grab().toImage(), zonder);
        for (int i = 0; i < 20 && QApplication::focusWidget() == img.widget(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (int i = 0; i < 20 && QApplication::focusWidget() != img.widget(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(img.widget()->hasFocus());
        QVERIFY(img.widget()->grab().toImage() != zonder);
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_A})
            QTest::keyClick(img.widget(), k);
        QCOMPARE(clicks, 4);
    }

    void optionMarkGrowsWithTheWindow() {
        Form f(Venster, Rijen);
        f.show();
        for (const QSize venster :
             {QSize(800, 560), QSize(900, 630), QSize(1000, 700), QSize(1130, 790),
              QSize(1250, 875), QSize(1400, 980), QSize(1600, 1000)}) {
            f.resize(venster);
            QRadioButton* optie = f.option("optA").radio();
            const int mark = int(std::lround(13 * f.scale().factor));
            QCOMPARE(
                optie->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, optie),
                mark);
            // The test's design has black on black: both get colours on which the mark shows.
            QPalette kleuren(QColor(224, 224, 224));
            kleuren.setColor(QPalette::Base, Qt::white);
            QRadioButton blad(optie->text());
            for (QRadioButton* knop : {optie, &blad}) {
                knop->setPalette(kleuren);
                knop->setAutoFillBackground(true);
            }
            blad.setFont(optie->font());
            blad.resize(optie->size());
            blad.setStyleSheet(
                QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; }").arg(mark));
            for (const bool gekozen : {true, false}) {
                optie->setChecked(gekozen);
                blad.setChecked(gekozen);
                QCOMPARE(optie->grab().toImage(), blad.grab().toImage());
            }
        }
    }

    void disabledImageIgnoresClicks() {
        Form f(Venster, Rijen);
        f.show();
        Image& img = f.image("img");
        int clicks = 0;
        img.onClick = [&] { ++clicks; };
        QTest::mouseClick(img.widget(), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QImage rood(40, 30, QImage::Format_RGB32);
        rood.fill(Qt::red);
        img.setPicture(Picture(rood));
        const QImage ingeschakeld = img.widget()->grab().toImage();
        QCOMPARE(ingeschakeld.pixelColor(ingeschakeld.rect().center()), QColor(Qt::red));
        img.setEnabled(false);
        QTest::mouseClick(img.widget(), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(img.widget()->toolTip(), QString("Over TALVEN"));
        // Its picture stays as it is, not greyed out.
        QCOMPARE(img.widget()->grab().toImage(), ingeschakeld);
        img.setEnabled(true);
        QTest::mouseClick(img.widget(), Qt::LeftButton);
        QCOMPARE(clicks, 2);
    }

    void maximisedWindowScalesTheWholeDesignByOneFactor() {
        Form f(Venster, Rijen);
        f.show();
        f.resize(1600, 1000);
        const Scale& s = f.scale();
        QCOMPARE(s.factor, std::min(1600 / 800.0, 1000 / 560.0));
        // Positions, sizes and fonts all follow the factor; the design stays in twips.
        QWidget* vak = f.textBox("txtVak").widget();
        QCOMPARE(vak->x(), int(std::lround(s.x(3840))));
        QCOMPARE(vak->width(), int(std::lround(1695 / 15.0 * s.factor)));
        QCOMPARE(f.textBox("txtVak").left(), 3840.0);
        // Fonts in whole pixels, rounded down: 20.25 points are 27 pixels at the design size.
        QCOMPARE(vak->font().pixelSize(), int(std::floor(27 * s.factor)));
        // Inside a frame, positions are relative to the frame.
        QCOMPARE(f.option("optB").widget()->y(), int(std::lround(840 / 15.0 * s.factor)));
    }

    // A window prepared while hidden has its controls where showing puts them, polished, and its
    // pictures' copies made at that size: showing it makes nothing again, and it looks the same.
    void aPreparedWindowShowsAsAWindowShownAtOnce() {
        const Picture rekenmachine =
            loadPicture((QString(PRIJSLAB_DATA_DIR) + "/Beeld/rekenmachine.gif").toStdString());
        Form vooraf(Venster, Rijen), meteen(Venster, Rijen);
        for (Form* f : {&vooraf, &meteen})
            f->image("img").setPicture(rekenmachine);
        vooraf.prepareAsDesigned();
        QVERIFY(!vooraf.isVisible());
        const QPixmap gemaakt = vooraf.image("img").shown();
        QVERIFY(!gemaakt.isNull());
        QVERIFY(vooraf.testAttribute(Qt::WA_WState_Polished));
        for (const QWidget* w : vooraf.findChildren<QWidget*>())
            QVERIFY2(w->testAttribute(Qt::WA_WState_Polished), qPrintable(w->objectName()));
        vooraf.showAsDesigned();
        meteen.showAsDesigned();
        QCOMPARE(vooraf.geometry(), meteen.geometry());
        for (const ControlDesign& d : Rijen) {
            const QWidget* v = vooraf.control(d.name).widget();
            const QWidget* m = meteen.control(d.name).widget();
            QCOMPARE(v->geometry(), m->geometry());
            QCOMPARE(v->font(), m->font());
        }
        QCOMPARE(vooraf.image("img").shown().cacheKey(), gemaakt.cacheKey());
        QCOMPARE(vooraf.grab().toImage(), meteen.grab().toImage());
    }

    void controlsCarryTheirNames() {
        Form f(Venster, Rijen);
        QVERIFY(f.findChild<QLineEdit*>("txtVak"));
        QVERIFY(f.findChild<QLabel*>("lblAuto"));
        QVERIFY_THROWS_EXCEPTION(prijslab::Fout, f.control("bestaatNiet"));
        QVERIFY_THROWS_EXCEPTION(prijslab::Fout, f.button("txtVak"));
    }

    void screenReadersNameControlsByCaptionToolTipOrLabels() {
        Form f(Venster, Rijen);
        const auto naam = [&](const char* control) {
            return QAccessible::queryAccessibleInterface(f.control(control).widget())
                ->text(QAccessible::Name);
        };
        QCOMPARE(naam("img"), QString("Over TALVEN"));
        QCOMPARE(naam("cmdKnop"), QString("Juist ?"));
        QCOMPARE(naam("fra"), QString("kader"));
        QCOMPARE(naam("optB"), QString("b"));
        f.image("img").setToolTip("Info");
        QCOMPARE(naam("img"), QString("Info"));
        f.button("cmdKnop").setToolTip("anders");
        QCOMPARE(naam("cmdKnop"), QString("Juist ?"));

        // A box is named after the labels in front of it, and follows their captions.
        TextBox& vak = f.textBox("txtVak");
        vak.nameAfter({&f.label("lblAantal"), &f.label("lblStuks")});
        QCOMPARE(naam("txtVak"), QString("2 stuks kosten"));
        f.label("lblAantal").setCaption("12");
        QCOMPARE(naam("txtVak"), QString("12 stuks kosten"));
        vak.setToolTip("gebruik de KOMMA indien nodig");
        QCOMPARE(naam("txtVak"), QString("12 stuks kosten"));
        vak.nameAfter({&f.label("lblStuks")});
        f.label("lblAantal").setCaption("3");
        QCOMPARE(naam("txtVak"), QString("stuks kosten"));
        // Words around the captions; without labels, the words alone.
        vak.nameAfter({&f.label("lblAantal")}, "De prijs van", "stuks");
        f.label("lblAantal").setCaption("4");
        QCOMPARE(naam("txtVak"), QString("De prijs van 4 stuks"));
        vak.nameAfter({}, "De eindprijs is");
        QCOMPARE(naam("txtVak"), QString("De eindprijs is"));
    }

    // A table field or a folder name quoted in a message, caption or tooltip is shown as
    // written: as rich text an <img> would load any file (/dev/zero took gigabytes).
    void textFromFilesIsShownAsWritten_data() {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("plaatje") << QString("<img src=\"" PRIJSLAB_DATA_DIR
                                            "/Beeld/rekenmachine.gif\">");
        QTest::newRow("vet") << QString("<b>vet</b>");
        QTest::newRow("ampersand en tag") << QString("a & b <i>");
        QTest::newRow("twee regels") << QString("<p>Beeld/x.png</p>\nDe regel &amp; meer");
        QTest::newRow("gewoon") << QString("Bestand: Data/prijslab.txt, regel 3\n3 < 5 & 6 > 2");
    }
    void textFromFilesIsShownAsWritten() {
        QFETCH(QString, tekst);
        const std::string utf8 = tekst.toStdString();
        QCOMPARE(dialoogLabel<QMessageBox>(
                     [&] { dialogs().messageBox(utf8, "PRIJSLAB", Icon::Exclamation); }),
                 tekst);
        QCOMPARE(dialoogLabel<QInputDialog>([&] { dialogs().inputBox(utf8, "PRIJSLAB"); }), tekst);

        Form f(Venster, Rijen);
        Label& l = f.label("lblStuks");
        l.setCaption(utf8);
        QCOMPARE(gelezen(l.label()->text(), l.label()->textFormat()), tekst);
        ControlDesign rij = Rijen[2];
        rij.toolTip = utf8;
        const ControlDesign rijen[] = {rij};
        Form metTip(Venster, rijen);
        Control* const getipt[] = {&f.textBox("txtVak"), &f.image("img")};
        for (Control* c : getipt)
            c->setToolTip(utf8);
        Control* const tips[] = {getipt[0], getipt[1], &metTip.textBox("txtVak")};
        for (Control* c : tips) {
            const QString tip = c->widget()->toolTip();
            QCOMPARE(gelezen(tip, Qt::AutoText), tekst);
            // Ordinary text stays as it was.
            if (!Qt::mightBeRichText(tekst)) QCOMPARE(tip, tekst);
        }
    }

    void handlerFailureIsReportedAndStopsTheHandler() {
        std::string report;
        setErrorHandler([&](const std::string& text) { report = text; });
        bool after = false;
        guarded([&] {
            throw prijslab::Fout("De regel heeft maar 6 velden.", "Data/prijslab.txt", 12);
            after = true;
        });
        setErrorHandler({});
        QVERIFY(!after);
        QCOMPARE(
            report,
            std::string("Bestand: Data/prijslab.txt, regel 12\nDe regel heeft maar 6 velden."));
    }

    void picturesLoadOrFailWithTheirPath() {
        TijdelijkeMap map;
        const std::string m = map.Pad();
        const std::string pijp = m + "/pijp.gif";
        QCOMPARE(mkfifo(pijp.c_str(), 0600), 0);
        const std::string nul = m + "/nul.gif";
        std::filesystem::create_symlink("/dev/zero", nul);
        const std::string afgebroken = m + "/afgebroken.png";
        {
            QFile bron(QString(PRIJSLAB_DATA_DIR) + "/Beeld/goed.png");
            QVERIFY(bron.open(QIODevice::ReadOnly));
            QFile uit(QString::fromStdString(afgebroken));
            QVERIFY(uit.open(QIODevice::WriteOnly));
            uit.write(bron.read(60));
        }
        // A picture too large to show: its header says 30000 x 30000 pixels.
        const std::string reus = m + "/reus.png";
        {
            QFile bron(QString(PRIJSLAB_DATA_DIR) + "/Beeld/goed.png");
            QVERIFY(bron.open(QIODevice::ReadOnly));
            QByteArray bytes = bron.readAll();
            const char maat[] = {0, 0, 0x75, 0x30, 0, 0, 0x75, 0x30};
            bytes.replace(16, 8, maat, 8);
            QFile uit(QString::fromStdString(reus));
            QVERIFY(uit.open(QIODevice::WriteOnly));
            uit.write(bytes);
        }
        const std::string programma = QCoreApplication::applicationFilePath().toStdString();
        // Every reason is Dutch and names the file; a pipe or a device never blocks. Loading and
        // the check without decoding give the same verdict.
        struct Geval {
            std::string pad, reden;
        };
        const Geval gevallen[] = {
            {"/bestaat/niet.gif", "Het bestand bestaat niet."},
            {programma, "Het bestand is geen GIF-, JPEG-, PNG- of BMP-afbeelding."},
            {afgebroken, "De afbeelding is onvolledig: het bestand is afgebroken."},
            {reus, "De afbeelding is te groot om te tonen: 30000 x 30000 beeldpunten. Een "
                   "afbeelding mag hoogstens 5000 x 5000 beeldpunten groot zijn."},
            {m, "Dit is een map, geen bestand."},
            {pijp, "Dit is een pijp (FIFO), geen gewoon bestand; die kan niet gelezen worden."},
            {nul, "Dit is een apparaat, geen gewoon bestand; dat kan niet gelezen worden."},
            {m + "/" + std::string(300, 'a') + ".gif", "De naam van het bestand is te lang."},
        };
        for (const Geval& g : gevallen) {
            try {
                loadPicture(g.pad);
                QFAIL(("loaded " + g.pad).c_str());
            } catch (const prijslab::Fout& f) {
                QCOMPARE(f.wat(), g.reden);
                QCOMPARE(f.bestand(), g.pad);
            }
            try {
                prijslab::ControleerAfbeelding(g.pad);
                QFAIL(("checked " + g.pad).c_str());
            } catch (const prijslab::Fout& f) {
                QCOMPARE(f.wat(), g.reden);
            }
        }
        for (const char* naam : {"goed.png", "rekenmachine.gif"}) {
            const std::string pad = std::string(PRIJSLAB_DATA_DIR) + "/Beeld/" + naam;
            QVERIFY(!loadPicture(pad).isNull());
            prijslab::ControleerAfbeelding(pad);
        }
        QCOMPARE(nativePath("Beeld\\fiets.png"), std::string("Beeld/fiets.png"));
    }

    void fileErrorsOfTheLibraryAreToldInDutch() {
        const std::filesystem::filesystem_error fout(
            "filesystem error", "Beeld/fiets.gif",
            std::make_error_code(std::errc::filename_too_long));
        QCOMPARE(errorText(fout),
                 std::string("Bestand: Beeld/fiets.gif\nDe naam van het bestand is te lang."));
    }

    // Each picture is read by the reader its name says; one whose name lies is read by its content.
    void picturesLoadWhateverTheirName() {
        const std::string beeld = PRIJSLAB_FIXTURES "/goed/Beeld/";
        TijdelijkeMap map;
        const std::string verkeerd = map.Pad() + "/eigenlijk_png.gif";
        QVERIFY(QFile::copy(QString::fromStdString(beeld + "klein.png"),
                            QString::fromStdString(verkeerd)));
        for (const std::string& pad : {beeld + "klein.gif", beeld + "klein.jpg",
                                       beeld + "klein.png", beeld + "klein.bmp", verkeerd}) {
            const QImage p = loadPicture(pad).image();
            QVERIFY2(!p.isNull() && p.width() > 0, pad.c_str());
        }
    }

    // The windows keep their pictures small and still show the same pixels: the background from
    // its palette as from the full-colour picture, a stretched picture as QLabel scales it, also
    // after the window scales.
    void picturesShowTheSamePixelsFromLess() {
        const QString beeld = QString(PRIJSLAB_DATA_DIR) + "/Beeld/";
        const QImage achtergrond(beeld + "achtergrond.gif");
        const Picture rekenmachine = loadPicture((beeld + "rekenmachine.gif").toStdString());
        constexpr ControlDesign Plaatje[] = {
            {Kind::Image, "img", "", "", 8400, 3240, 3405, 4965, {}, {}, {}, Stretch | Border}};
        Form leeg(Venster, {});
        Form f(Venster, Plaatje);
        leeg.setBackgroundPicture(achtergrond);
        QCOMPARE(leeg.backgroundPicture().format(), QImage::Format_Indexed8);
        Image& img = f.image("img");
        img.setPicture(rekenmachine);
        QLabel label(&f); // the picture as a label shows it, stretched, on the same window
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
        label.setScaledContents(true);
        label.setPixmap(QPixmap::fromImage(rekenmachine.image()));
        leeg.show();
        f.show();
        for (const QSize maat : {QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080)}) {
            leeg.resize(maat);
            const Scale& s = leeg.scale();
            const QRectF doel(s.originX, s.originY, achtergrond.width() * s.factor,
                              achtergrond.height() * s.factor);
            QImage verwacht = leeg.grab().toImage();
            {
                QPainter p(&verwacht);
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawPixmap(doel, QPixmap::fromImage(achtergrond), QRectF(achtergrond.rect()));
            }
            const QRect binnen = doel.toAlignedRect().adjusted(2, 2, -2, -2);
            QCOMPARE(leeg.grab().toImage().copy(binnen), verwacht.copy(binnen));

            f.resize(maat);
            label.setGeometry(img.widget()->geometry());
            QCOMPARE(img.widget()->grab().toImage(), label.grab().toImage());
            // Only the copy at the size shown is kept; the picture stays the file's bytes.
            QCOMPARE(img.shown().size(), img.widget()->contentsRect().size());
            QCOMPARE(img.picture().cacheKey(), rekenmachine.cacheKey());
        }
    }

    // The palette bytes built into the program show the same picture from where they lie;
    // bytes that are no such picture give none.
    void paletteBytesShowThePictureWhereTheyLie() {
        const QImage achtergrond =
            compactPicture(QImage(QString(PRIJSLAB_DATA_DIR) + "/Beeld/achtergrond.gif")
                               .convertToFormat(QImage::Format_ARGB32));
        const QByteArray bytes = paletteBytes(achtergrond);
        const auto* begin = reinterpret_cast<const uchar*>(bytes.constData());
        const QImage view = paletteView(begin, bytes.size());
        QCOMPARE(view, achtergrond);
        QCOMPARE(view.constBits(), begin + bytes.size() - view.sizeInBytes());
        QVERIFY(paletteBytes(QImage(4, 4, QImage::Format_ARGB32)).isEmpty());
        auto woord = [](QByteArray b, int plek, quint32 w) {
            qToLittleEndian(w, b.data() + plek);
            return b;
        };
        for (const QByteArray& fout :
             {bytes.left(bytes.size() - 1), bytes + 'x', bytes.left(12),
              QByteArray("PLX9") + bytes.mid(4), woord(bytes, 4, 0), woord(bytes, 8, 100000),
              woord(bytes, 12, 257), woord(bytes, 4, 0x80000000u)})
            QVERIFY(paletteView(reinterpret_cast<const uchar*>(fout.constData()), fout.size())
                        .isNull());
    }

    void randomValuesFillTheRangeBelowOne() {
        // A test's own source, once removed, leaves the generator drawing again.
        Random::setSource([] { return 0.5f; });
        Random::setSource({});
        Random::reseedFromClock();
        float laagste = 1.0f, hoogste = 0.0f;
        for (int i = 0; i < 10000; ++i) {
            const float r = Random::next();
            QVERIFY(r >= 0.0f && r < 1.0f);
            laagste = std::min(laagste, r);
            hoogste = std::max(hoogste, r);
        }
        QVERIFY(laagste < 0.01f && hoogste > 0.99f);
    }

    void pictureBoxDrawsInItsOwnScale() {
        // 8415 x 4215 twips: a drawing area of 557 x 277 pixels inside the 2-pixel border.
        constexpr ControlDesign rij{
            Kind::PictureBox,    "pic",           "",        "",        0, 0, 8415, 4215,
            {"Arial", 12, true}, {255, 255, 255}, {0, 0, 0}, AutoRedraw};
        QWidget ouder;
        PictureBox box(rij, &ouder), kopie(rij, &ouder);
        QCOMPARE(box.scaleWidth(), 8355.0);
        QCOMPARE(box.scaleHeight(), 4155.0);
        box.setScaleMode(ScaleMode::Pixels);
        QCOMPARE(box.scaleWidth(), 557.0);
        QCOMPARE(box.drawing().size(), QSize(557, 277));

        // A filled box between two corners, in twips, then in pixels.
        box.setScaleMode(ScaleMode::Twips);
        box.fillBox(150, 300, 1500, 150, {0, 0, 255});
        box.setScaleMode(ScaleMode::Pixels);
        box.fillBox(200, 100, 210, 120, {255, 0, 0});
        const QImage& d = box.drawing();
        QCOMPARE(d.pixel(10, 10), qRgb(0, 0, 255));
        QCOMPARE(d.pixel(99, 19), qRgb(0, 0, 255));
        QCOMPARE(d.pixel(100, 10), qRgb(0, 0, 0));
        QCOMPARE(d.pixel(205, 110), qRgb(255, 0, 0));
        QCOMPARE(d.pixel(210, 110), qRgb(0, 0, 0));

        // Printing puts the text's top left at the print position, then moves to the next line.
        box.setCurrentX(300);
        box.setCurrentY(150);
        box.print("H");
        QCOMPARE(box.currentX(), 0.0);
        QCOMPARE(box.currentY(), 150 + box.textHeight());
        QRect inkt;
        for (int y = 120; y < 200; ++y)
            for (int x = 280; x < 340; ++x)
                if (d.pixel(x, y) == qRgb(255, 255, 255)) inkt |= QRect(x, y, 1, 1);
        QVERIFY2(inkt.left() >= 300 && inkt.left() <= 303 && inkt.top() >= 150 &&
                     inkt.bottom() < 150 + box.textHeight(),
                 qPrintable(QString("%1,%2 %3x%4")
                                .arg(inkt.x())
                                .arg(inkt.y())
                                .arg(inkt.width())
                                .arg(inkt.height())));
        QVERIFY(std::abs(box.textWidth("HH") - 2 * box.textWidth("H")) < 0.01);

        // The whole area goes over in one copy; a new background colour clears the drawing.
        kopie.copyFrom(box);
        QCOMPARE(kopie.drawing(), box.drawing());
        box.setBackColor({0, 128, 0});
        QCOMPARE(box.drawing().pixel(205, 110), qRgb(0, 128, 0));
        QCOMPARE(kopie.drawing().pixel(205, 110), qRgb(255, 0, 0));
    }

    void enterWorksButtonsAndAnswerBoxes() {
        Form f(Venster, Rijen);
        int clicks = 0, enters = 0;
        f.button("cmdKnop").onClick = [&] { ++clicks; };
        f.textBox("txtVak").onEnter = [&] { ++enters; };
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            QTest::keyClick(f.button("cmdKnop").widget(), k);
            QTest::keyClick(f.textBox("txtVak").widget(), k == Qt::Key_Space ? Qt::Key_Return : k);
        }
        QCOMPARE(clicks, 3);
        QCOMPARE(enters, 3);
        // Enter with Ctrl or Alt is no press.
        QTest::keyClick(f.button("cmdKnop").widget(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(clicks, 3);
    }

    void focusedButtonShowsARing() {
        Form f(Venster, Rijen);
        f.show();
        QWidget* knop = f.button("cmdKnop").widget();
        const QImage zonder = knop->grab().toImage();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.button("cmdKnop").setFocus();
        QVERIFY(knop->hasFocus());
        const QImage met = knop->grab().toImage();
        // A dotted ring inside the edge, where the style's own border does not reach: about
        // every other pixel of its round changes.
        const QRect binnen = met.rect().adjusted(3, 3, -3, -3);
        int anders = 0;
        for (int y = binnen.top(); y <= binnen.bottom(); ++y)
            for (int x = binnen.left(); x <= binnen.right(); ++x)
                if (met.pixel(x, y) != zonder.pixel(x, y)) ++anders;
        QVERIFY2(anders >= (binnen.width() + binnen.height()) / 2,
                 qPrintable(QString::number(anders)));
    }

    void dialogPositionLeavesTheKeptAreasInSight_data() {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QList<QRect>>("inZicht");
        QTest::addColumn<QPoint>("plek");
        // A question at the top, the answer area below it on the left.
        const QRect vraag(330, 40, 600, 260), antwoorden(80, 310, 420, 180);
        QTest::newRow("nothing to keep clear: in the middle")
            << QSize(300, 200) << QList<QRect>{} << QPoint(361, 283);
        QTest::newRow("beside the answers, below the question")
            << QSize(300, 200) << QList<QRect>{vraag, antwoorden} << QPoint(508, 308);
        QTest::newRow("too tall to miss both: over the least of them")
            << QSize(500, 760) << QList<QRect>{vraag, antwoorden} << QPoint(524, 3);
        QTest::newRow("larger than the screen: from its top left corner")
            << QSize(1100, 800) << QList<QRect>{vraag} << QPoint(0, 0);
    }
    void dialogPositionLeavesTheKeptAreasInSight() {
        QFETCH(QSize, box);
        QFETCH(QList<QRect>, inZicht);
        QFETCH(QPoint, plek);
        const QRect scherm(0, 0, 1024, 768);
        const std::vector<QRect> vrij(inZicht.begin(), inZicht.end());
        QCOMPARE(dialogPosition(box, scherm, vrij, scherm.center()), plek);
    }
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
