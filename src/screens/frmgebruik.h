#pragma once
// The information window: the usage agreement, the maker's mail link and web link. Its accept
// button brings back the window that opened it, exactly as it was left.
#include "forms/form.h"

#include <QPointer>
#include <QUrl>
#include <string>

namespace prijslab {

class FrmGebruik : public forms::Form {
  public:
    // terug: the window shown again on accept. logo and hand are the window's design pictures;
    // handPunt is where the hand's finger points.
    FrmGebruik(forms::Form& terug, const forms::Picture& logo, const forms::Picture& hand,
               QPoint handPunt);

    void lblMail_Click();
    void lblURL_Click();
    void cmdSluit_Click();

  private:
    void Form_Load(QPoint handPunt);
    void OpenKoppeling(const QUrl& adres, const std::string& melding);

    QPointer<forms::Form> terug_;
};

// The subject the mail link gives a new message.
extern const char* const MailOnderwerp;
// The links as the desktop receives them.
QUrl MailKoppeling();
QUrl WebKoppeling();

} // namespace prijslab
