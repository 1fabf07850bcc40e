// The help window driven tick by tick: real frames read back from the visible box, the end of
// a pass, failures at a restart, and several windows at once.
#include "bestand/tekstbestand.h"
#include "forms/dialogs.h"
#include "forms/errors.h"
#include "forms/runtime.h"
#include "help/frmhelp.h"
#include "help/helptekst.h"
#include "tijdelijk.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <set>

using namespace prijslab;

namespace {

// A program folder of the test's own with the given help text.
class Helpmap {
  public:
    explicit Helpmap(const std::vector<std::string>& regels) {
        std::filesystem::create_directories(pad() + "/Data");
        schrijf(regels);
        forms::setProgramFolder(pad());
    }
    ~Helpmap() { forms::setProgramFolder({}); }
    void schrijf(const std::vector<std::string>& regels) const {
        std::filesystem::remove_all(tekst());
        std::ofstream uit(tekst(), std::ios::binary);
        for (const std::string& r : regels)
            uit << r << "\r\n";
    }
    std::string pad() const { return dir_.Pad(); }
    std::string tekst() const { return pad() + "/Data/Help.txt"; }

  private:
    TijdelijkeMap dir_{"help"};
};

std::vector<std::string> regels(int n, const std::string& tekst = "HHHHHHHH") {
    return std::vector<std::string>(std::size_t(n), tekst);
}

// The visible box as the screen shows it, cut to its drawing area.
QImage zichtbaar(FrmHelp& venster) {
    QWidget* box = venster.pictureBox("picEinde").widget();
    const QImage heel = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int rand = static_cast<QFrame*>(box)->frameWidth();
    return heel.copy(rand, rand, heel.width() - 2 * rand, heel.height() - 2 * rand);
}

// The message boxes shown, answered at once.
class Meldingen final : public forms::Dialogs {
  public:
    Meldingen() { forms::setDialogs(this); }
    ~Meldingen() override { forms::setDialogs(nullptr); }
    void messageBox(const std::string& tekst, const std::string&, forms::Icon icoon) override {
        teksten.push_back(tekst);
        iconen.push_back(icoon);
    }
    std::string inputBox(const std::string&, const std::string&) override { return {}; }
    std::vector<std::string> teksten;
    std::vector<forms::Icon> iconen;
};

// The pupil reads the file and what is wrong, and that the program goes on.
void verwachtMelding(const Meldingen& meldingen, const std::string& kop) {
    QCOMPARE(meldingen.teksten.size(), std::size_t(1));
    const std::string& tekst = meldingen.teksten[0];
    QVERIFY2(tekst.starts_with(kop) && tekst.ends_with("Je kunt gewoon verder oefenen."),
             tekst.c_str());
    QCOMPARE(meldingen.iconen[0], forms::Icon::Exclamation);
}

void tik(FrmHelp& venster, int keer) {
    for (int i = 0; i < keer; ++i)
        venster.tmrVeld_Timer();
}

} // namespace

