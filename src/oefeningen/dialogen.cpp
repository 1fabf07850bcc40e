/*
 * Asks the user for folders, files, answers, texts and worksheet settings through modal Qt
 * dialogs, and hands the outcome back as plain values. Each function blocks until its dialog
 * closes and keeps nothing for the next call. Backing out has its own result: an empty string from
 * the file pickers, std::nullopt from the text and worksheet questions, and Nee or Annuleren from
 * the question box.
 */
#include "dialogen.h"

#include "drill/oefening.h"
#include "drill/reeks.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

namespace prijslab {

// The order matters: VraagWerkblad turns a level into a list index by subtracting 1 and back by
// adding 1.
QStringList Niveaus() {
    return {QStringLiteral("1 (%1)").arg(QString::fromUtf8(NiveauNaam(1))),
            QStringLiteral("2 (%1)").arg(QString::fromUtf8(NiveauNaam(2)))};
}

QString Dialogen::KiesMap(QWidget* ouder, const QString& titel, const QString& begin) {
    return QFileDialog::getExistingDirectory(ouder, titel, begin);
}

QString Dialogen::KiesAfbeelding(QWidget* ouder, const QString& begin) {
    return QFileDialog::getOpenFileName(ouder, QStringLiteral("Afbeelding kiezen"), begin,
                                        QStringLiteral("Afbeeldingen (*.png *.jpg *.jpeg *.gif "
                                                       "*.bmp *.PNG *.JPG *.JPEG *.GIF *.BMP)"));
}

QString Dialogen::KiesPdf(QWidget* ouder, const QString& voorstel) {
    return QFileDialog::getSaveFileName(ouder, QStringLiteral("Werkblad bewaren als"), voorstel,
                                        QStringLiteral("PDF-bestanden (*.pdf)"));
}

// One filter serves both directions; bewaren picks the save dialog, which accepts a name that does
// not exist yet, over the open dialog, which wants an existing file.
QString Dialogen::KiesSetbestand(QWidget* ouder, bool bewaren, const QString& begin) {
    const QString filter = QStringLiteral("Prijslab-sets (*.prijslab)");
    return bewaren
               ? QFileDialog::getSaveFileName(ouder, QStringLiteral("Set delen als"), begin, filter)
               : QFileDialog::getOpenFileName(ouder, QStringLiteral("Set uit bestand openen"),
                                              begin, filter);
}

Dialogen::Antwoord Dialogen::Vraag(QWidget* ouder, const QString& titel, const QString& tekst,
                                   const QString& ja, const QString& nee, bool drieKeuzes,
                                   bool neeStandaard) {
    QMessageBox vak(QMessageBox::Question, titel, tekst, QMessageBox::NoButton, ouder);
    vak.setTextFormat(Qt::PlainText); // it quotes fields and folder names
    QPushButton* jaKnop = vak.addButton(ja, QMessageBox::AcceptRole);
    // With three choices the reject role belongs to Annuleren, so nee becomes an answer of its
    // own; with two, nee is itself the way out.
    QPushButton* neeKnop =
        vak.addButton(nee, drieKeuzes ? QMessageBox::DestructiveRole : QMessageBox::RejectRole);
    QPushButton* annuleren =
        drieKeuzes ? vak.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole) : nullptr;
    vak.setDefaultButton(neeStandaard ? neeKnop : jaKnop);
    // Escape and the window's close button count as a click on this button, so closing a
    // two-choice box gives Nee and a three-choice box Annuleren.
    vak.setEscapeButton(annuleren ? annuleren : neeKnop);
    vak.exec();
    if (vak.clickedButton() == jaKnop) return Ja;
    if (vak.clickedButton() == neeKnop) return Nee;
    return drieKeuzes ? Annuleren : Nee;
}

std::optional<QString> Dialogen::VraagTekst(QWidget* ouder, const QString& titel,
                                            const QString& tekst, const QString& voorstel) {
    // Tells a cancelled dialog from an empty text that was confirmed: the first gives
    // std::nullopt, the second an empty QString.
    bool goed = false;
    const QString uit =
        QInputDialog::getText(ouder, titel, tekst, QLineEdit::Normal, voorstel, &goed);
    if (!goed) return std::nullopt;
    return uit;
}

void Dialogen::Meld(QWidget* ouder, const QString& titel, const QString& tekst, bool fout) {
    QMessageBox vak(fout ? QMessageBox::Warning : QMessageBox::Information, titel, tekst,
                    QMessageBox::Ok, ouder);
    // Fields, file and folder names come from a set that may be anyone's: never rich text.
    vak.setTextFormat(Qt::PlainText);
    vak.exec();
}

std::optional<Werkbladvraag> Dialogen::VraagWerkblad(QWidget* ouder, int niveau) {
    // Lives on the stack; the layout makes the fields and buttons its children, so they are
    // deleted with it on either return.
    QDialog vak(ouder);
    vak.setWindowTitle(QStringLiteral("Werkblad maken"));
    auto* indeling = new QFormLayout(&vak);
    auto* niveaus = new QComboBox;
    niveaus->addItems(Niveaus());
    // niveau counts from 1, the list from 0: level 2 selects index 1.
    niveaus->setCurrentIndex(niveau - 1);
    niveaus->setAccessibleName(QStringLiteral("Niveau"));
    auto* aantal = new QComboBox;
    // Keep these as 10, 20, 30 in this order: the result is computed from the index, not read from
    // the text.
    aantal->addItems({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")});
    aantal->setAccessibleName(QStringLiteral("Aantal oefeningen"));
    auto* begin = new QSpinBox;
    begin->setRange(0, kAantalRegels);
    // Shown in place of the minimum, 0, which stands for no fixed start row.
    begin->setSpecialValueText(QStringLiteral("willekeurig"));
    begin->setAccessibleName(QStringLiteral("Beginregel, 0 is willekeurig"));
    indeling->addRow(QStringLiteral("&Niveau:"), niveaus);
    indeling->addRow(QStringLiteral("&Aantal oefeningen:"), aantal);
    indeling->addRow(QStringLiteral("&Beginregel:"), begin);
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoppen->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Maken…"));
    knoppen->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuleren"));
    indeling->addRow(knoppen);
    QObject::connect(knoppen, &QDialogButtonBox::accepted, &vak, &QDialog::accept);
    QObject::connect(knoppen, &QDialogButtonBox::rejected, &vak, &QDialog::reject);
    if (vak.exec() != QDialog::Accepted) return std::nullopt;
    // The third entry, index 2, gives (2 + 1) * 10 = 30 exercises; a start row of 0 becomes
    // std::nullopt, while 5 is passed on as 5.
    return Werkbladvraag{niveaus->currentIndex() + 1, (aantal->currentIndex() + 1) * 10,
                         begin->value() ? std::optional<int>(begin->value()) : std::nullopt};
}

} // namespace prijslab
