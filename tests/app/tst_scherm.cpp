// The main window as the pupil sees it at the usual screen sizes: whole captions, numbers with a
// decimal comma, a calculator display that holds its number, the keyboard, and message boxes
// beside what the pupil wants to compare.
#include "app/frmprijslab.h"
#include "venstertest.h"

#include <cmath>
#include <memory>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

using namespace prijslab;

namespace {

// Where a label writes: inside its border and its margin.
int tekstvlak(const QLabel* l) {
    return l->contentsRect().width() - 2 * l->margin();
}

double breedte(const QFont& font, const QString& tekst) {
    return QFontMetricsF(font).horizontalAdvance(tekst);
}

// The screens a pupil's window is maximised on, from the smallest to the largest.
void schermen(std::initializer_list<QSize> maten) {
    QTest::addColumn<QSize>("scherm");
    for (QSize m : maten)
        QTest::addRow("%dx%d", m.width(), m.height()) << m;
}

} // namespace

class TestScherm : public Hoofdvenstertest {
    Q_OBJECT

    void open(const std::vector<std::string>& tabel = GewoneTabel(), QSize scherm = {1024, 768}) {
        maak(tabel, 0.0f);
        venster->show();
        venster->resize(scherm);
    }
    void kiesNiveau2() {
        klikIcoon("imgInstellen");
        QTest::mouseClick(venster->option("optNiveau2").widget(), Qt::LeftButton);
        klik("cmdInstellen");
    }
    // On to the bonus exercise, the third, with every right answer.
    void naarDeBonusoefening() {
        for (int i = 0; i < 2; ++i) {
            beantwoordJuist();
            klik("cmdVolgende");
        }
        QVERIFY(vak(5).visible());
    }

  private slots:
    void init() { begin(); }
    void cleanup() { end(); }

