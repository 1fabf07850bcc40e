#pragma once
// The end window: thanks the pupil by name, shows a picture, and ends the program 3500 ms after
// it has loaded. The pupil cannot close it; clicks and keys change nothing.
#include "forms/form.h"

#include <memory>
#include <string>

namespace prijslab {

class FrmEinde : public forms::Form {
  public:
    // Loading the window shows the name (or "vriendje") and the picture Beeld/korting11.jpg
    // from the program's folder; a missing picture is a Fout. achtergrond is the main window's
    // background picture.
    FrmEinde(const std::string& naam, const QImage& achtergrond);

    // Ends the program at once with status 0: no further handler runs.
    [[noreturn]] void Timer1_Timer();
    forms::Timer& Timer1() { return *timer1_; }

  private:
    void Form_Load(const std::string& naam);

    std::unique_ptr<forms::Timer> timer1_;
};

} // namespace prijslab
