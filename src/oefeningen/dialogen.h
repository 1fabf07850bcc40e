#pragma once
// The questions and messages of the window for making sets, in one seam: tests answer them
// without a modal loop.
#include <optional>
#include <QString>
#include <QStringList>

class QWidget;

namespace prijslab {

// The levels as the window offers them: "1 (gemakkelijk)", "2 (moeilijk)".
QStringList Niveaus();

struct Werkbladvraag {
    int niveau = 1, aantal = 10;
    std::optional<int> start;
};

// The window's questions to the teacher; tests answer them without a modal loop.
class Dialogen {
  public:
    virtual ~Dialogen() = default;
    virtual QString KiesMap(QWidget* ouder, const QString& titel, const QString& begin);
    virtual QString KiesAfbeelding(QWidget* ouder, const QString& begin);
    virtual QString KiesPdf(QWidget* ouder, const QString& voorstel);
    // A set as one file (*.prijslab): one to write (bewaren) or one to open.
    virtual QString KiesSetbestand(QWidget* ouder, bool bewaren, const QString& begin);
    enum Antwoord { Ja, Nee, Annuleren };
    // A question with Ja/Nee (and Annuleren when drieKeuzes): the button texts say what happens.
    // neeStandaard: the safe answer is nee, and Enter gives it.
    virtual Antwoord Vraag(QWidget* ouder, const QString& titel, const QString& tekst,
                           const QString& ja, const QString& nee, bool drieKeuzes,
                           bool neeStandaard = false);
    // Shown as plain text: it may quote fields, files and folders of anyone's set.
    virtual void Meld(QWidget* ouder, const QString& titel, const QString& tekst, bool fout);
    // One line of text, starting as voorstel; nothing when cancelled.
    virtual std::optional<QString> VraagTekst(QWidget* ouder, const QString& titel,
                                              const QString& tekst, const QString& voorstel);
    // What "Werkblad maken" asks, starting at the window's level; nothing when cancelled.
    virtual std::optional<Werkbladvraag> VraagWerkblad(QWidget* ouder, int niveau);
};

} // namespace prijslab
