#pragma once
// The selected line as the pupil sees it: the article's picture and the question sentence, laid
// out by the main window's own code on a window built from its rows, at level 1 or 2, as a
// normal or a bonus exercise.
#include "drill/oefening.h"

#include <functional>
#include <memory>
#include <QWidget>
#include <string>

class QRadioButton;

namespace forms {
class Form;
}

namespace prijslab {

class Voorbeeld : public QWidget {
  public:
    explicit Voorbeeld(QWidget* ouder = nullptr);
    ~Voorbeeld() override;

    // The exercise of a line and its picture's path (empty: none).
    void Toon(const Oefening& oefening, const std::string& afbeelding);
    void ZetNiveau(int niveau);
    void ZetBonus(bool bonus);
    // The main window's background picture, so that its colours read as they do there.
    void ZetAchtergrond(const std::string& pad);

    // The sentence as the pupil reads it, line by line, for tests and screen readers.
    std::string Zin() const;
    forms::Form& Venster() const { return *venster_; }
    // Called when the teacher picks the other level here, so the window's level follows.
    std::function<void(int)> niveauGekozen;

  private:
    void Werkbij();

    forms::Form* venster_;
    QRadioButton *niveau1_, *niveau2_, *normaal_, *bonus_;
    Oefening oefening_{std::vector<std::string>(kAantalVelden)};
    std::string afbeelding_;
};

} // namespace prijslab
