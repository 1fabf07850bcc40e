// The background music through the main window's controls and the music host, with a recording
// player in the host.
#include "../media/opnemer.h"
#include "app/frmintro.h"
#include "app/frmmuziek.h"
#include "app/frmprijslab.h"
#include "app/hoofdvenster.h"
#include "media/muziek.h"
#include "venstertest.h"

#include <fstream>
#include <memory>
#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QTest>

using namespace prijslab;
using Log = std::vector<std::string>;

// Clicks the music controls of the main window and checks the operations that a recording player
// in the host logs, along with the state that window and host show afterwards. Before each test,
// init makes new dialogs and a program folder; tests that need music then call maakHost, which
// leaves a pointer to the host's player in speler. That pointer is good only while the host is
// loaded, so the tests read the log and the state before unloading. Tests with a _data slot run
// once per row, each row between its own init and cleanup.
class TestMuziek : public QObject {
    Q_OBJECT

    std::unique_ptr<NepDialogen> dialogen;
    std::unique_ptr<Programmamap> map;
    Opnemer* speler = nullptr; // owned by the host

    void maakHost() {
        // Set before the host is loaded, so that the host gets the recorder. The source stays set
        // until cleanup, and each player it makes replaces the previous one in speler.
        ZetSpelerbron([this] {
            auto s = std::make_unique<Opnemer>();
            // Taken before the move in the next line, which leaves s empty.
            speler = s.get();
            return std::unique_ptr<Speler>(std::move(s));
        });
        LaadMuziekHost();
    }
    // The log entry for choosing a tune: "ballet.mid" becomes "kies ", the program folder and
    // "/Geluid/ballet.mid".
    std::string tune(const char* bestand) const {
        return "kies " + map->pad() + "/Geluid/" + bestand;
    }
    static void klik(forms::Control& c) { QTest::mouseClick(c.widget(), Qt::LeftButton); }

  private slots:
    void init() {
        dialogen = std::make_unique<NepDialogen>();
        map = std::make_unique<Programmamap>(GewoneTabel());
        // A set with every tune of its own (one it lacks would come from beside the program).
        std::filesystem::create_directories(map->pad() + "/Geluid");
        // The contents do not matter to the recorder. Each stream is a temporary that closes at
        // the end of its statement, so the files are complete before a host is loaded.
        for (const Deuntje& d : Deuntjes)
            std::ofstream(map->pad() + "/Geluid/" + std::string(d.bestand)) << "x";
    }
    // Qt Test runs this after a failed check too, so no host is left for the next row. The host
    // goes first, as it owns the player; at that point it may never have been loaded, or be
    // unloaded already by the test itself.
    void cleanup() {
        SluitMuziekHost();
        ZetSpelerbron({});
        speler = nullptr;
        map.reset();
        dialogen.reset();
    }

    void startUpPlaysTheStartTune() {
        maakHost();
        Log verwacht;
        // Twice: the host's load handler, then the start-up sequence itself.
        for (int i = 0; i < 2; ++i)
            verwacht.insert(verwacht.end(), {tune("cooleys.mid"), "speel", "toestand", "stop",
                                             "toestand", "toestand", "speel"});
        // Unloads the host but keeps the player source. The start-up below therefore gets a new
        // recorder with an empty log, and speler points to it from then on.
        SluitMuziekHost();

        auto* intro = new FrmIntro();
        intro->Timer1_Timer();
        QCOMPARE(speler->log, verwacht);
        QCOMPARE(speler->toestand, Speelt);
        // The reported choice is 7 although cooleys.mid plays; choice 7 stands for pipeswed.mid,
        // which plays only after "O.K.".
        QCOMPARE(MuziekHost()->Muziekkeuze(), std::string("7"));
        QVERIFY(!MuziekHost()->isVisible());
        FrmPrijslab* hoofd = HoofdVenster();
        QVERIFY(hoofd && !hoofd->frame("fraMuziek").visible());
        // Unloading the host stops the tune that plays.
        speler->log.clear();
        SluitMuziekHost();
        delete hoofd;
        // Deleting the window does not clear the registered pointer here, so it is reset for the
        // tests that follow.
        ZetHoofdVenster(nullptr);
    }

