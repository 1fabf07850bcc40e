// The window layer: design rows become controls that behave as the program's handlers expect.
#include "forms/dialogs.h"
#include "forms/errors.h"
#include "forms/form.h"
#include "forms/runtime.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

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

} // namespace

class TestForms : public QObject {
    Q_OBJECT
  private slots:
    void autoSizeLabelTakesTheDesignWidthOfItsCaption() {
        Form f(Venster, Rijen);
        Label& l = f.label("lblAuto");
        // Arial 15.75 bold resolves to Liberation Sans with the metrics the design was made with.
        QCOMPARE(l.width(), 3345.0);
        l.setCaption("kosten normaal");
        QVERIFY(l.width() > 1980.0);
        QCOMPARE(l.left(), 3840.0);
    }

    void rightAlignedAutoSizeLabelGrowsToTheLeft() {
        Form f(Venster, Rijen);
        Label& l = f.label("lblRechts");
        const double rechts = l.left() + l.width();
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

    void disabledImageIgnoresClicks() {
        Form f(Venster, Rijen);
        f.show();
        Image& img = f.image("img");
        int clicks = 0;
        img.onClick = [&] { ++clicks; };
        QTest::mouseClick(img.widget(), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        img.setEnabled(false);
        QTest::mouseClick(img.widget(), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(img.widget()->toolTip(), QString("Over TALVEN"));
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
        QVERIFY(std::abs(vak->font().pointSizeF() - 20.25 * s.factor) < 0.01);
        // Inside a frame, positions are relative to the frame.
        QCOMPARE(f.option("optB").widget()->y(), int(std::lround(840 / 15.0 * s.factor)));
    }

    void controlsCarryTheirNames() {
        Form f(Venster, Rijen);
        QVERIFY(f.findChild<QLineEdit*>("txtVak"));
        QVERIFY(f.findChild<QLabel*>("lblAuto"));
        QVERIFY_THROWS_EXCEPTION(Fout, f.control("bestaatNiet"));
        QVERIFY_THROWS_EXCEPTION(Fout, f.button("txtVak"));
    }

    void handlerFailureIsReportedAndStopsTheHandler() {
        std::string report;
        setErrorHandler([&](const std::string& text) { report = text; });
        bool after = false;
        guarded([&] {
            throw Fout("De regel heeft maar 6 velden.", "Data/prijslab.txt", 12);
            after = true;
        });
        setErrorHandler({});
        QVERIFY(!after);
        QCOMPARE(
            report,
            std::string("Bestand: Data/prijslab.txt, regel 12\nDe regel heeft maar 6 velden."));
    }

    void picturesLoadOrFailWithTheirPath() {
        QVERIFY_THROWS_EXCEPTION(Fout, loadPicture("/bestaat/niet.gif"));
        try {
            loadPicture(QCoreApplication::applicationFilePath().toStdString());
            QFAIL("a program is no picture");
        } catch (const Fout& f) {
            QCOMPARE(f.bestand(), QCoreApplication::applicationFilePath().toStdString());
        }
        QCOMPARE(nativePath("Beeld\\fiets.png"), std::string("Beeld/fiets.png"));
    }

    // Each picture is read by the reader its name says; one whose name lies is read by its content.
    void picturesLoadWhateverTheirName() {
        const std::string beeld = PRIJSLAB_FIXTURES "/goed/Beeld/";
        QTemporaryDir map;
        const std::string verkeerd = map.path().toStdString() + "/eigenlijk_png.gif";
        QVERIFY(QFile::copy(QString::fromStdString(beeld + "klein.png"),
                            QString::fromStdString(verkeerd)));
        for (const std::string& pad : {beeld + "klein.gif", beeld + "klein.jpg",
                                       beeld + "klein.png", beeld + "klein.bmp", verkeerd}) {
            const QPixmap p = loadPicture(pad);
            QVERIFY2(!p.isNull() && p.width() > 0, pad.c_str());
        }
    }

    void randomValuesStayBelowOne() {
        Random::reseedFromClock();
        for (int i = 0; i < 10000; ++i) {
            const float r = Random::next();
            QVERIFY(r >= 0.0f && r < 1.0f);
        }
        Random::setSource([] { return 0.5f; });
        QCOMPARE(Random::next(), 0.5f);
        Random::setSource({});
    }

    void crlfLinesJoinWithoutATrailingBreak() {
        QCOMPARE(crlfLines({"a", "", "b"}), std::string("a\r\n\r\nb"));
    }
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
