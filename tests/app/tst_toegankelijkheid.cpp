// What a screen reader and a pupil without a mouse find in the main window: every icon, button
// and answer box has a name, the question is read with the first box, the icons are in the tab
// order and the keys reach what the icons do.
#include "app/frmprijslab.h"
#include "venstertest.h"

#include <map>
#include <memory>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>

using namespace prijslab;

namespace {

struct Gelezen {
    QString naam;
    QAccessible::Role rol;
};

// Walks the window as an assistive technology does, through the accessibility interfaces.
void lees(QAccessibleInterface* i, std::map<QString, Gelezen>& uit) {
    if (!i) return;
    if (QObject* o = i->object(); o && !o->objectName().isEmpty())
        uit[o->objectName()] = {i->text(QAccessible::Name), i->role()};
    for (int k = 0; k < i->childCount(); ++k)
        lees(i->child(k), uit);
}

// Three pieces in every line: a bonus box must not keep the design's "2".
std::vector<std::string> DrieStuks() {
    std::vector<std::string> tabel;
    for (int i = 1; i <= 40; ++i)
        tabel.push_back("|Artikel " + std::to_string(i) + "|80|79|25|3|10");
    return tabel;
}

QAccessibleInterface* toegang(forms::Control& c) {
    return QAccessible::queryAccessibleInterface(c.widget());
}

} // namespace

class TestToegankelijkheid : public Hoofdvenstertest {
    Q_OBJECT

    // The window on screen and active, so that keys and shortcuts reach it as a pupil's do.
    void actief() {
        venster->show();
        QApplication::setActiveWindow(venster.get());
        QVERIFY(QTest::qWaitForWindowActive(venster.get()));
        vak(1).setFocus();
    }
    // On to the third exercise, the first bonus exercise.
    void naarBonus() {
        for (int i = 0; i < 2; ++i) {
            beantwoordJuist();
            klik("cmdVolgende");
        }
        QVERIFY(vak(5).visible());
    }

  private slots:
    void init() { begin(); }
    void cleanup() { end(); }

    void iconsButtonsAndAnswerBoxesHaveNames() {
        maak(DrieStuks(), 0.0f);
        venster->show();
        std::map<QString, Gelezen> gelezen;
        lees(QAccessible::queryAccessibleInterface(venster.get()), gelezen);

        const std::pair<const char*, const char*> verwacht[] = {
            {"imgInfo", "Over TALVEN"},
            {"imgMuziek", "MUZIEK : aan / uit"},
            {"imgMuziek2", "ACHTERGRONDMUZIEK : maak je keuze"},
            {"imgHelp", "HELP : Uitleg"},
            {"imgInstellen", "INSTELLINGEN"},
            {"imgInfo2", "PROCENTEN : even je geheugen opfrissen"},
            {"imgSluiten", "AFSLUITEN PRIJSLAB"},
            {"cmdStarten", "Starten"},
            {"cmdControleer", "Juist ?"},
            {"cmdVolgende", "Volgende"},
            {"cmdInstellen", "Sluiten"},
            {"cmdDecimaal", "komma"},
            {"cmdOperator(2)", "maal"},
            {"cmdWissen", "wissen"},
        };
        for (const auto& [control, naam] : verwacht) {
            QVERIFY2(gelezen.contains(control), control);
            QCOMPARE(gelezen[control].naam, QString(naam));
        }
        // Every button and edit box the window has, the calculator's keys too, is named.
        for (const auto& [control, g] : gelezen)
            if (g.rol == QAccessible::Button || g.rol == QAccessible::EditableText)
                QVERIFY2(!g.naam.isEmpty() || control.startsWith("txtVraag") ||
                             control.startsWith("txtKorting") || control.startsWith("txtNetto") ||
                             control == "txtPrijs2",
                         qPrintable(control));
        // The window keeps its name while the marquee scrolls its title.
        for (int i = 0; i < 3; ++i)
            venster->tmrTitel_Timer();
        QCOMPARE(QAccessible::queryAccessibleInterface(venster.get())->text(QAccessible::Name),
                 QString("Prijslab"));
    }

