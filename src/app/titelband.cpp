#include "titelband.h"

#include "meteen.h"

#include <algorithm>

namespace prijslab {

Titelband::Titelband(forms::Form& venster, std::string_view opschrift)
    : venster_(venster), opschrift_(opschrift), timer_(std::make_unique<forms::Timer>(600, false)) {
    timer_->onTimer = [this] { Schuif(); };
}

void Titelband::Begin() {
    tekst_ = std::string(30, ' ') + opschrift_;
    timer_->setEnabled(true);
}

void Titelband::Schuif() {
    if (tekst_.empty()) return;
    std::rotate(tekst_.begin(), tekst_.begin() + 1, tekst_.end());
    venster_.setCaption(tekst_);
    // Qt sends a new title in two requests, the second only on its next pass through the event
    // loop; each brings back its own notice and wakes the program, twice a tick. Sent together,
    // one wake-up serves both.
    StuurMeteen();
}

} // namespace prijslab
