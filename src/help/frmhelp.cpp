#include "frmhelp.h"

#include "forms/dialogs.h"
#include "forms/errors.h"
#include "forms/runtime.h"
#include "frmhelp_ontwerp.h"
#include "helptekst.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>

namespace prijslab {

namespace {

constexpr const char* HelpTitel = "UITLEG BIJ PRIJSLAB";

// The file and what is wrong with it, and that only the help is lost.
std::string HelpFoutmelding(const std::exception& e) {
    return forms::errorText(e) + "\n\nDe uitleg kan nu niet getoond worden. Je kunt gewoon "
                                 "verder oefenen.";
}

} // namespace

std::string HelptekstPad() {
    // A set may bring a help text of its own; else the program's, which the shipped set holds.
    std::error_code fout;
    const std::string eigen = std::filesystem::current_path(fout).string() + "/Data/Help.txt";
    if (!fout && std::filesystem::is_regular_file(eigen, fout)) return eigen;
    return forms::programFolder() + "/Data/Help.txt";
}

FrmHelp* OpenHelp(double factor) {
    // One help window: another click brings it to the front.
    static QPointer<FrmHelp> geopend;
    if (geopend) {
        geopend->raise();
        geopend->activateWindow();
        return geopend;
    }
    FrmHelp* venster = nullptr;
    try {
        venster = new FrmHelp(factor);
    } catch (const std::exception& e) {
        // Only the help is lost: the pupil's series goes on.
        forms::dialogs().messageBox(HelpFoutmelding(e), HelpTitel, forms::Icon::Exclamation);
        return nullptr;
    }
    venster->showAsDesigned();
    // It takes the keyboard, so that Escape closes it.
    venster->activateWindow();
    geopend = venster;
    return venster;
}

FrmHelp::FrmHelp(double factor)
    : forms::Form(ontwerp::FrmHelp, ontwerp::FrmHelpOntwerp, factor),
      tmrVeld_(std::make_unique<forms::Timer>(100, false)), txtUitleg_(new QPlainTextEdit(this)),
      picEinde_(pictureBox("picEinde")), picBuffer_(pictureBox("picBuffer")),
      picBackBuffer_(pictureBox("picBackBuffer")) {
    setAttribute(Qt::WA_DeleteOnClose);
    // A pupil who cannot see the scrolling reads the text here, line by line, at once. It lies
    // under the drawn text, so the eye sees the scroll alone; Escape goes on to the window.
    txtUitleg_->setObjectName("txtUitleg");
    txtUitleg_->setReadOnly(true);
    txtUitleg_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    txtUitleg_->setTabChangesFocus(true);
    txtUitleg_->setFrameShape(QFrame::NoFrame);
    txtUitleg_->setAccessibleName(QStringLiteral("Uitleg bij Prijslab"));
    // "Sluiten" shows only after a whole pass.
    txtUitleg_->setAccessibleDescription(QStringLiteral("Druk op Escape om de hulp te sluiten."));
    txtUitleg_->setGeometry(picEinde_.widget()->geometry());
    txtUitleg_->lower();
    txtUitleg_->setFocus(Qt::OtherFocusReason);
    tmrVeld_->onTimer = [this] { tmrVeld_Timer(); };
    button("cmdEinde").onClick = [this] { cmdEinde_Click(); };
    Form_Load();
}

void FrmHelp::Form_Load() {
    moveTo(3000, 2400);
    picBuffer_.setScaleMode(forms::ScaleMode::Pixels);
    picBuffer_.setForeColor(ontwerp::Wit);
    picBuffer_.setBackColor(ontwerp::Zwart);
    picBuffer_.setVisible(false);
    // A failure here leaves the lines and the offset of the pass before.
    veld_.Laad(LeesHelptekst(HelptekstPad()), int(std::lround(picBuffer_.scaleHeight())));
    ZetLeestekst();
    TekenAchtergrond(picBackBuffer_);
    tmrVeld_->setInterval(100);
    tmrVeld_->setEnabled(true);
    button("cmdEinde").setVisible(false);
}

void FrmHelp::ZetLeestekst() {
    QString tekst;
    for (int i = 1; i <= veld_.AantalRegels(); ++i) {
        if (i > 1) tekst += '\n';
        tekst += QString::fromStdString(veld_.Helptekst(i));
    }
    // Every pass reloads the text: the same text keeps the reader's place.
    if (txtUitleg_->toPlainText() != tekst) txtUitleg_->setPlainText(tekst);
}

void FrmHelp::TekenAchtergrond(forms::PictureBox& box) {
    const int breedte = int(std::lround(box.scaleWidth()));
    const int hoogte = int(std::lround(box.scaleHeight()));
    if (hoogte <= 0) return;
    // Boxes 6 units high, 5 apart, so each overlaps the next; the blue falls by 255 over the
    // whole height, counted in single precision.
    float blauw = 255;
    const auto stap = static_cast<float>(-1275.0 / hoogte);
    for (int y = 0; y <= hoogte; y += 5) {
        const long b = std::clamp(std::lrint(blauw), 0L, 255L); // ties to even
        box.fillBox(-1, y - 1, breedte, y + 5, {0, 0, static_cast<std::uint8_t>(b)});
        blauw += stap;
    }
}

void FrmHelp::DrukRegel(int i) {
    const std::string& tekst = veld_.Helptekst(i);
    const int y = veld_.Bovenkant(i);
    picBuffer_.setCurrentY(y);
    picBuffer_.setCurrentX(picBuffer_.scaleWidth() / 2 - picBuffer_.textWidth(tekst) / 2);
    picBuffer_.setForeColor(Tekstkleur(y));
    picBuffer_.print(tekst);
}

void FrmHelp::tmrVeld_Timer() {
    picBuffer_.copyFrom(picBackBuffer_);
    // Lines wholly outside the drawing area would leave no mark; the end of the pass is still
    // looked at on every tick.
    const auto [eerste, laatste] =
        veld_.ZichtbareRegels(int(std::lround(picBuffer_.scaleHeight())), picBuffer_.textHeight());
    for (int i = eerste; i <= laatste; ++i)
        DrukRegel(i);
    if (veld_.GangVoorbij()) HerstartGang();
    picEinde_.copyFrom(picBuffer_);
    picEinde_.refresh();
    veld_.Schuif();
}

void FrmHelp::HerstartGang() {
    tmrVeld_->setEnabled(false);
    std::string melding;
    try {
        Form_Load();
    } catch (const std::exception& e) {
        // The reload stops where it failed: the timer stays off, so the text stands still, and
        // "Sluiten" still lets the pupil close the window.
        std::fprintf(stderr, "prijslab: %s\n", forms::errorText(e).c_str());
        melding = HelpFoutmelding(e);
    }
    button("cmdEinde").setVisible(true);
    if (!melding.empty()) forms::dialogs().messageBox(melding, HelpTitel, forms::Icon::Exclamation);
}

void FrmHelp::cmdEinde_Click() {
    tmrVeld_->setEnabled(false);
    close();
}

void FrmHelp::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Escape) return forms::Form::keyPressEvent(e);
    cmdEinde_Click();
}

void FrmHelp::resizeEvent(QResizeEvent* e) {
    forms::Form::resizeEvent(e);
    txtUitleg_->setGeometry(picEinde_.widget()->geometry());
}

void FrmHelp::closeEvent(QCloseEvent* e) {
    tmrVeld_->setEnabled(false);
    forms::Form::closeEvent(e);
}

} // namespace prijslab
