#include "iconen.h"

#include "algemeen.h"
#include "forms/errors.h"
#include "forms/runtime.h"
#include "frmmuziek.h"
#include "frmprijslab.h"
#include "help/frmhelp.h"
#include "hoofdvenster.h"
#include "ontwerpbeelden.h"
#include "schermfactor.h"
#include "screens/frmeinde.h"
#include "screens/frmgebruik.h"

#include <functional>
#include <QShortcut>
#include <utility>

namespace prijslab {

void imgHelp_Click() {
    // One help window, brought to the front by every click. A help text that cannot be read
    // opens none, with a message; the series goes on.
    OpenHelp(SchermFactor());
}

void imgInfo_Click() {
    // The main window is hidden, not closed: it keeps its series until the agreement is
    // accepted. Every visit gets a fresh information window.
    FrmPrijslab* hoofdvenster = HoofdVenster();
    if (!hoofdvenster) return;
    auto* info =
        new FrmGebruik(*hoofdvenster, ontwerpBeeld("logo.png"), ontwerpBeeld("hand.png"), HandPunt);
    info->showAsDesigned();
    hoofdvenster->hide();
}

void imgSluiten_Click(FrmPrijslab& venster) {
    // The end window comes first: a missing picture is reported while the series is still there.
    // The main window's background, shared rather than read again.
    auto* einde = new FrmEinde(Gebruikersnaam, venster.backgroundPicture());
    einde->showAsDesigned();
    if (HoofdVenster() == &venster) ZetHoofdVenster(nullptr);
    venster.close();
}

void VerbindIconen(FrmPrijslab& venster) {
    const std::pair<const char*, const char*> iconen[] = {
        {"imgInfo", "icoon_info.png"},           {"imgMuziek", "icoon_muziek.png"},
        {"imgMuziek2", "icoon_muziekkeuze.png"}, {"imgHelp", "icoon_help.png"},
        {"imgInstellen", "icoon_instellen.png"}, {"imgInfo2", "icoon_procent.png"},
        {"imgSluiten", "icoon_sluiten.png"}};
    const QCursor hand = forms::cursorFromPicture(venster.image("curHand").picture(), HandPunt);
    // The design order puts the bar after the answer boxes and buttons in the tab order.
    for (const auto& [icoon, beeld] : iconen) {
        venster.image(icoon).setPicture(ontwerpBeeld(beeld));
        venster.image(icoon).setMouseCursor(hand);
        venster.image(icoon).setTabStop(true);
    }
    venster.image("imgInfo").onClick = [] { imgInfo_Click(); };
    VerbindMuziek(venster);
    venster.image("imgHelp").onClick = [] { imgHelp_Click(); };
    venster.image("imgSluiten").onClick = [&venster] { imgSluiten_Click(venster); };

    // Keys for a pupil without a mouse: F1 the help, Escape and Ctrl+Q the exit icon.
    auto toets = [&venster](const QKeySequence& k, std::function<void()> doe) {
        auto* sneltoets = new QShortcut(k, &venster);
        sneltoets->setContext(Qt::WindowShortcut);
        QObject::connect(sneltoets, &QShortcut::activated, &venster,
                         [doe = std::move(doe)] { forms::guarded(doe); });
    };
    toets(QKeySequence(Qt::Key_F1), [] { imgHelp_Click(); });
    for (const QKeySequence& k : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_Q)})
        toets(k, [&venster] { imgSluiten_Click(venster); });
}

} // namespace prijslab