    // Each box says what it holds, in euro; the bonus boxes differ from the first two.
    void answerBoxNames_data() {
        QTest::addColumn<bool>("bonus");
        QTest::addColumn<QStringList>("namen");
        const QStringList eerste{"De korting is in euro", "De nieuwe prijs is in euro"};
        QTest::newRow("gewoon") << false << eerste;
        QTest::newRow("bonus") << true
                               << eerste + QStringList{"De prijs van 3 stuks is in euro",
                                                       "De extra korting is in euro",
                                                       "De eindprijs is in euro"};
    }
    void answerBoxNames() {
        QFETCH(bool, bonus);
        QFETCH(QStringList, namen);
        maak(DrieStuks(), 0.0f);
        venster->show();
        if (bonus) naarBonus();
        for (int n = 1; n <= 5; ++n) {
            QAccessibleInterface* i = toegang(vak(n));
            QCOMPARE(i->state().invisible, n > namen.size());
            if (n <= namen.size()) QCOMPARE(i->text(QAccessible::Name), namen[n - 1]);
        }
    }

    // Tab goes from the boxes to the icons in the bar's order; a hidden box or button is skipped.
    void tabReachesTheIcons_data() {
        QTest::addColumn<bool>("bonus");
        QTest::addColumn<QStringList>("volgorde");
        const QStringList iconen{"imgInfo",      "imgMuziek", "imgMuziek2", "imgHelp",
                                 "imgInstellen", "imgInfo2",  "imgSluiten"};
        QTest::newRow("gewoon") << false << QStringList{"txtOplossing1", "txtOplossing2"} + iconen;
        QTest::newRow("bonus") << true
                               << QStringList{"txtOplossing1", "txtOplossing2", "txtOplossing3",
                                              "txtOplossing4", "txtOplossing5"} +
                                      iconen;
    }
    void tabReachesTheIcons() {
        QFETCH(bool, bonus);
        QFETCH(QStringList, volgorde);
        maak(GewoneTabel(), 0.0f);
        if (bonus) naarBonus();
        actief();
        QStringList gezien{QApplication::focusWidget()->objectName()};
        while (gezien.size() < volgorde.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            gezien << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(gezien, volgorde);
        // The keyboard's icon is a focused button to a screen reader.
        QAccessibleInterface* i = toegang(venster->image("imgSluiten"));
        QCOMPARE(i->role(), QAccessible::Button);
        QVERIFY(i->state().focusable && i->state().focused);
    }

    // The question is read with the first box, and the keyboard is there before the boxes are
    // emptied for the next exercise.
    void theQuestionIsTheFirstBoxsDescription_data() {
        QTest::addColumn<int>("volgende"); // times "Volgende"
        QTest::addColumn<QString>("zin");
        const QString gewoon = "Artikel %1 kost normaal %2 €. Je krijgt echter een kortingsbon van "
                               "25 %. Welk is de nieuwe prijs ?";
        QTest::newRow("eerste") << 0 << gewoon.arg(1).arg(80);
        QTest::newRow("volgende") << 1 << gewoon.arg(2).arg(84);
        QTest::newRow("bonus") << 2
                               << gewoon.arg(3).arg(88) +
                                      " Er is een speciale aanbieding ! Als je 2 stuks koopt, "
                                      "krijg je nog eens 10 % korting. Welk is dan de nieuwe "
                                      "prijs ?";
    }
    void theQuestionIsTheFirstBoxsDescription() {
        QFETCH(int, volgende);
        QFETCH(QString, zin);
        maak(GewoneTabel(), 0.0f);
        actief();
        std::vector<QWidget*> focusBijLegen;
        QObject::connect(static_cast<QLineEdit*>(vak(1).widget()), &QLineEdit::textChanged,
                         [&](const QString& t) {
                             if (t.isEmpty()) focusBijLegen.push_back(QApplication::focusWidget());
                         });
        for (int i = 0; i < volgende; ++i) {
            beantwoordJuist();
            QCOMPARE(QApplication::focusWidget(), venster->button("cmdVolgende").widget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(focusBijLegen, std::vector<QWidget*>(std::size_t(volgende), vak(1).widget()));
        QCOMPARE(QApplication::focusWidget(), vak(1).widget());
        QCOMPARE(toegang(vak(1))->text(QAccessible::Description), zin);
    }

    // A screen reader's press returns at once: the click, here a message box, comes on the next
    // turn of the event loop.
    void anIconsAccessiblePressWaitsForTheEventLoop() {
        maak(GewoneTabel(), 0.0f);
        venster->show();
        QAccessibleInterface* i = toegang(venster->image("imgInfo2"));
        QVERIFY(i->actionInterface());
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(dialogen->berichten.empty());
        QCoreApplication::processEvents();
        QCOMPARE(dialogen->titels(), std::vector<std::string>{"EVEN JE GEHEUGEN OPFRISSEN !"});
    }

    // What a pupil does without a mouse: the keys, a focused icon pressed with Enter or Space,
    // and the window manager's close (Alt+F4), which the window answers once it has returned.
    void keysReachTheIcons_data() {
        QTest::addColumn<QString>("icoon"); // the icon with the focus; empty: box 1
        QTest::addColumn<int>("toets");     // 0: the window manager closes the window
        QTest::addColumn<int>("shift");
        QTest::addColumn<QString>("gevolg");
        QTest::newRow("F1") << "" << int(Qt::Key_F1) << 0 << "help";
        QTest::newRow("Escape") << "" << int(Qt::Key_Escape) << 0 << "einde";
        QTest::newRow("Ctrl+Q") << "" << int(Qt::Key_Q) << int(Qt::ControlModifier) << "einde";
        QTest::newRow("Alt+F4") << "" << 0 << 0 << "einde";
        QTest::newRow("Enter op een icoon") << "imgInfo2" << int(Qt::Key_Return) << 0 << "procent";
        QTest::newRow("spatie op een icoon") << "imgHelp" << int(Qt::Key_Space) << 0 << "help";
        QTest::newRow("spatie op het afsluiticoon")
            << "imgSluiten" << int(Qt::Key_Space) << 0 << "einde";
    }
    void keysReachTheIcons() {
        QFETCH(QString, icoon);
        QFETCH(int, toets);
        QFETCH(int, shift);
        QFETCH(QString, gevolg);
        maak(GewoneTabel(), 0.0f);
        actief();
        if (!icoon.isEmpty()) venster->image(icoon.toStdString()).setFocus();
        if (toets) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(toets),
                            Qt::KeyboardModifiers(shift));
        } else {
            QCloseEvent sluiten;
            QSpontaneKeyEvent::setSpontaneous(&sluiten);
            QApplication::instance()->notify(venster.get(), &sluiten);
            QVERIFY(!sluiten.isAccepted());
            QVERIFY(fouten.empty());
            QCoreApplication::processEvents();
        }
        if (gevolg == "einde") {
            // The exit icon's end window, which the test's program folder lacks the picture for.
            QCOMPARE(fouten.size(), std::size_t(1));
            QVERIFY2(fouten[0].find("korting11.jpg") != std::string::npos, fouten[0].c_str());
            fouten.clear();
            QVERIFY(dialogen->berichten.empty());
            return;
        }
        QCOMPARE(dialogen->berichten.size(), std::size_t(1));
        const Bericht& b = dialogen->berichten[0];
        if (gevolg == "help") // no help text in the program folder: the help icon's message
            QVERIFY2(b.tekst.find("/Data/Help.txt") != std::string::npos, b.tekst.c_str());
        else
            QCOMPARE(b.titel, std::string("EVEN JE GEHEUGEN OPFRISSEN !"));
    }

    // A frame that opens takes the keyboard to its first choice; closing it gives it back.
    void framesTakeTheKeyboardAlong_data() {
        QTest::addColumn<QString>("icoon");
        QTest::addColumn<QString>("eerste");
        QTest::addColumn<QString>("sluiten");
        QTest::newRow("instellingen") << "imgInstellen"
                                      << "optNiveau1"
                                      << "cmdInstellen";
        QTest::newRow("muziek") << "imgMuziek2"
                                << "Option5"
                                << "cmdMuziekKeuze";
    }
    void framesTakeTheKeyboardAlong() {
        QFETCH(QString, icoon);
        QFETCH(QString, eerste);
        QFETCH(QString, sluiten);
        maak(GewoneTabel(), 0.0f);
        actief();
        klikIcoon(icoon.toStdString());
        QCOMPARE(QApplication::focusWidget(), venster->control(eerste.toStdString()).widget());
        venster->control(sluiten.toStdString()).setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), vak(1).widget());
    }
};

QTEST_MAIN(TestToegankelijkheid)
#include "tst_toegankelijkheid.moc"
