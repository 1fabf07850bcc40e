// The main window driven through its controls and handlers, as a pupil and a teacher use it.
#include "app/frmprijslab.h"
#include "bestand/tekstbestand.h"
#include "drill/oefening.h"
#include "drill/reeks.h"
#include "drill/weergave.h"
#include "help/frmhelp.h"
#include "tabel/tabel.h"
#include "venstertest.h"
#include "zin/zin.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <sstream>
#include <sys/stat.h>
#include <utility>

using namespace prijslab;

namespace {

std::string tekst(forms::Form& f, const char* naam) {
    return f.textBox(naam).text();
}

// The help windows on screen.
std::vector<QPointer<FrmHelp>> Helpvensters() {
    std::vector<QPointer<FrmHelp>> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = dynamic_cast<FrmHelp*>(w); h && h->isVisible()) open.emplace_back(h);
    return open;
}

} // namespace

class TestFrmPrijslab : public Hoofdvenstertest {
    Q_OBJECT

    void open(const std::vector<std::string>& tabel = GewoneTabel(), float r = 0.0f) {
        maak(tabel, r);
    }

    forms::Button& knop(const char* naam) { return venster->button(naam); }

  private slots:
    void init() { begin(); }
    void cleanup() { end(); }

    void initialisationSetsTheDesignChoices() {
        open();
        // Easy, ten exercises: the level-1 price of line 1.
        QVERIFY(venster->option("optNiveau1").value() && venster->option("opt1").value());
        QCOMPARE(venster->label("lblVraag2").caption(), std::string("80"));
        QCOMPARE(venster->label("lblScore").caption(), std::string("0"));
        QCOMPARE(venster->label("lblMaxScore").caption(), std::string("0"));
        for (const char* k : {"cmdControleer", "cmdVolgende", "cmdStarten"}) {
            QVERIFY2(!knop(k).visible() && !knop(k).enabled(), k);
        }
        QVERIFY(!venster->label("lblInfo").visible());
        QVERIFY(!venster->frame("fraInstellen").visible());
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(vak(n).text(), std::string());
        QVERIFY(!vak(3).visible() && !vak(5).visible() && !venster->label("lblZin4").visible());
        QCOMPARE(venster->label("lblDisplay").caption(), std::string("0"));
    }

    // The options chosen stay chosen, and the new series shows the level's price. How many
    // exercises a series then has, wholeSeries plays out.
    void settingsChooseLevelAndCount_data() {
        QTest::addColumn<QString>("niveau");
        QTest::addColumn<QString>("aantal");
        QTest::addColumn<QString>("prijs");
        for (const char* aantal : {"opt1", "opt2", "opt3"}) {
            QTest::addRow("gemakkelijk, %s", aantal) << "optNiveau1" << aantal << "80";
            QTest::addRow("moeilijk, %s", aantal) << "optNiveau2" << aantal << "79";
        }
    }
    void settingsChooseLevelAndCount() {
        QFETCH(QString, niveau);
        QFETCH(QString, aantal);
        QFETCH(QString, prijs);
        open();
        klikIcoon("imgInstellen");
        QVERIFY(venster->frame("fraInstellen").visible());
        QTest::mouseClick(venster->option(niveau.toStdString()).widget(), Qt::LeftButton);
        QTest::mouseClick(venster->option(aantal.toStdString()).widget(), Qt::LeftButton);
        // The price on screen stays until "Sluiten" loads an exercise.
        QCOMPARE(venster->label("lblVraag2").caption(), std::string("80"));
        klik("cmdInstellen");
        QVERIFY(!venster->frame("fraInstellen").visible());
        QVERIFY(venster->option(niveau.toStdString()).value());
        QVERIFY(venster->option(aantal.toStdString()).value());
        QCOMPARE(venster->label("lblVraag2").caption(), prijs.toStdString());
    }

    void restartHidesTheButtonsAndKeepsTheTitleLength() {
        open();
        typ(2, "60");
        QVERIFY(knop("cmdControleer").visible());
        for (int i = 0; i < 5; ++i)
            venster->tmrTitel_Timer();
        klikIcoon("imgInstellen");
        QVERIFY(!knop("cmdControleer").visible());
        klik("cmdInstellen");
        for (const char* k : {"cmdControleer", "cmdVolgende", "cmdStarten"})
            QVERIFY2(!knop(k).visible() && !knop(k).enabled(), k);
        QCOMPARE(vak(2).text(), std::string());
        // The title starts again from the design caption, still 40 characters long.
        venster->tmrTitel_Timer();
        const std::string begin = std::string(30, ' ') + "  PRIJSLAB";
        QCOMPARE(venster->caption(), begin.substr(1) + begin.substr(0, 1));
    }

    // "Sluiten" with nothing changed is a new series: scores back to 0 and a new start line.
    void sluitenStartsAFreshSeries() {
        open();
        beantwoordJuist();
        klik("cmdVolgende");
        QCOMPARE(venster->label("lblVraag1").caption(), std::string("Artikel 2"));
        QCOMPARE(venster->label("lblScore").caption(), std::string("2"));
        forms::Random::setSource([] { return 0.25f; });
        klikIcoon("imgInstellen");
        klik("cmdInstellen");
        QCOMPARE(venster->label("lblScore").caption(), std::string("0"));
        QCOMPARE(venster->label("lblMaxScore").caption(), std::string("0"));
        QCOMPARE(venster->label("lblVraag1").caption(), std::string("Artikel 11"));
    }

