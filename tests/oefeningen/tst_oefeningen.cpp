// The window for making sets, driven as a teacher uses it: its model as tables of cases, undo,
// saving, pictures, Proberen, and the preview against the main window's own sentence.
#include "lees.h"
#include "oefeningen/frmoefeningen.h"
#include "oefeningen/tabelweergave.h"
#include "oefeningen/voorbeeld.h"
#include "venstertest.h"
#include "zin/zin.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <sys/stat.h>

using namespace prijslab;
namespace fs = std::filesystem;

namespace {

void Schrijf(const std::string& pad, const std::string& bytes) {
    fs::create_directories(fs::path(pad).parent_path());
    std::ofstream(pad, std::ios::binary) << bytes;
}

// An environment variable set for one test, as it was again afterwards.
class Omgevingswaarde {
  public:
    Omgevingswaarde(const char* naam, const std::string& waarde)
        : naam_(naam), oud_(qgetenv(naam)) {
        qputenv(naam, QByteArray::fromStdString(waarde));
    }
    ~Omgevingswaarde() { oud_.isNull() ? qunsetenv(naam_) : qputenv(naam_, oud_); }

  private:
    const char* naam_;
    QByteArray oud_;
};

// 45 lines in Windows-1252 with CR LF: the last five are not part of the series.
std::string Tabel1252() {
    std::string t;
    for (int n = 1; n <= 45; ++n)
        t += "Beeld/fiets.png|Fiets " + std::to_string(n) + " cr\xE8me|80|79|25|2|10|extra\r\n";
    return t;
}

class NepVragen : public Dialogen {
  public:
    struct Bericht {
        QString titel, tekst;
    };
    QString KiesMap(QWidget*, const QString&, const QString&) override { return map; }
    QString KiesAfbeelding(QWidget*, const QString&) override { return afbeelding; }
    QString KiesPdf(QWidget*, const QString&) override { return pdf; }
    QString KiesSetbestand(QWidget*, bool, const QString&) override { return setbestand; }
    QString setbestand;
    Antwoord Vraag(QWidget*, const QString& titel, const QString& tekst, const QString&,
                   const QString&, bool, bool neeStandaard) override {
        vragen.push_back({titel, tekst});
        neeStandaarden.push_back(neeStandaard);
        if (antwoorden.empty()) return Annuleren;
        const Antwoord a = antwoorden.front();
        antwoorden.pop_front();
        return a;
    }
    void Meld(QWidget*, const QString& titel, const QString& tekst, bool) override {
        berichten.push_back({titel, tekst});
    }
    std::optional<Werkbladvraag> VraagWerkblad(QWidget*, int) override { return werkblad; }
    std::optional<QString> VraagTekst(QWidget*, const QString&, const QString& tekst,
                                      const QString& voorstel) override {
        vragen.push_back({QStringLiteral("tekst"), tekst});
        return naam.value_or(voorstel);
    }
    std::optional<QString> naam;
    std::optional<Werkbladvraag> werkblad;
    QString map, afbeelding, pdf;
    std::deque<Antwoord> antwoorden;
    std::vector<Bericht> vragen, berichten;
    std::vector<bool> neeStandaarden;
};

} // namespace

class TestOefeningen : public Hoofdvenstertest {
    Q_OBJECT

    std::unique_ptr<TijdelijkeMap> tmp;
    std::string set, geleverd;
    NepVragen* vragen = nullptr;
    std::unique_ptr<FrmOefeningen> scherm;

    void openMet(const std::string& tabel) {
        Schrijf(set + "/Data/prijslab.txt", tabel);
        auto v = std::make_unique<NepVragen>();
        vragen = v.get();
        scherm = std::make_unique<FrmOefeningen>(geleverd, QStringLiteral("/bin/prijslab"),
                                                 std::move(v));
        QVERIFY(scherm->OpenSet(set));
    }
    Tabelmodel& model() { return scherm->Model(); }
    Tabeldocument& document() { return scherm->Document(); }
    // One cell chosen, whatever keys an earlier test left pressed.
    void kies(int rij, int kolom) {
        scherm->Tabel().selectionModel()->setCurrentIndex(model().index(rij, kolom),
                                                          QItemSelectionModel::ClearAndSelect);
    }
    bool zet(int rij, int kolom, const QString& tekst) {
        return model().setData(model().index(rij, kolom), tekst, Qt::EditRole);
    }

  private slots:
    void init() {
        begin();
        tmp = std::make_unique<TijdelijkeMap>("oefeningen");
        set = tmp->Pad() + "/set";
        geleverd = tmp->Pad() + "/geleverd";
        fs::create_directories(geleverd + "/Beeld");
        fs::copy_file(PRIJSLAB_DATA_DIR "/Beeld/art_fiets.png", geleverd + "/Beeld/fiets.png");
    }
    void cleanup() {
        scherm.reset();
        tmp.reset();
        end();
    }

    // What the teacher types is what the table holds, in the form the table needs.
    void eenVakjeWijzigen_data() {
        QTest::addColumn<int>("kolom");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("bewaard");
        QTest::addColumn<QByteArray>("regel");
        QTest::newRow("prijs met komma")
            << int(KolomPrijsMakkelijk) << "12,50"
            << "12,50" << QByteArray("Beeld/fiets.png|Fiets 3 cr\xE8me|12.50|79|25|2|10|extra");
        QTest::newRow("prijs met punt")
            << int(KolomPrijsMoeilijk) << "13.75"
            << "13,75" << QByteArray("Beeld/fiets.png|Fiets 3 cr\xE8me|80|13.75|25|2|10|extra");
        QTest::newRow("procent met komma")
            << int(KolomKortingsbon) << "2,5"
            << "2,5" << QByteArray("Beeld/fiets.png|Fiets 3 cr\xE8me|80|79|2.5|2|10|extra");
        QTest::newRow("artikel houdt zijn komma")
            << int(KolomArtikel) << "Kaas, jong"
            << "Kaas, jong" << QByteArray("Beeld/fiets.png|Kaas, jong|80|79|25|2|10|extra");
        QTest::newRow("afbeelding")
            << int(KolomAfbeelding) << "Beeld/x.png"
            << "Beeld/x.png" << QByteArray("Beeld/x.png|Fiets 3 cr\xE8me|80|79|25|2|10|extra");
    }
    void eenVakjeWijzigen() {
        QFETCH(int, kolom);
        QFETCH(QString, getypt);
        QFETCH(QString, bewaard);
        QFETCH(QByteArray, regel);
        openMet(Tabel1252());
        QVERIFY(zet(2, kolom, getypt));
        QCOMPARE(model().data(model().index(2, kolom), Qt::DisplayRole).toString(), bewaard);
        // Only that field of that line changed; the other fields and lines stay as they were.
        std::string verwacht = Tabel1252();
        const std::size_t begin = verwacht.find("Beeld/fiets.png|Fiets 3 ");
        verwacht.replace(begin, verwacht.find("\r\n", begin) - begin, regel.toStdString());
        QCOMPARE(document().Tabel().Bytes(), verwacht);
    }

