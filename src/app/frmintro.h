#pragma once
// The start-up window: shown when the program starts; its timer runs the start-up sequence.
#include "forms/form.h"

#include "startlogo.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace prijslab {

class FrmPrijslab;

class FrmIntro : public forms::Form {
  public:
    FrmIntro();
    // With the logo already read (main reads it on a worker thread while Qt loads the fonts),
    // and the start line of the main window's first series (--regel), if one was given.
    // Timer1 fires 3000 ms after the program started at `gestart`, however long this window
    // took to build.
    explicit FrmIntro(
        const StartLogo& logo, std::optional<std::int16_t> startregel = {},
        std::chrono::steady_clock::time_point gestart = std::chrono::steady_clock::now());
    ~FrmIntro() override;
    void Timer1_Timer();
    forms::Timer& Timer1() { return *timer1_; }

    // Builds the main window while this one shows and nothing else happens (a second after it
    // was made), so that the timer only loads and shows it. A window that fails to build is
    // built again by the timer, which reports the failure in its turn.
    void BouwHoofdvensterVooraf();
    const FrmPrijslab* HoofdvensterVooraf() const { return hoofdvenster_.get(); }

  private:
    void GeefSchermTerugBijTonen(QWidget& hoofdvenster);
    void GeefSchermTerug();
    std::unique_ptr<forms::Timer> timer1_;
    std::optional<std::int16_t> startregel_;
    std::unique_ptr<FrmPrijslab> hoofdvenster_; // built ahead, until the timer loads it
};

// The name box's prompt, four lines.
extern const char* const NaamVraag;

} // namespace prijslab
