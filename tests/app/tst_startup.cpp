// The start-up sequence: the start-up window's timer opens the main window and asks the name.
#include "app/algemeen.h"
#include "app/frmintro.h"
#include "app/frmprijslab.h"
#include "app/vensters.h"
#include "venstertest.h"

#include <QPointer>
#include <QTest>

using namespace prijslab;

class TestStartup : public QObject {
    Q_OBJECT
  private slots:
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
        intro->showAsDesigned();
        QVERIFY(intro->Timer1().enabled());
        QCOMPARE(intro->Timer1().interval(), 3000);
        intro->Timer1_Timer();

        QCOMPARE(Gebruikersnaam, naam.toStdString());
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
        QTRY_VERIFY(intro.isNull());
        delete hoofd;
        ZetHoofdVenster(nullptr);
    }

    void aFailingFirstLoadIsReportedBeforeTheName() {
        NepDialogen dialogen;
        Programmamap map({"|Artikel|80|79"}); // too short a line, and too short a table
        forms::Random::setSource([] { return 0.0f; });
        std::string rapport;
        forms::setErrorHandler([&](const std::string& t) { rapport = t; });
        auto* intro = new FrmIntro();
        forms::guarded([&] { intro->Timer1_Timer(); });
        forms::setErrorHandler({});
        forms::Random::setSource({});
        QVERIFY(rapport.find("prijslab.txt, regel 1") != std::string::npos);
        QVERIFY(dialogen.vragen.empty());
        delete intro;
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