    // Each row: clicks on the main window (aan/uit = imgMuziek, keuze = imgMuziek2, a digit =
    // that Option, ok = "O.K."), the player's operations they cause, and what the window and
    // host show afterwards, the music icon's pressed state to a screen reader too.
    void controls_data() {
        QTest::addColumn<QString>("voor"); // a state to start from: speelt, uit, tussen
        QTest::addColumn<QString>("kliks");
        QTest::addColumn<QStringList>("log"); // "stop", "speel", "keer 20", "toestand", a tune
        QTest::addColumn<int>("toestand");
        QTest::addColumn<QString>("keuze");
        QTest::addColumn<bool>("kaderOpen");
        QTest::addColumn<bool>("aan");

        // What "O.K." causes with choice 7. Tunes stand here by file name alone; controls() puts
        // the folder before each entry that ends in ".mid".
        const QStringList kies7{"stop", "pipeswed.mid", "keer 20", "speel"};
        QTest::newRow("eerste O.K. speelt deuntje 7")
            << "speelt"
            << "keuze ok" << kies7 << Speelt << "7" << false << true;
        QTest::newRow("kiezen terwijl de muziek uit is zet haar aan")
            << "uit"
            << "keuze 3 ok" << QStringList{"stop", "highreel.mid", "keer 20", "speel"} << Speelt
            << "3" << false << true;
        // Clicking an option changes the host's choice at once, from 7 to 1, but the player hears
        // nothing until "O.K.".
        QTest::newRow("een optie zonder O.K. verandert niets")
            << "speelt"
            << "keuze 1" << QStringList{} << Speelt << "1" << true << true;
        QTest::newRow("de laatst aangeklikte optie telt")
            << "speelt"
            << "keuze 1 6 2 ok" << QStringList{"stop", "ballet.mid", "keer 20", "speel"} << Speelt
            << "2" << false << true;
        // The first click asks the state once, finds the tune playing and stops it. The second
        // asks twice, first for playing and then for stopped, before it plays.
        QTest::newRow("aan/uit stopt en speelt")
            << "speelt"
            << "aan/uit aan/uit" << QStringList{"toestand", "stop", "toestand", "toestand", "speel"}
            << Speelt << "7" << false << true;
        QTest::newRow("aan/uit stopt")
            << "speelt"
            << "aan/uit" << QStringList{"toestand", "stop"} << Gestopt << "7" << false << false;
        // State 1 is neither playing nor stopped: both questions are asked, nothing follows, and
        // the icon stays pressed.
        QTest::newRow("aan/uit tussen twee toestanden doet niets")
            << "tussen"
            << "aan/uit" << QStringList{"toestand", "toestand"} << 1 << "7" << false << true;
        QTest::newRow("tweede klik op het keuze-icoon doet niets")
            << "speelt"
            << "keuze keuze" << QStringList{} << Speelt << "7" << true << true;
        QTest::newRow("aan/uit werkt terwijl het kader open is")
            << "speelt"
            << "keuze 5 aan/uit" << QStringList{"toestand", "stop"} << Gestopt << "5" << true
            << false;
        QTest::newRow("de keuze blijft bij een volgende keer kiezen")
            << "speelt"
            << "keuze 4 ok keuze ok" << QStringList{"stop", "furelise2.mid", "keer 20", "speel",
                                                    "stop", "furelise2.mid", "keer 20", "speel"}
            << Speelt << "4" << false << true;
    }
    void controls() {
        QFETCH(QString, voor);
        QFETCH(QString, kliks);
        QFETCH(QStringList, log);
        QFETCH(int, toestand);
        QFETCH(QString, keuze);
        QFETCH(bool, kaderOpen);
        QFETCH(bool, aan);

        maakHost();
        FrmPrijslab venster;
        venster.show();
        QVERIFY(!venster.frame("fraMuziek").visible());
        if (voor == "uit") speler->toestand = Gestopt;
        if (voor == "tussen") speler->toestand = 1, speler->vast = true;
        // Drops what loading the host and showing the window logged, so that only the clicks
        // count.
        speler->log.clear();

        for (const QString& k : kliks.split(' ')) {
            if (k == "aan/uit")
                klik(venster.image("imgMuziek"));
            else if (k == "keuze")
                klik(venster.image("imgMuziek2"));
            else if (k == "ok")
                klik(venster.button("cmdMuziekKeuze"));
            else
                klik(venster.option("Option" + k.toStdString()));
        }

        Log verwacht;
        for (const QString& stap : log)
            verwacht.push_back(stap.endsWith(".mid") ? tune(qPrintable(stap)) : stap.toStdString());
        QCOMPARE(speler->log, verwacht);
        QCOMPARE(speler->toestand, toestand);
        QCOMPARE(MuziekHost()->Muziekkeuze(), keuze.toStdString());
        QCOMPARE(venster.frame("fraMuziek").visible(), kaderOpen);
        // The icon that opens the frame is disabled for as long as the frame is open, which is why
        // a second click on it has no effect.
        QCOMPARE(venster.image("imgMuziek2").enabled(), !kaderOpen);
        const QAccessibleInterface* icoon =
            QAccessible::queryAccessibleInterface(venster.image("imgMuziek").widget());
        QCOMPARE(icoon->role(), QAccessible::Button);
        QVERIFY(icoon->state().checkable);
        // The accessible state flags are one-bit integer fields; the cast makes this a comparison
        // of two bools.
        QCOMPARE(bool(icoon->state().checked), aan);
    }

