// Qt's own texts speak Dutch once the programs' set-up has loaded Qt's translation, whatever the
// user's locale (this test runs under an English one).
#include "forms/qttranslation.h"

#include <memory>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

namespace {

// A text as a fresh widget shows it: widgets made after the translation, as in the programs.
using Tekst = QString (*)();

QString ContextmenuVanTekstvak() {
    QLineEdit vak;
    const std::unique_ptr<QMenu> menu(vak.createStandardContextMenu());
    QStringList teksten;
    // Without the shortcuts, which the platform chooses.
    for (const QAction* actie : menu->actions())
        if (!actie->isSeparator()) teksten.append(actie->text().section(u'\t', 0, 0));
    return teksten.join(u'|');
}

QString AnnulerenInKnoppenbalk() {
    QDialogButtonBox knoppen(QDialogButtonBox::Cancel);
    return knoppen.button(QDialogButtonBox::Cancel)->text();
}

QString ZoekenInBestandsvenster() {
    // Qt's own dialog: a desktop's dialog would bring its own language.
    QFileDialog venster;
    venster.setOption(QFileDialog::DontUseNativeDialog);
    return venster.labelText(QFileDialog::LookIn);
}

} // namespace

Q_DECLARE_METATYPE(Tekst)

class TestVertaling : public QObject {
    Q_OBJECT
  private slots:
    // Each case starts as Qt starts: English.
    void cleanup() {
        for (QTranslator* vertaler : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(vertaler);
            delete vertaler;
        }
    }

    void qtTextsAreDutch_data() {
        QTest::addColumn<Tekst>("tekst");
        QTest::addColumn<QString>("engels");
        QTest::addColumn<QString>("nederlands");
        QTest::newRow("text box's context menu")
            << Tekst(ContextmenuVanTekstvak)
            << QStringLiteral("&Undo|&Redo|Cu&t|&Copy|&Paste|Delete|Select All")
            << QStringLiteral("&Ongedaan maken|Opnie&uw|Kni&ppen|&Kopiëren|P&lakken|Verwijderen|"
                              "Alles selecteren");
        QTest::newRow("standard button") << Tekst(AnnulerenInKnoppenbalk)
                                         << QStringLiteral("Cancel") << QStringLiteral("Annuleren");
        QTest::newRow("file dialog") << Tekst(ZoekenInBestandsvenster) << QStringLiteral("Look in:")
                                     << QStringLiteral("Zoeken in:");
    }
    void qtTextsAreDutch() {
        QFETCH(Tekst, tekst);
        QFETCH(QString, engels);
        QFETCH(QString, nederlands);
        QCOMPARE(tekst(), engels);
        QVERIFY(forms::loadQtTranslation());
        QCOMPARE(tekst(), nederlands);
    }
};

QTEST_MAIN(TestVertaling)
#include "tst_vertaling.moc"
