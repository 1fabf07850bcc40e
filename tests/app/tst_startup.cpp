// The start-up sequence: the start-up window's timer opens the main window and asks the name.
#include "app/algemeen.h"
#include "app/frmintro.h"
#include "app/frmmuziek.h"
#include "app/frmprijslab.h"
#include "app/hoofdvenster.h"
#include "app/programmaicoon.h"
#include "app/startlogo.h"
#include "tijdelijk.h"
#include "venstertest.h"
#include "voer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <sys/stat.h>

using namespace prijslab;

// An empty cache folder of the test's own for the kept start-up logo; its file's path.
static QString VerseBewaarMap() {
    static const TijdelijkeMap map("cache");
    std::filesystem::remove_all(map.Pad() + "/prijslab");
    qputenv("XDG_CACHE_HOME", map.Pad().c_str());
    return StartLogoBewaarPad();
}

class TestStartup : public QObject {
    Q_OBJECT
  private slots:
    // The start-up sequence loads the music host; each case starts without one.
    void cleanup() { SluitMuziekHost(); }

    // Without a theme icon installed (as here) the title bar still gets the program's own.
    void theProgramHasItsIcon() {
        const QIcon icoon = ProgrammaIcoon();
        QVERIFY(!icoon.isNull());
        for (int maat : {48, 64})
            QVERIFY(icoon.availableSizes().contains(QSize(maat, maat)));
        QVERIFY(!icoon.pixmap(48).isNull());
    }

    void nameRules_data() {
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<QString>("naam");
        QTest::newRow("leeg of geannuleerd") << ""
                                             << "vriendje";
        QTest::newRow("drie spaties") << "   "
                                      << "   ";
        QTest::newRow("twintig tekens") << "Anna-Sophie van Dijk"
                                        << "Anna-Sophie van Dijk";
        QTest::newRow("met spaties") << " Jan "
                                     << " Jan ";
    }
    void nameRules() {
        QFETCH(QString, antwoord);
        QFETCH(QString, naam);
        NepDialogen dialogen;
        Programmamap map(GewoneTabel());
        dialogen.antwoorden.push_back(antwoord.toStdString());

        QPointer<FrmIntro> intro = new FrmIntro();
        // While the name box is open the main window is shown and the start-up window, under
        // it, has given back its native window and surface.
        bool losgelaten = false;
        bool zonderGat = false;
        dialogen.bijVraag = [&] {
            // Until the main window is on screen the start-up window stays.
            zonderGat =
                HoofdVenster()->windowHandle()->isExposed() || (intro && intro->isVisible());
            // The name box's own event loop brings the main window on screen.
            QTRY_VERIFY(HoofdVenster() && HoofdVenster()->windowHandle()->isExposed());
            losgelaten = HoofdVenster() && HoofdVenster()->isVisible() && intro &&
                         !intro->isVisible() && !intro->windowHandle() &&
                         !intro->testAttribute(Qt::WA_WState_Created);
        };
        intro->showAsDesigned();
        QVERIFY(intro->Timer1().enabled());
        // Three seconds from the start, less what building the window took.
        QVERIFY(intro->Timer1().interval() <= 3000 && intro->Timer1().interval() > 2000);
        intro->Timer1_Timer();

        QCOMPARE(Gebruikersnaam, naam.toStdString());
        QVERIFY(zonderGat);
        QVERIFY(losgelaten);
        QCOMPARE(dialogen.vragen.size(), std::size_t(1));
        QCOMPARE(dialogen.vragen[0].titel, std::string("JE NAAM IS ..."));
        QCOMPARE(dialogen.vragen[0].tekst,
                 std::string("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                             "Gebruik in dit scherm even de knop 'HELP'\r\n"
                             "voor iets meer uitleg bij dit programma."));
        // The main window is open with its first exercise; the start-up window is gone.
        FrmPrijslab* hoofd = HoofdVenster();
        QVERIFY(hoofd && hoofd->isVisible());
        QVERIFY(!hoofd->label("lblVraag1").caption().empty());
        // After the name box the pupil types the first answer straight away.
        QCOMPARE(hoofd->focusWidget(), hoofd->textBox("txtOplossing1").widget());
        QTRY_VERIFY(intro.isNull());
        delete hoofd;
        ZetHoofdVenster(nullptr);
    }

