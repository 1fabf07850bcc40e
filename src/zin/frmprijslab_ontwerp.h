/*
 * Holds the main window as constant data: a FormDesign for the window itself and a table of
 * ControlDesign rows, built on the colours, fonts and flag sets declared before it. Rows are
 * filled by position, so an empty {} keeps the later columns in place. The names are keys: VulZin
 * and SchikZin look labels up by them and ZinOntwerp picks its rows by them, so a sentence row
 * renamed here must be renamed there and in ZinLabels. A row in a frame names that frame as its
 * parent, follows it in the table and is placed within it.
 */
#pragma once
// The main window's design: one row a control, twips, fonts and colours as designed. The
// calculator's rows live with the calculator.
#include "forms/design.h"
#include "forms/form.h"

namespace prijslab::ontwerp {

using forms::Align;
using forms::Colour;
using forms::ControlDesign;
using forms::Font;
using enum forms::Kind;
using enum forms::Flag;

// The parts are red, green and blue, 0 to 255. In the sentence the words are Geel and the numbers
// that VulZin fills in are Cyaan; in the answer area the captions are Paars and the amounts
// Marine. One constant serves rows that have little to do with each other: Geel is also the back
// of cmdControleer, and Rood colours both the "op" of the score and the settings options, so a
// changed value shows in all of them. A new constant cannot take the name of a Kind or Flag
// enumerator, such as Line or Hidden, because using enum has already declared those names in this
// namespace.
inline constexpr Colour Geel{255, 255, 0}, Cyaan{0, 255, 255}, Paars{64, 0, 64}, Marine{0, 0, 128},
    LichtGeel{255, 255, 192}, Blauw{0, 0, 255}, Rood{255, 0, 0}, Groen{0, 255, 0},
    Grijs{224, 224, 224}, KaderTitel{0, 0, 192}, MenuKleur{240, 240, 240};

// The fields are family, size, bold and, where given, underline: Onderlijnd is Zin with the
// underline on. Zin reaches far beyond the sentence, to the captions of the answer lines, the
// comma hint, the score's heading and the settings options, so a new size is felt in all of them.
// The sentence moves along, because SchikZin works from the labels' widths, but the answer
// captions have fixed places. Label9 starts at 1440 and is 2340 wide, so it ends at 3780, 60 twips
// before the answer column at 3840; larger letters would soon run into the amounts.
inline constexpr Font Zin{"Arial", 15.75, true}, Onderlijnd{"Arial", 15.75, true, true},
    Antwoord{"Arial", 20.25, true}, Euro{"Arial", 21.75, false}, KnopLetter{"Arial", 18, true},
    ScoreLetter{"Arial", 27.75, true}, OpLetter{"Arial", 24, true},
    KaderLetter{"Arial", 14.25, false}, SluitenLetter{"Arial", 15.75, false},
    MuziekKader{"Arial", 12, true}, MuziekLetter{"MS Sans Serif", 12, false};

// Flags are bits, joined with | into one unsigned. The sentence rows all carry ZinLabel, and
// SchikZin depends on it: it reads width() after VulZin has set the captions, so a label must have
// taken the width of its text by then. With a fixed width a short price would leave a hole before
// the next word and a long one would run into it. By design lblVraag1 ends at 3840 + 3345 = 7185
// and lblZin1 stands at 7320; SchikZin brings that gap from 135 to 120. Rows with EenRegel alone,
// such as lblVraag6, centre their text in a fixed box instead.
inline constexpr unsigned ZinLabel = AutoSize | Transparent;
// A label of one line that keeps its design width: its font shrinks where the text would not fit.
inline constexpr unsigned EenRegel = Transparent | OneLine;
// The comma hint reaches over the calculator's top edge: its letters are edged to stay readable.
inline constexpr unsigned KommaHint = EenRegel | Outlined | Hidden;
// No flags at all: the answer boxes start visible and enabled, unlike the txtVraag and txtKorting
// rows, which are Hidden. The value still has to be written out, because the columns are filled by
// position and the alignment, the tip and the last number come after the flags; without it
// Align::Centre would land in the flags column. The icon rows write out Align::Left in the same
// way to reach their tip.
inline constexpr unsigned Vakje = None;
// Stands as the tip on the five answer boxes, txtOplossing1 to txtOplossing5. The row of lblInfo
// writes the same words out again as its caption, so a change of wording has to be made in both
// places. The view points at a string literal, which lives as long as the program, so rows copied
// out of the table can keep using it.
inline constexpr std::string_view KommaTip = "gebruik de KOMMA indien nodig";

// The initialisers must keep the order of FormDesign's members. The area of 12000 by 8400 bounds
// the rows below: Line1 and Line2 trace its lower and right edges, with their end point in the
// width and height columns. At 15 twips a pixel (96 dpi) that is 800 by 560 pixels. A new visible
// row has to end inside it, as lblScore does with 7680 + 660 = 8340. imgGoed, imgFout and curHand
// lie below it, at 8880, and are Hidden. cmdControleer and cmdVolgende overlap around the same
// centre, and both start Hidden and Disabled.
inline constexpr forms::FormDesign FrmPrijslab{.name = "frmPrijslab",
                                               .caption = "  PRIJSLAB",
                                               .width = 24285,
                                               .height = 13740,
                                               .areaWidth = 12000,
                                               .areaHeight = 8400,
                                               .back = Grijs,
                                               .placement = forms::Placement::Maximised,
                                               .controlBox = false};

// clang-format off
inline constexpr ControlDesign FrmPrijslabOntwerp[] = {
//   kind     name            parent  caption                                  left   top    width  height font        fore       back       flags
    // decoration: the bottom and right edges of the area in which all visible controls lie. They
    // marked the edge of the screen the window was made for; on a larger one they would cross
    // the background as stray white lines, so they are not drawn.
    {Line,    "Line1",        "",     "",                                      0,     8400,  12000, 8400,  {},         MenuKleur, MenuKleur, Hidden},
    {Line,    "Line2",        "",     "",                                      12000, -120,  12000, 8400,  {},         MenuKleur, MenuKleur, Hidden},
    {Shape,   "shp1",         "",     "",                                      360,   7440,  5175,  855,   {},         LichtGeel, LichtGeel},

    // the question sentence
    {Image,   "imgVoorwerp",  "",     "",                                      360,   240,   3255,  3255,  {},         {},        Grijs,     Stretch | Border},
    {Label,   "lblVraag1",    "",     "1 Paar sportschoenen",                  3840,  240,   3345,  360,   Zin,        Geel,      Grijs,     ZinLabel},
    {Label,   "lblZin1",      "",     "kost normaal",                          7320,  240,   1980,  360,   Zin,        Geel,      Grijs,     ZinLabel},
    {Label,   "lblVraag2",    "",     "1487,24",                               9480,  240,   1170,  360,   Zin,        Cyaan,     Grijs,     ZinLabel},
    {Label,   "lblZin2",      "",     "€.",                                    10800, 240,   270,   360,   Zin,        Geel,      Grijs,     ZinLabel},
    {Label,   "Label4",       "",     "Je krijgt echter een kortingsbon van",  3840,  720,   5475,  360,   Zin,        Geel,      Grijs,     ZinLabel},
    {Label,   "lblVraag3",    "",     "25",                                    9480,  720,   360,   360,   Zin,        Cyaan,     Grijs,     ZinLabel},
    {Label,   "lblZin3",      "",     "%.",                                    9960,  720,   345,   360,   Zin,        Geel,      Grijs,     ZinLabel},
    {Label,   "Label5(0)",    "",     "Welk is de nieuwe prijs ?",             3840,  1200,  3720,  360,   Zin,        Geel,      Grijs,     ZinLabel},
    {Label,   "lblZin4",      "",     "Er is een speciale aanbieding !",       3840,  1680,  4605,  360,   Zin,        Geel,      Grijs,     ZinLabel},
    {Label,   "lblZin5",      "",     "Als je",                                3840,  2160,  825,   360,   Zin,        Geel,      Grijs,     ZinLabel},
    {Label,   "lblVraag4",    "",     "2",                                     4800,  2160,  180,   360,   Zin,        Cyaan,     Grijs,     ZinLabel},
    {Label,   "lblZin6",      "",     "stuks koopt, krijg je nog eens",        5160,  2160,  4470,  360,   Zin,        Geel,      Grijs,     ZinLabel},
    {Label,   "lblVraag5",    "",     "20",                                    9720,  2160,  360,   360,   Zin,        Cyaan,     Grijs,     ZinLabel},
    {Label,   "lblZin7",      "",     "% korting.",                            10200, 2160,  1500,  360,   Zin,        Geel,      Grijs,     ZinLabel},
    {Label,   "lblZin8",      "",     "Welk is dan de nieuwe prijs ?",         3840,  2640,  4380,  360,   Zin,        Geel,      Grijs,     ZinLabel},

    // the answer area
    {Label,   "Label6",       "",     "Je oplossing :",                        3840,  3240,  2130,  360,   Onderlijnd, Paars,     Grijs,     ZinLabel},
    {Label,   "lblInfo",      "",     "gebruik de KOMMA indien nodig",         6120,  3240,  4965,  360,   Zin,        Cyaan,     Grijs,     KommaHint},
    {Label,   "Label9",       "",     "De kostprijs is :",                     1440,  3840,  2340,  360,   Zin,        Paars,     Grijs,     ZinLabel},
    {Label,   "lblVraag6",    "",     "1284,75",                               3840,  3720,  1665,  540,   Antwoord,   Marine,    Grijs,     EenRegel, Align::Centre},
    {Label,   "Label1",       "",     "€",                                     5640,  3720,  240,   495,   Euro,       Marine,    Grijs,     ZinLabel},
    {Label,   "Label10",      "",     "De korting is :",                       1680,  4440,  2100,  360,   Zin,        Paars,     Grijs,     ZinLabel},
    {TextBox, "txtOplossing1","",     "1284,75",                               3840,  4320,  1695,  465,   Antwoord,   Marine,    LichtGeel, Vakje, Align::Centre, KommaTip, 7},
    {Label,   "Label2",       "",     "€",                                     5640,  4320,  240,   495,   Euro,       Marine,    Grijs,     ZinLabel},
    {Label,   "Label11",      "",     "De nieuwe prijs is :",                  960,   5040,  2820,  360,   Zin,        Paars,     Grijs,     ZinLabel},
    {TextBox, "txtOplossing2","",     "1284,75",                               3840,  4920,  1695,  465,   Antwoord,   Marine,    LichtGeel, Vakje, Align::Centre, KommaTip, 7},
    {Label,   "Label3",       "",     "€",                                     5640,  4920,  240,   495,   Euro,       Marine,    Grijs,     ZinLabel},
    {Label,   "lblVraag7",    "",     "2",                                     1320,  5640,  180,   360,   Zin,        Paars,     Grijs,     ZinLabel, Align::Right},
    {Label,   "lblZin9",      "",     "stuks kosten :",                        1560,  5640,  2160,  360,   Zin,        Paars,     Grijs,     ZinLabel},
    {TextBox, "txtOplossing3","",     "1284,75",                               3840,  5520,  1695,  465,   Antwoord,   Marine,    LichtGeel, Vakje, Align::Centre, KommaTip, 7},
    {Label,   "lblZin12",     "",     "€",                                     5640,  5520,  240,   495,   Euro,       Marine,    Grijs,     ZinLabel},
    {Label,   "lblZin10",     "",     "De korting is :",                       1680,  6240,  2100,  360,   Zin,        Paars,     Grijs,     ZinLabel},
    {TextBox, "txtOplossing4","",     "1284,75",                               3840,  6120,  1695,  465,   Antwoord,   Marine,    LichtGeel, Vakje, Align::Centre, KommaTip, 7},
    {Label,   "lblZin13",     "",     "€",                                     5640,  6120,  240,   495,   Euro,       Marine,    Grijs,     ZinLabel},
    {Label,   "lblZin11",     "",     "De nieuwe prijs is :",                  960,   6840,  2820,  360,   Zin,        Paars,     Grijs,     ZinLabel},
    {TextBox, "txtOplossing5","",     "1284,75",                               3840,  6720,  1695,  465,   Antwoord,   Marine,    LichtGeel, Vakje, Align::Centre, KommaTip, 7},
    {Label,   "lblZin14",     "",     "€",                                     5640,  6720,  240,   495,   Euro,       Marine,    Grijs,     ZinLabel},

    // buttons, feedback and score
    {Button,  "cmdStarten",   "",     "Starten",                               6360,  4800,  1695,  735,   KnopLetter, {},        Groen},
    {Button,  "cmdControleer","",     "Juist ?",                               6360,  5640,  1695,  735,   KnopLetter, {},        Geel,      Hidden | Disabled},
    {Button,  "cmdVolgende",  "",     "Volgende",                              6240,  5640,  1935,  735,   KnopLetter, {},        Groen,     Hidden | Disabled},
    {Image,   "imgControle",  "",     "",                                      6840,  6480,  735,   735,   {},         {},        Grijs,     Stretch | Hidden},
    {Image,   "imgGoed",      "",     "",                                      6720,  8880,  480,   480,   {},         {},        Grijs,     Hidden},
    {Image,   "imgFout",      "",     "",                                      6120,  8880,  480,   480,   {},         {},        Grijs,     Hidden},
    {Label,   "lbl1",         "",     "JE SCORE IS",                           5760,  7320,  2295,  375,   Zin,        Blauw,     Grijs,     EenRegel, Align::Centre},
    {Label,   "lblScore",     "",     "0",                                     6180,  7680,  315,   660,   ScoreLetter,Blauw,     Grijs,     ZinLabel, Align::Right},
    {Label,   "lbl2",         "",     "op",                                    6600,  7680,  615,   615,   OpLetter,   Rood,      Grijs,     EenRegel, Align::Centre},
    {Label,   "lblMaxScore",  "",     "0",                                     7320,  7680,  315,   660,   ScoreLetter,Blauw,     Grijs,     ZinLabel},

    // working values: the current exercise and its expected answers, never shown
    {TextBox, "txtVraag1",    "",     "",                                      0,     0,     0,     0,     {},         {},        Grijs,     Hidden},
    {TextBox, "txtVraag2",    "",     "",                                      0,     0,     0,     0,     {},         {},        Grijs,     Hidden},
    {TextBox, "txtVraag3",    "",     "",                                      0,     0,     0,     0,     {},         {},        Grijs,     Hidden},
    {TextBox, "txtVraag4",    "",     "",                                      0,     0,     0,     0,     {},         {},        Grijs,     Hidden},
    {TextBox, "txtVraag5",    "",     "",                                      0,     0,     0,     0,     {},         {},        Grijs,     Hidden},
    {TextBox, "txtVraag6",    "",     "",                                      0,     0,     0,     0,     {},         {},        Grijs,     Hidden},
    {TextBox, "txtKorting1",  "",     "",                                      0,     0,     0,     0,     {},         {},        Grijs,     Hidden},
    {TextBox, "txtNetto1",    "",     "",                                      0,     0,     0,     0,     {},         {},        Grijs,     Hidden},
    {TextBox, "txtPrijs2",    "",     "",                                      0,     0,     0,     0,     {},         {},        Grijs,     Hidden},
    {TextBox, "txtKorting2",  "",     "",                                      0,     0,     0,     0,     {},         {},        Grijs,     Hidden},
    {TextBox, "txtNetto2",    "",     "",                                      0,     0,     0,     0,     {},         {},        Grijs,     Hidden},
    {Image,   "curHand",      "",     "",                                      1200,  8880,  465,   480,   {},         {},        Grijs,     Hidden},

    // the settings frames
    {Frame,   "fraInstellen", "",     "welk niveau wil je ?",                  1680,  4560,  3135,  1335,  KaderLetter,KaderTitel,LichtGeel, Hidden},
    {OptionButton, "optNiveau1", "fraInstellen", "gemakkelijk",                120,   360,   2175,  390,   Zin,        Rood,      LichtGeel, Chosen},
    {OptionButton, "optNiveau2", "fraInstellen", "moeilijk",                   120,   840,   1935,  390,   Zin,        Rood,      LichtGeel},
    {Frame,   "fraInstellen2","",     "hoeveel oefeningen ? ",                 1680,  5880,  3135,  1455,  KaderLetter,KaderTitel,LichtGeel, Hidden},
    {OptionButton, "opt1",   "fraInstellen2", "10",                            120,   360,   735,   390,   Zin,        Rood,      LichtGeel, Chosen},
    {OptionButton, "opt2",   "fraInstellen2", "20",                            1080,  360,   735,   390,   Zin,        Rood,      LichtGeel},
    {OptionButton, "opt3",   "fraInstellen2", "30",                            2160,  360,   735,   390,   Zin,        Rood,      LichtGeel},
    {Button,  "cmdInstellen", "fraInstellen2", "Sluiten",                      1080,  840,   1095,  495,   SluitenLetter, {},     Groen},

    // the icon bar
    {Image,   "imgInfo",      "",     "",                                      480,   7560,  630,   630,   {},         {},        LichtGeel, Stretch, Align::Left, "Over TALVEN"},
    {Image,   "imgMuziek",    "",     "",                                      1200,  7560,  630,   630,   {},         {},        LichtGeel, Stretch, Align::Left, "MUZIEK : aan / uit"},
    {Image,   "imgMuziek2",   "",     "",                                      1920,  7560,  630,   630,   {},         {},        LichtGeel, Stretch, Align::Left, "ACHTERGRONDMUZIEK : maak je keuze"},
    {Image,   "imgHelp",      "",     "",                                      2640,  7560,  630,   630,   {},         {},        LichtGeel, Stretch, Align::Left, "HELP : Uitleg"},
    {Image,   "imgInstellen", "",     "",                                      3360,  7560,  630,   630,   {},         {},        LichtGeel, Stretch, Align::Left, "INSTELLINGEN"},
    {Image,   "imgInfo2",     "",     "",                                      4080,  7560,  630,   630,   {},         {},        LichtGeel, Stretch, Align::Left, "PROCENTEN : even je geheugen opfrissen"},
    {Image,   "imgSluiten",   "",     "",                                      4800,  7560,  630,   630,   {},         {},        LichtGeel, Stretch, Align::Left, "AFSLUITEN PRIJSLAB"},

    // the choice of a tune, over the answer area while it is open
    {Frame,   "fraMuziek",    "",     " Kies de muziek :",                     1080,  3840,  2295,  3495,  MuziekKader,Marine,    LichtGeel, Hidden},
    {OptionButton, "Option5", "fraMuziek", "even dansen ?",                    120,   360,   1935,  345,   MuziekLetter, {},      LichtGeel},
    {OptionButton, "Option1", "fraMuziek", "Iers deuntje 1",                   120,   720,   1815,  345,   MuziekLetter, {},      LichtGeel},
    {OptionButton, "Option2", "fraMuziek", "kleine symfonie",                  120,   1080,  1935,  345,   MuziekLetter, {},      LichtGeel},
    {OptionButton, "Option7", "fraMuziek", "Iers deuntje 2",                   120,   1440,  1815,  345,   MuziekLetter, {},      LichtGeel},
    {OptionButton, "Option4", "fraMuziek", "piano-muziek",                     120,   1800,  1815,  345,   MuziekLetter, {},      LichtGeel},
    {OptionButton, "Option3", "fraMuziek", "Iers deuntje 3",                   120,   2160,  1815,  345,   MuziekLetter, {},      LichtGeel},
    {OptionButton, "Option6", "fraMuziek", "regendansje",                      120,   2520,  1815,  345,   MuziekLetter, {},      LichtGeel},
    {Button,  "cmdMuziekKeuze", "fraMuziek", "O.K.",                           720,   3000,  855,   375,   MuziekLetter, {},      MenuKleur},
};
// clang-format on

} // namespace prijslab::ontwerp
