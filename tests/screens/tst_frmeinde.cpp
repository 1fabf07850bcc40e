// The end window: the close icon thanks the pupil by name and ends the program 3500 ms later.
#include "app/achtergrond.h"
#include "app/algemeen.h"
#include "app/frmprijslab.h"
#include "app/hoofdvenster.h"
#include "screens/frmeinde.h"
#include "venstertest.h"
#include "voer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <QApplication>
#include <QPointer>
#include <QResource>
#include <QTest>

using namespace prijslab;

namespace {

// The caption is one string in which runs of 18, 16 and 10 blanks set the sentences apart. It is
// compared exactly, so a changed number of blanks fails the tests.
const std::string Dankwoord = "Vond je het de moeite waard ?" + std::string(18, ' ') + "Fijn zo !" +
                              std::string(16, ' ') + "Bedankt voor je moeite en ..." +
                              std::string(10, ' ') + "tot een volgende keer !";

// Serves both processes of closeIconEndsTheProgram: the child prints this time just before its
// click, and the parent subtracts it from its own reading after the child has ended.
long long nuMs() {
    // The monotonic clock is the same in every process of the machine.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A program folder with the end window's picture (or without it).
std::unique_ptr<Programmamap> MapMetEindbeeld(bool metBeeld) {
    // The caller owns the folder and has to keep the pointer for as long as a window may still
    // read from it. The tests therefore create it before their windows.
    auto map = std::make_unique<Programmamap>(GewoneTabel());
    if (metBeeld)
        std::filesystem::copy_file(PRIJSLAB_DATA_DIR "/Beeld/korting11.jpg",
                                   map->pad() + "/Beeld/korting11.jpg");
    return map;
}

} // namespace

// The tests that look at the window run in this process with a stopped timer. The real ending
// takes the whole process down, so it is tested in a child process that main starts in another
// mode.
class TestFrmEinde : public QObject {
    Q_OBJECT

    // An end window that does not end this test program: its timer is stopped at once.
    static std::unique_ptr<FrmEinde> stilEinde(const std::string& naam) {
        auto einde = std::make_unique<FrmEinde>(naam, Achtergrond());
        // Stopped before the window is shown. A slow test could otherwise still be busy after 3500
        // ms, when the timer would end the program in the middle of it.
        einde->Timer1().setEnabled(false);
        einde->showAsDesigned();
        return einde;
    }

  private slots:
    // Runs after each test, also after one that failed halfway. The error handler of
    // missingPictureIsReportedWhileTheSeriesStays writes to a local string, so it must not stay
    // installed once that test has returned.
    void cleanup() { forms::setErrorHandler({}); }

    // The windows show the background from the program file itself, which every copy of the
    // program on one computer shares; it has no copy of its own.
    void backgroundLiesInTheProgramFile() {
        const QResource bron(QStringLiteral(":/ontwerp/achtergrond.pixels"));
        QVERIFY(bron.isValid());
        // Compressed pixels would have to be unpacked into memory of the process itself, so the
        // sharing checked below depends on the resource being stored as it is.
        QCOMPARE(bron.compressionAlgorithm(), QResource::NoCompression);
        const QImage beeld = Achtergrond();
        QCOMPARE(beeld.size(), QSize(1400, 656));
        // The address of the first pixel must lie inside the resource data. A QImage that had made
        // a deep copy would point elsewhere.
        QVERIFY(beeld.constBits() > bron.data() && beeld.constBits() < bron.data() + bron.size());
    }

    // An empty name is a case of its own: the window then greets the pupil as "vriendje".
    void closeIconEndsTheProgram_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("getoond");
        QTest::newRow("naam") << "Anna"
                              << "Anna";
        QTest::newRow("leeg") << ""
                              << "vriendje";
    }
    void closeIconEndsTheProgram() {
        QFETCH(QString, naam);
        QFETCH(QString, getoond);
        auto map = MapMetEindbeeld(true);
        // Starts this same test program again. The four arguments, program name included, are what
        // makes main choose EindeStarten instead of the tests.
        const Uitkomst kind = Voer({QCoreApplication::applicationFilePath().toStdString(),
                                    "--einde", map->pad(), naam.toStdString()});
        const long long einde = nuMs();
        // The child returns 3 if its event loop merely stops, so code 0 shows that the end window
        // ended the program.
        QVERIFY2(kind.code == 0, kind.fout.c_str());
        const QString uit = QString::fromStdString(kind.uit);

        QStringList regels = uit.split('\n');
        // Guards the fixed indexes 0 to 4 below. The order of the lines is the order in which
        // EindeStarten prints them, and an extra message box would shift them.
        QVERIFY2(regels.size() >= 5, qPrintable(uit));
        QVERIFY(regels[0].startsWith("klik "));
        const long long klik = regels[0].mid(5).toLongLong();
        QCOMPARE(regels[1], "naam " + getoond);
        // The main window's background, placed the same way, without a second copy.
        QCOMPARE(regels[2], QString("achtergrond van het hoofdvenster"));
        QCOMPARE(regels[3], QString("hoofdvenster weg"));
        // Written without a flush just before the wait: the ending still delivers it.
        QCOMPARE(regels[4], QString("wacht"));
        // The child registers an exit handler that prints this word. Its absence shows that the
        // program ended without running such handlers.
        QVERIFY2(!uit.contains("afsluiter"), qPrintable(uit));

        const long long duur = einde - klik;
        qInfo("close icon to program end: %lld ms", duur);
        // Only a lower bound: the measured time also holds the click itself and the shutdown of
        // the child, and these take longer on a busy machine.
        QVERIFY2(duur >= 3500, qPrintable(QString::number(duur)));
    }