    // The main window is built while the start-up window shows; the timer loads that window and
    // shows it, with the series and the title as a window made at that moment has them.
    void theMainWindowBuiltAheadIsTheOneShown() {
        NepDialogen dialogen;
        std::vector<std::string> tabel = GewoneTabel();
        for (std::string& regel : tabel)
            regel.insert(0, "Beeld\\art_rugzak.png");
        Programmamap map(tabel);
        std::filesystem::copy_file(PRIJSLAB_DATA_DIR "/Beeld/art_rugzak.png",
                                   map.pad() + "/Beeld/art_rugzak.png");
        dialogen.antwoorden.push_back("Anna");
        FrmPrijslab zelf(std::int16_t(3));
        auto* intro = new FrmIntro(LeesStartLogo(), std::int16_t(3));
        intro->BouwHoofdvensterVooraf();
        const FrmPrijslab* vooraf = intro->HoofdvensterVooraf();
        QVERIFY(vooraf && !vooraf->isVisible());
        // Not loaded yet: the title stands still. Only the pictures the load shows are read, with
        // their copies at the window's size, and the load does not read them again.
        const auto sleutel = [&](const char* naam) {
            return vooraf->image(naam).picture().cacheKey();
        };
        const qint64 voorwerp = sleutel("imgVoorwerp"), rekenmachine = sleutel("imgRekenmachine");
        QVERIFY(!vooraf->image("imgVoorwerp").picture().isNull());
        QVERIFY(!vooraf->image("imgRekenmachine").picture().isNull());
        QCOMPARE(vooraf->image("imgVoorwerp").shown().size(),
                 vooraf->image("imgVoorwerp").widget()->contentsRect().size());
        QTest::qWait(700);
        QCOMPARE(vooraf->caption(), std::string("  PRIJSLAB"));
        intro->BouwHoofdvensterVooraf(); // once only
        QCOMPARE(intro->HoofdvensterVooraf(), vooraf);

        intro->Timer1_Timer();
        FrmPrijslab* hoofd = HoofdVenster();
        QCOMPARE(hoofd, vooraf);
        QVERIFY(hoofd->isVisible());
        for (const char* naam : {"lblVraag1", "lblVraag2", "lblVraag3"})
            QCOMPARE(hoofd->label(naam).caption(), zelf.label(naam).caption());
        QCOMPARE(hoofd->image("imgVoorwerp").picture().size(),
                 zelf.image("imgVoorwerp").picture().size());
        QCOMPARE(sleutel("imgVoorwerp"), voorwerp);
        QCOMPARE(sleutel("imgRekenmachine"), rekenmachine);
        zelf.showAsDesigned();
        QCOMPARE(hoofd->geometry(), zelf.geometry());
        QCOMPARE(hoofd->textBox("txtOplossing1").widget()->geometry(),
                 zelf.textBox("txtOplossing1").widget()->geometry());
        QTRY_VERIFY_WITH_TIMEOUT(hoofd->caption() != "  PRIJSLAB", 1000);
        delete hoofd;
        ZetHoofdVenster(nullptr);
    }

    // Timer1 fires three seconds after the program started, whatever the start-up window took,
    // its own building included.
    void theStartUpTimerCountsFromTheProgramsStart_data() {
        QTest::addColumn<int>("verstreken");
        QTest::newRow("meteen") << 0;
        QTest::newRow("na 40 ms") << 40;
        QTest::newRow("na 5 s") << 5000;
    }
    void theStartUpTimerCountsFromTheProgramsStart() {
        using namespace std::chrono;
        QFETCH(int, verstreken);
        const auto gestart = steady_clock::now() - milliseconds(verstreken);
        FrmIntro intro(LeesStartLogo(), {}, gestart);
        const long long sindsStart =
            duration_cast<milliseconds>(steady_clock::now() - gestart).count();
        QVERIFY(intro.Timer1().enabled());
        QVERIFY(intro.Timer1().interval() <= std::max(0, 3000 - verstreken));
        // A millisecond for the timer's rounding.
        QVERIFY2(intro.Timer1().remainingTime() <= std::max(0LL, 3000 - sindsStart) + 1,
                 qPrintable(QStringLiteral("%1 ms left, %2 ms after the start")
                                .arg(intro.Timer1().remainingTime())
                                .arg(sindsStart)));
    }

    void errorReportEndsTheProgram() {
        NepDialogen dialogen;
        // Six fields on every line, so whichever line the series starts at fails.
        Programmamap map(std::vector<std::string>(40, "|Artikel|80|79|25|2"));
        const Uitkomst kind = Voer(
            {QCoreApplication::applicationFilePath().toStdString(), "--foutrapport", map.pad()});
        QCOMPARE(kind.code, 1);
        const QString fout = QString::fromStdString(kind.fout);
        const QString uit = QString::fromStdString(kind.uit);
        const QString melding =
            QString::fromStdString("Bestand: " + map.pad() + "/Data/prijslab.txt, regel ");
        QVERIFY2(fout.contains("prijslab: " + melding), qPrintable(fout));
        QVERIFY2(uit.startsWith("PRIJSLAB - FOUT\n" + melding), qPrintable(uit));
        QVERIFY2(uit.contains("Het programma stopt nu."), qPrintable(uit));
    }

