#include "frmintro.h"

#include "algemeen.h"
#include "forms/dialogs.h"
#include "frmintro_ontwerp.h"
#include "frmmuziek.h"
#include "frmprijslab.h"
#include "hoofdvenster.h"
#include "meteen.h"
#include "schermfactor.h"
#include "startlogo.h"

#include <algorithm>
#include <functional>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace prijslab {

const char* const NaamVraag = "Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n"
                              "\r\n"
                              "Gebruik in dit scherm even de knop 'HELP'\r\n"
                              "voor iets meer uitleg bij dit programma.";

FrmIntro::FrmIntro() : FrmIntro(LeesStartLogo()) {}

namespace {
constexpr int Timer1Interval = 3000;
constexpr int BouwVooraf = 1000;
} // namespace

FrmIntro::FrmIntro(const StartLogo& logoBeeld, std::optional<std::int16_t> startregel,
                   std::chrono::steady_clock::time_point gestart)
    : forms::Form(ontwerp::FrmIntro, ontwerp::FrmIntroOntwerp, SchermFactor()),
      startregel_(startregel) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The logo is stored far larger than this window shows it: the label gets the copy at its
    // shown size alone.
    auto* logo = static_cast<QLabel*>(image("imgLogo").widget());
    const QSize getoond = logo->contentsRect().size() * logo->devicePixelRatio();
    image("imgLogo").setPicture(QPixmap::fromImage(StartLogoOpMaat(logoBeeld, getoond)));
    // Counted when the timer starts: building the window and scaling the logo took time too.
    const auto verstreken = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - gestart);
    const auto over = Timer1Interval - std::clamp<long long>(verstreken.count(), 0, Timer1Interval);
    timer1_ = std::make_unique<forms::Timer>(int(over), true);
    timer1_->onTimer = [this] { Timer1_Timer(); };
    QTimer::singleShot(std::min(BouwVooraf, int(over) / 2), this,
                       [this] { BouwHoofdvensterVooraf(); });
}

FrmIntro::~FrmIntro() = default;

void FrmIntro::BouwHoofdvensterVooraf() {
    // Once, and only before the timer has run the start-up sequence.
    if (hoofdvenster_ || !timer1_->enabled()) return;
    try {
        hoofdvenster_ = std::make_unique<FrmPrijslab>(NogNietGeladen{}, startregel_);
        // With its pictures: their copies at the window's size are made with the rest.
        hoofdvenster_->LaadVooraf();
        hoofdvenster_->prepareAsDesigned();
    } catch (...) {
        hoofdvenster_.reset();
    }
}

void FrmIntro::Timer1_Timer() {
    // The name box can stay open longer than a tick: the sequence runs once.
    timer1_->setEnabled(false);
    LaadMuziekHost();
    StartMuziek();
    WisselMuziek();
    WisselMuziek();
    std::unique_ptr<FrmPrijslab> gebouwd = std::move(hoofdvenster_);
    if (!gebouwd) gebouwd = std::make_unique<FrmPrijslab>(NogNietGeladen{}, startregel_);
    gebouwd->Form_Load();
    auto* hoofdvenster = gebouwd.release();
    hoofdvenster->setAttribute(Qt::WA_DeleteOnClose);
    ZetHoofdVenster(hoofdvenster);
    hoofdvenster->showAsDesigned();
    // The window is mapped now, not once the name box has been built.
    StuurMeteen();
    GeefSchermTerugBijTonen(*hoofdvenster);
    Gebruikersnaam = NaamVanAntwoord(forms::dialogs().inputBox(NaamVraag, "JE NAAM IS ..."));
    close();
}

namespace {

// Waits for the main window to be on screen: its first expose, which the window then paints.
class BijTonen : public QObject {
  public:
    BijTonen(QWindow& hoofd, std::function<void()> doe) : QObject(&hoofd), doe_(std::move(doe)) {
        hoofd.installEventFilter(this);
    }
    bool eventFilter(QObject* venster, QEvent* e) override {
        if (e->type() == QEvent::Expose && doe_ && static_cast<QWindow*>(venster)->isExposed()) {
            std::exchange(doe_, nullptr)();
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> doe_;
};

} // namespace

void FrmIntro::GeefSchermTerugBijTonen(QWidget& hoofdvenster) {
    // Until the main window is on screen this one stays, so nothing flashes in between; then it
    // goes before the main window paints, so the two surfaces are never held together.
    QWindow* hoofd = hoofdvenster.windowHandle();
    if (!hoofd) return GeefSchermTerug();
    new BijTonen(*hoofd, [venster = QPointer<FrmIntro>(this)] {
        if (venster) venster->GeefSchermTerug();
    });
}

void FrmIntro::GeefSchermTerug() {
    // The main window covers this one from now on; it lives on until the name is given, but its
    // surface, its native window and its logo go back.
    hide();
    destroy();
    image("imgLogo").setPicture({});
}

} // namespace prijslab
