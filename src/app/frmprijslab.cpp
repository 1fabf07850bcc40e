#include "frmprijslab.h"

#include "achtergrond.h"
#include "algemeen.h"
#include "bestand/sets.h"
#include "calculator/rekenmachine_ontwerp.h"
#include "drill/antwoorden.h"
#include "drill/getallen.h"
#include "drill/weergave.h"
#include "forms/dialogs.h"
#include "forms/runtime.h"
#include "iconen.h"
#include "meldingplaats.h"
#include "ontwerpbeelden.h"
#include "regels/regels.h"
#include "schermlezer.h"
#include "zin/frmprijslab_ontwerp.h"
#include "zin/zin.h"

#include <cmath>
#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <utility>
#include <vector>

namespace prijslab {

namespace {

std::span<const forms::ControlDesign> ontwerpMetRekenmachine() {
    static const std::vector<forms::ControlDesign> rijen = [] {
        std::vector<forms::ControlDesign> v(std::begin(ontwerp::FrmPrijslabOntwerp),
                                            std::end(ontwerp::FrmPrijslabOntwerp));
        v.insert(v.end(), std::begin(RekenmachineOntwerp), std::end(RekenmachineOntwerp));
        return v;
    }();
    return rijen;
}

constexpr const char* BonusLabels[] = {"lblVraag4", "lblVraag5", "lblVraag7", "lblZin4", "lblZin5",
                                       "lblZin6",   "lblZin7",   "lblZin8",   "lblZin9", "lblZin10",
                                       "lblZin11",  "lblZin12",  "lblZin13",  "lblZin14"};

void Meld(const Melding& m) {
    forms::dialogs().messageBox(m.tekst, m.titel,
                                m.soort == Meldingsoort::Uitroep ? forms::Icon::Exclamation
                                                                 : forms::Icon::Information);
}

} // namespace

FrmPrijslab::FrmPrijslab(std::optional<std::int16_t> startregel)
    : FrmPrijslab(NogNietGeladen{}, startregel) {
    Form_Load();
}

FrmPrijslab::FrmPrijslab(NogNietGeladen, std::optional<std::int16_t> startregel)
    : forms::Form(ontwerp::FrmPrijslab, ontwerpMetRekenmachine()), eersteStartregel_(startregel),
      titel_(*this, ontwerp::FrmPrijslab.caption) {
    for (int i = 0; i < 5; ++i) {
        txtOplossing_[std::size_t(i)] = &textBox("txtOplossing" + std::to_string(i + 1));
        txtOplossing_[std::size_t(i)]->onMouseMove = [this] { txtOplossing_MouseMove(); };
    }
    BenoemAntwoordvakken(*this);
    for (int i = 0; i < 5; ++i)
        txtOplossing_[std::size_t(i)]->onEnter = [this, i] { txtOplossing_Enter(i); };
    txtOplossing_[1]->onChange = [this] { txtOplossing2_Change(); };
    txtOplossing_[4]->onChange = [this] { txtOplossing5_Change(); };
    onMouseMove = [this] { Form_MouseMove(); };
    // The comma hint reaches over the calculator's top edge: it must stay readable there.
    label("lblInfo").widget()->raise();

    // The window's own pictures; the icon bar brings its own.
    setBackgroundPicture(Achtergrond());
    image("imgGoed").setPicture(ontwerpBeeld("goed.png"));
    image("imgFout").setPicture(ontwerpBeeld("fout.png"));
    image("curHand").setPicture(ontwerpBeeld("hand.png"));
    VerbindIconen(*this);
    image("imgInstellen").onClick = [this] { imgInstellen_Click(); };
    image("imgInfo2").onClick = [this] { imgInfo2_Click(); };
    button("cmdInstellen").onClick = [this] { cmdInstellen_Click(); };
    button("cmdStarten").onClick = [this] { cmdStarten_Click(); };
    button("cmdControleer").onClick = [this] { cmdControleer_Click(); };
    button("cmdVolgende").onClick = [this] { cmdVolgende_Click(); };
}

// ---------------------------------------------------------------------------------------------
// Initialisation

void FrmPrijslab::Form_Load() {
    titel_.Begin();
    rekenmachine_.Laad(forms::cursorFromPicture(image("curHand").picture(), HandPunt));
    instellingen_.Verberg();
    reeks_.Niveau = instellingen_.Niveau();
    reeks_.Doelscore = DoelscoreVoor(instellingen_.AantalOefeningen(), reeks_.Niveau);
    rekenmachine_.Wis();
    WisVakjes();
    reeks_.AantalJuist = 0;
    reeks_.MaxScore = 0;
    reeks_.Modus = 1;
    reeks_.Score = 0;
    reeks_.HaalbareScore = 0;
    label("lblScore").setCaption(std::to_string(reeks_.Score));
    label("lblMaxScore").setCaption("0");
    image("imgControle").setVisible(false);
    label("lblInfo").setVisible(false);
    geluidGoed_ = LaadGeluid("goed.wav", forms::programFolder());
    geluidFout_ = LaadGeluid("fout.wav", forms::programFolder());
    VerbergKnoppen();
    if (!std::exchange(startregelVooraf_, false)) KiesStartregel();
    // A broken table is refused before the pupil has done anything, by the rules the table's
    // checker uses.
    WeigerBijProbleem(ControleerTabel(datapad_, AfbeeldingMappen()), datapad_);
    LaadOefening();
}

void FrmPrijslab::LaadVooraf() {
    rekenmachine_.LaadAfbeeldingVooraf();
    KiesStartregel();
    startregelVooraf_ = true;
    const std::string pad = AfbeeldingVan(LeesOefening(datapad_, reeks_.Regel));
    if (pad.empty()) return;
    image("imgVoorwerp").setPicture(forms::loadPicture(pad));
    afbeeldingVooraf_ = pad;
}

std::string FrmPrijslab::AfbeeldingVan(const Oefening& oefening) const {
    return VindAfbeelding(oefening[Veld::Afbeelding], AfbeeldingMappen());
}

void FrmPrijslab::VerbergKnoppen() {
    for (const char* knop : {"cmdControleer", "cmdVolgende"}) {
        button(knop).setEnabled(false);
        button(knop).setVisible(false);
    }
    button("cmdStarten").setVisible(false);
    button("cmdStarten").setEnabled(false);
}

void FrmPrijslab::ZetTekstZelf(forms::TextBox& box, const std::string& tekst) {
    const bool was = zelfGewijzigd_;
    zelfGewijzigd_ = true;
    box.setText(tekst);
    zelfGewijzigd_ = was;
}

void FrmPrijslab::WisVakjes() {
    for (forms::TextBox* box : txtOplossing_)
        ZetTekstZelf(*box, "");
    for (const char* naam : BonusLabels)
        label(naam).setVisible(false);
    for (std::size_t i = 2; i < 5; ++i)
        txtOplossing_[i]->setVisible(false);
}

// ---------------------------------------------------------------------------------------------
// Settings, reminder, title and hint

void FrmPrijslab::imgInstellen_Click() {
    instellingen_.Toon();
    VerbergKnoppen();
}

void FrmPrijslab::cmdInstellen_Click() {
    // Hidden with the keyboard in it, the frame would pass it on to an icon first.
    txtOplossing_[0]->setFocus();
    instellingen_.Verberg();
    Form_Load();
}

void FrmPrijslab::cmdStarten_Click() {
    txtOplossing_[0]->setFocus();
    Form_Load();
}

void FrmPrijslab::imgInfo2_Click() {
    forms::dialogs().messageBox(
        Regels({"Je weet toch nog hoe je percenten berekent ?", "",
                "Je vermenigvuldigt een getal met een getal", "en deelt daarna door 100.", "",
                "Bijvoorbeeld : 3 % van 200 bereken je als volgt :",
                "3 x 200 (= 600) en daarna 600 : 100 (= 6).",
                "Het antwoord is dus : 3 % van 200 = 6."}),
        "EVEN JE GEHEUGEN OPFRISSEN !", forms::Icon::Information);
}

void FrmPrijslab::tmrTitel_Timer() {
    titel_.Schuif();
}

void FrmPrijslab::txtOplossing_MouseMove() {
    label("lblInfo").setVisible(true);
}
void FrmPrijslab::Form_MouseMove() {
    label("lblInfo").setVisible(false);
}

// ---------------------------------------------------------------------------------------------
// The exercise

void FrmPrijslab::KiesStartregel() {
    reeks_.Startregel = eersteStartregel_
                            ? *std::exchange(eersteStartregel_, std::nullopt)
                            : TrekStartregel([] { return forms::Random::next(); },
                                             [] { forms::Random::reseedFromClock(); });
    datapad_ = prijslab::Datapad(forms::currentDirectory());
    reeks_.Regel = reeks_.Startregel;
}

void FrmPrijslab::LaadOefening() {
    oefening_ = LeesOefening(datapad_, reeks_.Regel);
    const std::string pad = AfbeeldingVan(oefening_);
    // The picture read ahead is shown as it is: its copy at the window's size is made already.
    const bool vooraf = std::exchange(afbeeldingVooraf_, {}) == pad && !pad.empty();
    try {
        if (!vooraf)
            image("imgVoorwerp")
                .setPicture(pad.empty() ? forms::Picture() : forms::loadPicture(pad));
    } catch (const Fout& f) {
        throw Fout("Afbeelding: " + pad + "\n" + f.wat(), datapad_, reeks_.Regel);
    }
    try {
        uitwerking_ = WerkUit(oefening_, reeks_.Niveau);
    } catch (const std::overflow_error& e) {
        throw prijslab::Fout(std::string(e.what()) + " Een getal van deze oefening past niet.",
                             datapad_, reeks_.Regel);
    }
    // The pupil reads the numbers with a decimal comma; the answers are worked out from the
    // texts as the table holds them.
    VulZin(*this, oefening_, reeks_.Niveau);
    label("lblVraag6").setCaption(uitwerking_.delen.prijs);
    label("lblVraag7").setCaption(uitwerking_.delen.aantal);
    BeschrijfVraag(*this, uitwerking_, reeks_.Modus == 2);
    const auto verwacht = InVolgorde(uitwerking_.antwoorden);
    for (std::size_t i = 0; i < verwacht.size(); ++i)
        // Every right answer must fit in its box.
        txtOplossing_[i]->setMaxLength(MaxLengteVoor(*verwacht[i]));
    nagekeken_ = false;
    // The exercise is ready: the pupil can type the first answer straight away.
    txtOplossing_[0]->setFocus();
}

void FrmPrijslab::SchikZin() {
    prijslab::SchikZin(*this);
}

void FrmPrijslab::ToonVakjeKnop() {
    // Only the pupil's own change of an exercise not yet marked offers the check, and not while
    // the settings frames wait for "Sluiten".
    if (zelfGewijzigd_ || nagekeken_ || instellingen_.Open()) return;
    button("cmdControleer").setVisible(true);
    button("cmdControleer").setEnabled(true);
}

void FrmPrijslab::txtOplossing_Enter(int vak) {
    // Enter goes on to the next box the exercise shows; in the last one it checks the answers.
    for (std::size_t i = std::size_t(vak) + 1; i < txtOplossing_.size(); ++i)
        if (txtOplossing_[i]->visible()) return txtOplossing_[i]->setFocus();
    if (button("cmdControleer").visible() && button("cmdControleer").enabled())
        cmdControleer_Click();
}

std::vector<QRect> FrmPrijslab::dialogKeepClear() const {
    return InZichtBijMelding(*this);
}

void FrmPrijslab::closeEvent(QCloseEvent* e) {
    // The window has no close button, but the window manager still offers Alt+F4: that ends the
    // program as the exit icon does, once the close request is answered.
    if (!e->spontaneous()) return forms::Form::closeEvent(e);
    e->ignore();
    QTimer::singleShot(0, this, [this] { forms::guarded([this] { imgSluiten_Click(*this); }); });
}

void FrmPrijslab::txtOplossing2_Change() {
    // A bonus exercise is checked after its last box: three empty boxes would be marked wrong.
    if (reeks_.Modus == 1) ToonVakjeKnop();
}
void FrmPrijslab::txtOplossing5_Change() {
    ToonVakjeKnop();
}

void FrmPrijslab::cmdControleer_Click() {
    if (nagekeken_) return;
    button("cmdControleer").setVisible(false);
    button("cmdControleer").setEnabled(false);
    nagekeken_ = true;
    std::array<std::string, 5> ingevuld;
    for (std::size_t i = 0; i < 5; ++i)
        ingevuld[i] = txtOplossing_[i]->text();
    const Antwoorden& verwacht = uitwerking_.antwoorden;
    const bool bonus = reeks_.Modus == 2;
    Beoordeel(reeks_, ingevuld, verwacht);
    label("lblScore").setCaption(std::to_string(reeks_.Score));
    // The pupil's points against what the checked boxes could earn; MaxScore only counts the
    // schedule on.
    label("lblMaxScore").setCaption(std::to_string(reeks_.HaalbareScore));
    ToonMelding(bonus);
    BepaalModus();
    ControleerEinde();
}

std::vector<std::string> FrmPrijslab::AfbeeldingMappen() const {
    // A picture that the set lacks comes from the shipped set beside the program.
    return prijslab::AfbeeldingMappen(forms::currentDirectory(), forms::programFolder());
}

void FrmPrijslab::ToonMelding(bool bonus) {
    const bool allesJuist = reeks_.AantalJuist == (bonus ? 5 : 2);
    // The face first, then the control: it makes its shown copy once, of this face.
    image("imgControle").setPicture(image(allesJuist ? "imgGoed" : "imgFout").picture());
    image("imgControle").setVisible(true);
    repaint(); // the face shows before the clip holds the window
    geluidsmodule::SpeelGeluid(allesJuist ? geluidGoed_ : geluidFout_);
    const Vraagteksten v{label("lblVraag2").caption(), label("lblVraag3").caption(),
                         label("lblVraag4").caption(), label("lblVraag5").caption()};
    const Antwoorden& a = uitwerking_.antwoorden;
    const Melding m = UitslagMelding(bonus, allesJuist, v, a);
    Meld(m);
}

void FrmPrijslab::BepaalModus() {
    const std::int16_t modus = VolgendeModus(reeks_);
    if (modus == 2) {
        const Melding m = BonusMelding();
        Meld(m);
    }
    reeks_.Modus = modus;
}

void FrmPrijslab::ControleerEinde() {
    // The button that goes on takes the focus, so Enter presses it.
    if (!ReeksKlaar(reeks_)) {
        button("cmdVolgende").setVisible(true);
        button("cmdVolgende").setEnabled(true);
        button("cmdVolgende").setFocus();
        return;
    }
    button("cmdVolgende").setVisible(false);
    button("cmdVolgende").setEnabled(false);
    button("cmdStarten").setVisible(true);
    button("cmdStarten").setEnabled(true);
    button("cmdStarten").setFocus();
    if (const auto m = EindeMelding(reeks_.Doelscore, reeks_.Niveau)) Meld(*m);
}

void FrmPrijslab::cmdVolgende_Click() {
    // The keyboard is in the first box before the boxes change: a screen reader follows it there
    // and hears the new question as the box's description.
    txtOplossing_[0]->setFocus();
    button("cmdVolgende").setVisible(false);
    button("cmdVolgende").setEnabled(false);
    if (reeks_.Modus == 2) {
        for (const char* naam : BonusLabels)
            label(naam).setVisible(true);
        for (std::size_t i = 2; i < 5; ++i)
            txtOplossing_[i]->setVisible(true);
        for (forms::TextBox* box : txtOplossing_)
            ZetTekstZelf(*box, "");
    } else {
        WisVakjes();
    }
    reeks_.AantalJuist = 0;
    image("imgControle").setVisible(false);
    reeks_.Regel += 1;
    if (reeks_.Regel > 40) KiesStartregel();
    LaadOefening();
}

} // namespace prijslab
