/*
 * Turns a checked price table into a printable A4 worksheet in PDF, with an answer key at the
 * back. The choices and the target path are checked first, then a series of exercises is laid out
 * from a given or drawn start line, and each one is gathered in a Blad with its texts and picture.
 * Tekenaar plans the pages over that list and draws them into a PDF held in memory, which reaches
 * the disk in one write at the end. Drawing text needs a running QGuiApplication;
 * MaakWerkbladZonderScherm sets one up when there is none.
 */
#include "werkblad.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <stdexcept>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include "bestand/atomair.h"
#include "bestand/bestand.h"
#include "bestand/fout.h"
#include "drill/antwoorden.h"
#include "drill/oefening.h"
#include "drill/reeks.h"
#include "drill/uitwerking.h"
#include "drill/weergave.h"
#include "regels/regels.h"

namespace prijslab {

namespace {

// Sizes in millimetres; the painter works in the writer's dots.
constexpr int kDpi = 600;
// Page margin on all four sides: A4 of 210 by 297 mm leaves about 180 by 267 mm to draw on, and
// the widths of the boxes and of the key's columns count on that.
constexpr double kRand = 15;
constexpr double kBeeld = 30;          // the article picture, square
constexpr double kBeeldDpi = 300;      // enough for print; more only makes the file larger
constexpr double kBinnen = 3.5;        // inside an exercise's box
constexpr double kTussen = 4;          // between two boxes
constexpr double kVraagregel = 5.2;    // a line of the question
constexpr double kAntwoordregel = 7.5; // a line to write on
constexpr double kLabelBreedte = 34;   // the answer labels end here, right-aligned
constexpr double kSchrijfruimte = 26;  // the dotted space for one answer
constexpr double kSleutelregel = 7;    // a row of the answer key
constexpr const char* kLetter = "Liberation Sans"; // Arial's metrics, as the windows use

// An inch is 25.4 mm and holds kDpi dots, so the 30 mm of kBeeld become about 709 dots.
double Dots(double mm) {
    return mm * kDpi / 25.4;
}

// The style hint makes Qt pick another sans serif when the named family is not installed; the
// layout then still holds, because widths that matter are measured and not assumed.
QFont Letter(double punten, bool vet = false) {
    QFont f(kLetter);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punten);
    f.setBold(vet);
    return f;
}

// The locale is fixed, so the month is written in Dutch whatever the language of the machine.
std::string Datum(const QDate& d) {
    return QLocale(QLocale::Dutch, QLocale::Netherlands)
        .toString(d, QStringLiteral("d MMMM yyyy"))
        .toStdString();
}

// One exercise of the sheet with all it shows.
struct Blad {
    int nummer = 0; // 1-based on the sheet
    // The step of the series gives the table line (1-based) and whether this is a bonus exercise,
    // which decides how much of the exercise is shown.
    Reeksstap stap;
    Oefening oefening;
    Uitwerking uitwerking;
    std::vector<std::string> vraag; // the lines this exercise shows
    QImage beeld;                   // null: no picture
};

// The picture at print size: never larger than kBeeld at kBeeldDpi, without transparency (a
// mask doubles what the PDF holds of it).
QImage LaadBeeld(const std::string& pad, long regel, const std::string& datapad) {
    QImageReader lezer(QString::fromStdString(pad));
    lezer.setAutoTransform(true);
    // 30 mm at 300 dots an inch is 354 pixels, rounded down; a picture of 1000 by 500 is brought
    // down to 354 by 177, and a smaller one keeps its pixels.
    const int doel = int(kBeeld / 25.4 * kBeeldDpi);
    // Asked before decoding, so that the reader can deliver the small size at once instead of
    // first building a large image in memory.
    const QSize grootte = lezer.size();
    if (grootte.isValid() && (grootte.width() > doel || grootte.height() > doel))
        lezer.setScaledSize(grootte.scaled(doel, doel, Qt::KeepAspectRatio));
    QImage beeld = lezer.read();
    if (beeld.isNull())
        throw Fout("De afbeelding " + pad + " kan niet gelezen worden.", datapad, regel);
    // Still needed for a format that can't tell its size beforehand: the reader was then given no
    // size to scale to.
    if (beeld.width() > doel || beeld.height() > doel)
        beeld = beeld.scaled(doel, doel, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // RGB32 has no alpha channel, so the white fill shows wherever the picture was transparent.
    QImage vlak(beeld.size(), QImage::Format_RGB32);
    vlak.fill(Qt::white);
    QPainter p(&vlak);
    p.drawImage(0, 0, beeld);
    // The painter must let go of the image before it is returned.
    p.end();
    return vlak;
}

// Why pdfPad may not take a worksheet, or empty: a file of the set itself (its table, help text,
// pictures or tunes) is never replaced by a sheet.
std::string EigenBestandVanSet(const std::string& pdfPad, const std::string& datapad,
                               const std::vector<std::string>& afbeeldingMappen) {
    namespace fs = std::filesystem;
    const Bestandsstand doel = LeesBestandsstand(pdfPad);
    std::error_code f;
    // Links and dots in the path are resolved for the part that exists, so a sheet that is still
    // to be made can be compared as well.
    const fs::path pad = fs::weakly_canonical(pdfPad, f);
    // The set is the folder two levels above the table: for S/Data/t the first parent is S/Data
    // and the second is S.
    const fs::path set = fs::path(datapad).parent_path().parent_path();
    std::vector<fs::path> mappen;
    for (const std::string& map : afbeeldingMappen)
        mappen.push_back(map);
    // The set's own folder joins the picture folders unless it is already among them, so its parts
    // are compared even when the caller did not list it.
    if (std::find(mappen.begin(), mappen.end(), set) == mappen.end()) mappen.push_back(set);
    for (const fs::path& map : mappen)
        for (const char* deel : {"Data", "Beeld", "Geluid"}) {
            const fs::path binnen = fs::weakly_canonical(map / deel, f);
            if (f || pad.empty()) continue;
            // Compared folder by folder and not letter by letter: when all parts of binnen are
            // matched, pad lies in it. S/Data holds S/Data/x.pdf, but S/Data2/x.pdf already
            // differs at the second part.
            if (std::mismatch(binnen.begin(), binnen.end(), pad.begin(), pad.end()).first ==
                binnen.end())
                return "Dit is een bestand van de set zelf.";
        }
    // The same device and inode mean the same file under another name, such as a hard link, which
    // comparing paths can't show. It also covers a table that does not stand in a Data folder.
    const Bestandsstand tabel = LeesBestandsstand(datapad);
    if (doel.bestaat && doel.apparaat == tabel.apparaat && doel.inode == tabel.inode)
        return "Dit is de tabel van de set zelf.";
    return {};
}

// TrekStartregel gets two functions: one that draws a number from 0 up to but not including 1, and
// one that seeds the generator. Both work on the same local generator, so a seeding affects the
// draws that come after it.
std::int16_t TrekStart() {
    std::mt19937 generator;
    std::uniform_real_distribution<float> verdeling(0.0f, 1.0f);
    // Rounding in float can make the distribution give exactly 1; the cap at the largest float
    // below 1 keeps the upper bound out of reach.
    return TrekStartregel(
        [&] { return std::min(verdeling(generator), std::nextafter(1.0f, 0.0f)); },
        [&] {
            // The clock is mixed in because random_device may give the same row of numbers on some
            // platforms.
            generator.seed(std::random_device{}() ^
                           unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
        });
}

// Draws one sheet on one writer. Its methods take millimetres from the top left corner inside the
// margins, and Tekst or Dots turns them into dots. Teken is meant to be called once, since it ends
// the painter; the writer and the choices are held by reference and must outlive the object.
class Tekenaar {
  public:
    Tekenaar(QPdfWriter& schrijver, const Werkbladkeuze& keuze, int startregel)
        : keuze_(keuze), startregel_(startregel), painter_(&schrijver), schrijver_(schrijver) {
        // The writer reports its size in dots within the margins, so resolution and page layout
        // must be set before a Tekenaar is made.
        breedte_ = schrijver.width() * 25.4 / kDpi;
        hoogte_ = schrijver.height() * 25.4 / kDpi;
    }

    // False when the painter could not start on the writer; nothing would then be drawn, so the
    // caller asks this before Teken.
    bool Begonnen() const { return painter_.isActive(); }

    // The whole sheet; the pages are planned first so that each can say how many there are.
    void Teken(const std::vector<Blad>& bladen) {
        // The place of the exercise with the same index in bladen: a page counted from 0 and the
        // top of its box.
        struct Plek {
            int pagina;
            double y;
        };
        std::vector<Plek> plekken;
        int pagina = 0;
        // Only the height is asked here; the first page starts below the heading, later pages
        // start at 0.
        double y = Kop(false);
        for (const Blad& blad : bladen) {
            const double h = BlokHoogte(blad);
            // A box is never split over two pages. With four question lines a box is 58.3 mm high:
            // on the first page the tops are 38, 100.3 and 162.6, and a fourth at 224.9 would pass
            // 259. Later pages start at 0 and take four.
            if (y + h > Onderkant()) {
                ++pagina;
                y = 0;
            }
            plekken.push_back({pagina, y});
            y += h + kTussen;
        }
        // The last exercise page counts from 0, so one more is both the number of exercise pages
        // and the index of the first key page.
        const int sleutelBegin = pagina + 1;
        // One row goes off for the column headings, which leaves room for the note below the table
        // too: (259 - 22) / 7 gives 33, less one is 32 exercises. At least 1, because the next
        // step divides by it.
        const int perSleutelpagina =
            std::max(1, int((Onderkant() - SleutelKop(false)) / kSleutelregel) - 1);
        // Divided rounding up: 30 exercises at 32 a page give (30 + 31) / 32 = 1 page, and 33
        // would give 2.
        const int sleutelpaginas =
            std::max(1, (int(bladen.size()) + perSleutelpagina - 1) / perSleutelpagina);
        // Must be known before the first footer is drawn, as each footer names the total.
        paginas_ = sleutelBegin + sleutelpaginas;

        int huidige = 0;
        Kop(true);
        for (std::size_t i = 0; i < bladen.size(); ++i) {
            // A page gets its footer just before it is left, since the painter can't go back to it
            // after newPage.
            while (huidige < plekken[i].pagina) {
                Voet(huidige++);
                schrijver_.newPage();
            }
            TekenBlok(bladen[i], plekken[i].y);
        }
        for (int s = 0; s < sleutelpaginas; ++s) {
            Voet(huidige++);
            schrijver_.newPage();
            const std::size_t van = std::size_t(s * perSleutelpagina);
            const std::size_t tot = std::min(bladen.size(), van + std::size_t(perSleutelpagina));
            Sleutel(bladen, van, tot);
        }
        // The last key page has no page after it to trigger its footer, so it is drawn here.
        Voet(huidige);
        // Ending the painter completes the PDF; the buffer is not whole before this.
        painter_.end();
    }

  private:
    double Onderkant() const { return hoogte_ - 8; } // room for the footer

    void Tekst(double x, double y, double w, double h, int vlaggen, const std::string& tekst) {
        painter_.drawText(QRectF(Dots(x), Dots(y), Dots(w), Dots(h)), vlaggen,
                          QString::fromStdString(tekst));
    }

    std::string Onderwerp() const { return keuze_.titel.empty() ? "Prijslab" : keuze_.titel; }

    std::string Gegevens() const {
        return "Niveau " + std::to_string(keuze_.niveau) + " (" + NiveauNaam(keuze_.niveau) +
               ")  ·  " + std::to_string(keuze_.aantal) + " oefeningen  ·  vanaf regel " +
               std::to_string(startregel_) + "  ·  " + Datum(QDate::currentDate());
    }

    // The title, the pupil's name and the hint; its height.
    double Kop(bool tekenen) {
        if (tekenen) {
            painter_.setPen(Qt::black);
            painter_.setFont(Letter(18, true));
            Tekst(0, 0, breedte_, 9, Qt::AlignLeft | Qt::AlignVCenter,
                  "Werkblad Prijslab: " + Onderwerp());
            painter_.setFont(Letter(10));
            Tekst(0, 9, breedte_, 6, Qt::AlignLeft | Qt::AlignVCenter, Gegevens());
            painter_.setFont(Letter(12));
            Tekst(0, 19, breedte_, 7, Qt::AlignLeft | Qt::AlignBottom,
                  "Naam: ...................................................................  "
                  "Klas: ....................");
            painter_.setFont(Letter(10));
            Tekst(0, 28, breedte_, 6, Qt::AlignLeft | Qt::AlignVCenter,
                  "Reken de antwoorden uit en schrijf ze op de stippellijn. Gebruik de komma "
                  "indien nodig.");
        }
        return 38;
    }

    // The text column needs 30.5 mm plus 5.2 for each question line, the picture column 36; the
    // larger one counts, with the inner margin twice. Four lines give 51.3 + 7 = 58.3 mm. Planning
    // and drawing both use this, and a change in TekenBlok's vertical steps must be made here too.
    double BlokHoogte(const Blad& blad) const {
        const double tekst = 6 + double(blad.vraag.size()) * kVraagregel + 2 + 3 * kAntwoordregel;
        return 2 * kBinnen + std::max(6 + kBeeld, tekst);
    }

    void TekenBlok(const Blad& blad, double y) {
        const double h = BlokHoogte(blad);
        painter_.setPen(QPen(QColor(90, 90, 90), Dots(0.3)));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRoundedRect(QRectF(Dots(0), Dots(y), Dots(breedte_), Dots(h)), Dots(2),
                                 Dots(2));

        // From here x0 and yy follow the inside of the box; yy is moved down as parts are drawn.
        const double x0 = kBinnen;
        double yy = y + kBinnen;
        painter_.setPen(Qt::black);
        painter_.setFont(Letter(11, true));
        Tekst(x0, yy, kBeeld, 6, Qt::AlignLeft | Qt::AlignTop,
              "Oefening " + std::to_string(blad.nummer));
        if (!blad.beeld.isNull()) {
            // The picture fills the square along its longer side and is centred along the other:
            // 354 by 177 pixels become 30 by 15 mm, with 7.5 mm free above and below. A small
            // picture is enlarged on paper.
            QSizeF maat = QSizeF(blad.beeld.size()).scaled(kBeeld, kBeeld, Qt::KeepAspectRatio);
            const QRectF doel(Dots(x0 + (kBeeld - maat.width()) / 2),
                              Dots(yy + 6 + (kBeeld - maat.height()) / 2), Dots(maat.width()),
                              Dots(maat.height()));
            painter_.drawImage(doel, blad.beeld);
        }

        const double xt = x0 + kBeeld + 6;
        // About 137 mm: 180 less the 39.5 on the left and the inner margin on the right.
        const double wt = breedte_ - xt - kBinnen;
        if (blad.stap.bonus) {
            painter_.setFont(Letter(9, true));
            painter_.setPen(QColor(170, 0, 0));
            // On the heading's line, so that a reader of the text finds it with the heading.
            Tekst(xt, yy, wt, 6, Qt::AlignLeft | Qt::AlignTop, "BONUS : EXTRA PUNTEN !");
            painter_.setPen(Qt::black);
        }
        yy += 6;
        painter_.setFont(Letter(11));
        for (const std::string& regel : blad.vraag) {
            // A long article text is set smaller rather than cut or run out of its box.
            const double nodig = QFontMetricsF(Letter(11), &schrijver_)
                                     .horizontalAdvance(QString::fromStdString(regel));
            const double past = Dots(wt);
            // The size shrinks in proportion to the excess, with 6 points as the floor: a line
            // that needs 150 mm where 137 fit is set at 11 * 137 / 150, about 10 points. The
            // metrics are taken for the writer, because widths for a screen would be in other
            // dots.
            painter_.setFont(Letter(nodig > past ? std::max(6.0, 11 * past / nodig) : 11));
            Tekst(xt, yy, wt, kVraagregel, Qt::AlignLeft | Qt::AlignVCenter, regel);
            yy += kVraagregel;
        }
        const double boven = yy + 2;
        const std::string& prijs = blad.uitwerking.delen.prijs;
        const std::string stuks = blad.uitwerking.delen.aantal + " stuks kosten :";
        // The answer area of the window; a bonus exercise's three lines stand beside the first
        // three, so that a page holds four exercises.
        struct Antwoordregel {
            std::string label;
            const std::string* waarde; // shown; nothing for a line to write on
        };
        // Only the cost price is given; the pupil fills in the rest. The pointer refers to text in
        // blad, which outlives this list.
        std::vector<Antwoordregel> regels = {
            {"De kostprijs is :", &prijs},
            {"De korting is :", nullptr},
            {"De nieuwe prijs is :", nullptr},
        };
        if (blad.stap.bonus) {
            regels.push_back({stuks, nullptr});
            regels.push_back({"De korting is :", nullptr});
            regels.push_back({"De nieuwe prijs is :", nullptr});
        }
        // Label, gap, answer space and room for the euro sign make 68 mm, so two columns take 136
        // of the 137 mm. Widening any of them pushes the bonus column out of the box.
        const double kolombreedte = kLabelBreedte + 2 + kSchrijfruimte + 6;
        for (std::size_t i = 0; i < regels.size(); ++i) {
            const auto& [label, waarde] = regels[i];
            const double xl = xt + double(i / 3) * kolombreedte;
            yy = boven + double(i % 3) * kAntwoordregel;
            painter_.setFont(Letter(11));
            Tekst(xl, yy, kLabelBreedte, kAntwoordregel, Qt::AlignRight | Qt::AlignBottom, label);
            const double xw = xl + kLabelBreedte + 2;
            if (waarde) {
                painter_.setFont(Letter(11, true));
                Tekst(xw, yy, kSchrijfruimte, kAntwoordregel, Qt::AlignHCenter | Qt::AlignBottom,
                      *waarde);
            } else {
                painter_.setPen(QColor(110, 110, 110));
                Tekst(xw, yy, kSchrijfruimte, kAntwoordregel, Qt::AlignLeft | Qt::AlignBottom,
                      Stippels());
                painter_.setPen(Qt::black);
            }
            painter_.setFont(Letter(11));
            Tekst(xw + kSchrijfruimte + 1, yy, 6, kAntwoordregel, Qt::AlignLeft | Qt::AlignBottom,
                  "€");
        }
    }

    // Dots that fill the space for one answer.
    std::string Stippels() {
        // Measured once and kept for the whole sheet. The count is for 11 points, so the caller
        // must have that font set when it draws them; rounding down keeps the row within its
        // space, and 30 serves when the font gives no width.
        if (stippels_.empty()) {
            const QFontMetricsF maat(Letter(11), &schrijver_);
            const double punt = maat.horizontalAdvance('.');
            const int n = punt > 0 ? int(Dots(kSchrijfruimte) / punt) : 30;
            stippels_.assign(std::size_t(std::max(n, 1)), '.');
        }
        return stippels_;
    }

    // Works as Kop does: without drawing it only gives the height, which Teken needs to count the
    // rows that fit on a key page.
    double SleutelKop(bool tekenen) {
        if (tekenen) {
            painter_.setPen(Qt::black);
            painter_.setFont(Letter(16, true));
            Tekst(0, 0, breedte_, 8, Qt::AlignLeft | Qt::AlignVCenter,
                  "Antwoorden: " + Onderwerp());
            painter_.setFont(Letter(10));
            Tekst(0, 8, breedte_, 6, Qt::AlignLeft | Qt::AlignVCenter, Gegevens());
            painter_.setPen(QColor(90, 90, 90));
            painter_.setFont(Letter(9));
            Tekst(0, 14, breedte_, 6, Qt::AlignLeft | Qt::AlignVCenter,
                  "De antwoorden zoals Prijslab ze nakijkt. Grijs: bij een gewone oefening niet "
                  "gevraagd.");
        }
        return 22;
    }

    // Draws the key for the exercises from van up to but not including tot, on the page that was
    // just begun. Teken chooses the bounds so that the rows and the note stay above the footer.
    void Sleutel(const std::vector<Blad>& bladen, std::size_t van, std::size_t tot) {
        struct Kolom {
            const char* kop;
            double breedte;
            int uitlijning;
        };
        // The widths add up to 180 mm, the width between the margins; a wider column has to be
        // paid for by another. The order must match the cells given to rij.
        const std::array<Kolom, 8> kolommen = {{
            {"Oef.", 10, Qt::AlignRight},
            {"Regel", 12, Qt::AlignRight},
            {"Artikel", 48, Qt::AlignLeft},
            {"Korting", 22, Qt::AlignRight},
            {"Nieuwe prijs", 22, Qt::AlignRight},
            {"Stuks kosten", 22, Qt::AlignRight},
            {"Extra korting", 22, Qt::AlignRight},
            {"Eindprijs", 22, Qt::AlignRight},
        }};
        double y = SleutelKop(true);
        // Draws one row at y and moves y down, so successive calls stack. The heading goes through
        // it as well, which keeps it in line with the columns.
        auto rij = [&](const std::array<std::string, 8>& cellen, bool bonus, bool kop) {
            double x = 0;
            for (std::size_t k = 0; k < kolommen.size(); ++k) {
                // Columns 5 to 7 hold the answers only a bonus exercise asks for; elsewhere they
                // are printed grey and not bold.
                const bool grijs = !kop && !bonus && k >= 5;
                painter_.setPen(grijs ? QColor(150, 150, 150) : QColor(Qt::black));
                painter_.setFont(Letter(kop ? 9 : 10, kop || (k >= 3 && !grijs)));
                QString tekst = QString::fromStdString(cellen[k]);
                // The 2 mm left free keep a right-aligned column apart from the left-aligned one
                // after it.
                const double w = kolommen[k].breedte - 2;
                // A long article name ends in an ellipsis here instead of shrinking, so that rows
                // keep one height. The cell's font must already be set, as the measuring uses it.
                tekst = QFontMetricsF(painter_.font(), &schrijver_)
                            .elidedText(tekst, Qt::ElideRight, Dots(w));
                painter_.drawText(QRectF(Dots(x), Dots(y), Dots(w), Dots(kSleutelregel)),
                                  kolommen[k].uitlijning | Qt::AlignVCenter, tekst);
                x += kolommen[k].breedte;
            }
            painter_.setPen(QPen(QColor(200, 200, 200), Dots(0.2)));
            painter_.drawLine(QPointF(0, Dots(y + kSleutelregel)),
                              QPointF(Dots(breedte_), Dots(y + kSleutelregel)));
            y += kSleutelregel;
        };
        std::array<std::string, 8> kop;
        for (std::size_t k = 0; k < kolommen.size(); ++k)
            kop[k] = kolommen[k].kop;
        rij(kop, false, true);
        for (std::size_t i = van; i < tot; ++i) {
            const Blad& b = bladen[i];
            const Antwoorden& a = b.uitwerking.antwoorden;
            rij({std::to_string(b.nummer) + (b.stap.bonus ? "*" : ""), std::to_string(b.stap.regel),
                 b.oefening.Artikel(), a.Korting1, a.Netto1, a.Prijs2, a.Korting2, a.Netto2},
                b.stap.bonus, false);
        }
        painter_.setPen(QColor(90, 90, 90));
        painter_.setFont(Letter(9));
        Tekst(0, y + 1, breedte_, 6, Qt::AlignLeft | Qt::AlignVCenter, "* bonusoefening");
    }

    // The page comes in counted from 0 and is printed from 1. It stands in the 8 mm that Onderkant
    // keeps free.
    void Voet(int pagina) {
        painter_.setPen(QColor(90, 90, 90));
        painter_.setFont(Letter(8));
        Tekst(0, hoogte_ - 5, breedte_, 5, Qt::AlignHCenter | Qt::AlignBottom,
              Onderwerp() + "  ·  blad " + std::to_string(pagina + 1) + " van " +
                  std::to_string(paginas_));
    }

    const Werkbladkeuze& keuze_;
    int startregel_;
    QPainter painter_;
    QPdfWriter& schrijver_;
    double breedte_ = 0, hoogte_ = 0;
    // The total for the footers, key pages included; Teken fills it in before drawing.
    int paginas_ = 1;
    std::string stippels_;
};

} // namespace

// For a caller without a checked table: it checks the table first and hands the result on.
void MaakWerkblad(const std::string& datapad, const std::vector<std::string>& afbeeldingMappen,
                  const Werkbladkeuze& keuze, const std::string& pdfPad) {
    MaakWerkblad(ControleerTabel(datapad, afbeeldingMappen), datapad, afbeeldingMappen, keuze,
                 pdfPad);
}

// Refuses wrong choices and an unfit target before any work is done, and throws a Fout with a text
// for the user. Up to the final write nothing on disk changes, so a failing picture or table line
// leaves an existing sheet alone.
void MaakWerkblad(const Tabeluitslag& uitslag, const std::string& datapad,
                  const std::vector<std::string>& afbeeldingMappen, const Werkbladkeuze& keuze,
                  const std::string& pdfPad) {
    if (keuze.niveau != 1 && keuze.niveau != 2) throw Fout("Het niveau moet 1 of 2 zijn.", "");
    if (keuze.aantal != 10 && keuze.aantal != 20 && keuze.aantal != 30)
        throw Fout("Het aantal oefeningen moet 10, 20 of 30 zijn.", "");
    if (keuze.start && (*keuze.start < 1 || *keuze.start > kAantalRegels))
        throw Fout("De startregel moet tussen 1 en 40 liggen.", "");
    // A sheet replaces only a file of its own: no link, pipe or device, nothing of the set.
    std::string waarom = GeenDoelbestand(pdfPad);
    if (waarom.empty()) waarom = EigenBestandVanSet(pdfPad, datapad, afbeeldingMappen);
    if (!waarom.empty())
        throw Fout("Het werkblad kan niet geschreven worden. " + waarom +
                       " Kies een andere naam voor het werkblad.",
                   pdfPad);

    // The program's own rules: what would stop a series stops the sheet, before any file.
    WeigerBijProbleem(uitslag, datapad);
    // A given start has been held to 1 through kAantalRegels above, so it fits the narrower type.
    const std::int16_t start = keuze.start ? std::int16_t(*keuze.start) : TrekStart();
    // The program draws a new start line after line 40; the sheet goes on at line 1, a start the
    // program can draw too, so that no exercise comes twice on one sheet.
    const std::vector<Reeksstap> reeks =
        Reeksverloop(keuze.aantal, keuze.niveau, start, [] { return std::int16_t(1); });

    std::vector<Blad> bladen;
    for (const Reeksstap& stap : reeks) {
        Blad blad;
        blad.nummer = int(bladen.size()) + 1;
        blad.stap = stap;
        blad.oefening =
            MaakOefening(uitslag.regels.at(std::size_t(stap.regel - 1)), datapad, stap.regel);
        const Oefening& o = blad.oefening;
        blad.uitwerking = WerkUit(o, keuze.niveau);
        const auto& vraag = blad.uitwerking.vraag;
        // An ordinary exercise shows only the first kGewoneVraagregels lines of the worked-out
        // question, a bonus exercise shows them all. This count also sets the height of its box.
        blad.vraag.assign(vraag.begin(),
                          stap.bonus ? vraag.end() : vraag.begin() + kGewoneVraagregels);
        // Without a picture name beeld stays null; the box keeps the picture's space empty so that
        // the texts still line up.
        if (!o[Veld::Afbeelding].empty())
            blad.beeld = LaadBeeld(VindAfbeelding(o[Veld::Afbeelding], afbeeldingMappen),
                                   stap.regel, datapad);
        bladen.push_back(std::move(blad));
    }

    // Made whole in memory, then written through the one atomic write: a full disk leaves the
    // old sheet as it was.
    QByteArray pdf;
    {
        // The inner block closes the painter, the writer and the buffer, in that order, before pdf
        // is read for writing.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter schrijver(&buffer);
        // Has to be kDpi, because Dots converts with that number.
        schrijver.setResolution(kDpi);
        schrijver.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(kRand, kRand, kRand, kRand),
                                            QPageLayout::Millimeter));
        schrijver.setTitle(QString::fromStdString(
            keuze.titel.empty() ? "Werkblad Prijslab" : "Werkblad Prijslab: " + keuze.titel));
        schrijver.setCreator(QStringLiteral("Prijslab"));
        Tekenaar tekenaar(schrijver, keuze, start);
        if (!tekenaar.Begonnen()) throw Fout("Het werkblad kan niet gemaakt worden.", pdfPad);
        tekenaar.Teken(bladen);
    }
    try {
        // The view borrows the bytes of pdf, which stays alive and unchanged during the call.
        SchrijfAtomair(pdfPad, std::string_view(pdf.constData(), std::size_t(pdf.size())));
    } catch (const Fout& f) {
        // Puts the same opening sentence before the cause as the refusals above, so the user reads
        // first what failed and then why.
        throw Fout("Het werkblad kan niet geschreven worden. " + f.wat(), pdfPad);
    }
}