    // Keyboard alone, as in a spreadsheet: typing replaces a cell, Enter keeps it and goes down,
    // Tab goes right, F2 edits at the end, Escape cancels, Delete clears, Ctrl+Z undoes.
    void metAlleenHetToetsenbord() {
        openMet(Tabel1252());
        scherm->show();
        scherm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(scherm.get()));
        QTableView& tabel = scherm->Tabel();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&tabel));
        auto toets = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
            QCoreApplication::processEvents(); // the view closes its editor after the key
        };
        auto typ = [&](const QString& tekst, Qt::Key einde) {
            for (const QChar c : tekst) // the first key opens the editor, which takes the rest
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
            toets(einde);
        };
        auto hier = [&] {
            return std::pair{tabel.currentIndex().row(), tabel.currentIndex().column()};
        };
        typ(QStringLiteral("4 Boeken"), Qt::Key_Tab);
        QCOMPARE(hier(), (std::pair{0, int(KolomPrijsMakkelijk)}));
        typ(QStringLiteral("12,50"), Qt::Key_Return);
        QCOMPARE(hier(), (std::pair{1, int(KolomPrijsMakkelijk)}));
        QCOMPARE(document().Veld(0, Veld::Artikel), std::string("4 Boeken"));
        QCOMPARE(document().Veld(0, Veld::PrijsMakkelijk), std::string("12.50"));
        // F2 goes on at the end of the text; Escape leaves the cell as it was.
        toets(Qt::Key_Up);
        toets(Qt::Key_F2);
        QCoreApplication::processEvents();
        auto* regel = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(regel);
        QCOMPARE(regel->text(), QStringLiteral("12,50"));
        QCOMPARE(regel->cursorPosition(), 5);
        QVERIFY(!regel->hasSelectedText());
        QTest::keyClicks(regel, QStringLiteral("9"));
        toets(Qt::Key_Escape);
        QCOMPARE(document().Veld(0, Veld::PrijsMakkelijk), std::string("12.50"));
        // Delete clears the cell; undo and redo step through the changes.
        toets(Qt::Key_Delete);
        QCOMPARE(document().Veld(0, Veld::PrijsMakkelijk), std::string());
        toets(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document().Veld(0, Veld::PrijsMakkelijk), std::string("12.50"));
        toets(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document().Veld(0, Veld::PrijsMakkelijk), std::string("80"));
        toets(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(document().Veld(0, Veld::PrijsMakkelijk), std::string("12.50"));
    }

    // The clipboard holds tab-separated lines with the numbers as the window shows them; a paste
    // from LibreOffice Calc or Excel spreads over cells and lines, skips the computed columns, and
    // is one undo step.
    void klembordZoalsInEenRekenblad() {
        openMet(Tabel1252());
        scherm->show();
        Tabelweergave& tabel = scherm->Tabel();
        tabel.selectionModel()->select(
            QItemSelection(model().index(0, KolomArtikel), model().index(1, KolomKortingsbon)),
            QItemSelectionModel::ClearAndSelect);
        tabel.Kopieer();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Fiets 1 crème\t80\t79\t25\nFiets 2 crème\t80\t79\t25\n"));

        const std::string voor = document().Tabel().Bytes();
        tabel.setCurrentIndex(model().index(4, KolomArtikel));
        QApplication::clipboard()->setText(
            QStringLiteral("\"Jas, \"\"blauw\"\"\"\t12,50\r\nMuts\t1.250,00\r\n"));
        tabel.Plak();
        QCOMPARE(document().Veld(4, Veld::Artikel), std::string("Jas, \"blauw\""));
        QCOMPARE(document().Veld(4, Veld::PrijsMakkelijk), std::string("12.50"));
        QCOMPARE(document().Veld(5, Veld::Artikel), std::string("Muts"));
        QCOMPARE(document().Veld(5, Veld::PrijsMakkelijk), std::string("1250.00"));
        QCOMPARE(document().Tabel().AantalRegels(), std::size_t(45));
        // A whole row copied from the window: the computed columns are not pasted.
        tabel.selectionModel()->select(
            QItemSelection(model().index(2, 0), model().index(2, AantalKolommen - 1)),
            QItemSelectionModel::ClearAndSelect);
        tabel.Kopieer();
        tabel.setCurrentIndex(model().index(6, 0));
        tabel.Plak();
        QCOMPARE(document().Veld(6, Veld::Artikel), std::string("Fiets 3 cr\xC3\xA8me"));
        QCOMPARE(document().Veld(6, Veld::ExtraKorting), std::string("10"));
        // One cell copied from a spreadsheet: its line end is no line of its own.
        QApplication::clipboard()->setText(QStringLiteral("Step\r\n"));
        tabel.setCurrentIndex(model().index(7, KolomArtikel));
        tabel.Plak();
        QCOMPARE(document().Veld(7, Veld::Artikel), std::string("Step"));
        QCOMPARE(document().Veld(8, Veld::Artikel), std::string("Fiets 9 cr\xC3\xA8me"));
        for (int i = 0; i < 3; ++i)
            document().Stapel().undo();
        QCOMPARE(document().Tabel().Bytes(), voor);
        QVERIFY(vragen->berichten.empty());
    }

    // Lines inserted, taken away, moved, duplicated and brought into the series; each one undo
    // step that gives the bytes back.
    void regelsAlsInEenRekenblad() {
        openMet(Tabel1252());
        scherm->show();
        scherm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(scherm.get()));
        Tabelweergave& tabel = scherm->Tabel();
        const std::string voor = document().Tabel().Bytes();
        auto artikel = [&](int rij) { return document().Veld(rij, Veld::Artikel); };
        kies(2, KolomArtikel);
        QTest::keyClick(&tabel, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(document().Tabel().AantalRegels(), std::size_t(46));
        QCOMPARE(document().Tabel().Tekst(2), std::string());
        QCOMPARE(artikel(3), std::string("Fiets 3 cr\xC3\xA8me"));
        QTest::keyClick(&tabel, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(document().Tabel().Bytes(), voor);
        QTest::keyClick(&tabel, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(artikel(3), std::string("Fiets 3 cr\xC3\xA8me"));
        QCOMPARE(artikel(2), std::string("Fiets 4 cr\xC3\xA8me"));
        QCOMPARE(tabel.currentIndex().row(), 3);
        QTest::keyClick(&tabel, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(artikel(4), std::string("Fiets 3 cr\xC3\xA8me"));
        kies(43, KolomArtikel);
        tabel.NaarDeReeks();
        QCOMPARE(artikel(39), std::string("Fiets 43 cr\xC3\xA8me"));
        QCOMPARE(artikel(40), std::string("Fiets 39 cr\xC3\xA8me"));
        // Every line still ends as the file's lines do.
        QCOMPARE(Tabelbestand::Lees(document().Tabel().Bytes()).Beschrijving(),
                 std::string("Windows-1252, CR LF"));
        while (document().Stapel().canUndo())
            document().Stapel().undo();
        QCOMPARE(document().Tabel().Bytes(), voor);
        // The same commands are in the context menu.
        QStringList menu;
        for (QAction* a : tabel.actions())
            if (!a->isSeparator()) menu << a->text();
        for (const char* naam : {"K&nippen", "&Kopiëren", "&Plakken", "Regel &invoegen",
                                 "Regels &weghalen", "Regels &dupliceren"})
            QVERIFY2(menu.contains(QString::fromUtf8(naam)), naam);
    }

    // A number is read as a Dutch teacher means it; what is cleaned says so, what is ambiguous is
    // asked, what cannot be a number is refused.
    void getallenZoalsDeLeerkrachtZeBedoelt_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("bewaard");
        QTest::addColumn<QString>("bericht");
        QTest::newRow("komma") << "12,50"
                               << "12.50"
                               << "";
        QTest::newRow("duizendtallen") << "1.250,00"
                                       << "1250.00"
                                       << "1250";
        QTest::newRow("euroteken") << "€ 12"
                                   << "12"
                                   << "euro";
        QTest::newRow("procent") << "12,5%"
                                 << "12.5"
                                 << "12,5";
        QTest::newRow("dubbelzinnig, gekozen") << "12.345"
                                               << "12345"
                                               << "";
        QTest::newRow("e-notatie") << "1e3"
                                   << "80"
                                   << "1e3";
    }
    void getallenZoalsDeLeerkrachtZeBedoelt() {
        QFETCH(QString, getypt);
        QFETCH(QString, bewaard);
        QFETCH(QString, bericht);
        openMet(Tabel1252());
        vragen->antwoorden = {Dialogen::Ja}; // 12345, not 12,345
        zet(0, KolomPrijsMakkelijk, getypt);
        QCOMPARE(QString::fromStdString(document().Veld(0, Veld::PrijsMakkelijk)), bewaard);
        if (bericht.isEmpty()) {
            QVERIFY(vragen->berichten.empty());
        } else {
            QCOMPARE(vragen->berichten.size(), std::size_t(1));
            QVERIFY2(vragen->berichten[0].tekst.contains(bericht),
                     qPrintable(vragen->berichten[0].tekst));
        }
    }

    // Nieuwe set: a copy of the set in use, in the user's own folder (which Prijslab then uses)
    // or, once that holds a set, in a folder the teacher picks.
    void nieuweSetKopieertDeSetInGebruik() {
        const std::string thuis = tmp->Pad() + "/thuis";
        Schrijf(geleverd + "/Data/prijslab.txt", Tabel1252());
        const Omgevingswaarde home("XDG_DATA_HOME", thuis), dirs("XDG_DATA_DIRS", "/bestaat/niet");
        openMet("|Iets anders|1|1|1|1|1\n");
        QVERIFY(zet(0, KolomArtikel, QStringLiteral("Niet bewaard")));
        vragen->antwoorden = {Dialogen::Nee, Dialogen::Ja}; // not saved; in the own folder
        scherm->NieuweSet();
        QCOMPARE(vragen->vragen.size(), std::size_t(2)); // unsaved changes asked about once
        QCOMPARE(scherm->Set(), thuis + "/prijslab");
        QCOMPARE(Lees(thuis + "/prijslab/Data/prijslab.txt"), Tabel1252());
        QCOMPARE(Lees(thuis + "/prijslab/Beeld/fiets.png"), Lees(geleverd + "/Beeld/fiets.png"));
        QCOMPARE(document().Tabel().Bytes(), Tabel1252());
        // Now the own set is the set in use; the next new set goes where the teacher says.
        vragen->map = QString::fromStdString(tmp->Pad()) + "/klas8";
        scherm->NieuweSet();
        QCOMPARE(scherm->Set(), tmp->Pad() + "/klas8");
        QCOMPARE(Lees(scherm->Set() + "/Data/prijslab.txt"), Tabel1252());
        // A folder with other things in it gets the set in a folder named after it.
        const std::string thuismap = tmp->Pad() + "/juf";
        Schrijf(thuismap + "/brief.txt", "Beste ouders");
        vragen->map = QString::fromStdString(thuismap);
        vragen->naam = QStringLiteral("Klas 8");
        scherm->NieuweSet();
        QCOMPARE(scherm->Set(), thuismap + "/Klas 8");
        QCOMPARE(Lees(scherm->Set() + "/Data/prijslab.txt"), Tabel1252());
        QVERIFY(!fs::exists(thuismap + "/Data") && !fs::exists(thuismap + "/Beeld"));
        QVERIFY(vragen->berichten.empty());
    }

    // The shipped set is read-only: a bar says so, and its one button makes an own copy that
    // keeps the changes made so far, still unsaved, without asking about them.
    void meegeleverdeSetAlleenTeLezen() {
        const std::string thuis = tmp->Pad() + "/thuis";
        const Omgevingswaarde home("XDG_DATA_HOME", thuis);
        Schrijf(geleverd + "/Data/prijslab.txt", Tabel1252());
        set = geleverd;
        openMet(Tabel1252());
        scherm->show();
        auto* balk = scherm->findChild<QWidget*>(QStringLiteral("alleenLezen"));
        QVERIFY(balk && balk->isVisible());
        QVERIFY(zet(0, KolomArtikel, QStringLiteral("Step")));
        vragen->antwoorden = {Dialogen::Nee}; // saving here: no copy, nothing written
        QVERIFY(!scherm->Opslaan());
        vragen->antwoorden = {Dialogen::Ja}; // the copy in the own folder
        scherm->findChild<QPushButton*>(QStringLiteral("eigenKopie"))->click();
        QCOMPARE(vragen->vragen.size(), std::size_t(2));
        QCOMPARE(scherm->Set(), thuis + "/prijslab");
        QVERIFY(!balk->isVisible());
        QVERIFY(document().Gewijzigd());
        QCOMPARE(document().Veld(0, Veld::Artikel), std::string("Step"));
        QCOMPARE(Lees(thuis + "/prijslab/Data/prijslab.txt"), Tabel1252());
        QVERIFY(scherm->Opslaan());
        QVERIFY(Lees(thuis + "/prijslab/Data/prijslab.txt").starts_with("Beeld/fiets.png|Step|"));
        QCOMPARE(Lees(geleverd + "/Data/prijslab.txt"), Tabel1252());
    }

    // A set travels as one file: shared from the window, opened read-only, and added as a set of
    // its own with the changes made meanwhile; an own set already there is kept beside it.
    void eenSetAlsEenBestand() {
        const std::string thuis = tmp->Pad() + "/thuis/.local/share"; // not there yet
        const Omgevingswaarde home("XDG_DATA_HOME", thuis);
        openMet(Tabel1252());
        const std::string bestand = tmp->Pad() + "/klas 8";
        vragen->setbestand = QString::fromStdString(bestand);
        scherm->DeelSet();
        QCOMPARE(vragen->berichten.size(), std::size_t(1));
        QVERIFY(Lees(bestand + ".prijslab").starts_with("PK"));

        QVERIFY(scherm->OpenSetbestand(bestand + ".prijslab"));
        scherm->show();
        auto* balk = scherm->findChild<QWidget*>(QStringLiteral("alleenLezen"));
        QVERIFY(balk->isVisible());
        QVERIFY(scherm->findChild<QPushButton*>(QStringLiteral("inMap"))->isVisible());
        QVERIFY(zet(0, KolomArtikel, QStringLiteral("Step")));
        vragen->map = QString::fromStdString(tmp->Pad() + "/juf");
        Schrijf(tmp->Pad() + "/juf/brief.txt", "Beste ouders");
        QVERIFY(scherm->VoegSetbestandToe(false));
        QCOMPARE(scherm->Set(), tmp->Pad() + "/juf/klas 8");
        QCOMPARE(Lees(scherm->Set() + "/Data/prijslab.txt"), Tabel1252());
        QCOMPARE(Lees(scherm->Set() + "/Beeld/fiets.png"), Lees(geleverd + "/Beeld/fiets.png"));
        QVERIFY(document().Gewijzigd());
        QVERIFY(!balk->isVisible());
        QVERIFY(vragen->berichten.back().tekst.contains(QStringLiteral("prijslab --map")));

        // As the own set of an account that has none yet, not even its folder.
        vragen->antwoorden = {Dialogen::Nee}; // the change above: not saved
        QVERIFY(scherm->OpenSetbestand(bestand + ".prijslab"));
        QVERIFY(scherm->VoegSetbestandToe(true));
        QCOMPARE(scherm->Set(), thuis + "/prijslab");
        QCOMPARE(Lees(thuis + "/prijslab/Data/prijslab.txt"), Tabel1252());
        // Where one is already: asked, and the old one kept beside it.
        QVERIFY(zet(0, KolomArtikel, QStringLiteral("oud")));
        QVERIFY(scherm->Opslaan());
        QVERIFY(scherm->OpenSetbestand(bestand + ".prijslab"));
        vragen->antwoorden = {Dialogen::Ja};
        QVERIFY(scherm->VoegSetbestandToe(true));
        QCOMPARE(Lees(thuis + "/prijslab/Data/prijslab.txt"), Tabel1252());
        std::vector<std::string> oud;
        for (const auto& e : fs::directory_iterator(thuis))
            if (e.path().filename() != "prijslab")
                oud.push_back(Lees(e.path().string() + "/Data/prijslab.txt").substr(0, 21));
        QCOMPARE(oud, std::vector<std::string>{"Beeld/fiets.png|oud|8"});

        // A file that is no set: a message, and the window goes on with its set.
        Schrijf(tmp->Pad() + "/tekst.prijslab", "Dit is geen zip.\n");
        QVERIFY(!scherm->OpenSetbestand(tmp->Pad() + "/tekst.prijslab"));
        QVERIFY(vragen->berichten.back().tekst.contains(QStringLiteral("tekst.prijslab")));
        QCOMPARE(scherm->Set(), thuis + "/prijslab");
    }

    // Ctrl+Tab goes round the parts of the window; the toolbar's level and the preview's are one;
    // F1 shows the help beside the table and hides it again.
    void delenVanHetVenster() {
        openMet(Tabel1252());
        scherm->show();
        QVERIFY(QTest::qWaitForWindowActive(scherm.get()));
        scherm->Tabel().setFocus();
        auto* niveau = scherm->findChild<QComboBox*>();
        auto* voorbeeld = scherm->findChild<QWidget*>(QStringLiteral("voorbeeld"));
        const auto ctrlTab = [](Qt::Key toets, Qt::KeyboardModifiers extra = {}) {
            QTest::keyClick(QApplication::focusWidget(), toets, Qt::ControlModifier | extra);
        };
        ctrlTab(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), niveau);
        ctrlTab(Qt::Key_Tab);
        QVERIFY(voorbeeld->isAncestorOf(QApplication::focusWidget()));
        ctrlTab(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), niveau);

        const auto knop = [voorbeeld](const char* tekst) {
            for (QRadioButton* k : voorbeeld->findChildren<QRadioButton*>())
                if (k->text() == QLatin1String(tekst)) return k;
            return static_cast<QRadioButton*>(nullptr);
        };
        knop("Niveau &2")->click();
        QCOMPARE(niveau->currentIndex(), 1);
        QVERIFY(model()
                    .headerData(KolomGetoondePrijs, Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("niveau 2")));
        niveau->setCurrentIndex(0);
        QVERIFY(knop("Niveau &1")->isChecked());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        auto* hulp = scherm->findChild<QDockWidget*>(QStringLiteral("uitleg"));
        QVERIFY(hulp && hulp->isVisible());
        const QString tekst = hulp->findChild<QTextBrowser*>()->toPlainText();
        for (int k = KolomAfbeelding; k <= KolomExtraKorting; ++k)
            QVERIFY2(tekst.contains(model().headerData(k, Qt::Horizontal).toString()),
                     qPrintable(model().headerData(k, Qt::Horizontal).toString()));
        for (const char* niet : {"~", ".local", "/usr", "--map", "prijslab-"})
            QVERIFY2(!tekst.contains(QLatin1String(niet)), niet);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QVERIFY(!hulp->isVisible());
    }

    // At 1024 x 768 the teacher's columns and the findings fit without scrolling sideways; the
    // computed answers are then beside the preview.
    void smalVensterAntwoordenNaastHetVoorbeeld() {
        openMet(Tabel1252());
        scherm->resize(1024, 768);
        scherm->show();
        QVERIFY(QTest::qWaitForWindowExposed(scherm.get()));
        QCoreApplication::processEvents();
        kies(2, KolomArtikel);
        auto* antwoorden = scherm->findChild<QGroupBox*>(QStringLiteral("antwoorden"));
        QVERIFY(scherm->Tabel().isColumnHidden(KolomKorting));
        QCOMPARE(scherm->Tabel().horizontalScrollBar()->maximum(), 0);
        QVERIFY(antwoorden->isVisible());
        QStringList getoond;
        for (QLabel* l : antwoorden->findChildren<QLabel*>())
            getoond << l->text();
        QVERIFY2(getoond.contains(model().data(model().index(2, KolomEindprijs)).toString()),
                 qPrintable(getoond.join('|')));
        scherm->resize(1920, 1080);
        QTRY_VERIFY(!scherm->Tabel().isColumnHidden(KolomKorting));
        QVERIFY(!antwoorden->isVisible());
    }

    // Every control the keyboard reaches has a name a screen reader can say.
    void elkeBesturingHeeftEenNaam() {
        openMet(Tabel1252());
        scherm->show();
        QStringList naamloos;
        for (QWidget* w : scherm->findChildren<QWidget*>()) {
            if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(scherm.get())) continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
                naamloos << QString::fromLatin1(w->metaObject()->className()) + " " +
                                w->objectName();
        }
        QVERIFY2(naamloos.isEmpty(), qPrintable(naamloos.join(", ")));
    }

    void ongedaanMakenGeeftDeBytesTerug() {
        openMet(Tabel1252());
        QVERIFY(zet(0, KolomArtikel, QStringLiteral("4 Boeken €")));
        QVERIFY(zet(39, KolomAantal, QStringLiteral("3")));
        QVERIFY(zet(1, KolomExtraKorting, QStringLiteral("7,5")));
        QVERIFY(document().Tabel().Bytes() != Tabel1252());
        QVERIFY(scherm->isWindowModified());
        const std::string gewijzigd = document().Tabel().Bytes();
        for (int i = 0; i < 3; ++i)
            document().Stapel().undo();
        QCOMPARE(document().Tabel().Bytes(), Tabel1252());
        QVERIFY(!scherm->isWindowModified());
        for (int i = 0; i < 3; ++i)
            document().Stapel().redo();
        QCOMPARE(document().Tabel().Bytes(), gewijzigd);
        // Saved: those bytes, in Windows-1252 with CR LF as before.
        QVERIFY(scherm->Opslaan());
        QCOMPARE(Lees(set + "/Data/prijslab.txt"), gewijzigd);
        QVERIFY(gewijzigd.find("4 Boeken \x80|") != std::string::npos);
        QVERIFY(!scherm->isWindowModified());
    }

    void openenEnBewarenZonderWijzigingZelfdeBytes() {
        openMet(Tabel1252());
        QVERIFY(scherm->Opslaan());
        QCOMPARE(Lees(set + "/Data/prijslab.txt"), Tabel1252());
    }

    void regelsNa40BlijvenZoalsZeZijn() {
        openMet(Tabel1252());
        QCOMPARE(model().rowCount(), 45);
        QVERIFY(model().flags(model().index(39, KolomArtikel)) & Qt::ItemIsEditable);
        QVERIFY(!(model().flags(model().index(40, KolomArtikel)) & Qt::ItemIsEditable));
        QVERIFY(!zet(42, KolomArtikel, QStringLiteral("anders")));
        QCOMPARE(document().Tabel().Bytes(), Tabel1252());
        QVERIFY(model().data(model().index(41, KolomMeldingen)).toString().contains("40"));
    }

    void eenTeKorteTabelKrijgtRegelsErbij() {
        openMet("Beeld/fiets.png|Fiets|80|79|25|2|10\n");
        QCOMPARE(model().rowCount(), 40);
        QVERIFY(zet(3, KolomArtikel, QStringLiteral("Step")));
        QCOMPARE(document().Tabel().Bytes(), "Beeld/fiets.png|Fiets|80|79|25|2|10\n\n\n|Step");
        document().Stapel().undo();
        QCOMPARE(document().Tabel().Bytes(), "Beeld/fiets.png|Fiets|80|79|25|2|10\n");
    }

    // The rules' findings show on their cell as the teacher types, in the checker's words.
    void bevindingenOpHunVakje() {
        openMet(Tabel1252());
        const QModelIndex meldingen = model().index(4, KolomMeldingen);
        QVERIFY(model().data(meldingen).toString().isEmpty());
        QVERIFY(zet(4, KolomAfbeelding, QStringLiteral("Beeld/bestaat-niet.png")));
        QVERIFY(model().data(meldingen).toString().startsWith("Probleem: "));
        const QModelIndex vakje = model().index(4, KolomAfbeelding);
        QVERIFY(model().data(vakje, Qt::BackgroundRole).isValid());
        const std::vector<Bevinding> regels =
            ControleerRegel(5, document().Tabel().Tekst(4), model().AfbeeldingMappen());
        QVERIFY(!regels.empty());
        QVERIFY(model()
                    .data(vakje, Qt::ToolTipRole)
                    .toString()
                    .contains(QString::fromStdString(regels.front().tekst)));
        // Not by colour alone: the cell's description says it, and the window is unsaved.
        QAccessibleInterface* cel = QAccessible::queryAccessibleInterface(&scherm->Tabel())
                                        ->tableInterface()
                                        ->cellAt(4, KolomAfbeelding);
        QVERIFY(cel->text(QAccessible::Description).startsWith(QStringLiteral("Probleem: ")));
        QCOMPARE(cel->text(QAccessible::Name), QStringLiteral("Beeld/bestaat-niet.png, ongeldig"));
        QCOMPARE(QAccessible::queryAccessibleInterface(scherm.get())->text(QAccessible::Name),
                 QStringLiteral("Prijslab - oefeningen maken: set, niet bewaard"));
        document().Stapel().undo();
        QVERIFY(model().data(meldingen).toString().isEmpty());
        QVERIFY(!model().data(vakje, Qt::BackgroundRole).isValid());
        QVERIFY(!model().data(vakje, Qt::AccessibleTextRole).toString().endsWith("ongeldig"));
    }

    void antwoordenInNederlandseNotatie() {
        openMet("|Fiets|80|79.50|25|2|10\n");
        auto tekst = [&](int k) { return model().data(model().index(0, k)).toString(); };
        QCOMPARE(tekst(KolomGetoondePrijs), QStringLiteral("80"));
        QCOMPARE(tekst(KolomKorting), QStringLiteral("20"));
        QCOMPARE(tekst(KolomNieuwePrijs), QStringLiteral("60"));
        model().ZetNiveau(2);
        QCOMPARE(tekst(KolomGetoondePrijs), QStringLiteral("79,50"));
        QCOMPARE(tekst(KolomNieuwePrijs), QStringLiteral("59,625")); // as the program expects it
    }

    void bewarenMetProblemenNaEenWaarschuwing() {
        openMet(Tabel1252());
        QVERIFY(zet(6, KolomAfbeelding, QStringLiteral("Beeld/weg.png")));
        vragen->antwoorden = {Dialogen::Nee};
        QVERIFY(!scherm->Opslaan());
        QCOMPARE(Lees(set + "/Data/prijslab.txt"), Tabel1252());
        QCOMPARE(vragen->vragen.size(), std::size_t(1));
        QVERIFY(vragen->vragen[0].tekst.contains(QStringLiteral("Regel 7: ")));
        QVERIFY(vragen->neeStandaarden[0]); // Enter does not save a table the program refuses
        vragen->antwoorden = {Dialogen::Ja};
        QVERIFY(scherm->Opslaan());
        QVERIFY(Lees(set + "/Data/prijslab.txt").find("Beeld/weg.png") != std::string::npos);
    }

    void mislukteOpslagLaatHetBestandEnMeldtHet() {
        openMet(Tabel1252());
        QVERIFY(zet(0, KolomArtikel, QStringLiteral("Step")));
        // The set's Data folder goes away under the window: nothing can be written there.
        fs::rename(set + "/Data", tmp->Pad() + "/weg");
        QVERIFY(!scherm->Opslaan());
        QCOMPARE(vragen->berichten.size(), std::size_t(1));
        QCOMPARE(vragen->berichten[0].titel, QStringLiteral("Bewaren mislukt"));
        QVERIFY(
            vragen->berichten[0].tekst.contains(QStringLiteral("Het bestand is niet veranderd.")));
        QVERIFY(scherm->isWindowModified());
        QCOMPARE(Lees(tmp->Pad() + "/weg/prijslab.txt"), Tabel1252());
    }

    void afbeeldingKiezen() {
        openMet(Tabel1252());
        const std::string bron = tmp->Pad() + "/Mijn Pet.png";
        fs::copy_file(PRIJSLAB_DATA_DIR "/Beeld/art_pet.png", bron);
        vragen->afbeelding = QString::fromStdString(bron);
        // A double-click on the picture cell chooses a picture.
        scherm->show();
        QTableView& tabel = scherm->Tabel();
        const QRect vak = tabel.visualRect(model().index(2, KolomAfbeelding));
        QTest::mouseClick(tabel.viewport(), Qt::LeftButton, {}, vak.center());
        QTest::mouseDClick(tabel.viewport(), Qt::LeftButton, {}, vak.center());
        QCOMPARE(document().Veld(2, Veld::Afbeelding), std::string("Beeld/mijn_pet.png"));
        QCOMPARE(Lees(set + "/Beeld/mijn_pet.png"), Lees(bron));
        QCOMPARE(model().AfbeeldingPad(2), set + "/Beeld/mijn_pet.png");
        QVERIFY(!model().data(model().index(2, 0), Qt::DecorationRole).value<QPixmap>().isNull());
        QVERIFY(vragen->berichten.empty());
        // A file that is no picture is refused with the reason, and the line stays.
        vragen->afbeelding = QString::fromStdString(tmp->Pad() + "/weg.png");
        scherm->KiesAfbeelding();
        QCOMPARE(vragen->berichten.size(), std::size_t(1));
        QCOMPARE(document().Veld(2, Veld::Afbeelding), std::string("Beeld/mijn_pet.png"));
    }

    // A photo larger than the picture box and not square: a fitted copy on request, the photo
    // itself on "Foto zo gebruiken" (not for one too large to show), nothing on Annuleren.
    void passendeKopieVanEenFoto_data() {
        QTest::addColumn<QSize>("maat");
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<QString>("veld");
        const QSize gewoon(4000, 3000), groot(6000, 4000);
        QTest::newRow("kopie") << gewoon << int(Dialogen::Ja) << "Beeld/vakantie-passend.jpg";
        QTest::newRow("zo gebruiken") << gewoon << int(Dialogen::Nee) << "Beeld/vakantie.jpg";
        QTest::newRow("annuleren") << gewoon << int(Dialogen::Annuleren) << "Beeld/fiets.png";
        QTest::newRow("te groot, kopie")
            << groot << int(Dialogen::Ja) << "Beeld/vakantie-passend.jpg";
        QTest::newRow("te groot, niet") << groot << int(Dialogen::Nee) << "Beeld/fiets.png";
    }
    void passendeKopieVanEenFoto() {
        QFETCH(QSize, maat);
        QFETCH(int, antwoord);
        QFETCH(QString, veld);
        openMet(Tabel1252());
        QImage foto(maat, QImage::Format_RGB32);
        foto.fill(Qt::darkGreen);
        const std::string bron = tmp->Pad() + "/Vakantie.jpg";
        QVERIFY(foto.save(QString::fromStdString(bron), "jpeg"));
        const std::string origineel = Lees(bron);
        vragen->afbeelding = QString::fromStdString(bron);
        vragen->antwoorden = {Dialogen::Antwoord(antwoord)};
        kies(2, KolomAfbeelding);
        scherm->KiesAfbeelding();
        QCOMPARE(vragen->vragen.size(), std::size_t(1));
        const QString vraag = vragen->vragen[0].tekst;
        QVERIFY2(
            vraag.startsWith(QStringLiteral("Deze foto is %1 × %2 beeldpunten en niet vierkant.")
                                 .arg(maat.width())
                                 .arg(maat.height())),
            qPrintable(vraag));
        QCOMPARE(vraag.contains(QStringLiteral("te groot om te tonen")), maat.width() > 5000);
        QVERIFY(!vragen->neeStandaarden[0]); // the copy is the default
        QVERIFY(vragen->berichten.empty());
        QCOMPARE(QString::fromStdString(document().Veld(2, Veld::Afbeelding)), veld);
        QCOMPARE(Lees(bron), origineel);
        const std::string gekozen = set + "/" + veld.toStdString();
        if (veld.endsWith(QStringLiteral("-passend.jpg")))
            QCOMPARE(QImage(QString::fromStdString(gekozen)).size(), QSize(434, 434));
        else if (veld == QStringLiteral("Beeld/vakantie.jpg"))
            QCOMPARE(Lees(gekozen), origineel);
        else
            QVERIFY(!fs::exists(set + "/Beeld"));
    }

    // Proberen starts Prijslab on the saved set at the chosen line; with a problem Prijslab would
    // stop at, it names the problems and starts nothing.
    void proberenStartPrijslabOpDezeSet() {
        openMet(Tabel1252());
        QStringList gestart;
        scherm->start = [&](const QString& p, const QStringList& a) {
            gestart = QStringList{p} + a;
            return true;
        };
        kies(4, KolomArtikel);
        QVERIFY(zet(4, KolomArtikel, QStringLiteral("Step")));
        vragen->antwoorden = {Dialogen::Ja}; // save first
        scherm->Proberen();
        QCOMPARE(gestart, (QStringList{"/bin/prijslab", "--map", QString::fromStdString(set),
                                       "--regel", "5"}));
        QVERIFY(Lees(set + "/Data/prijslab.txt").find("|Step|") != std::string::npos);
        gestart.clear();
        QVERIFY(zet(2, KolomPrijsMakkelijk, QStringLiteral("0")));
        scherm->Proberen();
        QVERIFY(gestart.isEmpty());
        QCOMPARE(vragen->berichten.size(), std::size_t(1));
        QVERIFY(vragen->berichten[0].tekst.contains(QStringLiteral("Regel 3: ")));
    }

    void sluitenVraagtBijNietBewaardeWijzigingen() {
        openMet(Tabel1252());
        scherm->show();
        QVERIFY(zet(0, KolomArtikel, QStringLiteral("Step")));
        vragen->antwoorden = {Dialogen::Annuleren};
        QVERIFY(!scherm->close());
        vragen->antwoorden = {Dialogen::Nee};
        QVERIFY(scherm->close());
        QCOMPARE(Lees(set + "/Data/prijslab.txt"), Tabel1252());
    }

    // A worksheet comes from the saved table: changes are saved only when the teacher agrees.
    // The finished PDF is offered to the desktop's viewer.
    void werkbladMaken() {
        openMet(Tabel1252());
        QString geopend;
        scherm->openBestand = [&](const QString& pad) {
            geopend = pad;
            return true;
        };
        const std::string pdf = tmp->Pad() + "/werkblad.pdf";
        vragen->pdf = QString::fromStdString(pdf);
        vragen->werkblad = Werkbladvraag{2, 10, 5};
        QVERIFY(zet(0, KolomArtikel, QStringLiteral("Step")));
        vragen->antwoorden = {Dialogen::Nee}; // not saved: no worksheet
        scherm->MaakWerkblad();
        QVERIFY(!fs::exists(pdf));
        QCOMPARE(Lees(set + "/Data/prijslab.txt"), Tabel1252());
        vragen->antwoorden = {Dialogen::Ja, Dialogen::Ja}; // saved, then opened
        scherm->MaakWerkblad();
        QVERIFY(vragen->berichten.empty());
        QVERIFY(Lees(pdf).starts_with("%PDF"));
        QCOMPARE(geopend, vragen->pdf);
    }

    // The window names every line prijslab-tabel names, with the same words, and no other line.
    void zelfdeOordeelAlsDeControle_data() {
        QTest::addColumn<QByteArray>("tabel");
        const std::string fouten = Lees(PRIJSLAB_FIXTURES "/fouten/Data/prijslab.txt");
        QTest::newRow("tabel vol fouten, te kort") << QByteArray::fromStdString(fouten);
        std::string t;
        for (int n = 1; n <= 40; ++n)
            t += n == 7    ? "Beeld/weg.png|Fiets|80|79|25|2|10\r\n"
                 : n == 9  ? "/etc/passwd|Jas cr\xE8me|12,50|79|25|2|10\r\n"
                 : n == 12 ? "|Fiets|80\r\n"
                 : n == 40 ? "|" + std::string(100001, 'x') + "|80|79|25|2|10\r\n"
                           : "Beeld/fiets.png|Fiets|80|79|25|2|10\r\n";
        QTest::newRow("Windows-1252 met een te lange regel") << QByteArray::fromStdString(t);
    }
    void zelfdeOordeelAlsDeControle() {
        QFETCH(QByteArray, tabel);
        openMet(tabel.toStdString());
        const Tabeluitslag controle =
            ControleerTabel(set + "/Data/prijslab.txt", model().AfbeeldingMappen());
        QVERIFY(controle.Problemen());
        for (int rij = 0; rij < kAantalRegels; ++rij) {
            std::vector<std::pair<Ernst, std::string>> venster, tabelcontrole;
            for (const Bevinding& b : model().Bevindingen(rij))
                venster.emplace_back(b.ernst, b.tekst);
            for (const Bevinding& b : controle.bevindingen)
                if (b.regel == rij + 1) tabelcontrole.emplace_back(b.ernst, b.tekst);
            QVERIFY2(venster == tabelcontrole, qPrintable(QStringLiteral("regel %1").arg(rij + 1)));
        }
    }

    // A folder without a table that can be read: a Dutch message, no rows, and a window that
    // still works and closes.
    void zonderTabelEenBruikbaarVenster_data() {
        QTest::addColumn<QString>("soort");
        QTest::newRow("map bestaat niet") << "weg";
        QTest::newRow("lege map") << "leeg";
        QTest::newRow("tabel van meer dan 16 MB") << "groot";
    }
    void zonderTabelEenBruikbaarVenster() {
        QFETCH(QString, soort);
        const std::string map = tmp->Pad() + "/" + soort.toStdString();
        if (soort == "leeg") fs::create_directories(map);
        if (soort == "groot")
            Schrijf(map + "/Data/prijslab.txt", std::string(17 * 1024 * 1024, 'x'));
        auto v = std::make_unique<NepVragen>();
        vragen = v.get();
        scherm = std::make_unique<FrmOefeningen>(geleverd, QStringLiteral("/bin/prijslab"),
                                                 std::move(v));
        scherm->show();
        QVERIFY(!scherm->OpenSet(map));
        QCOMPARE(vragen->berichten.size(), std::size_t(1));
        QVERIFY(vragen->berichten[0].tekst.startsWith(
            QStringLiteral("In deze map staat geen tabel die gelezen kan worden.")));
        QCOMPARE(model().rowCount(), 0);
        QVERIFY(!zet(0, KolomArtikel, QStringLiteral("Fiets")));
        QTest::keyClick(&scherm->Tabel(), Qt::Key_Down);
        QTest::keyClicks(&scherm->Tabel(), QStringLiteral("abc"));
        scherm->KiesAfbeelding();
        scherm->Proberen();
        QVERIFY(!scherm->Opslaan());
        QVERIFY(scherm->close());
    }

    // No field takes what would split its line; what a copy brings at its edges is dropped.
    void tekenDatEenRegelSplitst() {
        openMet(Tabel1252());
        QVERIFY(!zet(0, KolomArtikel, QStringLiteral("Jas | blauw")));
        QVERIFY(!zet(0, KolomArtikel, QStringLiteral("Jas\nblauw")));
        QVERIFY(!zet(0, KolomPrijsMakkelijk, QStringLiteral("12\t50")));
        QCOMPARE(vragen->berichten.size(), std::size_t(3));
        QVERIFY(vragen->berichten[0].tekst.contains(QStringLiteral("\"|\"")));
        QCOMPARE(document().Tabel().Bytes(), Tabel1252());
        QVERIFY(zet(0, KolomArtikel, QStringLiteral("Jas blauw\r\n")));
        QVERIFY(zet(1, KolomPrijsMakkelijk, QStringLiteral("\t12,50\n")));
        QCOMPARE(document().Veld(0, Veld(KolomArtikel)), std::string("Jas blauw"));
        QCOMPARE(document().Veld(1, Veld(KolomPrijsMakkelijk)), std::string("12.50"));
        QCOMPARE(Tabelbestand::Lees(document().Tabel().Bytes()).AantalRegels(), std::size_t(45));
    }

    // Fields come from anyone's set: a tooltip shows them as the text they are, and a picture
    // name outside the set is refused and never opened.
    void tekstEnAfbeeldingenUitDeSet() {
        openMet(Tabel1252());
        const QString val = QStringLiteral("<img src=\"/dev/zero\">");
        QVERIFY(zet(3, KolomAfbeelding, val));
        const QString tip =
            model().data(model().index(3, KolomAfbeelding), Qt::ToolTipRole).toString();
        QTextDocument weergave;
        weergave.setHtml(tip); // as the tooltip lays it out
        QVERIFY2(weergave.toPlainText().contains(val), qPrintable(tip));
        QVERIFY(model().data(model().index(3, KolomMeldingen)).toString().contains(val));
        for (const QString& buiten :
             {QString::fromStdString(geleverd + "/Beeld/fiets.png"),
              QStringLiteral("../geleverd/Beeld/fiets.png"),
              QStringLiteral("Beeld\\..\\..\\geleverd\\Beeld\\fiets.png")}) {
            QVERIFY(zet(4, KolomAfbeelding, buiten));
            QVERIFY2(model()
                         .data(model().index(4, KolomMeldingen))
                         .toString()
                         .contains(QStringLiteral("ligt buiten de set")),
                     qPrintable(buiten));
            QCOMPARE(model().AfbeeldingPad(4), std::string());
            QVERIFY(
                model().data(model().index(4, 0), Qt::DecorationRole).value<QPixmap>().isNull());
        }
    }

    // A pipe named as a picture is never opened: no thumbnail, no preview, no wait.
    void eenPijpAlsAfbeeldingBlokkeertNiet() {
        fs::create_directories(set + "/Beeld");
        QCOMPARE(::mkfifo((set + "/Beeld/pijp.png").c_str(), 0600), 0);
        openMet("Beeld/pijp.png|Fiets|80|79|25|2|10\n");
        scherm->show();
        QVERIFY(model().data(model().index(0, 0), Qt::DecorationRole).value<QPixmap>().isNull());
        scherm->Tabel().setCurrentIndex(model().index(0, KolomArtikel));
        QVERIFY(model().data(model().index(0, KolomMeldingen)).toString().contains("pijp"));
    }

    // Another program changed the table: the window notices, when it becomes active and before
    // it saves, and asks.
    void veranderdDoorEenAnderProgramma() {
        openMet(Tabel1252());
        const std::string pad = set + "/Data/prijslab.txt";
        const std::string ander = "|Ander programma|1|1|1|1|1\r\n";
        // Written again with the same bytes: nothing to ask.
        Schrijf(pad, Tabel1252());
        scherm->KijkOfVeranderd();
        QVERIFY(vragen->vragen.empty());

        Schrijf(pad, ander);
        vragen->antwoorden = {Dialogen::Annuleren};
        scherm->KijkOfVeranderd();
        QCOMPARE(vragen->vragen.size(), std::size_t(1));
        QCOMPARE(vragen->vragen[0].titel, QStringLiteral("Tabel veranderd"));
        scherm->KijkOfVeranderd(); // asked once for each change
        QCOMPARE(vragen->vragen.size(), std::size_t(1));

        // Saving asks again; cancelled, the other program's table stays.
        QVERIFY(zet(0, KolomArtikel, QStringLiteral("Step")));
        vragen->antwoorden = {Dialogen::Annuleren};
        QVERIFY(!scherm->Opslaan());
        QCOMPARE(Lees(pad), ander);
        // Loaded again: the window shows the other table, its own change given up.
        vragen->antwoorden = {Dialogen::Ja};
        QVERIFY(!scherm->Opslaan());
        QCOMPARE(document().Tabel().Bytes(), ander);
        QVERIFY(!scherm->isWindowModified());

        // Overwritten: the window's table.
        Schrijf(pad, Tabel1252());
        QVERIFY(zet(0, KolomArtikel, QStringLiteral("Step")));
        vragen->antwoorden = {Dialogen::Nee, Dialogen::Ja};
        QVERIFY(scherm->Opslaan());
        QCOMPARE(Lees(pad), document().Tabel().Bytes());
        QVERIFY(Lees(pad).find("|Step|") != std::string::npos);
    }

    // The preview lays the sentence out with the main window's own code: the same texts at the
    // same places, at both levels, for a teacher's own article.
    void voorbeeldZoalsHetHoofdvenster_data() {
        QTest::addColumn<int>("niveau");
        QTest::newRow("niveau 1") << 1;
        QTest::newRow("niveau 2") << 2;
    }
    void voorbeeldZoalsHetHoofdvenster() {
        QFETCH(int, niveau);
        std::vector<std::string> tabel = GewoneTabel();
        tabel[0] = "|4 Boeken|12.5|13.75|20|3|7.5";
        maak(tabel, 0.0f);
        if (niveau == 2) {
            venster->option("optNiveau2").onClick();
            venster->button("cmdInstellen").onClick();
        }
        Voorbeeld voorbeeld;
        voorbeeld.ZetNiveau(niveau);
        voorbeeld.Toon(Oefening{{"", "4 Boeken", "12.5", "13.75", "20", "3", "7.5"}}, "");
        for (const char* naam : ZinLabels) {
            const forms::Label& hoofd = venster->label(naam);
            const forms::Label& kopie = voorbeeld.Venster().label(naam);
            QCOMPARE(kopie.caption(), hoofd.caption());
            QVERIFY2(std::abs(kopie.left() - hoofd.left()) < 16, naam); // a pixel at most
        }
        QCOMPARE(voorbeeld.Venster().label("lblZin1").caption(), std::string("kosten normaal"));
        QVERIFY(voorbeeld.Zin().starts_with(niveau == 1 ? "4 Boeken kosten normaal 12,5 €.\n"
                                                        : "4 Boeken kosten normaal 13,75 €.\n"));
        QVERIFY(voorbeeld.Zin().find("Als je") == std::string::npos);
        voorbeeld.ZetBonus(true);
        QVERIFY(voorbeeld.Zin().find("Als je 3 stuks koopt, krijg je nog eens 7,5 % korting.") !=
                std::string::npos);
    }
};

QTEST_MAIN(TestOefeningen)
#include "tst_oefeningen.moc"
