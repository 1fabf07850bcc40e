#pragma once
// The main window's title as a marquee: the caption, led by 30 blanks, moves one character to the
// left on every tick.
#include "forms/form.h"

#include <memory>
#include <string>
#include <string_view>

namespace prijslab {

class Titelband {
  public:
    Titelband(forms::Form& venster, std::string_view opschrift);

    // Starts again from the design caption, so the title keeps its length however often the
    // series restarts. The marquee's timer runs from the first call on: a window built ahead of
    // its loading wakes no one.
    void Begin();
    // One tick of the marquee.
    void Schuif();

  private:
    forms::Form& venster_;
    std::string opschrift_, tekst_;
    std::unique_ptr<forms::Timer> timer_;
};

} // namespace prijslab
