#pragma once
// The start-up window: shown when the program starts; its timer runs the start-up sequence.
#include "forms/form.h"

#include "startlogo.h"

#include <memory>

namespace prijslab {

class FrmIntro : public forms::Form {
  public:
    FrmIntro();
    // With the logo already read (main reads it on a worker thread while Qt loads the fonts).
    explicit FrmIntro(const StartLogo& logo);
    void Timer1_Timer();
    forms::Timer& Timer1() { return *timer1_; }

  private:
    void GeefSchermTerugBijTonen(QWidget& hoofdvenster);
    void GeefSchermTerug();
    std::unique_ptr<forms::Timer> timer1_;
};

// The name box's prompt, four lines.
extern const char* const NaamVraag;

} // namespace prijslab