// Makes the sheet from a program without a window. An application that already runs is used, as Qt
// allows only one at a time; otherwise one is made that lasts for this call.
void MaakWerkbladZonderScherm(const Tabeluitslag& uitslag, const std::string& datapad,
                              const std::vector<std::string>& afbeeldingMappen,
                              const Werkbladkeuze& keuze, const std::string& pdfPad) {
    if (QGuiApplication::instance())
        return MaakWerkblad(uitslag, datapad, afbeeldingMappen, keuze, pdfPad);
    // No display is needed for paper: a terminal over ssh or a school server will do.
    // A platform the teacher named is tried first; offscreen stays as the fallback, since
    // a named one without its display would stop the program.
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Qt tries the names between semicolons in order: xcb becomes xcb;offscreen, and a list that
    // already has offscreen stays as it is. This must be set before the application is made, since
    // it is read then.
    if (platform.isEmpty())
        platform = "offscreen";
    else if (!platform.contains("offscreen"))
        platform += ";offscreen";
    qputenv("QT_QPA_PLATFORM", platform);
    // Qt keeps using argc and argv for as long as the application lives; the text is an array
    // because argv wants writable characters.
    static char naam[] = "prijslab-tabel";
    static char* argv[] = {naam, nullptr};
    int argc = 1;
    // Qt's notes about the session (no runtime folder on a server) are not for the teacher.
    struct Stil {
        QtMessageHandler vorige = qInstallMessageHandler(
            [](QtMsgType soort, const QMessageLogContext&, const QString& tekst) {
                if (soort == QtCriticalMsg || soort == QtFatalMsg)
                    std::cerr << tekst.toStdString() << '\n';
            });
        ~Stil() { qInstallMessageHandler(vorige); }
    } stil;
    QGuiApplication app(argc, argv);
    MaakWerkblad(uitslag, datapad, afbeeldingMappen, keuze, pdfPad);
}

} // namespace prijslab