    void endWindowAsDesigned() {
        auto map = MapMetEindbeeld(true);
        auto einde = stilEinde("Anna");
        QCOMPARE(einde->windowTitle(), QString("  PRIJSLAB"));
        QVERIFY(einde->windowState() & Qt::WindowMaximized);
        QVERIFY(!(einde->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(einde->Timer1().interval(), 3500);
        QCOMPARE(einde->label("Label2").caption(), std::string("Bedankt,"));
        QCOMPARE(einde->label("Label1").caption(), Dankwoord);
        QCOMPARE(einde->label("lblNaam").caption(), std::string("Anna"));
        // The name is red on the line of "Bedankt,", just right of it.
        const forms::Label& naam = einde->label("lblNaam");
        const forms::Label& bedankt = einde->label("Label2");
        QCOMPARE(naam.widget()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(bedankt.widget()->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        QCOMPARE(naam.top(), bedankt.top());
        QVERIFY(naam.widget()->x() >=
                bedankt.widget()->x() +
                    QFontMetrics(bedankt.widget()->font()).horizontalAdvance("Bedankt,"));
        // The picture from the program's folder, at twice its design size.
        const forms::Picture& beeld = einde->image("imgEinde").picture();
        QCOMPARE(beeld.size(), QSize(610, 722));
        // The thanks text wraps within its label and is not cut off at the bottom.
        QWidget* dank = einde->label("Label1").widget();
        // Measures the wrapped text at the width of the label. The height of 10000 only has to be
        // ample, so that the result is the height the text needs and not the height it was given.
        const QRect nodig = QFontMetrics(dank->font())
                                .boundingRect(QRect(0, 0, dank->width(), 10000), Qt::TextWordWrap,
                                              QString::fromStdString(Dankwoord));
        QVERIFY2(nodig.height() <= dank->height(),
                 qPrintable(QString("%1 > %2").arg(nodig.height()).arg(dank->height())));
    }

    void longNameWidensToTheRight_data() {
        QTest::addColumn<QString>("naam");
        QTest::newRow("kort") << "Jo";
        QTest::newRow("lang") << "Anna-Sophie van den Berghe";
    }
    void longNameWidensToTheRight() {
        QFETCH(QString, naam);
        auto map = MapMetEindbeeld(true);
        auto einde = stilEinde(naam.toStdString());
        const forms::Label& l = einde->label("lblNaam");
        QCOMPARE(l.left(), 6000.0);
        QVERIFY(l.widget()->width() >= QFontMetrics(l.widget()->font()).horizontalAdvance(naam));
        // A second window gives the yardstick: the width that goes with the 8 letters of
        // "vriendje". "Jo" must not be wider than that, and the 26 characters of the long name
        // must be, while the left edge stays at 6000.
        auto vriendje = stilEinde("vriendje");
        const double breedte = vriendje->label("lblNaam").width();
        QCOMPARE(l.width() > breedte, naam.size() > 8);
    }

    void clicksKeysAndCloseChangeNothing() {
        auto map = MapMetEindbeeld(true);
        auto einde = stilEinde("Anna");
        for (const char* c : {"imgEinde", "Label1", "Label2", "lblNaam"})
            QTest::mouseClick(einde->control(c).widget(), Qt::LeftButton);
        QTest::mouseClick(einde.get(), Qt::LeftButton);
        for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_F4})
            QTest::keyClick(einde.get(), k, k == Qt::Key_F4 ? Qt::AltModifier : Qt::NoModifier);
        QCloseEvent sluiten;
        // A close event made in code does not count as coming from the window system. Marking it
        // spontaneous makes it look like a close by the window manager. The event starts out
        // accepted, so the check below proves that the window refused it.
        QSpontaneKeyEvent::setSpontaneous(&sluiten);
        QApplication::instance()->notify(einde.get(), &sluiten);
        QVERIFY(!sluiten.isAccepted());
        QVERIFY(einde->isVisible());
        QCOMPARE(einde->label("lblNaam").caption(), std::string("Anna"));
        QCOMPARE(einde->label("Label1").caption(), Dankwoord);
    }

    void missingPictureIsReportedWhileTheSeriesStays() {
        NepDialogen dialogen;
        auto map = MapMetEindbeeld(false);
        // A fixed source makes the main window start with the same choice on each run. It is reset
        // right after the construction, because the setting outlives this test.
        forms::Random::setSource([] { return 0.0f; });
        FrmPrijslab hoofd;
        forms::Random::setSource({});
        ZetHoofdVenster(&hoofd);
        hoofd.showAsDesigned();
        std::string rapport;
        // Catches the report as text, so the test can check that it names the file with its full
        // path.
        forms::setErrorHandler([&](const std::string& t) { rapport = t; });
        QTest::mouseClick(hoofd.image("imgSluiten").widget(), Qt::LeftButton);
        QVERIFY2(rapport.find("Bestand: " + map->pad() + "/Beeld/korting11.jpg") !=
                     std::string::npos,
                 rapport.c_str());
        QVERIFY(hoofd.isVisible());
        QCOMPARE(HoofdVenster(), &hoofd);
        // The failed opening must not leave a half-built end window behind, not even a hidden one.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!dynamic_cast<FrmEinde*>(w));
        // hoofd is a local variable, so the shared pointer is cleared before the window it points
        // to is destroyed.
        ZetHoofdVenster(nullptr);
    }
};

// Run as a child process by closeIconEndsTheProgram: the main window's close icon, for real.
static int EindeStarten(const std::string& map, const std::string& naam) {
    // Prints a message instead of showing it. A real box would wait for a click that nobody gives
    // in the child process; now its text lands in the output that the parent checks.
    struct Schrijvend : forms::Dialogs {
        void messageBox(const std::string& t, const std::string& titel, forms::Icon) override {
            std::printf("%s\n%s\n", titel.c_str(), t.c_str());
            std::fflush(stdout);
        }
        std::string inputBox(const std::string&, const std::string&) override { return {}; }
    } dialogen;
    forms::setDialogs(&dialogen);
    std::filesystem::current_path(map);
    forms::setProgramFolder(map);
    Gebruikersnaam = naam;
    auto* hoofd = new FrmPrijslab();
    // The main window deletes itself when it closes, hence the bare new. The QPointer becomes null
    // at that moment and is read for the "hoofdvenster weg" line.
    hoofd->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FrmPrijslab> weg = hoofd;
    ZetHoofdVenster(hoofd);
    hoofd->showAsDesigned();

    std::printf("klik %lld\n", nuMs());
    std::fflush(stdout);
    QTest::mouseClick(hoofd->image("imgSluiten").widget(), Qt::LeftButton);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* einde = dynamic_cast<FrmEinde*>(w); einde && einde->isVisible()) {
            std::printf("naam %s\n", einde->label("lblNaam").caption().c_str());
            // Equal cache keys mean that both images share the same pixel data, and an equal
            // offset means that it is placed the same way. Both must hold.
            const QImage& eigen = einde->backgroundPicture();
            std::printf("achtergrond %s\n",
                        eigen.cacheKey() == hoofd->backgroundPicture().cacheKey() &&
                                eigen.offset() == hoofd->backgroundPicture().offset()
                            ? "van het hoofdvenster"
                            : "apart");
        }
    // The event loop has not started yet, and a deferred delete normally waits for it. Handling
    // these events here makes the closed main window disappear before the next line looks at it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::printf("%s\n", weg.isNull() && !HoofdVenster() ? "hoofdvenster weg" : "hoofdvenster");
    std::printf("wacht\n");
    // Neither runs when the program ends at once.
    std::atexit([] { std::printf("afsluiter\n"); });
    QApplication::exec();
    // Reached only when the loop ends without ending the process; the parent then fails on the
    // exit code.
    return 3;
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Needs exactly these four arguments, so the usual options of the test library still reach
    // qExec.
    if (argc == 4 && std::string(argv[1]) == "--einde") return EindeStarten(argv[2], argv[3]);
    TestFrmEinde test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmeinde.moc"
