#pragma once
// The main window: the series of exercises. Its settings frames, title, calculator, icon bar,
// message placement and screen-reader names are parts of their own (instellingen.h, titelband.h,
// rekenmachinetoetsen.h, iconen.h, meldingplaats.h, schermlezer.h).
#include "drill/antwoorden.h"
#include "drill/oefening.h"
#include "drill/reeks.h"
#include "drill/uitwerking.h"
#include "forms/form.h"
#include "instellingen.h"
#include "media/geluidsmodule.h"
#include "rekenmachinetoetsen.h"
#include "titelband.h"

#include <array>
#include <cstdint>
#include <optional>

namespace prijslab {

// Builds the main window without running its initialisation: the start-up window builds it
// while it shows, and loads it when its timer fires.
struct NogNietGeladen {};

class FrmPrijslab : public forms::Form {
  public:
    // Loading the window runs its initialisation, which shows the first exercise: the one at
    // startregel when given, else at a drawn line. Every later series draws its start.
    explicit FrmPrijslab(std::optional<std::int16_t> startregel = {});
    // Built only: Form_Load makes it the window above.
    FrmPrijslab(NogNietGeladen, std::optional<std::int16_t> startregel);

    // The initialisation; "Sluiten" and "Starten" run it again to restart the series.
    void Form_Load();
    // For a window built ahead: reads the pictures that loading it shows, the calculator's and
    // that of the first series' first exercise (its start line is drawn now), and the next
    // Form_Load takes them. It checks and reports nothing: a failure here fails that load too.
    void LaadVooraf();
    void WisVakjes();

    // Settings frames, percent reminder, title and comma hint.
    void imgInstellen_Click();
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

    // Message boxes leave the question and the answer boxes in sight.
    std::vector<QRect> dialogKeepClear() const override;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    // Where the exercise pictures are looked for, in turn.
    std::vector<std::string> AfbeeldingMappen() const;
    // Where an exercise's picture is found; empty when it names none.
    std::string AfbeeldingVan(const Oefening& oefening) const;
    void ToonMelding(bool bonus);
    void BepaalModus();
    void ControleerEinde();
    void VerbergKnoppen();
    void ToonVakjeKnop();
    void ZetTekstZelf(forms::TextBox& box, const std::string& tekst);

    ReeksStatus reeks_;
    std::optional<std::int16_t> eersteStartregel_; // until the first series has taken it
    bool startregelVooraf_ = false;                // drawn by LaadVooraf for the next load
    std::string afbeeldingVooraf_;                 // the picture LaadVooraf put in imgVoorwerp
    std::string datapad_;
    Oefening oefening_;
    Uitwerking uitwerking_; // what the exercise shows and expects
    Geluidsfragment geluidGoed_, geluidFout_;
    Instellingen instellingen_{*this, reeks_};
    Titelband titel_;
    RekenmachineToetsen rekenmachine_{*this};
    // An exercise is marked once; changes the program makes itself show no "Juist ?".
    bool nagekeken_ = false;
    bool zelfGewijzigd_ = false;

    std::array<forms::TextBox*, 5> txtOplossing_{};
};

} // namespace prijslab
