#include "frmeinde.h"

#include "drill/weergave.h"

#include "forms/runtime.h"
#include "frmeinde_ontwerp.h"

#include <cstdio>
#include <cstdlib>

namespace prijslab {

FrmEinde::FrmEinde(const std::string& naam, const QImage& achtergrond)
    : forms::Form(ontwerp::FrmEinde, ontwerp::FrmEindeOntwerp) {
    setBackgroundPicture(achtergrond);
    Form_Load(naam);
    timer1_ = std::make_unique<forms::Timer>(3500, true);
    timer1_->onTimer = [this] { Timer1_Timer(); };
}

void FrmEinde::Form_Load(const std::string& naam) {
    label("lblNaam").setCaption(NaamVanAntwoord(naam));
    image("imgEinde")
        .setPicture(forms::loadPicture(forms::programFolder() + "/Beeld/korting11.jpg"));
}

void FrmEinde::Timer1_Timer() {
    // The program ends here and now: no window closes, no handler or destructor runs, and the
    // music stops with the process. What was written still reaches its reader.
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace prijslab