    void captionsFitTheirControls_data() {
        schermen({{1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}, {2560, 1440}});
    }
    void captionsFitTheirControls() {
        QFETCH(QSize, scherm);
        open(GewoneTabel(), scherm);
        const forms::Scale& s = venster->scale();
        int gemeten = 0;
        for (QLabel* l : venster->findChildren<QLabel*>()) {
            const std::string naam = l->objectName().toStdString();
            auto* label = dynamic_cast<forms::Label*>(&venster->control(naam));
            if (!label) continue; // a picture
            // One line each, within the label as the design scales it.
            QVERIFY2(!l->wordWrap(), naam.c_str());
            const double tekst = breedte(l->font(), l->text());
            const double ruimte = std::min<double>(tekstvlak(l), s.px(label->width()));
            QVERIFY2(
                tekst <= ruimte + 1e-6,
                qPrintable(
                    QStringLiteral("%1: %2 > %3").arg(l->objectName()).arg(tekst).arg(ruimte)));
            ++gemeten;
        }
        for (QPushButton* b : venster->findChildren<QPushButton*>()) {
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            const int ruimte =
                b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
            QVERIFY2(breedte(b->font(), b->text()) <= ruimte, qPrintable(b->objectName()));
            ++gemeten;
        }
        for (QRadioButton* r : venster->findChildren<QRadioButton*>()) {
            QStyleOptionButton o;
            o.initFrom(r);
            o.text = r->text();
            const int ruimte =
                r->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, r).width();
            QVERIFY2(breedte(r->font(), r->text()) <= ruimte, qPrintable(r->objectName()));
        }
        for (QGroupBox* g : venster->findChildren<QGroupBox*>()) {
            const QFontMetricsF m(g->font());
            QVERIFY2(m.horizontalAdvance(g->title()) + 2 * m.averageCharWidth() <= g->width(),
                     qPrintable(g->objectName()));
        }
        QVERIFY(gemeten > 40);
        // The row captions end before the answer column: no colon under a box.
        const int kolom = vak(1).widget()->x();
        for (const char* naam :
             {"Label9", "Label10", "Label11", "lblZin9", "lblZin10", "lblZin11"}) {
            const QLabel* l = venster->label(naam).label();
            QVERIFY2(l->x() + breedte(l->font(), l->text()) <= kolom, naam);
        }
    }

    void calculatorDisplayShowsTheWholeNumber_data() {
        QTest::addColumn<QSize>("scherm");
        QTest::addColumn<QString>("toetsen");
        QTest::addColumn<QString>("getoond");
        QTest::addColumn<double>("grootte");
        const std::pair<const char*, std::tuple<const char*, const char*, double>> gevallen[] = {
            {"kort", {"15", " 15", 24}},
            {"twaalf tekens", {"88888888888", " 88888888888", 24}},
            {"1 : 3 =", {"1:3=", " 0,333333333333333", 18}},
            {"100 : 3 =", {"100:3=", " 33,3333333333333", 18}},
            {"vijftien cijfers", {"888888888888888", " 888888888888888", 18}},
            {"twintig tekens", {"0-88888888888888x100=", "-8,8888888888888E+15", 18}},
            {"kommatoets na vijftien cijfers", {"888888888888888,,,", " 888888888888888,", 18}},
            {"nullen na de komma", {"0,00012345678901234", " 0,0001234567890123", 18}},
            {"fout", {"7:0=", "-E-", 24}},
        };
        for (QSize m : {QSize(1024, 768), QSize(1920, 1080), QSize(2560, 1440)})
            for (const auto& [naam, g] : gevallen)
                QTest::addRow("%dx%d %s", m.width(), m.height(), naam)
                    << m << std::get<0>(g) << std::get<1>(g) << std::get<2>(g);
    }
    void calculatorDisplayShowsTheWholeNumber() {
        QFETCH(QSize, scherm);
        QFETCH(QString, toetsen);
        QFETCH(QString, getoond);
        QFETCH(double, grootte);
        open(GewoneTabel(), scherm);
        const std::string operatoren = "+-x:";
        for (QChar c : toetsen) {
            const char k = char(c.toLatin1());
            if (std::isdigit(static_cast<unsigned char>(k)))
                klik("cmdCijfer(" + std::string(1, k) + ")");
            else if (k == ',')
                klik("cmdDecimaal");
            else if (k == '=')
                klik("cmdUitkomst");
            else
                klik("cmdOperator(" + std::to_string(operatoren.find(k)) + ")");
        }
        forms::Label& display = venster->label("lblDisplay");
        QCOMPARE(QString::fromStdString(display.caption()), getoond);
        QCOMPARE(display.font().points, grootte); // the engine's size stays as its rules say
        const QLabel* l = display.label();
        QVERIFY(!l->wordWrap());
        // The whole text in the display, at the size the rules give where it fits there, and
        // otherwise at the largest that fits.
        const int ruimte = tekstvlak(l);
        QVERIFY2(breedte(l->font(), l->text()) <= ruimte, qPrintable(getoond));
        const int ontwerp = int(std::floor(grootte * 4 / 3 * venster->scale().factor + 1e-6));
        QVERIFY(l->font().pixelSize() <= ontwerp);
        if (l->font().pixelSize() < ontwerp) {
            QFont groter = l->font();
            groter.setPixelSize(groter.pixelSize() + 1);
            QVERIFY(breedte(groter, l->text()) > ruimte);
        }
        QVERIFY(QFontMetricsF(l->font()).height() <= l->contentsRect().height());
    }

    void numbersShowWithADecimalComma() {
        open(std::vector<std::string>(40, "|Jas|80|79.50|20|2|2.5"));
        kiesNiveau2();
        // Shown with a comma; kept as the table has it.
        QCOMPARE(venster->label("lblVraag2").caption(), std::string("79,50"));
        QCOMPARE(venster->label("lblVraag6").caption(), std::string("79,50"));
        QCOMPARE(venster->label("lblVraag5").caption(), std::string("2,5"));
        // The answers are computed from the kept texts, and typed with a comma they are right.
        beantwoord({"15,9", "63,6"});
        QCOMPARE(dialogen->berichten.back().titel, std::string("PRIMA ZO !"));
        QCOMPARE(RegelsVan(dialogen->berichten.back().tekst)[3],
                 std::string("20 % van 79,50 € is 15,9 €"));
        QCOMPARE(RegelsVan(dialogen->berichten.back().tekst)[4],
                 std::string("79,50 € min 15,9 € is 63,6 €"));
        klik("cmdVolgende");
        beantwoordJuist();
        klik("cmdVolgende");
        QVERIFY(venster->label("lblZin7").visible());
        QCOMPARE(venster->label("lblVraag5").caption(), std::string("2,5"));
        beantwoordJuist();
        const auto r = RegelsVan(dialogen->berichten.back().tekst);
        QCOMPARE(std::vector<std::string>(r.begin() + 5, r.begin() + 8),
                 (std::vector<std::string>{"2 € stuks maal 63,6 € is 127,2 €",
                                           "2,5 % van 127,2 € is 3,18 €",
                                           "127,2 € min 3,18 € is 124,02 €"}));
    }

    void iconsNameWhatTheyDo_data() {
        QTest::addColumn<QString>("icoon");
        QTest::addColumn<QString>("tip");
        QTest::newRow("informatie") << "imgInfo"
                                    << "Over TALVEN";
        QTest::newRow("muziek") << "imgMuziek"
                                << "MUZIEK : aan / uit";
        QTest::newRow("muziekkeuze") << "imgMuziek2"
                                     << "ACHTERGRONDMUZIEK : maak je keuze";
        QTest::newRow("help") << "imgHelp"
                              << "HELP : Uitleg";
        QTest::newRow("instellingen") << "imgInstellen"
                                      << "INSTELLINGEN";
        QTest::newRow("procenten") << "imgInfo2"
                                   << "PROCENTEN : even je geheugen opfrissen";
        QTest::newRow("afsluiten") << "imgSluiten"
                                   << "AFSLUITEN PRIJSLAB";
    }
    void iconsNameWhatTheyDo() {
        QFETCH(QString, icoon);
        QFETCH(QString, tip);
        open();
        QCOMPARE(venster->image(icoon.toStdString()).widget()->toolTip(), tip);
    }

    void keyboardLeadsThroughTheExercises() {
        open();
        auto cursor = [this] { return venster->focusWidget(); };
        auto toets = [&](Qt::Key k) { QTest::keyClick(cursor(), k); };
        QCOMPARE(cursor(), vak(1).widget());
        // Enter goes from box to box, and in the last one it checks.
        QTest::keyClicks(cursor(), "20");
        toets(Qt::Key_Return);
        QCOMPARE(cursor(), vak(2).widget());
        toets(Qt::Key_Enter); // the keypad's Enter as well: no answer yet, nothing to check
        QCOMPARE(cursor(), vak(2).widget());
        QVERIFY(dialogen->berichten.empty());
        QTest::keyClicks(cursor(), "60");
        toets(Qt::Key_Return);
        QCOMPARE(dialogen->titels(), std::vector<std::string>{"PRIMA ZO !"});
        // "Volgende" has the focus; Enter presses it and the next exercise waits in box 1.
        QCOMPARE(cursor(), venster->button("cmdVolgende").widget());
        toets(Qt::Key_Return);
        QCOMPARE(venster->label("lblVraag1").caption(), std::string("Artikel 2"));
        QCOMPARE(cursor(), vak(1).widget());
        beantwoordJuist();
        toets(Qt::Key_Return);
        // The bonus exercise: Enter passes all five boxes.
        QVERIFY(vak(5).visible());
        for (int n = 2; n <= 5; ++n) {
            toets(Qt::Key_Return);
            QCOMPARE(cursor(), vak(n).widget());
        }
        // After "Sluiten" in the settings the cursor is in box 1 again.
        klikIcoon("imgInstellen");
        klik("cmdInstellen");
        QCOMPARE(cursor(), vak(1).widget());
    }

    void startenTakesTheFocusAtTheEnd() {
        open();
        for (int oefening = 1; oefening <= 10; ++oefening) {
            beantwoordJuist();
            if (oefening < 10) QTest::keyClick(venster->focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(venster->focusWidget(), venster->button("cmdStarten").widget());
        QTest::keyClick(venster->focusWidget(), Qt::Key_Return);
        QCOMPARE(venster->label("lblMaxScore").caption(), std::string("0"));
        QCOMPARE(venster->focusWidget(), vak(1).widget());
    }

    void messageBoxesLeaveQuestionAndAnswersInSight_data() {
        schermen({{1024, 768}, {1280, 800}, {1920, 1080}});
    }
    void messageBoxesLeaveQuestionAndAnswersInSight() {
        QFETCH(QSize, scherm);
        open(GewoneTabel(), scherm);
        naarDeBonusoefening();
        beantwoordJuist();
        const Bericht langste = dialogen->berichten.front(); // the bonus worked answer
        // The real box with that text, at the size the program gives its dialogs' letters.
        QMessageBox box;
        QFont letter(QStringLiteral("Arial"));
        letter.setPointSizeF(8.25 * venster->scale().factor);
        box.setFont(letter);
        box.setIcon(QMessageBox::Information);
        box.setText(QString::fromStdString(langste.tekst).replace("\r\n", "\n"));
        box.show();
        const QSize maat = box.frameGeometry().size();
        box.hide();
        const QRect plek(forms::dialogPosition(maat, venster->rect(), venster->dialogKeepClear(),
                                               venster->rect().center()),
                         maat);
        std::vector<std::string> inZicht = {"lblVraag1", "lblVraag2", "Label4",  "Label5(0)",
                                            "lblZin4",   "lblZin6",   "lblZin7", "lblZin8"};
        for (int n = 1; n <= 5; ++n)
            inZicht.push_back("txtOplossing" + std::to_string(n));
        for (const std::string& naam : inZicht)
            QVERIFY2(!plek.intersects(venster->control(naam).widget()->geometry()), naam.c_str());
        QVERIFY(venster->rect().contains(plek));
    }

    // From 5:4 to 21:9 the background's own drawing fills the margins beside and above the design
    // (no edge stretched into streaks), and its part for the design lies under the design.
    void backgroundFillsTheScreen_data() { schermen({{1280, 1024}, {1920, 1080}, {2560, 1080}}); }
    void backgroundFillsTheScreen() {
        QFETCH(QSize, scherm);
        open(GewoneTabel(), scherm);
        const QImage achtergrond = venster->backgroundPicture();
        const QPoint rand = -achtergrond.offset();
        // As much drawing on either side of the design area (800 x 560 pixels at the design size).
        QCOMPARE(achtergrond.size(), QSize(800 + 2 * rand.x(), 560 + 2 * rand.y()));
        const forms::Scale& s = venster->scale();
        const QRectF doel(s.originX - rand.x() * s.factor, s.originY - rand.y() * s.factor,
                          achtergrond.width() * s.factor, achtergrond.height() * s.factor);
        QVERIFY(doel.contains(QRectF(venster->rect())));
        QImage verwacht(venster->size(), QImage::Format_RGB32);
        {
            QPainter p(&verwacht);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(doel, achtergrond, QRectF(achtergrond.rect()));
        }
        const QImage beeld = venster->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The margins, a few pixels clear of the design's edge lines.
        const QRect ontwerp = QRectF(s.originX, s.originY, s.px(12000), s.px(8400))
                                  .toAlignedRect()
                                  .adjusted(-4, -4, 4, 4);
        const QRect alles = venster->rect();
        const QRect marges[] = {QRect(QPoint(0, 0), QPoint(ontwerp.left(), alles.bottom())),
                                QRect(QPoint(ontwerp.right(), 0), alles.bottomRight()),
                                QRect(QPoint(0, 0), QPoint(alles.right(), ontwerp.top())),
                                QRect(QPoint(0, ontwerp.bottom()), alles.bottomRight())};
        int getoetst = 0;
        for (const QRect& m : marges) {
            const QRect r = m.intersected(alles);
            if (r.width() < 8 || r.height() < 8) continue;
            ++getoetst;
            // Smooth scaling may round a part differently by a step.
            int verschil = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QRgb a = beeld.pixel(x, y), b = verwacht.pixel(x, y);
                    verschil =
                        std::max({verschil, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                }
            QVERIFY2(verschil <= 2, qPrintable(QString::number(verschil)));
        }
        QVERIFY(getoetst > 0);
    }

    void noStrayLineAtTheEdgeOfTheDesign_data() {
        schermen({{1024, 768}, {1920, 1080}, {2560, 1440}});
    }
    void noStrayLineAtTheEdgeOfTheDesign() {
        QFETCH(QSize, scherm);
        open(GewoneTabel(), scherm);
        const QImage beeld = venster->grab().toImage();
        const forms::Scale& s = venster->scale();
        // Where the screen is wider or taller than the design, the background goes on past the
        // design's right or bottom edge without a line there.
        const bool breed = s.originX >= 8;
        const int rand = int(std::lround(breed ? s.x(12000) : s.y(8400)));
        const int lengte = breed ? beeld.height() : beeld.width();
        // The mean step in lightness across the edge, against that a few pixels further on.
        auto stap = [&](int van, int naar) {
            double som = 0;
            for (int i = 0; i < lengte; ++i) {
                const QPoint a = breed ? QPoint(rand + van, i) : QPoint(i, rand + van);
                const QPoint b = breed ? QPoint(rand + naar, i) : QPoint(i, rand + naar);
                som += std::abs(QColor(beeld.pixel(a)).lightness() -
                                QColor(beeld.pixel(b)).lightness());
            }
            return som / lengte;
        };
        const double verschil = std::max(stap(-4, 0), stap(0, 4));
        QVERIFY2(verschil < 5, qPrintable(QString::number(verschil)));
    }
};

QTEST_MAIN(TestScherm)
#include "tst_scherm.moc"
