#pragma once
// The pocket calculator beside the exercise. It holds its numbers as text, as RekenTekst writes
// them, except that the digits typed after a point are kept as typed (" 1.05", " 1.50"). A typed
// number holds up to 15 digits; the sixteenth rounds it to 15 significant digits, and after that
// it takes no more. The display shows the number with a "0" before a point that has no digit
// before it. The window's keys only forward their clicks to the handlers here.
#include <string>

namespace prijslab {

// A number as the calculator writes it: 15 significant digits, a blank before a value that is not
// negative, no "0" before the point (" .5", "-.25"), exponent notation from 1E+15 on (" 1E+15")
// and below 1E-4 (" 1E-05"), "." as the point whatever the locale.
std::string RekenTekst(double waarde);

class Rekenmachine {
  public:
    // The key handlers. A failure (division by zero, a result beyond the double range) shows "-E-"
    // and clears the calculation; nothing is thrown.
    void cmdCijfer_Click(int Index) noexcept;
    void cmdDecimaal_Click() noexcept;
    void cmdOperator_Click(int Index) noexcept;
    void cmdUitkomst_Click() noexcept;
    void cmdWissen_Click() noexcept;
    // Run by the main window's initialisation: a calculation in progress is lost.
    void WisRekenmachine() noexcept;

    // What the window shows.
    const std::string& lblDisplay() const noexcept { return display_; }
    const std::string& lblOperator() const noexcept { return operator_; }
    double displayFontSize() const noexcept { return fontSize_; }

    const std::string& Totaal() const noexcept { return totaal_; }
    const std::string& Invoer() const noexcept { return invoer_; }
    const std::string& Bewerking() const noexcept { return bewerking_; }
    int UitkomstGetoond() const noexcept { return uitkomstGetoond_; }

  private:
    void TypCijfer(std::string& getal, int cijfer);
    void VoerBewerkingUit();
    void PasDisplayAan() noexcept;
    void Mislukt() noexcept;

    std::string totaal_;    // the first number while typed, then each result; "" reads as 0
    std::string invoer_;    // the second number; "" whenever no operation is pending
    std::string bewerking_; // "", "+", "-", "*" or "/"
    int uitkomstGetoond_ = 0;
    bool vol_ = false; // the number being typed has had its sixteenth digit
    std::string display_ = "0";
    std::string operator_;
    double fontSize_ = 24;
};

} // namespace prijslab