    // The frame offers exactly the seven tunes to choose, in one group, none chosen at first; the
    // start tune is not among them.
    void theFrameOffersSevenTunes() {
        maakHost();
        FrmPrijslab venster;
        venster.show();
        klik(venster.image("imgMuziek2"));
        const std::pair<const char*, const char*> opties[] = {
            {"Option1", "Iers deuntje 1"}, {"Option2", "kleine symfonie"},
            {"Option3", "Iers deuntje 3"}, {"Option4", "piano-muziek"},
            {"Option5", "even dansen ?"},  {"Option6", "regendansje"},
            {"Option7", "Iers deuntje 2"},
        };
        QWidget* kader = venster.frame("fraMuziek").widget();
        // findChildren also looks deeper than direct children, so the loop checks each button's
        // parent separately. Qt makes radio buttons exclusive among those with the same parent.
        QCOMPARE(kader->findChildren<QRadioButton*>().size(), qsizetype(std::size(opties)));
        for (const auto& [naam, bijschrift] : opties) {
            forms::OptionButton& optie = venster.option(naam);
            QCOMPARE(optie.widget()->parentWidget(), kader);
            QCOMPARE(optie.radio()->text(), QString(bijschrift));
            QVERIFY(!optie.value());
        }
        klik(venster.option("Option1"));
        klik(venster.option("Option4"));
        QVERIFY(!venster.option("Option1").value());
        QVERIFY(venster.option("Option4").value());
        // The choice stays while the frame is closed and opened again.
        klik(venster.button("cmdMuziekKeuze"));
        klik(venster.image("imgMuziek2"));
        QVERIFY(venster.option("Option4").value());
    }

    // Closing the frame gives the keyboard back to where the pupil was, not to the calculator key
    // that follows "O.K." in the tab order.
    void okGivesTheFocusBack_data() {
        QTest::addColumn<QString>("waar");
        QTest::newRow("answer box 2") << "txtOplossing2";
        QTest::newRow("calculator key") << "cmdCijfer(7)";
        QTest::newRow("gone meanwhile: box 1") << "cmdControleer";
    }
    void okGivesTheFocusBack() {
        QFETCH(QString, waar);
        maakHost();
        FrmPrijslab venster;
        venster.show();
        venster.activateWindow();
        // Without an active window QApplication::focusWidget() is null, and the comparison at the
        // end would fail for the wrong reason.
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        forms::Control& voor = venster.control(waar.toStdString());
        // A hidden or disabled widget cannot take the focus, so the control is shown and enabled
        // first.
        voor.setVisible(true);
        voor.setEnabled(true);
        voor.setFocus();
        klik(venster.image("imgMuziek2"));
        klik(venster.option("Option3"));
        // In the "cmdControleer" row the control disappears while the frame is open, so "O.K." has
        // to fall back on answer box 1. In the other rows this changes nothing.
        voor.setVisible(waar != "cmdControleer");
        klik(venster.button("cmdMuziekKeuze"));
        QWidget* verwacht =
            waar == "cmdControleer" ? venster.textBox("txtOplossing1").widget() : voor.widget();
        QCOMPARE(QApplication::focusWidget(), verwacht);
    }

    // maakHost is left out on purpose: the clicks must neither open the frame nor load a host
    // themselves.
    void withoutAHostTheControlsDoNothing() {
        FrmPrijslab venster;
        venster.show();
        klik(venster.image("imgMuziek"));
        klik(venster.image("imgMuziek2"));
        klik(venster.option("Option2"));
        klik(venster.button("cmdMuziekKeuze"));
        QVERIFY(!venster.frame("fraMuziek").visible());
        QVERIFY(MuziekHost() == nullptr);
    }
};

QTEST_MAIN(TestMuziek)
#include "tst_muziek.moc"
