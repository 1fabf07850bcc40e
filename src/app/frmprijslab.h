#pragma once
// The main window: the series of exercises, its settings, the icon bar and the calculator.
#include "calculator/rekenmachine.h"
#include "drill/antwoorden.h"
#include "drill/oefening.h"
#include "drill/reeks.h"
#include "forms/form.h"
#include "media/geluidsmodule.h"

#include <array>
#include <memory>

namespace prijslab {

class FrmPrijslab : public forms::Form {
  public:
    // Loading the window runs its initialisation, which shows the first exercise.
    FrmPrijslab();

    // The initialisation; "Sluiten" and "Starten" run it again to restart the series.
    void Form_Load();
    void WisVakjes();

    // Settings frames, percent reminder, title and comma hint.
    void imgInstellen_Click();
    void optNiveau1_Click();
    void optNiveau2_Click();
    void opt1_Click();
    void opt2_Click();
    void opt3_Click();
    void cmdInstellen_Click();
    void cmdStarten_Click();
    void imgInfo2_Click();
    void tmrTitel_Timer();
    void txtOplossing_MouseMove();
    void Form_MouseMove();

    // The exercise: table, question and checking.
    void KiesStartregel();
    void LaadOefening();
    void SchikZin();
    void txtOplossing_Enter(int vak); // vak 0 to 4: txtOplossing1 to txtOplossing5
    void txtOplossing2_Change();
    void txtOplossing5_Change();
    void cmdControleer_Click();
    void cmdVolgende_Click();

    // The calculator.
    void LaadRekenmachine();
    void WisRekenmachine();

    ReeksStatus& Reeks() { return reeks_; }
    const std::string& Titeltekst() const { return titeltekst_; }
    const Rekenmachine& Calculator() const { return rekenmachine_; }

    // Message boxes leave the question and the answer boxes in sight.
    std::vector<QRect> dialogKeepClear() const override;

  private:
    Antwoorden VerwachteAntwoorden() const;
    // Where the exercise pictures are looked for, in turn.
    std::vector<std::string> AfbeeldingMappen() const;
    void ToonMelding(bool bonus);
    void BepaalModus();
    void ControleerEinde();
    void VerbergKnoppen();
    void ToonVakjeKnop();
    void ToonRekenmachine();
    void ZetTekstZelf(forms::TextBox& box, const std::string& tekst);

    ReeksStatus reeks_;
    std::string titeltekst_;
    std::string datapad_;
    Oefening oefening_;
    Geluidsfragment geluidGoed_, geluidFout_;
    Rekenmachine rekenmachine_;
    std::unique_ptr<forms::Timer> tmrTitel_;
    // An exercise is marked once; changes the program makes itself show no "Juist ?".
    bool nagekeken_ = false;
    bool zelfGewijzigd_ = false;

    std::array<forms::TextBox*, 5> txtOplossing_{};
};

} // namespace prijslab
