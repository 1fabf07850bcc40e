// The information window: opened from the main window's icon, its links, and the way back.
#include "app/frmprijslab.h"
#include "app/hoofdvenster.h"
#include "screens/frmgebruik.h"
#include "screens/koppelingen.h"
#include "venstertest.h"

#include <memory>
#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUrlQuery>

using namespace prijslab;

// Stands in for the desktop: takes every link it is asked to open.
class NepBureaublad : public QObject {
    Q_OBJECT
  public:
    // Keeps the links in the order of the clicks, repeats included, so a test can see that each
    // click asks once.
    std::vector<QUrl> gevraagd;
  public slots:
    // Must be a slot with this exact name: QDesktopServices looks it up by the string "open" given
    // to setUrlHandler, so the compiler does not notice when one of the two is renamed.
    void open(const QUrl& url) { gevraagd.push_back(url); }
};

class TestFrmGebruik : public Hoofdvenstertest {
    Q_OBJECT

    static FrmGebruik* infoVenster() {
        FrmGebruik* gevonden = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<FrmGebruik*>(w); f && f->isVisible()) {
                if (gevonden) return nullptr; // never two at once
                gevonden = f;
            }
        return gevonden;
    }

    // Gives null when no information window is visible, and also when there are two. Every caller
    // therefore checks the result before using it.
    FrmGebruik* openInfo() {
        klikIcoon("imgInfo");
        return infoVenster();
    }

  private slots:
    void init() {
        begin();
        maak(GewoneTabel(), 0.0f);
        // Registered before anything is clicked, since the program reaches its main window through
        // this shared pointer. The tests expect it to be unchanged after a visit.
        ZetHoofdVenster(venster.get());
        venster->showAsDesigned();
    }
    void cleanup() {
        // Deletes information windows that a test left open, also after a failure, so the next
        // test does not find two. The list is a copy, so deleting during the loop does not disturb
        // it. This comes before the main window is released.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<FrmGebruik*>(w)) delete w;
        ZetHoofdVenster(nullptr);
        end();
    }

    // The rectangles are in twips, the unit of the design, and not in pixels. The logo and the
    // agreement box are neither label nor button, so their empty text is not compared with
    // anything. The & in the last caption marks the access key.
    void designRows_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("logo") << "imgLogo"
                              << "" << QRect(360, 240, 3240, 2220);
        QTest::newRow("e-mail") << "lblEmail"
                                << "E-mail : " << QRect(3840, 240, 1095, 375);
        QTest::newRow("mailadres")
            << "lblMail" << koppelingen::MailAdres << QRect(5760, 240, 3255, 375);
        QTest::newRow("website") << "lblWebsite"
                                 << "Website : " << QRect(3840, 1680, 1455, 375);
        QTest::newRow("webadres") << "lblURL" << koppelingen::WebAdres
                                  << QRect(5760, 1680, 3735, 375);
        QTest::newRow("kop") << "lblGebruik"
                             << "GEBRUIKSOVEREENKOMST" << QRect(360, 2760, 4455, 495);
        QTest::newRow("overeenkomst") << "Text2"
                                      << "" << QRect(360, 3360, 11535, 3735);
        QTest::newRow("akkoord") << "cmdSluit"
                                 << "Ik heb de overeenkomst gelezen en ga &akkoord"
                                 << QRect(4680, 7440, 3375, 615);
    }
    void designRows() {
        QFETCH(QString, naam);
        QFETCH(QString, tekst);
        QFETCH(QRect, twips);
        FrmGebruik* info = openInfo();
        QVERIFY(info);
        forms::Control& c = info->control(naam.toStdString());
        QCOMPARE(QRect(int(c.left()), int(c.top()), int(c.width()), int(c.height())), twips);
        // On screen at the window's one scale, visible, and with its text whole.
        const forms::Scale& s = info->scale();
        // Recomputes the place in pixels from the twips. The position goes through x() and y(),
        // the size through px(), and each of the four is rounded by itself, so the control has to
        // round in the same way.
        QCOMPARE(c.widget()->geometry(),
                 QRect(int(std::lround(s.x(twips.x()))), int(std::lround(s.y(twips.y()))),
                       int(std::lround(s.px(twips.width()))),
                       int(std::lround(s.px(twips.height())))));
        QVERIFY(c.widget()->isVisible());
        // Only labels and buttons carry a caption to check; for the other controls the test ends
        // with the geometry.
        if (auto* l = dynamic_cast<forms::Label*>(&c)) {
            QCOMPARE(QString::fromStdString(l->caption()), tekst);
            QVERIFY(QFontMetrics(l->widget()->font()).horizontalAdvance(tekst) <=
                    l->widget()->width());
        }
        if (auto* b = qobject_cast<QPushButton*>(c.widget())) {
            // The button replaces blanks by line breaks where it wraps. Turning each break back
            // into a blank must give the design caption, & included, so no word was lost or cut.
            QCOMPARE(QString(b->text()).replace('\n', ' '), tekst);
            // Wider than the button: it wraps onto lines that each fit.
            QVERIFY(b->text().contains('\n'));
            for (const QString& regel : b->text().split('\n'))
                QVERIFY(QFontMetrics(b->font()).horizontalAdvance(regel) < b->width());
        }
    }

    void windowLooksAsDesigned() {
        FrmGebruik* info = openInfo();
        QVERIFY(info);
        QCOMPARE(info->windowTitle(), QString("   TALVEN - Uw partner in educatieve software"));
        QVERIFY(info->windowState() & Qt::WindowMaximized);
        QVERIFY(!(info->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(info->palette().color(QPalette::Window), QColor(224, 224, 224));
        // The scale is the main window's: both fit the same design area into the screen.
        QCOMPARE(info->scale().factor, venster->scale().factor);

        for (const char* naam : {"lblEmail", "lblMail", "lblWebsite", "lblURL"}) {
            const QWidget* l = info->label(naam).widget();
            QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QVERIFY(l->font().bold());
            QCOMPARE(info->label(naam).font().points, 12.0);
            // Without a background of its own the label shows the window's grey behind its text.
            QVERIFY(!l->autoFillBackground());
        }
        const forms::Label& kop = info->label("lblGebruik");
        QCOMPARE(kop.widget()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(kop.widget()->font().bold() && kop.widget()->font().underline());
        QCOMPARE(kop.font().points, 14.25);

        auto* tekst = qobject_cast<QPlainTextEdit*>(info->textBox("Text2").widget());
        QVERIFY(tekst && tekst->isReadOnly());
        QCOMPARE(tekst->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(tekst->palette().color(QPalette::Base), QColor(255, 255, 192));
        const QString overeenkomst = tekst->toPlainText();
        // A range and not an exact length, so small changes in the wording pass while a missing or
        // doubled part of the agreement does not. The phrases below check the content.
        QVERIFY2(overeenkomst.size() > 4500 && overeenkomst.size() < 5500,
                 qPrintable(QString::number(overeenkomst.size())));
        QVERIFY(overeenkomst.contains("GNU General Public License, versie 3 of"));
        QVERIFY(overeenkomst.contains("zonder enige garantie"));
        QVERIFY(overeenkomst.contains("Waarvoor het e-mailadres dient"));
        QVERIFY(overeenkomst.count("\n\n") >= 8);
        // Too long for the box: the scroll bar reaches it all.
        QVERIFY(tekst->verticalScrollBar()->maximum() > 0);

        QVERIFY(!info->image("imgLogo").picture().isNull());
        // This image is never shown itself: its picture serves as the mouse cursor over the two
        // links, as the sizes below confirm. The plain labels next to them keep the arrow.
        QVERIFY(!info->image("curHand").visible());
        for (const char* naam : {"lblMail", "lblURL"}) {
            QCOMPARE(info->label(naam).widget()->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(info->label(naam).widget()->cursor().pixmap().size(),
                     info->image("curHand").picture().size());
        }
        QCOMPARE(info->label("lblEmail").widget()->cursor().shape(), Qt::ArrowCursor);
    }

    void onlyTheAcceptButtonLeads() {
        FrmGebruik* info = openInfo();
        QVERIFY(info);
        // Becomes null when the window is deleted, so the last line can wait for that without
        // touching a dead object.
        QPointer<FrmGebruik> bewaakt = info;
        QVERIFY(!venster->isVisible());
        // The window manager's close does nothing.
        QCloseEvent sluiten;
        // Marks the event as coming from the window system, as a close by the window manager would
        // be. It starts out accepted, so finding it not accepted means that the window refused it.
        QSpontaneKeyEvent::setSpontaneous(&sluiten);
        QApplication::instance()->notify(info, &sluiten);
        QVERIFY(!sluiten.isAccepted());
        QVERIFY(info->isVisible());
        QVERIFY(!venster->isVisible());
        // Alt+A is the accept button's access key.
        info->activateWindow();
        // An access key works only in the active window, and activating takes the desktop a
        // moment. Without this wait the key could come too early and do nothing.
        QVERIFY(QTest::qWaitForWindowActive(info));
        QTest::keyClick(info, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(venster->isVisible()); // the button shows itself pressed first
        QTRY_VERIFY(bewaakt.isNull());
    }

    void thereAndBackLeavesTheSeriesAsItWas() {
        // A series under way: one exercise marked, the next half answered, a sum on the
        // calculator, the settings frames open.
        beantwoordJuist();
        klik("cmdVolgende");
        typ(1, "12,5");
        for (const char* toets : {"cmdCijfer(4)", "cmdOperator(2)", "cmdCijfer(7)"})
            QTest::mouseClick(venster->button(toets).widget(), Qt::LeftButton);
        klikIcoon("imgInstellen");

        // Takes a snapshot as a list of texts. The indexes used below depend on its order: 0 and 1
        // are the question, 2 and 3 the score and its maximum, 4 the calculator display, 5 and 6
        // the settings frames, and 7 to 11 the five answers. A new entry belongs at the end, or
        // the indexes must move along.
        auto toestand = [&] {
            std::vector<std::string> t = {venster->label("lblVraag1").caption(),
                                          venster->label("lblVraag2").caption(),
                                          venster->label("lblScore").caption(),
                                          venster->label("lblMaxScore").caption(),
                                          venster->label("lblDisplay").caption(),
                                          venster->frame("fraInstellen").visible() ? "open" : "",
                                          venster->frame("fraInstellen2").visible() ? "open" : ""};
            for (int n = 1; n <= 5; ++n)
                t.push_back(venster->textBox("txtOplossing" + std::to_string(n)).text());
            return t;
        };
        const std::vector<std::string> voor = toestand();
        // Makes sure that the snapshot differs from a fresh start. If the score and the display
        // were still 0, a visit that reset them would go unnoticed.
        QVERIFY(voor[2] != "0");
        QVERIFY(voor[4] != "0");
        QCOMPARE(voor[5], std::string("open"));
        QCOMPARE(voor[7], std::string("12,5"));
        // Marking the first exercise may already have given messages, so the count is taken here.
        // The comparison at the end then covers the visits alone.
        const std::size_t berichten = dialogen->berichten.size();

        QPointer<FrmGebruik> vorige;
        // Three visits, because a leftover of one visit would only show in the next: a second open
        // window makes openInfo give null, and a changed series no longer equals the first
        // snapshot.
        for (int keer = 1; keer <= 3; ++keer) {
            FrmGebruik* info = openInfo();
            QVERIFY(info);
            QVERIFY(info != vorige.data()); // a fresh window each visit
            QVERIFY(!venster->isVisible());
            QCOMPARE(HoofdVenster(), venster.get());
            vorige = info;
            QTest::mouseClick(info->button("cmdSluit").widget(), Qt::LeftButton);
            QVERIFY(venster->isVisible());
            QVERIFY(venster->windowState() & Qt::WindowMaximized);
            // The window is not deleted inside its own click handler but a little later by the
            // event loop, so the test waits for it.
            QTRY_VERIFY(vorige.isNull()); // unloaded
            QCOMPARE(toestand(), voor);
        }
        QCOMPARE(dialogen->berichten.size(), berichten);
    }

    void linksAskTheDesktop_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QUrl>("url");
        // The subject is written with plain blanks, and QUrl encodes them. The test below looks at
        // both forms: the decoded subject and the "%20" in the encoded link.
        QTest::newRow("mail") << "lblMail"
                              << QUrl(QString("mailto:") + koppelingen::MailAdres +
                                      "?subject=Een bedenking, een vraagje, ... voor TALVEN.");
        QTest::newRow("website") << "lblURL" << QUrl(QString(koppelingen::Startpagina));
    }
    void linksAskTheDesktop() {
        QFETCH(QString, label);
        QFETCH(QUrl, url);
        NepBureaublad bureaublad;
        QDesktopServices::setUrlHandler(url.scheme(), &bureaublad, "open");
        FrmGebruik* info = openInfo();
        QVERIFY(info);
        for (int keer = 0; keer < 2; ++keer)
            QTest::mouseClick(info->label(label.toStdString()).widget(), Qt::LeftButton);
        // Taken off before the comparisons, because a failing one leaves the function at once and
        // the handler would stay set for the tests that follow.
        QDesktopServices::unsetUrlHandler(url.scheme());

        // Two clicks must give the same link twice: the window neither swallows the second click
        // nor changes the address after the first.
        QCOMPARE(bureaublad.gevraagd, std::vector<QUrl>({url, url}));
        if (url.scheme() == "mailto") {
            // The mail program receives the address and the subject as written.
            const QUrl& mail = bureaublad.gevraagd.front();
            QCOMPARE(mail.path(), QString(koppelingen::MailAdres));
            QCOMPARE(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded),
                     QString("Een bedenking, een vraagje, ... voor TALVEN."));
            QVERIFY(mail.toEncoded().contains("Een%20bedenking"));
        }
        QVERIFY(info->isVisible()); // the window stays open
        QVERIFY(dialogen->berichten.empty());
    }

    void aDesktopThatCannotOpenALinkSaysSo_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("adres");
        QTest::newRow("mail") << "lblMail"
                              << "mailto" << koppelingen::MailAdres;
        // The scheme is taken from the start page itself, so the row stays right when that address
        // changes.
        QTest::newRow("website") << "lblURL" << QUrl(koppelingen::Startpagina).scheme()
                                 << koppelingen::Startpagina;
    }
    void aDesktopThatCannotOpenALinkSaysSo() {
        QFETCH(QString, label);
        QFETCH(QString, schema);
        QFETCH(QString, adres);
        // A handler without the named method: the desktop reports that it could not open.
        NepBureaublad bureaublad;
        QDesktopServices::setUrlHandler(schema, &bureaublad, "bestaatNiet");
        FrmGebruik* info = openInfo();
        QVERIFY(info);
        // Expects the warning that Qt gives for the unknown method and keeps it out of the log.
        // The test also fails when the warning does not come, which proves that the link really
        // went to the desktop.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("invokeMethod"));
        QTest::mouseClick(info->label(label.toStdString()).widget(), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(schema);

        // One failed click gives exactly one message, a warning that holds the address itself. The
        // information window stays open behind it and the main window stays hidden.
        QCOMPARE(dialogen->berichten.size(), std::size_t(1));
        const Bericht& b = dialogen->berichten.front();
        QVERIFY(b.icoon == forms::Icon::Exclamation);
        QVERIFY2(QString::fromStdString(b.tekst).contains(adres), b.tekst.c_str());
        QVERIFY(QString::fromStdString(b.tekst).contains("geopend"));
        QVERIFY(info->isVisible());
        QVERIFY(!venster->isVisible());
    }
};

// The plain main of the test library is enough here, since no test ends the process. The .moc file
// has to be included after the classes, because their Q_OBJECT code is generated from this source
// file.
QTEST_MAIN(TestFrmGebruik)
#include "tst_frmgebruik.moc"