class TestFrmHelp : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        forms::setErrorHandler([](const std::string&) {});
    }
    void cleanup() { forms::setErrorHandler({}); }

    void loadsAsDesigned() {
        Helpmap map(regels(3));
        FrmHelp venster;
        venster.showAsDesigned();
        QCOMPARE(venster.caption(), std::string("   UITLEG  BIJ  PRIJSLAB"));
        QVERIFY(venster.windowFlags() & Qt::Tool);
        QCOMPARE(venster.pos(), QPoint(200, 160));
        // The picture boxes' drawing areas inside their 2-pixel borders.
        forms::PictureBox& buffer = venster.pictureBox("picBuffer");
        forms::PictureBox& achter = venster.pictureBox("picBackBuffer");
        QCOMPARE(buffer.scaleWidth(), 557.0);
        QCOMPARE(buffer.scaleHeight(), 277.0);
        QCOMPARE(achter.scaleWidth(), 8355.0);
        QCOMPARE(achter.scaleHeight(), 4155.0);
        QVERIFY(!buffer.visible() && !achter.visible());
        QCOMPARE(zichtbaar(venster).size(), QSize(557, 277));
        QCOMPARE(venster.Veld().AantalRegels(), 3);
        QCOMPARE(venster.Veld().Verschuiving(), 277);
        QVERIFY(venster.tmrVeld().enabled());
        QCOMPARE(venster.tmrVeld().interval(), 100);
        QVERIFY(!venster.button("cmdEinde").visible());
    }

    void framesShowTheGradientAndTheFadingText() {
        Helpmap map(regels(1));
        FrmHelp venster;
        venster.show();
        // On tick k the top of line 1 lies at 18 + 277 - k.
        const struct {
            int y;
            QRgb kleur;
        } gevallen[] = {
            {250, qRgb(255, 255, 255)}, {200, qRgb(217, 217, 255)}, {100, qRgb(109, 109, 255)},
            {31, qRgb(34, 34, 255)},    {20, qRgb(0, 0, 0)},
        };
        int tikken = 0;
        for (const auto& g : gevallen) {
            tik(venster, 18 + 277 - g.y + 1 - tikken);
            tikken = 18 + 277 - g.y + 1;
            QCOMPARE(venster.Veld().Bovenkant(1) + 1, g.y); // stepped up after the frame
            const QImage beeld = zichtbaar(venster);
            int links = beeld.width(), rechts = -1;
            for (int y = g.y; y < g.y + 19; ++y)
                for (int x = 0; x < beeld.width(); ++x)
                    if (beeld.pixel(x, y) == g.kleur) {
                        links = std::min(links, x);
                        rechts = std::max(rechts, x);
                    }
            QVERIFY2(rechts >= 0, qPrintable(QString("no text pixel at y %1").arg(g.y)));
            // Centred with the text's real width.
            QVERIFY2(std::abs((links + rechts) / 2.0 - 278) <= 2,
                     qPrintable(QString("%1..%2").arg(links).arg(rechts)));
        }

        // The gradient: bright blue at the top to black at the bottom, a shade for every row.
        const QImage beeld = zichtbaar(venster);
        QCOMPARE(qRed(beeld.pixel(3, 0)) + qGreen(beeld.pixel(3, 0)), 0);
        QVERIFY(qBlue(beeld.pixel(3, 0)) >= 253);
        QVERIFY(qBlue(beeld.pixel(3, 276)) <= 2);
        std::set<int> tinten;
        for (int y = 0; y < 277; ++y) {
            if (y > 0) QVERIFY(qBlue(beeld.pixel(3, y)) <= qBlue(beeld.pixel(3, y - 1)));
            tinten.insert(qBlue(beeld.pixel(3, y)));
        }
        QVERIFY(tinten.size() >= 250);
    }

    void aScaledWindowDrawsAtTheScreensResolution() {
        Helpmap map(regels(1));
        FrmHelp venster(2.0);
        forms::PictureBox& buffer = venster.pictureBox("picBuffer");
        // Design coordinates stay; the drawing has twice the pixels.
        QCOMPARE(buffer.scaleWidth(), 557.0);
        QCOMPARE(buffer.drawing().size(), QSize(1114, 554));
        QCOMPARE(buffer.drawing().devicePixelRatio(), 2.0);
        QCOMPARE(venster.pos(), QPoint(400, 320));
        tik(venster, 18 + 277 - 100 + 1);
        // The text is drawn at full resolution, in its exact colour inside the strokes.
        const QImage beeld = zichtbaar(venster);
        QCOMPARE(beeld.size(), QSize(1114, 554));
        int tekst = 0;
        for (int y = 200; y < 238; ++y)
            for (int x = 0; x < beeld.width(); ++x)
                tekst += beeld.pixel(x, y) == qRgb(109, 109, 255);
        QVERIFY(tekst > 8 * 40); // eight letters
    }

    void theEndOfAPassShowsSluitenReloadsAndMovesTheWindowBack() {
        Helpmap map(regels(2));
        FrmHelp venster;
        venster.showAsDesigned();
        tik(venster, 18 * 2 + 303);
        QVERIFY(!venster.button("cmdEinde").visible());
        // Meanwhile the pupil moves the window and the teacher changes the text.
        venster.move(500, 400);
        map.schrijf({"nieuw", "tekst", "hier"});
        QCOMPARE(venster.Veld().AantalRegels(), 2);
        tik(venster, 1);
        QVERIFY(venster.button("cmdEinde").visible());
        QCOMPARE(venster.pos(), QPoint(200, 160));
        QCOMPARE(venster.Veld().AantalRegels(), 3);
        QCOMPARE(venster.Veld().Helptekst(1), std::string("nieuw"));
        QCOMPARE(venster.Veld().Verschuiving(), 276);
        QVERIFY(venster.tmrVeld().enabled());
        // The next pass is one tick shorter than the first.
        tik(venster, 18 * 3 + 302);
        QCOMPARE(venster.Veld().Verschuiving(), 277 - 18 * 3 - 302 - 1);
        tik(venster, 1);
        QCOMPARE(venster.Veld().Verschuiving(), 276);
    }

    void aFailingReloadLeavesTheTextStillAndTheWindowUsable_data() {
        QTest::addColumn<int>("soort");
        QTest::newRow("verwijderd") << 0;
        QTest::newRow("3001 regels") << 1;
        QTest::newRow("map") << 2;
        QTest::newRow("groter dan 1 MB") << 3;
    }
    void aFailingReloadLeavesTheTextStillAndTheWindowUsable() {
        QFETCH(int, soort);
        Helpmap map(regels(1));
        Meldingen meldingen;
        QPointer<FrmHelp> venster = new FrmHelp();
        venster->showAsDesigned();
        tik(*venster, 18 + 303);
        if (soort == 0) std::filesystem::remove(map.tekst());
        if (soort == 1) map.schrijf(regels(MaxHelpregels + 1));
        if (soort == 2) {
            std::filesystem::remove(map.tekst());
            std::filesystem::create_directories(map.tekst());
        }
        if (soort == 3) map.schrijf(regels(1100, std::string(1000, 'H')));
        QVERIFY(meldingen.teksten.empty());
        tik(*venster, 1);
        verwachtMelding(meldingen, "Bestand: " + map.tekst());
        QVERIFY(venster->button("cmdEinde").visible());
        QVERIFY(!venster->tmrVeld().enabled());
        QVERIFY(venster->isVisible());
        QTest::mouseClick(venster->button("cmdEinde").widget(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(venster.isNull());
    }

    // The window itself throws; OpenHelp tells the pupil and opens none.
    void aFailingFirstLoadThrowsWithTheFile_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<int>("lengte");
        QTest::addColumn<int>("regel");
        QTest::newRow("ontbreekt") << -1 << 8 << 0;
        QTest::newRow("3001 regels") << MaxHelpregels + 1 << 8 << MaxHelpregels + 1;
        QTest::newRow("10001 tekens") << 1 << 10001 << 1;
        QTest::newRow("groter dan 1 MB") << 1100 << 1000 << 0;
    }
    void aFailingFirstLoadThrowsWithTheFile() {
        QFETCH(int, aantal);
        QFETCH(int, lengte);
        QFETCH(int, regel);
        Helpmap map(regels(std::max(aantal, 0), std::string(std::size_t(lengte), 'H')));
        if (aantal < 0) std::filesystem::remove(map.tekst());
        try {
            FrmHelp venster;
            QFAIL("loaded");
        } catch (const Fout& fout) {
            QCOMPARE(fout.bestand(), map.tekst());
            QCOMPARE(fout.regel(), long(regel));
        }
        Meldingen meldingen;
        QCOMPARE(OpenHelp(1.0), nullptr);
        verwachtMelding(meldingen, "Bestand: " + map.tekst());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!dynamic_cast<FrmHelp*>(w));
    }

    void openHelpShowsOneMoreWindow() {
        Helpmap map(regels(3));
        Meldingen meldingen;
        QPointer<FrmHelp> venster = OpenHelp(1.0);
        QVERIFY(venster && venster->isVisible());
        QCOMPARE(venster->Veld().AantalRegels(), 3);
        QVERIFY(meldingen.teksten.empty());
        delete venster;
    }

    // A screen reader has the whole text at once, as plain text, and Escape closes the window
    // while "Sluiten" still waits for the end of the pass; the eye sees only the drawn scroll.
    void aScreenReaderReadsTheWholeTextAndEscapeClosesAtOnce() {
        Helpmap map({"Zo werkt het:", "", "<b>25 %</b> korting op \xe2\x82\xac 12,50"});
        QPointer<FrmHelp> venster = OpenHelp(1.0);
        QVERIFY(venster);
        QVERIFY(QTest::qWaitForWindowActive(venster));
        QWidget* focus = QApplication::focusWidget();
        QCOMPARE(focus, &venster->txtUitleg());

        QAccessibleInterface* lezer = QAccessible::queryAccessibleInterface(focus);
        QVERIFY(lezer && lezer->textInterface());
        QVERIFY(lezer->state().readOnly);
        QCOMPARE(lezer->text(QAccessible::Name), QString("Uitleg bij Prijslab"));
        QVERIFY(lezer->text(QAccessible::Description).contains("Escape"));
        QAccessibleTextInterface* tekst = lezer->textInterface();
        QCOMPARE(tekst->text(0, tekst->characterCount()),
                 QString::fromUtf8("Zo werkt het:\n\n<b>25 %</b> korting op \xe2\x82\xac 12,50"));
        // The drawn text covers it.
        QWidget* einde = venster->pictureBox("picEinde").widget();
        QCOMPARE(venster->childAt(einde->geometry().center()), einde);

        tik(*venster, 18 * 3 + 303);
        QVERIFY(!venster->button("cmdEinde").visible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(venster.isNull());

        // A text changed meanwhile is read from the next pass on.
        FrmHelp tweede;
        map.schrijf({"nieuw"});
        tik(tweede, 18 * 3 + 303 + 1);
        QAccessibleTextInterface* nieuw =
            QAccessible::queryAccessibleInterface(&tweede.txtUitleg())->textInterface();
        QCOMPARE(nieuw->text(0, nieuw->characterCount()), QString("nieuw"));
    }

    void emptyTextShowsSluitenAtOnceAndCloses() {
        Helpmap map(std::vector<std::string>{});
        QPointer<FrmHelp> venster = new FrmHelp();
        venster->showAsDesigned();
        QCOMPARE(venster->Veld().AantalRegels(), 0);
        tik(*venster, 1);
        QVERIFY(venster->button("cmdEinde").visible());
        // It goes on reloading, so a text written meanwhile scrolls from the next pass on.
        QVERIFY(venster->tmrVeld().enabled());
        map.schrijf(regels(3));
        tik(*venster, 1);
        QCOMPARE(venster->Veld().AantalRegels(), 3);
        QVERIFY(venster->button("cmdEinde").visible());
        QTest::mouseClick(venster->button("cmdEinde").widget(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(venster.isNull());
    }

    void windowsScrollOnTheirOwnAndCloseOnTheirOwn() {
        Helpmap map(regels(40));
        QPointer<FrmHelp> eerste = new FrmHelp(), tweede;
        eerste->showAsDesigned();
        tik(*eerste, 10);
        tweede = new FrmHelp();
        tweede->showAsDesigned();
        QCOMPARE(eerste->Veld().Verschuiving() - tweede->Veld().Verschuiving(), -10);
        // Their own timers move both on, in a nested event loop as under a message box.
        QTRY_VERIFY(tweede->Veld().Verschuiving() <= 274);
        QVERIFY(std::abs(eerste->Veld().Verschuiving() - tweede->Veld().Verschuiving() + 10) <= 1);

        eerste->button("cmdEinde").setVisible(true);
        QTest::mouseClick(eerste->button("cmdEinde").widget(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(eerste.isNull());
        QVERIFY(tweede && tweede->isVisible() && tweede->tmrVeld().enabled());
        delete tweede;
    }

    // The shipped help text loads and every line fits the window at Arial 12 bold.
    void shippedHelpTextFitsTheWindow() {
        forms::setProgramFolder(PRIJSLAB_DATA_DIR);
        FrmHelp venster;
        forms::setProgramFolder({});
        const Helpveld& veld = venster.Veld();
        QVERIFY(veld.AantalRegels() >= 40 && veld.AantalRegels() <= MaxHelpregels);
        forms::PictureBox& buffer = venster.pictureBox("picBuffer");
        for (int i = 1; i <= veld.AantalRegels(); ++i)
            QVERIFY2(buffer.textWidth(veld.Helptekst(i)) <= buffer.scaleWidth() - 20,
                     veld.Helptekst(i).c_str());
    }
};

QTEST_MAIN(TestFrmHelp)
#include "tst_frmhelp.moc"