    // The logo shown at the next start is the copy kept from this one: the same pixels, without
    // the whole picture.
    void theLogoKeptForTheNextStartShowsTheSamePixels() {
        const QString pad = VerseBewaarMap();
        auto getoond = [](const StartLogo& logo) {
            FrmIntro intro(logo);
            return intro.image("imgLogo").picture().image();
        };
        const QImage vers = getoond(LeesStartLogo());
        QTRY_VERIFY(QFile::exists(pad));
        const StartLogo bewaard = LeesStartLogo();
        QVERIFY(bewaard.bewaard);
        QCOMPARE(bewaard.beeld.size(), vers.size());
        QCOMPARE(getoond(bewaard), vers);
        // A copy of another size (another screen) is made again from the whole picture.
        const StartLogo anderFormaat{bewaard.beeld.scaled(bewaard.beeld.size() / 2), true};
        QCOMPARE(getoond(anderFormaat), vers);
    }

    void aDamagedKeptLogoIsPassedOver_data() {
        QTest::addColumn<QString>("wat");
        QTest::newRow("afgekapt") << "afgekapt";
        QTest::newRow("ander logo") << "sleutel";
        QTest::newRow("verkeerde maat") << "maat";
        QTest::newRow("map") << "map";
        QTest::newRow("fifo") << "fifo";
    }
    void aDamagedKeptLogoIsPassedOver() {
        QFETCH(QString, wat);
        const QString pad = VerseBewaarMap();
        { FrmIntro intro; }
        QTRY_VERIFY(QFile::exists(pad));
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::ReadWrite));
        QByteArray inhoud = bestand.readAll();
        if (wat == "afgekapt") inhoud.chop(1);
        if (wat == "sleutel") inhoud[30] = char(inhoud[30] ^ 1);
        if (wat == "maat") inhoud[48] = char(inhoud[48] + 1); // the height's lowest byte
        bestand.resize(0);
        bestand.write(inhoud);
        bestand.close();
        if (wat == "map" || wat == "fifo") {
            QVERIFY(QFile::remove(pad));
            if (wat == "map") QVERIFY(QDir().mkpath(pad));
            if (wat == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(pad).constData(), 0600), 0);
        }
        const StartLogo logo = LeesStartLogo();
        QVERIFY(!logo.bewaard);
        QCOMPARE(logo.beeld.size(), QSize(1302, 870)); // the whole picture
    }

    void aFailingFirstLoadIsReportedBeforeTheName_data() {
        QTest::addColumn<bool>("vooraf");
        QTest::newRow("gebouwd door de timer") << false;
        QTest::newRow("vooraf gebouwd") << true;
    }
    void aFailingFirstLoadIsReportedBeforeTheName() {
        QFETCH(bool, vooraf);
        NepDialogen dialogen;
        Programmamap map({"|Artikel|80|79"}); // too short a line, and too short a table
        forms::Random::setSource([] { return 0.0f; });
        std::string rapport;
        forms::setErrorHandler([&](const std::string& t) { rapport = t; });
        auto* intro = new FrmIntro();
        if (vooraf) intro->BouwHoofdvensterVooraf();
        forms::guarded([&] { intro->Timer1_Timer(); });
        forms::setErrorHandler({});
        forms::Random::setSource({});
        QVERIFY(rapport.find("prijslab.txt, regel 1") != std::string::npos);
        QVERIFY(dialogen.vragen.empty());
        delete intro;
    }
};

// Run as a child process by errorReportEndsTheProgram: the real start-up over a broken table.
static int FoutrapportStarten(const std::string& map) {
    struct Schrijvend : forms::Dialogs {
        void messageBox(const std::string& t, const std::string& titel, forms::Icon) override {
            std::printf("%s\n%s\n", titel.c_str(), t.c_str());
            std::fflush(stdout);
        }
        std::string inputBox(const std::string&, const std::string&) override { return "Anna"; }
    } dialogen;
    forms::setDialogs(&dialogen);
    std::filesystem::current_path(map);
    forms::setProgramFolder(map);
    forms::guarded([] { (new FrmIntro())->Timer1_Timer(); });
    return 0; // not reached: the report ends the program
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--foutrapport") return FoutrapportStarten(argv[2]);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
