#pragma once
// The help window: the lines of the help text scroll slowly upwards over a blue gradient. Each
// frame is composed out of sight in picBuffer from the gradient in picBackBuffer, then copied
// to the visible picEinde in one go, so the scrolling does not flicker.
#include "forms/form.h"
#include "helpveld.h"

#include <memory>

class QPlainTextEdit;

namespace prijslab {

// Where the help text lies: Data/Help.txt of the set in the current directory when it has one,
// else that of the program's folder (the shipped set).
std::string HelptekstPad();

class FrmHelp : public forms::Form {
  public:
    // Loading reads the text, so a missing or faulty help text throws from here.
    explicit FrmHelp(double factor = 1.0);

    void Form_Load();
    void TekenAchtergrond(forms::PictureBox& box);
    void tmrVeld_Timer();
    void cmdEinde_Click();

    const Helpveld& Veld() const { return veld_; }
    forms::Timer& tmrVeld() { return *tmrVeld_; }
    // The whole text at once for a screen reader, under the drawn text: it has the focus.
    QPlainTextEdit& txtUitleg() const { return *txtUitleg_; }

  protected:
    // Escape closes the window as "Sluiten" does, and so does the window manager's close button.
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void DrukRegel(int i);
    void HerstartGang();
    void ZetLeestekst();

    Helpveld veld_;
    std::unique_ptr<forms::Timer> tmrVeld_;
    QPlainTextEdit* txtUitleg_;
    forms::PictureBox& picEinde_;
    forms::PictureBox& picBuffer_;
    forms::PictureBox& picBackBuffer_;
};

// The help window, shown in front: the one that is open, else a new one. When the help text
// cannot be read none opens: a message box says why and the program goes on; nullptr then.
FrmHelp* OpenHelp(double factor);

} // namespace prijslab
