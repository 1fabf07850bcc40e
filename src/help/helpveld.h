#pragma once
// The scrolling of one help window, without the drawing: its lines, the offset of the text
// block, and the rules by which the place of a line decides its colour and the end of a pass.
// Places are pixels of the drawing area, counted from its top.
#include "forms/design.h"

#include <string>
#include <utility>
#include <vector>

namespace prijslab {

// The colour of a line whose top lies at y: white low in the box, fading through the
// background's blue as it rises, black near the top.
forms::Colour Tekstkleur(int y);

class Helpveld {
  public:
    // Font size 12 taken as pixels, plus 6.
    static constexpr int Regelafstand = 18;
    // A pass ends once the top of the last line lies above this.
    static constexpr int Eindegrens = -25;

    // A new pass: the lines, and the text block just below a drawing area of the given height.
    void Laad(std::vector<std::string> regels, int hoogte);

    int AantalRegels() const { return int(helptekst_.size()); }
    int Verschuiving() const { return verschuiving_; }
    // Line i counts from 1.
    const std::string& Helptekst(int i) const { return helptekst_[std::size_t(i - 1)]; }
    int Bovenkant(int i) const { return Regelafstand * i + verschuiving_; }

    // The first and last line that can leave a mark in a drawing area of the given height, for
    // text of the given line height; first > last when none can.
    std::pair<int, int> ZichtbareRegels(int hoogte, double regelhoogte) const;
    // The last line has passed the end of the pass; at once with no lines.
    bool GangVoorbij() const;
    // One pixel up: after every tick.
    void Schuif();

  private:
    std::vector<std::string> helptekst_;
    int verschuiving_ = 0;
};

} // namespace prijslab
