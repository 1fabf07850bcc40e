#pragma once
// The start-up window: shown when the program starts; its timer runs the start-up sequence.
#include "forms/form.h"

#include "startlogo.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace prijslab {

class FrmIntro : public forms::Form {
  public:
    FrmIntro();
    // With the logo already read (main reads it on a worker thread while Qt loads the fonts),
    // and the start line of the main window's first series (--regel), if one was given.
    explicit FrmIntro(const StartLogo& logo, std::optional<std::int16_t> startregel = {});
    void Timer1_Timer();
    forms::Timer& Timer1() { return *timer1_; }

  private:
    void GeefSchermTerugBijTonen(QWidget& hoofdvenster);
    void GeefSchermTerug();
    std::unique_ptr<forms::Timer> timer1_;
    std::optional<std::int16_t> startregel_;
};

// The name box's prompt, four lines.
extern const char* const NaamVraag;

} // namespace prijslab
