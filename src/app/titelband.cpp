#include "titelband.h"

#include <algorithm>

namespace prijslab {

Titelband::Titelband(forms::Form& venster, std::string_view opschrift)
    : venster_(venster), opschrift_(opschrift), timer_(std::make_unique<forms::Timer>(600, true)) {
    timer_->onTimer = [this] { Schuif(); };
}

void Titelband::Begin() {
    tekst_ = std::string(30, ' ') + opschrift_;
}

void Titelband::Schuif() {
    if (tekst_.empty()) return;
    std::rotate(tekst_.begin(), tekst_.begin() + 1, tekst_.end());
    venster_.setCaption(tekst_);
}

} // namespace prijslab
