/*
 * Shows one exercise as the pupil sees it, picture and sentence, with radio buttons for the level
 * and for a normal or bonus exercise. The buttons themselves hold those two choices; the exercise
 * and the picture's path are kept beside them. Toon and a button being switched on both end in
 * Werkbij, which refills the form from that state. Zin then reads the visible labels back as text,
 * which Werkbij sets as the form's accessible description.
 */
#include "voorbeeld.h"

#include "forms/form.h"
#include "forms/runtime.h"
#include "zin/zin.h"

#include <algorithm>
#include <map>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace prijslab {

namespace {

// The part of the main window's design that holds the picture and the sentence.
constexpr forms::FormDesign kVoorbeeld{.name = "voorbeeld",
                                       .caption = "Voorbeeld",
                                       .width = 12000,
                                       .height = 3720,
                                       .areaWidth = 11760,
                                       .areaHeight = 3600,
                                       .placement = forms::Placement::Maximised};

} // namespace

Voorbeeld::Voorbeeld(QWidget* ouder) : QWidget(ouder) {
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    auto* keuzes = new QHBoxLayout;
    auto* kop = new QLabel(QStringLiteral("Voorbeeld van de gekozen regel:"), this);
    keuzes->addWidget(kop);
    niveau1_ = new QRadioButton(QStringLiteral("Niveau &1"), this);
    niveau2_ = new QRadioButton(QStringLiteral("Niveau &2"), this);
    normaal_ = new QRadioButton(QStringLiteral("&Gewone oefening"), this);
    bonus_ = new QRadioButton(QStringLiteral("B&onusoefening"), this);
    niveau1_->setAccessibleName(QStringLiteral("Voorbeeld op niveau 1"));
    niveau2_->setAccessibleName(QStringLiteral("Voorbeeld op niveau 2"));
    normaal_->setAccessibleName(QStringLiteral("Voorbeeld als gewone oefening"));
    bonus_->setAccessibleName(QStringLiteral("Voorbeeld als bonusoefening"));
    // Radio buttons with the same parent exclude one another, so without two groups choosing a
    // level would switch off the kind of exercise.
    auto* niveaus = new QButtonGroup(this);
    niveaus->addButton(niveau1_);
    niveaus->addButton(niveau2_);
    auto* soorten = new QButtonGroup(this);
    soorten->addButton(normaal_);
    soorten->addButton(bonus_);
    // Checked before the handlers are connected: Werkbij uses venster_, which is not built until
    // further down.
    niveau1_->setChecked(true);
    normaal_->setChecked(true);
    for (QRadioButton* knop : {niveau1_, niveau2_, normaal_, bonus_}) {
        keuzes->addWidget(knop);
        connect(knop, &QRadioButton::toggled, this, [this, knop](bool aan) {
            // One choice toggles two buttons, the old one off and the new one on; acting on the
            // second alone refreshes once.
            if (!aan) return;
            Werkbij();
            if ((knop == niveau1_ || knop == niveau2_) && niveauGekozen)
                niveauGekozen(knop == niveau1_ ? 1 : 2);
        });
    }
    keuzes->addStretch();
    indeling->addLayout(keuzes);

    venster_ = new forms::Form(kVoorbeeld, ZinOntwerp());
    // Qt::Widget makes the form a child inside this widget and not a window of its own; as its
    // parent, this widget also deletes it.
    venster_->setParent(this, Qt::Widget);
    venster_->setAccessibleName(
        QStringLiteral("Voorbeeld van de oefening zoals de leerling haar ziet"));
    venster_->setMinimumSize(360, 110);
    indeling->addWidget(venster_, 1);
    Werkbij();
}

Voorbeeld::~Voorbeeld() = default;

void Voorbeeld::Toon(const Oefening& oefening, const std::string& afbeelding) {
    oefening_ = oefening;
    if (afbeelding != afbeelding_) {
        afbeelding_ = afbeelding;
        // Stays empty when there is no path or loading fails, so that the previous line's picture
        // does not remain beside the new sentence.
        forms::Picture beeld;
        try {
            if (!afbeelding.empty()) beeld = forms::loadPicture(afbeelding);
        } catch (const std::exception&) {
            // the table's findings say what is wrong with it
        }
        venster_->image("imgVoorwerp").setPicture(beeld);
    }
    Werkbij();
}

// Any value other than 1 selects level 2. The toggled handler does the refresh and calls
// niveauGekozen; if the button is already checked no signal comes, so a receiver that calls back
// with the same level starts no loop.
void Voorbeeld::ZetNiveau(int niveau) {
    (niveau == 1 ? niveau1_ : niveau2_)->setChecked(true);
}

void Voorbeeld::ZetBonus(bool bonus) {
    (bonus ? bonus_ : normaal_)->setChecked(true);
}

void Voorbeeld::ZetAchtergrond(const std::string& pad) {
    const QImage beeld(QString::fromStdString(pad));
    // An image that cannot be read leaves the present background in place.
    if (!beeld.isNull()) venster_->setBackgroundPicture(beeld);
}

void Voorbeeld::Werkbij() {
    VulZin(*venster_, oefening_, niveau1_->isChecked() ? 1 : 2);
    for (const char* naam : BonusZinLabels)
        venster_->label(naam).setVisible(bonus_->isChecked());
    // Has to come last: Zin skips hidden labels, so the texts and the visibility of the bonus
    // labels must be settled first.
    venster_->setAccessibleDescription(QString::fromStdString(Zin()));
}

std::string Voorbeeld::Zin() const {
    // The visible labels, line by line and left to right, as the pupil reads them.
    std::map<int, std::vector<std::pair<double, std::string>>> regels;
    for (const char* naam : ZinLabels) {
        const forms::Label& l = venster_->label(naam);
        // Labels whose top has the same whole part form one line, and the map keeps the lines from
        // top to bottom.
        if (l.visible()) regels[int(l.top())].emplace_back(l.left(), l.caption());
    }
    std::string zin;
    for (auto& [boven, stukken] : regels) {
        // Pairs sort by their left edge first. Captions "a" and "b" on one line and "c" below give
        // "a b", a line end, "c" and a line end.
        std::sort(stukken.begin(), stukken.end());
        for (const auto& [links, tekst] : stukken)
            zin += (zin.empty() || zin.back() == '\n' ? "" : " ") + tekst;
        zin += '\n';
    }
    return zin;
}

} // namespace prijslab
