#include "frmmuziek.h"

#include "frmmuziek_ontwerp.h"
#include "frmprijslab.h"
#include "media/geluidsmodule.h"
#include "media/muziek.h"

#include <QPointer>

namespace prijslab {

namespace {

FrmMuziek* host = nullptr;

// Where the keyboard was when the choice frame opened: "O.K." gives it back there.
QPointer<QWidget> focusVoorKeuze;

std::function<std::unique_ptr<Speler>()>& spelerbron() {
    static std::function<std::unique_ptr<Speler>()> bron;
    return bron;
}

} // namespace

FrmMuziek::FrmMuziek(std::unique_ptr<Speler> speler)
    : forms::Form(ontwerp::FrmMuziek, ontwerp::FrmMuziekOntwerp), speler_(std::move(speler)) {
    Form_Load();
}

FrmMuziek::~FrmMuziek() {
    Form_Unload();
    if (host == this) host = nullptr;
}

void FrmMuziek::Form_Load() {
    StartMuziek(*speler_);
    WisselMuziek(*speler_);
    WisselMuziek(*speler_);
}

void FrmMuziek::Form_Unload() {
    if (speler_->Toestand() == Speelt) speler_->Stop();
}

FrmMuziek* MuziekHost() {
    return host;
}

void SluitMuziekHost() {
    delete host;
    host = nullptr;
}

void ZetSpelerbron(std::function<std::unique_ptr<Speler>()> bron) {
    spelerbron() = std::move(bron);
}

void LaadMuziekHost() {
    if (host) return;
    std::unique_ptr<Speler> speler = spelerbron() ? spelerbron()() : geluidsmodule::MaakSpeler();
    host = new FrmMuziek(std::move(speler));
}

void StartMuziek() {
    if (host) StartMuziek(host->MediaPlayer1());
}

int WisselMuziek() {
    return host ? WisselMuziek(host->MediaPlayer1()) : Gestopt;
}

void KiesMuziek() {
    if (host) KiesMuziek(host->MediaPlayer1(), host->Muziekkeuze());
}

void imgMuziek_Click(FrmPrijslab& venster) {
    const int toestand = WisselMuziek();
    // A player between states is left alone: the icon keeps what it said.
    if (toestand == Speelt || toestand == Gestopt)
        venster.image("imgMuziek").setChecked(toestand == Speelt);
}

void imgMuziek2_Click(FrmPrijslab& venster) {
    venster.image("imgMuziek2").setEnabled(false);
    focusVoorKeuze = venster.focusWidget();
    venster.frame("fraMuziek").setVisible(true);
    // The keyboard goes along into the frame: to the tune chosen, else to the first.
    for (const Deuntje& d : Deuntjes)
        if (!d.optie.empty() && venster.option(d.optie).value())
            return venster.option(d.optie).setFocus();
    venster.option("Option5").setFocus();
}

void Option_Click(FrmPrijslab& venster, int nummer) {
    venster.option("Option" + std::to_string(nummer)).setValue(true);
    if (host) host->textBox("txtMuziek").setText(std::to_string(nummer));
}

void cmdMuziekKeuze_Click(FrmPrijslab& venster) {
    venster.frame("fraMuziek").setVisible(false);
    venster.image("imgMuziek2").setEnabled(true);
    // Hiding the frame hands the keyboard to the next control in the tab order, a calculator key;
    // the pupil goes on where they were, or in the first answer box.
    QWidget* terug = focusVoorKeuze;
    if (!terug || !terug->isVisible() || !terug->isEnabled() || terug->window() != &venster)
        terug = venster.textBox("txtOplossing1").widget();
    terug->setFocus(Qt::OtherFocusReason);
    KiesMuziek();
    if (host) venster.image("imgMuziek").setChecked(true);
}

void VerbindMuziek(FrmPrijslab& venster) {
    // On or off to a screen reader; the start-up sequence has started the music when there is
    // a host.
    venster.image("imgMuziek").setCheckable(true);
    venster.image("imgMuziek").setChecked(host != nullptr);
    venster.image("imgMuziek").onClick = [&venster] { imgMuziek_Click(venster); };
    venster.image("imgMuziek2").onClick = [&venster] { imgMuziek2_Click(venster); };
    for (const Deuntje& d : Deuntjes)
        if (!d.optie.empty())
            venster.option(d.optie).onClick = [&venster, n = d.nummer] {
                Option_Click(venster, n);
            };
    venster.button("cmdMuziekKeuze").onClick = [&venster] { cmdMuziekKeuze_Click(venster); };
}

} // namespace prijslab
