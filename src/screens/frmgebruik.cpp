#include "frmgebruik.h"

#include "forms/dialogs.h"
#include "forms/runtime.h"
#include "frmgebruik_ontwerp.h"
#include "screens/koppelingen.h"

#include <QDesktopServices>

namespace prijslab {

const char* const MailOnderwerp = "Een bedenking, een vraagje, ... voor TALVEN.";

QUrl MailKoppeling() {
    // QUrl encodes the spaces of the subject; the mail program decodes them again.
    return QUrl(QStringLiteral("mailto:") + QString::fromUtf8(koppelingen::MailAdres) +
                QStringLiteral("?subject=") + QString::fromUtf8(MailOnderwerp));
}

QUrl WebKoppeling() {
    return QUrl(QString::fromUtf8(koppelingen::Startpagina));
}

FrmGebruik::FrmGebruik(forms::Form& terug, const forms::Picture& logo, const forms::Picture& hand,
                       QPoint handPunt)
    : forms::Form(ontwerp::FrmGebruik, ontwerp::FrmGebruikOntwerp), terug_(&terug) {
    setAttribute(Qt::WA_DeleteOnClose);
    image("imgLogo").setPicture(logo);
    image("curHand").setPicture(hand);
    label("lblMail").onClick = [this] { lblMail_Click(); };
    label("lblURL").onClick = [this] { lblURL_Click(); };
    button("cmdSluit").onClick = [this] { cmdSluit_Click(); };
    Form_Load(handPunt);
}

void FrmGebruik::Form_Load(QPoint handPunt) {
    const QCursor handje = forms::cursorFromPicture(image("curHand").picture(), handPunt);
    label("lblMail").setMouseCursor(handje);
    label("lblURL").setMouseCursor(handje);
}

void FrmGebruik::lblMail_Click() {
    OpenKoppeling(MailKoppeling(), "Er kon geen nieuw e-mailbericht geopend worden.\r\n"
                                   "Schrijf zelf naar: " +
                                       std::string(koppelingen::MailAdres));
}

void FrmGebruik::lblURL_Click() {
    OpenKoppeling(WebKoppeling(), "De website kon niet geopend worden.\r\n"
                                  "Het adres is: " +
                                      std::string(koppelingen::Startpagina));
}

void FrmGebruik::OpenKoppeling(const QUrl& adres, const std::string& melding) {
    // The desktop's own mail program and browser take the link; this window stays open.
    if (!QDesktopServices::openUrl(adres))
        forms::dialogs().messageBox(melding, "TALVEN", forms::Icon::Exclamation);
}

void FrmGebruik::cmdSluit_Click() {
    // The window that opened this one was only hidden: it comes back as it was left.
    if (terug_) terug_->showAsDesigned();
    close();
}

} // namespace prijslab
