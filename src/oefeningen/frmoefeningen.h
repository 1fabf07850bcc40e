#pragma once
// The window in which a teacher makes a set of exercises: open or make a set, change its table
// with the program's own rules shown on every cell, pictures, preview, undo, save, try it.
#include "bestand/bestand.h"
#include "dialogen.h"
#include "tabelmodel.h"

#include <functional>
#include <memory>
#include <optional>
#include <QMainWindow>
#include <QStringList>

class QLabel;
class QListWidget;
class QComboBox;
class QDockWidget;
class QPushButton;
class QTemporaryDir;
class QFormLayout;
class QGroupBox;
class QSplitter;

namespace prijslab {

class Tabelweergave;
class Voorbeeld;

class FrmOefeningen : public QMainWindow {
  public:
    // geleverd: the shipped set; programma: Prijslab itself, for Proberen.
    FrmOefeningen(std::string geleverd, QString programma,
                  std::unique_ptr<Dialogen> dialogen = std::make_unique<Dialogen>());
    ~FrmOefeningen() override;

    // Opens the set in map; false (after telling why) when it cannot be read.
    bool OpenSet(const std::string& map);
    void OpenSetInGebruik();
    // A set shared as one file: unpacked in a folder of its own, shown read-only until the
    // teacher adds it (VoegSetbestandToe). False (after telling why) when it cannot be opened.
    bool OpenSetbestand(const std::string& bestand);
    void KiesSetbestandEnOpen();
    // The set opened from a file becomes the teacher's own set (alsEigen: an own set already
    // there is kept beside it, after asking) or a set in a folder the teacher picks. The changes
    // made meanwhile go along, unsaved.
    bool VoegSetbestandToe(bool alsEigen);
    // Writes the open set as one file to send or share.
    void DeelSet();
    void KiesEnOpen();
    void NieuweSet();
    // A copy of the open set in a folder of the teacher's own, which the window goes on with:
    // the changes not yet saved go along, still unsaved.
    bool EigenKopie();
    // Saves the table; with problems only after the teacher agreed, and when another program
    // changed the file meanwhile only after the teacher chose to overwrite it. False when not
    // saved.
    bool Opslaan();
    // When another program changed the table on disk since it was read or saved: asks whether
    // to load it again, overwrite it or leave it for now. Runs when the window becomes active.
    void KijkOfVeranderd();
    void KiesAfbeelding();
    void Proberen();
    void MaakWerkblad();
    // The help beside the table, shown or hidden (F1).
    void ToonUitleg();
    // Ctrl+Tab: the next part of the window (the table, the level, the preview, the findings).
    void VolgendDeel(bool terug);

    Tabeldocument& Document() { return document_; }
    Tabelmodel& Model() { return model_; }
    Tabelweergave& Tabel() { return *tabel_; }
    const std::string& Set() const { return document_.Set(); }
    // What Proberen starts and how a worksheet is opened (tests replace them).
    std::function<bool(const QString&, const QStringList&)> start;
    std::function<bool(const QString&)> openBestand;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void MaakMenus();
    void WerkTitelBij();
    void ToonRegel(int rij);
    bool MagWeg(); // unsaved changes saved or given up
    bool Laad(const std::string& map);
    bool BewaarNu();
    enum class Keuze { Laden, Overschrijven, Laten };
    Keuze VraagBijVeranderd(bool bijBewaren);
    bool Meegeleverd() const;
    bool UitBestand() const { return uitgepakt_ != nullptr; }
    bool Beschrijfbaar() const;
    // Where a new set goes: the teacher's own folder when free, else a folder the teacher picks
    // (a subfolder named after the set when that folder is not empty); nothing when cancelled.
    std::optional<std::string> KiesDoel(const QString& titel, const std::string& bron);
    // Problems that make Prijslab refuse the table, for a message; empty when there are none.
    QString Probleemlijst() const;
    // Before another program reads the set from disk: false after naming the problems Prijslab
    // would stop at, or when unsaved changes are not saved (the teacher is asked).
    bool ZonderProblemen(const QString& titel, const QString& inleiding);
    bool EerstBewaard(const QString& titel, const QString& vraag, const QString& ja,
                      const QString& nee);
    void WerkAntwoordenBij(int rij);
    void PasKolommenAan();
    std::string Datapad() const;

    std::string geleverd_;
    QString programma_;
    std::unique_ptr<Dialogen> dialogen_;
    Tabeldocument document_;
    Tabelmodel model_;
    Tabelweergave* tabel_;
    Voorbeeld* voorbeeld_;
    QListWidget* meldingen_;
    QLabel* status_;
    QComboBox* niveau_;
    QSplitter* splitser_;
    QWidget* alleenLezen_;
    QLabel* alleenLezenTekst_;
    QPushButton* eigenKopie_;
    QPushButton* inMap_;
    std::unique_ptr<QTemporaryDir> uitgepakt_; // the set of a .prijslab file, until added
    std::string uitgepaktSet_, setbestand_;
    QDockWidget* hulp_ = nullptr;
    QGroupBox* antwoorden_;
    QFormLayout* antwoordIndeling_;
    int berekendeBreedte_ = 0; // of the computed columns together, also while hidden
    Bestandsstand gezien_;     // the table on disk as last asked about
    bool vraagt_ = false;
};

} // namespace prijslab