    void titleScrollsOneCharacterATick() {
        open();
        const std::string begin = std::string(30, ' ') + "  PRIJSLAB";
        venster->tmrTitel_Timer();
        QCOMPARE(venster->caption(), begin.substr(1) + begin.substr(0, 1));
        for (int i = 1; i < 40; ++i)
            venster->tmrTitel_Timer();
        QCOMPARE(venster->caption(), begin);
    }

    void commaHintFollowsTheMouse() {
        open();
        venster->resize(1200, 840);
        venster->show();
        // A move of the mouse without a button, delivered as the window system would.
        auto beweeg = [](QWidget* w) {
            const QPointF p(2, 2);
            QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        forms::Label& hint = venster->label("lblInfo");
        beweeg(vak(1).widget());
        QVERIFY(hint.visible());
        // Over a label nothing changes; over the window's own surface the hint goes.
        beweeg(venster->label("Label9").widget());
        QVERIFY(hint.visible());
        beweeg(venster.get());
        QVERIFY(!hint.visible());
        beweeg(vak(4).widget());
        QVERIFY(hint.visible());
        beweeg(venster->control("shp1").widget()); // decoration counts as the surface
        QVERIFY(!hint.visible());
        beweeg(vak(2).widget());
        beweeg(venster->image("imgHelp").widget());
        QVERIFY(hint.visible());
    }

    void percentReminderHasEightLines() {
        open();
        klikIcoon("imgInfo2");
        QCOMPARE(dialogen->berichten.size(), std::size_t(1));
        const Bericht& b = dialogen->berichten[0];
        QCOMPARE(b.titel, std::string("EVEN JE GEHEUGEN OPFRISSEN !"));
        QCOMPARE(b.icoon, forms::Icon::Information);
        const auto r = RegelsVan(b.tekst);
        QCOMPARE(r.size(), std::size_t(8));
        QCOMPARE(r[1], std::string());
        QCOMPARE(r[4], std::string());
        QCOMPARE(r[7], std::string("Het antwoord is dus : 3 % van 200 = 6."));
    }

    void exerciseShowsTheLineAndLaysTheSentenceOut() {
        auto tabel = GewoneTabel();
        tabel[39] = "|2 Overhemden| 70 |79.5|30|2|25";
        open(tabel, 0.99f);
        QCOMPARE(venster->label("lblVraag1").caption(), std::string("2 Overhemden"));
        QCOMPARE(venster->label("lblZin1").caption(), std::string("kosten normaal"));
        QCOMPARE(venster->label("lblVraag2").caption(), std::string(" 70 "));
        QCOMPARE(venster->label("lblVraag6").caption(), std::string(" 70 "));
        // The pieces of a line read left to right, each one the same small gap after the one
        // before it, however long the article's name or the price.
        auto vlak = [this](const char* naam) { return venster->label(naam).widget()->geometry(); };
        const double gat = venster->scale().px(120);
        const std::pair<const char*, const char*> opeen[] = {
            {"lblVraag1", "lblZin1"}, {"lblZin1", "lblVraag2"}, {"lblVraag2", "lblZin2"}};
        for (const auto& [voor, na] : opeen) {
            const int tussen = vlak(na).left() - vlak(voor).right() - 1;
            QVERIFY2(std::abs(tussen - gat) <= 1.5, na);
            QCOMPARE(vlak(na).top(), vlak(voor).top());
        }
        // The answers are worked out from the line as the table holds it (" 70 " is 70).
        beantwoord({"21", "49"});
        QCOMPARE(venster->label("lblScore").caption(), std::string("2"));
    }

    // The window asks the series the worksheet prints: the schedule's lines and bonus exercises,
    // and the question lines the sheet has, piece by piece from left to right.
    void seriesIsTheScheduleOfTheWorksheet() {
        const float r = 0.6f; // start line 25, and 25 again after line 40
        open(GewoneTabel(), r);
        klikIcoon("imgInstellen");
        QTest::mouseClick(venster->option("optNiveau2").widget(), Qt::LeftButton);
        QTest::mouseClick(venster->option("opt3").widget(), Qt::LeftButton);
        klik("cmdInstellen");
        // Every draw of the window gives r: lines 25 to 40, then from 25 again; every third
        // exercise is a bonus exercise.
        std::vector<Reeksstap> reeks;
        for (int i = 0; i < 30; ++i)
            reeks.push_back({i < 16 ? 25 + i : 9 + i, (i + 1) % 3 == 0});
        QCOMPARE(reeks.front().regel, 25);
        QCOMPARE(reeks[16].regel, 25); // after line 40

        for (std::size_t i = 0; i < reeks.size(); ++i) {
            const QByteArray waar = "oefening " + QByteArray::number(int(i + 1));
            QVERIFY2(venster->label("lblVraag1").caption() ==
                         "Artikel " + std::to_string(reeks[i].regel),
                     waar);
            QVERIFY2(vak(5).visible() == reeks[i].bonus, waar);
            // The visible pieces, line by line from the top, each line from the left.
            std::vector<const forms::Label*> stukken;
            for (const char* naam : ZinLabels)
                if (venster->label(naam).visible()) stukken.push_back(&venster->label(naam));
            std::sort(stukken.begin(), stukken.end(), [](const auto* a, const auto* b) {
                return std::pair(a->top(), a->left()) < std::pair(b->top(), b->left());
            });
            std::vector<std::string> regels;
            for (std::size_t k = 0; k < stukken.size(); ++k) {
                if (k == 0 || stukken[k]->top() != stukken[k - 1]->top())
                    regels.emplace_back();
                else
                    regels.back() += " ";
                regels.back() += stukken[k]->caption();
            }
            const Oefening oefening =
                LeesOefening(map->pad() + "/Data/prijslab.txt", reeks[i].regel);
            QVERIFY2(regels == Vraagregels(oefening, 2, reeks[i].bonus), waar);

            vulIn(juisteAntwoorden());
            klik("cmdControleer");
            if (i + 1 < reeks.size()) klik("cmdVolgende");
        }
        QVERIFY(knop("cmdStarten").visible());
    }

    void afterLineFortyANewRandomStart() {
        open(GewoneTabel(), 0.99f);
        beantwoordJuist();
        forms::Random::setSource([] { return 0.25f; });
        klik("cmdVolgende");
        QCOMPARE(venster->label("lblVraag1").caption(), std::string("Artikel 11"));
    }

    // prijslab --regel N: the first series starts at line N; past line 40 and in the next series
    // the start is drawn as always.
    void aGivenStartLineHoldsForTheFirstSeriesAlone() {
        map = std::make_unique<Programmamap>(GewoneTabel());
        forms::Random::setSource([] { return 0.25f; }); // draws line 11
        venster = std::make_unique<FrmPrijslab>(std::int16_t(40));
        QCOMPARE(venster->label("lblVraag1").caption(), std::string("Artikel 40"));
        beantwoordJuist();
        klik("cmdVolgende");
        QCOMPARE(venster->label("lblVraag1").caption(), std::string("Artikel 11"));
        klikIcoon("imgInstellen");
        klik("cmdInstellen");
        QCOMPARE(venster->label("lblVraag1").caption(), std::string("Artikel 11"));
    }

    void checkScoresShowsTheFaceAndTheWorkedAnswer() {
        open();
        typ(1, "20");
        QVERIFY(!knop("cmdControleer").visible());
        typ(2, "60");
        QVERIFY(knop("cmdControleer").visible() && knop("cmdControleer").enabled());
        klik("cmdControleer");
        QCOMPARE(venster->label("lblScore").caption(), std::string("2"));
        QCOMPARE(venster->label("lblMaxScore").caption(), std::string("2"));
        QVERIFY(venster->image("imgControle").visible());
        QCOMPARE(venster->image("imgControle").picture().cacheKey(),
                 venster->image("imgGoed").picture().cacheKey());
        QCOMPARE(dialogen->berichten.size(), std::size_t(1));
        const Bericht& b = dialogen->berichten[0];
        QCOMPARE(b.titel, std::string("PRIMA ZO !"));
        QCOMPARE(b.icoon, forms::Icon::Information);
        QCOMPARE(RegelsVan(b.tekst)[3], std::string("25 % van 80 € is 20 €"));
        QCOMPARE(RegelsVan(b.tekst)[4], std::string("80 € min 20 € is 60 €"));
        QVERIFY(knop("cmdVolgende").visible() && !knop("cmdControleer").visible());
    }

    void partlyRightIsWrongWithTheSadFace() {
        open();
        klikIcoon("imgInstellen");
        QTest::mouseClick(venster->option("optNiveau2").widget(), Qt::LeftButton);
        klik("cmdInstellen");
        typ(1, "19.75"); // a point is not the comma the answer needs
        typ(2, "59,25");
        klik("cmdControleer");
        QCOMPARE(venster->label("lblScore").caption(), std::string("2"));
        QCOMPARE(venster->label("lblMaxScore").caption(), std::string("4"));
        QCOMPARE(venster->image("imgControle").picture().cacheKey(),
                 venster->image("imgFout").picture().cacheKey());
        QCOMPARE(dialogen->berichten.back().titel, std::string("OEPS ! FOUT !"));
        QCOMPARE(dialogen->berichten.back().icoon, forms::Icon::Exclamation);
        QCOMPARE(RegelsVan(dialogen->berichten.back().tekst).size(), std::size_t(9));
    }

    // The face's clip plays before its message box: the wrong clip as soon as one box is wrong,
    // the right one only when every box is right, whichever way the pupil answers.
    void theClipPlaysBeforeTheMessage_data() {
        QTest::addColumn<bool>("allesJuist");
        QTest::addColumn<int>("wijze");
        QTest::newRow("deels juist, geklikt") << false << int(Wijze::Klikken);
        QTest::newRow("deels juist, met Enter") << false << int(Wijze::Enter);
        QTest::newRow("alles juist, geklikt") << true << int(Wijze::Klikken);
        QTest::newRow("alles juist, met Enter") << true << int(Wijze::Enter);
    }
    void theClipPlaysBeforeTheMessage() {
        QFETCH(bool, allesJuist);
        QFETCH(int, wijze);
        map = std::make_unique<Programmamap>(GewoneTabel());
        map->schrijfGeluid("goed.wav", "goed");
        map->schrijfGeluid("fout.wav", "fout");
        forms::Random::setSource([] { return 0.0f; });
        venster = std::make_unique<FrmPrijslab>();
        std::vector<std::string> gehoord;
        std::size_t berichtenErvoor = 0;
        geluidsmodule::VervangGeluidsweergave([&](const Geluidsfragment& clip) {
            gehoord.emplace_back(clip.begin(), clip.end());
            berichtenErvoor = dialogen->berichten.size();
        });
        auto antwoorden = juisteAntwoorden();
        if (!allesJuist) antwoorden[1] = "1";
        beantwoord(antwoorden, Wijze(wijze));
        QCOMPARE(gehoord, std::vector<std::string>{allesJuist ? "goed" : "fout"});
        QCOMPARE(berichtenErvoor, std::size_t(0));
        QCOMPARE(dialogen->titels(),
                 std::vector<std::string>{allesJuist ? "PRIMA ZO !" : "OEPS ! FOUT !"});
    }

    void anExerciseIsMarkedOnce() {
        open();
        beantwoordJuist();
        // Changing an answer after the check offers no second check.
        typ(2, "61");
        QVERIFY(!knop("cmdControleer").visible());
        venster->cmdControleer_Click();
        QCOMPARE(venster->label("lblScore").caption(), std::string("2"));
        QCOMPARE(venster->label("lblMaxScore").caption(), std::string("2"));
        QCOMPARE(dialogen->berichten.size(), std::size_t(1));
        // The program emptying the boxes for the next exercise offers no check either.
        klik("cmdVolgende");
        QVERIFY(!knop("cmdControleer").visible());
        QCOMPARE(vak(2).text(), std::string());
        typ(2, "6");
        QVERIFY(knop("cmdControleer").visible());
    }

    void openSettingsHoldTheSeries() {
        open();
        typ(1, "20");
        klikIcoon("imgInstellen");
        typ(2, "60");
        QVERIFY(!knop("cmdControleer").visible());
        klik("cmdInstellen");
        typ(2, "60");
        QVERIFY(knop("cmdControleer").visible());
    }

    void everyRightAnswerFitsItsBox() {
        auto tabel = GewoneTabel();
        tabel[2] =
            "|Trui|65|60|35|3|15"; // the bonus exercise's final price 107,7375 has 8 characters
        open(tabel);
        for (int i = 0; i < 2; ++i) {
            beantwoordJuist();
            klik("cmdVolgende");
        }
        QVERIFY(vak(5).visible());
        QCOMPARE(juisteAntwoorden().back(), std::string("107,7375"));
        QCOMPARE(vak(5).maxLength(), 8);
        QCOMPARE(vak(1).maxLength(), 7);
        vulIn(juisteAntwoorden());
        QCOMPARE(vak(5).text(), std::string("107,7375"));
        klik("cmdControleer");
        QCOMPARE(dialogen->berichten.back().titel, std::string("PRIMA ZO !"));
    }

    // The score reads the points earned "op" the points the checked boxes could earn: a perfect
    // series ends on two equal numbers at both levels and all three lengths. In an exercise of
    // `fouten` the first box is wrong.
    void wholeSeries_data() {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QList<int>>("fouten");
        QTest::addColumn<QString>("eindstand");
        const char* perfect[2][3] = {{"29 op 29", "58 op 58", "90 op 90"},
                                     {"58 op 58", "116 op 116", "180 op 180"}};
        for (int niveau : {1, 2})
            for (int aantal : {10, 20, 30})
                QTest::addRow("niveau %d, %d oefeningen", niveau, aantal)
                    << niveau << aantal << QList<int>{} << perfect[niveau - 1][aantal / 10 - 1];
        QTest::newRow("niveau 1, 10 oefeningen, een fout in een gewone en een bonusoefening")
            << 1 << 10 << QList<int>{1, 3} << "27 op 29";
        QTest::newRow("niveau 2, 20 oefeningen, drie fouten, de laatste aan het einde")
            << 2 << 20 << QList<int>{6, 19, 20} << "110 op 116";
    }
    void wholeSeries() {
        QFETCH(int, niveau);
        QFETCH(int, aantal);
        QFETCH(QList<int>, fouten);
        QFETCH(QString, eindstand);
        open();
        klikIcoon("imgInstellen");
        if (niveau == 2) QTest::mouseClick(venster->option("optNiveau2").widget(), Qt::LeftButton);
        QTest::mouseClick(venster->option(aantal == 10   ? "opt1"
                                          : aantal == 20 ? "opt2"
                                                         : "opt3")
                              .widget(),
                          Qt::LeftButton);
        klik("cmdInstellen");
        for (int oefening = 1; oefening <= aantal; ++oefening) {
            const QByteArray waar = "oefening " + QByteArray::number(oefening);
            // The series starts at line 1 and "Volgende" loads the next line each time.
            QCOMPARE(venster->label("lblVraag1").caption(), "Artikel " + std::to_string(oefening));
            QCOMPARE(juisteAntwoorden().front(), niveau == 1
                                                     ? std::to_string(19 + oefening)
                                                     : std::to_string(18 + oefening) + ",75");
            const bool bonus = oefening % 3 == 0;
            QVERIFY2(vak(5).visible() == bonus, waar);
            QVERIFY2(venster->label("lblZin8").visible() == bonus, waar);
            dialogen->berichten.clear();
            const bool fout = fouten.contains(oefening);
            auto antwoorden = juisteAntwoorden();
            if (fout) antwoorden.front() = "1";
            vulIn(antwoorden);
            QVERIFY2(knop("cmdControleer").visible(), waar);
            klik("cmdControleer");
            // 1 or 2 points a box, two boxes a normal exercise, five a bonus one.
            const int bonussen = oefening / 3;
            QCOMPARE(venster->label("lblMaxScore").caption(),
                     std::to_string(niveau * (2 * (oefening - bonussen) + 5 * bonussen)));
            std::vector<std::string> verwacht = {fout ? "OEPS ! FOUT !" : "PRIMA ZO !"};
            const bool einde = oefening == aantal;
            if (oefening % 3 == 2 && !einde) verwacht.push_back("BONUS : EXTRA PUNTEN !");
            if (einde) verwacht.push_back("EINDE VAN DE OEFENING !");
            QCOMPARE(dialogen->titels(), verwacht);
            if (!einde) {
                QVERIFY2(knop("cmdVolgende").visible() && !knop("cmdStarten").visible(), waar);
                klik("cmdVolgende");
            }
        }
        QCOMPARE(QString::fromStdString(venster->label("lblScore").caption() + " op " +
                                        venster->label("lblMaxScore").caption()),
                 eindstand);
        QCOMPARE(
            RegelsVan(dialogen->berichten.back().tekst),
            (std::vector<std::string>{"Je hebt " + std::to_string(aantal) + " oefeningen gemaakt.",
                                      "", "Klik op 'Starten' als je opnieuw wil beginnen."}));
        QVERIFY(!knop("cmdVolgende").visible() && !knop("cmdVolgende").enabled());
        QVERIFY(knop("cmdStarten").visible() && knop("cmdStarten").enabled());
        klik("cmdStarten");
        QCOMPARE(venster->label("lblMaxScore").caption(), std::string("0"));
        QVERIFY(!vak(5).visible());
        QVERIFY(!knop("cmdStarten").visible());
        QCOMPARE(venster->label("lblScore").caption(), std::string("0"));
    }

    void calculatorKeysWorkTheEngine() {
        open();
        for (const char* k : {"cmdCijfer(1)", "cmdCijfer(2)", "cmdOperator(0)", "cmdCijfer(3)"})
            klik(k);
        QCOMPARE(venster->label("lblDisplay").caption(), std::string(" 3"));
        QCOMPARE(venster->label("lblOperator").caption(), std::string(""));
        klik("cmdUitkomst");
        QCOMPARE(venster->label("lblDisplay").caption(), std::string(" 15"));
        QCOMPARE(venster->label("lblOperator").caption(), std::string("="));
        for (const char* k : {"cmdCijfer(1)", "cmdOperator(3)", "cmdCijfer(3)", "cmdUitkomst"})
            klik(k);
        QCOMPARE(venster->label("lblDisplay").caption(), std::string(" 0,333333333333333"));
        QCOMPARE(venster->label("lblDisplay").font().points, 18.0);
        QCOMPARE(knop("cmdDecimaal").widget()->toolTip(), QString("Decimaal teken bijv. 0,5"));
        // A restart clears a calculation in progress.
        klik("cmdCijfer(7)");
        venster->cmdStarten_Click();
        QCOMPARE(venster->label("lblDisplay").caption(), std::string("0"));
    }

    // 20 % of 1,05 as a pupil works it out: the 0 after the comma counts.
    void calculatorKeepsTheZeroAfterTheComma() {
        open();
        for (const char* k : {"cmdCijfer(1)", "cmdDecimaal", "cmdCijfer(0)"})
            klik(k);
        QCOMPARE(venster->label("lblDisplay").caption(), std::string(" 1,0"));
        for (const char* k :
             {"cmdCijfer(5)", "cmdOperator(2)", "cmdCijfer(2)", "cmdCijfer(0)", "cmdUitkomst"})
            klik(k);
        QCOMPARE(venster->label("lblDisplay").caption(), std::string(" 21"));
        // What the label shows, its blank aside.
        QCOMPARE(venster->label("lblDisplay").label()->text().trimmed(), QString("21"));
    }

    // A screen reader says the signs in words; the pupil still sees the signs.
    void calculatorKeysAreNamedInWords_data() {
        QTest::addColumn<QString>("toets");
        QTest::addColumn<QString>("opschrift");
        QTest::addColumn<QString>("naam");
        const char* rijen[][3] = {
            {"cmdOperator(0)", "+", "plus"},   {"cmdOperator(1)", "-", "min"},
            {"cmdOperator(2)", "x", "maal"},   {"cmdOperator(3)", ":", "gedeeld door"},
            {"cmdUitkomst", "=", "is"},        {"cmdDecimaal", ",", "komma"},
            {"cmdWissen", "Wissen", "wissen"}, {"cmdCijfer(0)", "0", "0"},
            {"cmdCijfer(7)", "7", "7"},
        };
        for (const auto& [toets, opschrift, naam] : rijen)
            QTest::newRow(opschrift) << QString(toets) << QString(opschrift) << QString(naam);
    }
    void calculatorKeysAreNamedInWords() {
        QFETCH(QString, toets);
        QFETCH(QString, opschrift);
        QFETCH(QString, naam);
        open();
        QWidget* w = knop(qPrintable(toets)).widget();
        QCOMPARE(static_cast<QPushButton*>(w)->text(), opschrift);
        QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), naam);
    }

    // A pupil on the keyboard hears the display through the key pressed: whenever the number
    // changes, and after "=" always. The display's name carries the number as well.
    void calculatorResultIsHeardThroughTheFocusedKey() {
        open();
        venster->show();
        QVERIFY(QTest::qWaitForWindowActive(venster.get()));
        QAccessibleInterface* display =
            QAccessible::queryAccessibleInterface(venster->label("lblDisplay").widget());
        QCOMPARE(display->text(QAccessible::Name), QString("Uitkomst 0"));
        const auto beschrijving = [this](const char* toets) {
            return QAccessible::queryAccessibleInterface(knop(toets).widget())
                ->text(QAccessible::Description);
        };
        const auto druk = [&](const char* toets) {
            QWidget* w = knop(toets).widget();
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Space);
            return beschrijving(toets);
        };
        QCOMPARE(druk("cmdCijfer(3)"), QString("Uitkomst 3"));
        QCOMPARE(druk("cmdOperator(2)"), QString()); // the number stays: nothing new to hear
        QCOMPARE(beschrijving("cmdCijfer(3)"), QString());
        QCOMPARE(druk("cmdCijfer(4)"), QString("Uitkomst 4"));
        QCOMPARE(druk("cmdUitkomst"), QString("Uitkomst 12"));
        QCOMPARE(display->text(QAccessible::Name), QString("Uitkomst 12"));
        QCOMPARE(venster->label("lblDisplay").caption(), std::string(" 12"));
        QCOMPARE(druk("cmdUitkomst"), QString("Uitkomst 12"));

        QCOMPARE(druk("cmdDecimaal"), QString("Uitkomst 0,"));
        QCOMPARE(druk("cmdCijfer(5)"), QString("Uitkomst 0,5"));
        // The comma key has its tooltip back once another key speaks.
        QCOMPARE(beschrijving("cmdDecimaal"), QString("Decimaal teken bijv. 0,5"));
        for (const char* toets : {"cmdOperator(3)", "cmdCijfer(0)"})
            druk(toets);
        QCOMPARE(druk("cmdUitkomst"), QString("Uitkomst fout"));
        QCOMPARE(display->text(QAccessible::Name), QString("Uitkomst fout"));
        // A restart clears the display: the key no longer tells the old number.
        venster->cmdStarten_Click();
        QCOMPARE(display->text(QAccessible::Name), QString("Uitkomst 0"));
        QVERIFY(!beschrijving("cmdUitkomst").contains("fout"));
    }

    // Every broken table stops the series when it starts, before the pupil has done anything,
    // with a Dutch report that names the table, the line and where it matters the picture.
    void badTablesStopWithFileAndLine_data() {
        QTest::addColumn<QByteArray>("inhoud"); // the table's bytes
        QTest::addColumn<QString>("bijzonder"); // a table or picture that is no regular file
        QTest::addColumn<QStringList>("meldingen");
        auto tabel = [](int regels, int kapot, const std::string& regel) {
            QByteArray t;
            for (int n = 1; n <= regels; ++n)
                t += QByteArray::fromStdString(
                    (n == kapot ? regel : "|Artikel " + std::to_string(n) + "|80|79|25|2|10") +
                    "\r\n");
            return t;
        };
        QTest::newRow("geen tabel")
            << QByteArray() << "weg" << QStringList{"prijslab.txt", "bestaat niet"};
        QTest::newRow("te kort") << tabel(1, 0, "") << ""
                                 << QStringList{"prijslab.txt, regel 2", "maar 1 regel"};
        QTest::newRow("39 regels")
            << tabel(39, 0, "") << ""
            << QStringList{"prijslab.txt, regel 40", "De regel is leeg; ", "maar 39 regels"};
        QTest::newRow("zes velden") << tabel(40, 1, "|Artikel|80|79|25|2") << ""
                                    << QStringList{"prijslab.txt, regel 1", "6 van de 7 kolommen"};
        QTest::newRow("zes velden op regel 39")
            << tabel(40, 39, "|Artikel|80|79|25|2") << ""
            << QStringList{"prijslab.txt, regel 39", "6 van de 7 kolommen"};
        QTest::newRow("getal te groot op niveau 2")
            << tabel(40, 5, "|Artikel|80|1e400|25|2|10") << ""
            << QStringList{"prijslab.txt, regel 5", "te groot"};
        QTest::newRow("regel te lang")
            << QByteArray(300000, '|') << ""
            << QStringList{"prijslab.txt, regel 1", "langer dan 100000 tekens"};
        QTest::newRow("tabel is een pijp")
            << QByteArray() << "pijp" << QStringList{"prijslab.txt", "pijp (FIFO)"};
        QTest::newRow("tabel is /dev/zero")
            << QByteArray() << "nul" << QStringList{"prijslab.txt", "apparaat"};
        QTest::newRow("geen afbeelding")
            << tabel(40, 1, "Beeld\\weg.png|Artikel|80|79|25|2|10") << ""
            << QStringList{"prijslab.txt, regel 1",
                           "Beeld\\weg.png\": die afbeelding bestaat niet (gezocht als ",
                           "Beeld/weg.png)"};
        QTest::newRow("afbeelding op regel 30 ontbreekt")
            << tabel(40, 30, "Beeld/weg.png|Artikel|80|79|25|2|10") << ""
            << QStringList{"prijslab.txt, regel 30", "Beeld/weg.png"};
        QTest::newRow("afbeelding is geen plaatje")
            << tabel(40, 1, "Data/prijslab.txt|Artikel|80|79|25|2|10") << ""
            << QStringList{"regel 1", "geen GIF-, JPEG-, PNG- of BMP-afbeelding"};
        QTest::newRow("afbeelding is een pijp")
            << tabel(40, 2, "Beeld/pijp.gif|Artikel|80|79|25|2|10") << "afbeeldingspijp"
            << QStringList{"prijslab.txt, regel 2", "Beeld/pijp.gif", "pijp (FIFO)"};
        QTest::newRow("afbeeldingsnaam te lang")
            << tabel(40, 1, "Beeld/" + std::string(300, 'a') + ".gif|Artikel|80|79|25|2|10") << ""
            << QStringList{"prijslab.txt, regel 1", "De naam van het bestand is te lang."};
        // What the table's checker finds, the series refuses too.
        QTest::newRow("prijs 0") << tabel(40, 3, "|Artikel|0|79|25|2|10") << ""
                                 << QStringList{"regel 3", "een prijs moet groter zijn dan 0."};
        QTest::newRow("afgebroken afbeelding op regel 24")
            << tabel(40, 24, "Beeld/afgebroken.png|Artikel|80|79|25|2|10") << "afgebroken"
            << QStringList{"regel 24", "onvolledig"};
        QTest::newRow("afbeelding te groot om te tonen")
            << tabel(40, 2, "Beeld/reus.png|Artikel|80|79|25|2|10") << "reus"
            << QStringList{"regel 2", "te groot om te tonen: 30000 x 30000 beeldpunten",
                           "hoogstens 5000 x 5000"};
    }
    void badTablesStopWithFileAndLine() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, bijzonder);
        QFETCH(QStringList, meldingen);
        map = std::make_unique<Programmamap>(std::vector<std::string>{});
        const std::string tabel = map->pad() + "/Data/prijslab.txt";
        {
            QFile uit(QString::fromStdString(tabel));
            QVERIFY(uit.open(QIODevice::WriteOnly));
            uit.write(inhoud);
        }
        if (bijzonder == "weg" || bijzonder == "pijp" || bijzonder == "nul")
            std::filesystem::remove(tabel);
        if (bijzonder == "pijp") QCOMPARE(mkfifo(tabel.c_str(), 0600), 0);
        if (bijzonder == "nul") std::filesystem::create_symlink("/dev/zero", tabel);
        if (bijzonder == "afbeeldingspijp")
            QCOMPARE(mkfifo((map->pad() + "/Beeld/pijp.gif").c_str(), 0600), 0);
        if (bijzonder == "afgebroken" || bijzonder == "reus") {
            QFile bron(QString(PRIJSLAB_DATA_DIR) + "/Beeld/goed.png");
            QVERIFY(bron.open(QIODevice::ReadOnly));
            QByteArray bytes = bron.readAll();
            if (bijzonder == "afgebroken") bytes.truncate(bytes.size() / 2);
            const char maat[] = {0, 0, 0x75, 0x30, 0, 0, 0x75, 0x30}; // 30000 x 30000
            if (bijzonder == "reus") bytes.replace(16, 8, maat, 8);
            QFile uit(
                QString::fromStdString(map->pad() + "/Beeld/" + bijzonder.toStdString() + ".png"));
            QVERIFY(uit.open(QIODevice::WriteOnly));
            uit.write(bytes);
        }
        forms::Random::setSource([] { return 0.0f; }); // the series would start at line 1
        try {
            FrmPrijslab f;
            QFAIL("the window loaded");
        } catch (const std::runtime_error& e) {
            const std::string t = forms::errorText(e);
            for (const QString& m : meldingen)
                QVERIFY2(t.find(m.toStdString()) != std::string::npos, t.c_str());
            for (const char* engels : {"rror", "not found", "Unsupported", "File "})
                QVERIFY2(t.find(engels) == std::string::npos, t.c_str());
            // The table's checker gives the same verdict, with the same words.
            const auto* fout = dynamic_cast<const prijslab::Fout*>(&e);
            QVERIFY(fout);
            std::ostringstream uit, foutuitvoer;
            auto* oudUit = std::cout.rdbuf(uit.rdbuf());
            auto* oudFout = std::cerr.rdbuf(foutuitvoer.rdbuf());
            std::string arg = tabel;
            char* argv[] = {const_cast<char*>("prijslab-tabel"), arg.data(), nullptr};
            const int code = TabelControle(2, argv);
            std::cout.rdbuf(oudUit);
            std::cerr.rdbuf(oudFout);
            QCOMPARE(code, fout->regel() == 0 ? 2 : 1);
            QVERIFY2(foutuitvoer.str().find(fout->wat()) != std::string::npos,
                     (foutuitvoer.str() + " / " + fout->wat()).c_str());
        }
    }

    // One help window: the icon brings it to the front. Escape and the window manager's close
    // button close it, as "Sluiten" does.
    void helpIconKeepsOneHelpWindow() {
        open();
        std::ofstream(map->pad() + "/Data/Help.txt", std::ios::binary) << "Uitleg\r\n";
        venster->show();
        klikIcoon("imgHelp");
        QApplication::setActiveWindow(venster.get());
        klikIcoon("imgHelp");
        QCoreApplication::processEvents();
        auto open = Helpvensters();
        QCOMPARE(open.size(), std::size_t(1));
        QPointer<FrmHelp> help = open[0];
        QCOMPARE(QApplication::activeWindow(), help.data());
        QVERIFY(help->windowFlags() & Qt::WindowCloseButtonHint);
        // Modeless: the main window goes on working meanwhile.
        klikIcoon("imgInstellen");
        QVERIFY(venster->frame("fraInstellen").visible());
        QTest::keyClick(help, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(help.isNull());

        klikIcoon("imgHelp");
        QCOMPARE(Helpvensters().size(), std::size_t(1));
        help = Helpvensters().front();
        QCloseEvent sluiten; // what the close button makes the window system send
        QApplication::sendEvent(help->windowHandle(), &sluiten);
        QVERIFY(sluiten.isAccepted());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(help.isNull());
    }

    // Only the help is lost: the pupil reads why, and the series goes on.
    void helpIconTellsAFaultyHelpTextAndTheSeriesGoesOn() {
        open();
        venster->show();
        const std::string pad = map->pad() + "/Data/Help.txt";
        klikIcoon("imgHelp"); // there is none
        std::ofstream(pad, std::ios::binary) << "Uitleg\r\n" << std::string(10001, 'x') << "\r\n";
        klikIcoon("imgHelp");
        QVERIFY(Helpvensters().empty());
        QCOMPARE(dialogen->berichten.size(), std::size_t(2));
        const std::string koppen[] = {"Bestand: " + pad + "\n", "Bestand: " + pad + ", regel 2\n"};
        for (std::size_t i = 0; i < 2; ++i) {
            const Bericht& b = dialogen->berichten[i];
            QVERIFY2(b.tekst.starts_with(koppen[i]), b.tekst.c_str());
            QVERIFY2(b.tekst.ends_with("Je kunt gewoon verder oefenen."), b.tekst.c_str());
            QCOMPARE(b.icoon, forms::Icon::Exclamation);
        }
        beantwoordJuist();
        klik("cmdVolgende");
        QCOMPARE(venster->label("lblScore").caption(), std::string("2"));
        QCOMPARE(venster->label("lblVraag1").caption(), std::string("Artikel 2"));
    }

    // A teacher breaks the table while a series runs: the next start reports it at once, through
    // the error report, before a new exercise is shown.
    void aRestartChecksTheWholeTableAgain() {
        open();
        auto tabel = GewoneTabel();
        tabel[38] = "|Artikel 39|80|79|25|2";
        map->schrijfTabel(tabel);
        klik("cmdInstellen");
        QCOMPARE(fouten.size(), std::size_t(1));
        QVERIFY2(
            fouten[0].find("prijslab.txt, regel 39\nDe regel heeft maar 6 van de 7 kolommen") !=
                std::string::npos,
            fouten[0].c_str());
        fouten.clear();
    }

    // Each exercise reads the table afresh: a change between two exercises shows at the next.
    void theTableIsReadAfreshForEveryExercise() {
        open();
        auto tabel = GewoneTabel();
        tabel[1] = "|Nieuw artikel|100|99|25|2|10";
        map->schrijfTabel(tabel);
        beantwoordJuist();
        klik("cmdVolgende");
        QCOMPARE(venster->label("lblVraag1").caption(), std::string("Nieuw artikel"));
        QCOMPARE(juisteAntwoorden().front(), std::string("25"));
    }

    // A field wider than a text box holds: the program computes with all of it, as the table
    // checker does (blanks are skipped, so only the whole field reads as 80), and the expected
    // answers stay in the exercise, never in a box a screen reader can read.
    void theWholeFieldCountsAndNoBoxHoldsTheAnswers() {
        auto tabel = GewoneTabel();
        const std::string breed = std::string(40000, ' ') + "80";
        tabel[0] = "|Breed|" + breed + "|79|25|2|10";
        open(tabel);
        for (const char* verborgen : {"txtVraag2", "txtKorting1", "txtNetto1", "txtNetto2"})
            QCOMPARE(tekst(*venster, verborgen), std::string());
        beantwoord({"20", "60"});
        QCOMPARE(venster->label("lblScore").caption(), std::string("2"));
    }

    // A bonus exercise offers "Juist ?" once its last box is typed, so no box is marked empty.
    void aBonusExerciseIsCheckedAfterItsLastBox() {
        open();
        for (int i = 0; i < 2; ++i) {
            beantwoordJuist();
            klik("cmdVolgende");
        }
        const auto juist = juisteAntwoorden();
        QCOMPARE(juist.size(), std::size_t(5));
        for (int n = 1; n <= 4; ++n) {
            typ(n, juist[std::size_t(n - 1)]);
            QVERIFY2(!knop("cmdControleer").visible(), qPrintable(QString::number(n)));
        }
        typ(5, juist[4]);
        QVERIFY(knop("cmdControleer").visible() && knop("cmdControleer").enabled());
        dialogen->berichten.clear();
        klik("cmdControleer");
        QCOMPARE(dialogen->berichten.front().titel, std::string("PRIMA ZO !"));
        QCOMPARE(RegelsVan(dialogen->berichten.front().tekst)[5],
                 std::string("2 € stuks maal 66 € is 132 €"));
        QCOMPARE(venster->label("lblScore").caption(), std::string("9"));
    }

    // A blank before or after an answer cannot be seen in its box and does not count; one
    // inside it still does.
    void blanksAroundAnAnswerDoNotCount() {
        open();
        beantwoord({" 20", "60 "}, Wijze::Enter);
        QCOMPARE(dialogen->titels(), std::vector<std::string>{"PRIMA ZO !"});
        klik("cmdVolgende");
        beantwoord({"2 1", "63"});
        QCOMPARE(dialogen->titels(), (std::vector<std::string>{"PRIMA ZO !", "OEPS ! FOUT !",
                                                               "BONUS : EXTRA PUNTEN !"}));
        QCOMPARE(venster->label("lblScore").caption(), std::string("3"));
    }

    // The shipped table's one plural article with a number, and its picture.
    void theShippedTableSellsBooks() {
        std::vector<std::string> tabel;
        std::ifstream in(PRIJSLAB_DATA_DIR "/Data/prijslab.txt", std::ios::binary);
        for (std::string regel; std::getline(in, regel);)
            tabel.push_back(regel.substr(0, regel.find('\r')));
        map = std::make_unique<Programmamap>(tabel);
        forms::setProgramFolder(PRIJSLAB_DATA_DIR); // the shipped pictures
        venster = std::make_unique<FrmPrijslab>(std::int16_t(5));
        QCOMPARE(venster->label("lblVraag1").caption(), std::string("3 Kinderboeken"));
        QCOMPARE(venster->label("lblZin1").caption(), std::string("kosten normaal"));
        QVERIFY(!venster->image("imgVoorwerp").picture().isNull());
    }

    // Restored from maximised, the main window lies in the work area, title bar and all.
    void theRestoredWindowLiesInTheWorkArea() {
        open();
        venster->showAsDesigned();
        QVERIFY(venster->windowState() & Qt::WindowMaximized);
        venster->showNormal();
        QCoreApplication::processEvents(); // placed once the window system has restored it
        const QRect werkvlak = venster->screen()->availableGeometry();
        QVERIFY2(werkvlak.contains(venster->frameGeometry()),
                 qPrintable(QString("%1,%2 %3x%4")
                                .arg(venster->frameGeometry().x())
                                .arg(venster->frameGeometry().y())
                                .arg(venster->frameGeometry().width())
                                .arg(venster->frameGeometry().height())));
        QVERIFY(venster->frameGeometry().top() < venster->geometry().top());
    }
};

QTEST_MAIN(TestFrmPrijslab)
#include "tst_frmprijslab.moc"
