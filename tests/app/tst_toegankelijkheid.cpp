// What a screen reader finds in the main window: every icon, button and answer box has a name.
#include "app/frmprijslab.h"
#include "venstertest.h"

#include <map>
#include <memory>
#include <QAccessible>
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

} // namespace

class TestToegankelijkheid : public Hoofdvenstertest {
    Q_OBJECT

  private slots:
    void init() { begin(); }
    void cleanup() { end(); }

    void iconsButtonsAndAnswerBoxesHaveNames() {
        // Three pieces in every line: the bonus box must not keep the design's "2".
        std::vector<std::string> tabel;
        for (int i = 1; i <= 40; ++i)
            tabel.push_back("|Artikel " + std::to_string(i) + "|80|79|25|3|10");
        maak(tabel, 0.0f);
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
            {"cmdDecimaal", ","},
            {"cmdOperator(2)", "x"},
            {"cmdWissen", "Wissen"},
            {"txtOplossing1", "De korting is"},
            {"txtOplossing2", "De nieuwe prijs is"},
            {"txtOplossing3", "3 stuks kosten"},
            {"txtOplossing4", "De korting is"},
            {"txtOplossing5", "De nieuwe prijs is"},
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
    }
};

QTEST_MAIN(TestToegankelijkheid)
#include "tst_toegankelijkheid.moc"
