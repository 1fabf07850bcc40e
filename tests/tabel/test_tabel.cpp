// The table checker run as a program, on the fixture tables.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>

#include "lees.h"
#include "tijdelijk.h"
#include "voer.h"

namespace fs = std::filesystem;

namespace {

const std::string kFixtures = PRIJSLAB_FIXTURES;
const std::string kGoed = kFixtures + "/goed/Data/prijslab.txt";
const std::string kFouten = kFixtures + "/fouten/Data/prijslab.txt";

// The code starts at -1, a value that none of these tests expects, so a result that was never
// filled in cannot pass for a real exit status.
struct Uitvoer {
    int code = -1;
    std::vector<std::string> uit, fout; // stdout and stderr, line by line
};

// Builds one command line and has VoerRegel run it. Only the program's path is quoted here:
// argumenten goes in as it stands, so the caller quotes each path with Aanhalen. The text in
// omgeving follows the word env, so it can hold NAME=value pairs as well as "-u NAME" to remove a
// variable. Voer("--niveau 2 'a'", "X=1") becomes: env X=1 '<checker>' --niveau 2 'a'.
Uitvoer Voer(const std::string& argumenten, const std::string& omgeving = "") {
    const Uitkomst k = VoerRegel((omgeving.empty() ? "" : "env " + omgeving + " ") + "'" +
                                 PRIJSLAB_TABEL + "' " + argumenten);
    return {k.code, k.uitRegels, k.foutRegels};
}

// Between single quotes a shell leaves spaces, backslashes and odd bytes alone. The path itself
// must hold no single quote, since that would end the quoting early.
std::string Aanhalen(const std::string& pad) {
    return "'" + pad + "'";
}

} // namespace

TEST(Tabel, GoedeTabelGeeftVeertigRegels) {
    const Uitvoer niveau1 = Voer(Aanhalen(kGoed));
    EXPECT_EQ(niveau1.code, 0);
    // The text after << is only evaluated when the expectation fails, which is when fout has a
    // first line, so front() is not called on an empty vector.
    EXPECT_TRUE(niveau1.fout.empty()) << niveau1.fout.front();
    // ASSERT stops the test here when the count is wrong; the indexes below, up to 39, need all
    // forty lines.
    ASSERT_EQ(niveau1.uit.size(), 40u);
    EXPECT_EQ(niveau1.uit[0], "1\t80\t20\t60\t120\t12\t108");
    EXPECT_EQ(niveau1.uit[1], "2\t120\t18\t102\t408\t20,4\t387,6");
    EXPECT_EQ(niveau1.uit[39], "40\t79\t23,7\t55,3\t165,9\t16,59\t149,31");

    const Uitvoer niveau2 = Voer("--niveau 2 " + Aanhalen(kGoed));
    EXPECT_EQ(niveau2.code, 0);
    ASSERT_EQ(niveau2.uit.size(), 40u);
    EXPECT_EQ(niveau2.uit[2], "3\t45.5\t4,55\t40,95\t122,85\t24,57\t98,28");
    EXPECT_EQ(niveau2.uit[39], "40\t65\t19,5\t45,5\t136,5\t13,65\t122,85");
    // The level may also follow an equals sign, and level 1 is what the checker takes when no
    // level is given.
    EXPECT_EQ(Voer("--niveau=1 " + Aanhalen(kGoed)).uit, niveau1.uit);
}

// Runs a table with a different mistake on nearly every line and compares the complete stderr, so
// a message too many, one missing or two swapped all fail the test.
TEST(Tabel, FoutenMetBestandEnRegel) {
    const std::string f = kFouten + ":";
    // Messages about a picture name the path where it was sought or found, with forward slashes,
    // even where the table writes Beeld\afgebroken.png.
    const std::string beeld = kFixtures + "/fouten/Beeld/";
    const std::vector<std::string> verwacht = {
        f + "2: De regel heeft maar 6 van de 7 kolommen; de kolom Extra korting % ontbreekt.",
        // An empty line and a missing one (line 38) say the same first.
        f + "3: De regel is leeg; de reeks heeft op elke regel van 1 tot 40 een oefening nodig.",
        // A number cut at a comma works, but not as the teacher meant it.
        f + "4: waarschuwing: In de kolom Prijs niveau 1 staat \"12,5\": dat telt als 12, want "
            "Prijslab leest een getal tot de komma. Schrijf een punt: 12.5.",
        f + "5: In de kolom Extra korting % staat niets; het wordt gelezen als 0.",
        // The boxes take longer answers: a warning, not a problem.
        f + "6: waarschuwing: In de kolom Extra korting staat op niveau 1 het antwoord 19,0125: "
            "dat heeft 4 cijfers na de komma; op dit niveau rekent een leerling met hoogstens 2.",
        f + "6: waarschuwing: In de kolom Eindprijs staat op niveau 1 het antwoord 107,7375: dat "
            "heeft 8 tekens en past niet zichtbaar in het vakje van de leerling.",
        f + "6: waarschuwing: In de kolom Eindprijs staat op niveau 1 het antwoord 107,7375: dat "
            "heeft 4 cijfers na de komma; op dit niveau rekent een leerling met hoogstens 2.",
        f + "7: waarschuwing: In de kolom Extra korting staat op niveau 2 het antwoord 19,0125: "
            "dat heeft 4 cijfers na de komma; op dit niveau rekent een leerling met hoogstens 3.",
        f + "7: waarschuwing: In de kolom Eindprijs staat op niveau 2 het antwoord 107,7375: dat "
            "heeft 8 tekens en past niet zichtbaar in het vakje van de leerling.",
        f + "7: waarschuwing: In de kolom Eindprijs staat op niveau 2 het antwoord 107,7375: dat "
            "heeft 4 cijfers na de komma; op dit niveau rekent een leerling met hoogstens 3.",
        f +
            "8: In de kolom Afbeelding staat \"Beeld/bestaatniet.gif\": die afbeelding bestaat "
            "niet (gezocht als " +
            beeld + "bestaatniet.gif).",
        f + "9: In de kolom Afbeelding staat \"Beeld/nep.gif\" (gevonden als " + beeld +
            "nep.gif). Het bestand is geen GIF-, JPEG-, PNG- of BMP-afbeelding.",
        f + "10: In de kolom Afbeelding staat \"Beeld\\afgebroken.png\" (gevonden als " + beeld +
            "afgebroken.png). De afbeelding is onvolledig: het bestand is afgebroken.",
        f + "11: In de kolom Prijs niveau 1 staat \"1e400\": dat getal is te groot om mee te "
            "rekenen.",
        f + "11: Niveau 1: de antwoorden kunnen niet berekend worden. Het getal is te groot.",
        f + "14: In de kolom Prijs niveau 1 staat \"gratis\": dat is geen getal zoals Prijslab "
            "het leest; het wordt gelezen als 0.",
        f + "15: In de kolom Kortingsbon % staat \"1e300\": een percentage moet tussen 0 en 100 "
            "liggen.",
        f + "15: Niveau 1: de antwoorden kunnen niet berekend worden. Het bedrag is te groot.",
        f + "15: Niveau 2: de antwoorden kunnen niet berekend worden. Het bedrag is te groot.",
        f + "16: In de kolom Prijs niveau 1 staat \"0\": een prijs moet groter zijn dan 0.",
        f + "17: In de kolom Prijs niveau 2 staat \"-5\": een prijs moet groter zijn dan 0.",
        f + "18: In de kolom Kortingsbon % staat \"150\": een percentage moet tussen 0 en 100 "
            "liggen.",
        f + "19: In de kolom Extra korting % staat \"-10\": een percentage moet tussen 0 en 100 "
            "liggen.",
        f + "20: In de kolom Aantal stuks staat \"2.5\": het aantal stuks moet een geheel getal "
            "zijn van minstens 1.",
        f + "21: In de kolom Aantal stuks staat \"0\": het aantal stuks moet een geheel getal "
            "zijn van minstens 1.",
        // Control characters reach the terminal escaped.
        f + "22: In de kolom Prijs niveau 1 staat \"\\x1B[2J80\": dat is geen getal zoals "
            "Prijslab het leest; het wordt gelezen als 0.",
        f + "38: De regel is leeg; de reeks heeft op elke regel van 1 tot 40 een oefening nodig. "
            "Het bestand heeft maar 37 regels.",
    };
    const Uitvoer niveau1 = Voer(Aanhalen(kFouten));
    // Status 1 means that the table was read but has problems. Warnings alone leave it at 0, and 2
    // is kept for a file that cannot be read or a wrong command.
    EXPECT_EQ(niveau1.code, 1);
    EXPECT_EQ(niveau1.fout, verwacht);
    const Uitvoer niveau2 = Voer("--niveau 2 " + Aanhalen(kFouten));
    EXPECT_EQ(niveau2.code, 1);
    EXPECT_EQ(niveau2.fout, verwacht); // both levels are checked either way

    // Lines that cannot be computed give no result: 2 and 3 (fields), 11 at level 1 (its price),
    // 15 (its amounts overflow).
    auto regel = [](const Uitvoer& u, const std::string& nummer) {
        // The tab belongs to the search: without it "2" would also find the line that starts with
        // 22.
        for (const std::string& r : u.uit)
            if (r.starts_with(nummer + "\t")) return r;
        // Written as a std::string because both returns of the lambda must deduce the same type; a
        // bare literal would not compile beside the return of r.
        return std::string("(geen)");
    };
    // The file has 37 lines and four of them give no result, which leaves 33.
    EXPECT_EQ(niveau1.uit.size(), 37u - 4u);
    for (const char* zonder : {"2", "3", "11", "15"})
        EXPECT_EQ(regel(niveau1, zonder), "(geen)");
    // The price is shown as typed but counted as 12: 10 % is 1,2, leaving 10,8, times 2 is 21,6,
    // less 2,16 gives 19,44. At level 2 the same line has 12.5 with a point and is counted in
    // full, as checked further down.
    EXPECT_EQ(regel(niveau1, "4"), "4\t12,5\t1,2\t10,8\t21,6\t2,16\t19,44");
    // The empty percentage counts as 0, so the line still gets its answers although it was
    // reported as a problem.
    EXPECT_EQ(regel(niveau1, "5"), "5\t80\t20\t60\t120\t0\t120");
    EXPECT_EQ(regel(niveau1, "6"), "6\t65\t22,75\t42,25\t126,75\t19,0125\t107,7375");
    EXPECT_EQ(regel(niveau1, "12"), "12\t80\t20\t60\t120\t12\t108");
    // Spaces around a number do not change its value, and the first column keeps them.
    EXPECT_EQ(regel(niveau1, "13"), "13\t 80 \t20\t60\t120\t12\t108");
    // Text that is no number is reported and then counted as 0, so the line stays in the output
    // with zeros instead of dropping out.
    EXPECT_EQ(regel(niveau1, "14"), "14\tgratis\t0\t0\t0\t0\t0");
    EXPECT_EQ(regel(niveau2, "11"), "11\t79\t19,75\t59,25\t118,5\t11,85\t106,65");
    EXPECT_EQ(regel(niveau2, "4"), "4\t12.5\t1,25\t11,25\t22,5\t2,25\t20,25");
    EXPECT_EQ(regel(niveau1, "22"), "22\t\\x1B[2J80\t0\t0\t0\t0\t0");
    // The price holds a tab between 8 and 0. It is computed as 80, and printing the tab as \x09
    // keeps it from being taken for a column separator.
    EXPECT_EQ(regel(niveau1, "23"), "23\t8\\x090\t20\t60\t120\t12\t108"); // columns stay
    // Leading zeros in an exponent do not make a number too large: this is 1e2, so 100, and 25 %
    // of it is 25.
    EXPECT_EQ(regel(niveau1, "24"), "24\t1e0000000002\t25\t75\t150\t15\t135");
    EXPECT_EQ(regel(niveau1, "25"), "25\t80\t0\t80\t80\t80\t0"); // 0 %, 1 piece, 100 %
}

TEST(Tabel, OnleesbaarBestandOfVerkeerdeOpdracht) {
    const std::string weg = kFixtures + "/bestaat-niet.txt";
    const Uitvoer ontbreekt = Voer(Aanhalen(weg));
    // Status 2, where a table with mistakes gives 1: there was nothing to check, so stdout stays
    // empty as well.
    EXPECT_EQ(ontbreekt.code, 2);
    EXPECT_EQ(ontbreekt.fout, std::vector<std::string>{weg + ": Het bestand bestaat niet."});
    EXPECT_TRUE(ontbreekt.uit.empty());
    EXPECT_EQ(Voer(Aanhalen(kFixtures)).code, 2); // a folder without Data/prijslab.txt

    // Only a regular file is read: a pipe would block the checker, a device never end.
    TijdelijkeMap map;
    const std::string pijp = map.Pad() + "/pijp.txt";
    // The pipe must exist before the checker runs; without it the message would be that the file
    // does not exist, and the case would fail for another reason.
    ASSERT_EQ(mkfifo(pijp.c_str(), 0600), 0);
    const std::string nul = map.Pad() + "/nul.txt";
    // A link to a device has to be judged by what it points to, while the message still names the
    // path that was given.
    std::filesystem::create_symlink("/dev/zero", nul);
    // Here pad is the path expected in the message, which is not always the argument: see the call
    // in the loop.
    struct Geval {
        std::string pad, melding;
    };
    const Geval gevallen[] = {
        {pijp, "Dit is een pijp (FIFO), geen gewoon bestand; die kan niet gelezen worden."},
        {nul, "Dit is een apparaat, geen gewoon bestand; dat kan niet gelezen worden."},
        {kFixtures + "/Data/prijslab.txt", "Het bestand bestaat niet."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.pad);
        // The last case passes the folder kFixtures and expects the message to name the table
        // sought inside it, so the argument is made shorter than pad. The pipe and the link are
        // passed as they are.
        const Uitvoer u = Voer(Aanhalen(g.pad.ends_with("/Data/prijslab.txt") ? kFixtures : g.pad));
        EXPECT_EQ(u.code, 2);
        EXPECT_EQ(u.fout, std::vector<std::string>{g.pad + ": " + g.melding});
        EXPECT_TRUE(u.uit.empty());
    }

    // Also what QCommandLineParser reads otherwise: "--" as the end of the options, "--h" as
    // "-h", a value after an option without one; and --help after a mistake comes too late.
    for (const std::string& verkeerd :
         {"--niveau 3 " + Aanhalen(kGoed), std::string("--niveau"), Aanhalen(kGoed) + " x",
          "--stil " + Aanhalen(kGoed), "-- " + Aanhalen(kGoed), std::string("--h"),
          std::string("-hh"), std::string("--help=ja"), "-niveau 2 " + Aanhalen(kGoed),
          std::string("--niveau 3 --help"), Aanhalen(kGoed) + " x --help"}) {
        SCOPED_TRACE(verkeerd);
        const Uitvoer u = Voer(verkeerd);
        EXPECT_EQ(u.code, 2);
        ASSERT_FALSE(u.fout.empty());
        // Only the first line is compared, so an explanation may follow the usage line. After a
        // mistake it goes to stderr with status 2; when --help asks for it, the same line goes to
        // stdout with status 0.
        EXPECT_EQ(u.fout.front(), "Gebruik: prijslab-tabel [--niveau 1|2] [BESTAND | MAP]");
        EXPECT_TRUE(u.uit.empty());
    }

    // Nothing after --help is read.
    for (const std::string& vraag : {std::string("--help"), std::string("-h --stil"),
                                     "--niveau 2 " + Aanhalen(kGoed) + " --help x y"}) {
        SCOPED_TRACE(vraag);
        const Uitvoer hulp = Voer(vraag);
        EXPECT_EQ(hulp.code, 0);
        ASSERT_FALSE(hulp.uit.empty());
        EXPECT_EQ(hulp.uit.front(), "Gebruik: prijslab-tabel [--niveau 1|2] [BESTAND | MAP]");
        EXPECT_TRUE(hulp.fout.empty());
    }

    // A file name is used byte for byte, also one that is no UTF-8.
    const std::string vreemd = map.Pad() + "/goed\xFF";
    // The byte 0xFF occurs nowhere in valid UTF-8, so a path converted to text and back on its way
    // would no longer find this folder.
    std::filesystem::copy(kFixtures + "/goed", vreemd, std::filesystem::copy_options::recursive);
    const Uitvoer bytes = Voer(Aanhalen(vreemd + "/Data/prijslab.txt"));
    EXPECT_EQ(bytes.code, 0);
    EXPECT_EQ(bytes.uit.size(), 40u);
}

// Tables written by hand: CR-only line ends, fields and lines of any length, odd pictures.
TEST(Tabel, ZelfGeschrevenTabellen) {
    TijdelijkeMap map;
    // The fields are picture, name, price at level 1, price at level 2, discount %, pieces and
    // extra discount %. The picture is empty, which is allowed and gives no message. The line end
    // is left out, so that each table below can add its own.
    const std::string regel = "|Fiets|80|79|25|2|10";
    std::string crAlleen;
    for (int i = 0; i < 40; ++i)
        crAlleen += regel + "\r";
    // A field wider than a text box held by default (32767): the program reads it whole too.
    std::string breed = "|Breed|" + std::string(40000, ' ') + "80|79|25|2|10\n";
    // Starts at 1 because the wide line is already the first of the forty; a table with fewer
    // lines would get a message about the missing ones.
    for (int i = 1; i < 40; ++i)
        breed += regel + "\n";
    const std::string pijp = map.Pad() + "/Beeld/pijp.gif";
    // The folder has to be there before mkfifo can make the pipe in it. It lies beside Data, where
    // the checker looks for a picture called Beeld/...
    std::filesystem::create_directories(map.Pad() + "/Beeld");
    ASSERT_EQ(mkfifo(pijp.c_str(), 0600), 0);
    // With the extension this name is 304 bytes, more than the 255 that common Linux file systems
    // allow, so even looking it up fails.
    const std::string langeNaam = "Beeld/" + std::string(300, 'a') + ".gif";
    // The text in regel starts with the separator, so a name put before it fills the empty picture
    // field: Beeld/pijp.gif|Fiets|80|...
    std::string afbeeldingen = "Beeld/pijp.gif" + regel + "\n" + langeNaam + regel + "\n";
    for (int i = 2; i < 40; ++i)
        afbeeldingen += regel + "\n";

    struct Geval {
        const char* naam;
        std::string inhoud;
        int code;
        std::vector<std::string> fout; // after "FILE:"
        std::size_t regels;            // lines on stdout
        std::string eerste;            // the first of them
    };
    // Worked out from regel at level 1: 25 % of 80 is 20, leaving 60, times 2 is 120, less 10 %
    // (12) gives 108.
    const std::string fiets = "1\t80\t20\t60\t120\t12\t108";
    // A long answer is only a warning: the table has no problem, so the status stays 0.
    std::string lang = "|Lang|65|60|35|3|15\n";
    // The first line warns at level 1 only. At level 2 its price is 60, and the answers 21, 39,
    // 117, 17,55 and 99,45 are short enough.
    for (int i = 1; i < 40; ++i)
        lang += regel + "\n";
    // The line of 300000 bars gives one message and no results, without a second message about the
    // lines that are missing after it. A bad picture does set status 1, but the amounts do not
    // depend on it, so that table still prints forty lines.
    const Geval gevallen[] = {
        {"regels met alleen CR", crAlleen, 0, {}, 40, fiets},
        {"alleen een waarschuwing",
         lang,
         0,
         {"1: waarschuwing: In de kolom Extra korting staat op niveau 1 het antwoord 19,0125: dat "
          "heeft 4 cijfers na de komma; op dit niveau rekent een leerling met hoogstens 2.",
          "1: waarschuwing: In de kolom Eindprijs staat op niveau 1 het antwoord 107,7375: dat "
          "heeft 8 tekens en past niet zichtbaar in het vakje van de leerling.",
          "1: waarschuwing: In de kolom Eindprijs staat op niveau 1 het antwoord 107,7375: dat "
          "heeft 4 cijfers na de komma; op dit niveau rekent een leerling met hoogstens 2."},
         40,
         "1\t65\t22,75\t42,25\t126,75\t19,0125\t107,7375"},
        {"breed veld",
         breed,
         0,
         {},
         40,
         "1\t" + std::string(40000, ' ') + "80\t20\t60\t120\t12\t108"},
        {"een regel van 300000 strepen",
         std::string(300000, '|'),
         1,
         {"1: De regel is langer dan 100000 tekens; zo lang is geen regel van dit bestand."},
         0,
         ""},
        {"afbeeldingen die geen bestand zijn",
         afbeeldingen,
         1,
         {"1: In de kolom Afbeelding staat \"Beeld/pijp.gif\" (gevonden als " + pijp +
              "). Dit is een pijp (FIFO), geen gewoon bestand; die kan niet gelezen worden.",
          "2: In de kolom Afbeelding staat \"" + langeNaam + "\" (gevonden als " + map.Pad() + "/" +
              langeNaam + "). De naam van het bestand is te lang."},
         40,
         fiets},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Every case writes its table to the same path in the same folder, so the pipe in Beeld
        // stays within reach of the picture case.
        const std::string pad = map.Schrijf("Data/prijslab.txt", g.inhoud);
        const Uitvoer u = Voer(Aanhalen(pad));
        EXPECT_EQ(u.code, g.code);
        // The messages in a case leave out the path, which is only known once the table is
        // written; it is put before them here.
        std::vector<std::string> fout;
        for (const std::string& f : g.fout)
            fout.push_back(pad + ":" + f);
        EXPECT_EQ(u.fout, fout);
        // Must hold before the first line is looked at, and the case without results has no first
        // line to compare.
        ASSERT_EQ(u.uit.size(), g.regels);
        if (g.regels > 0) {
            EXPECT_EQ(u.uit[0], g.eerste);
        }
    }
}

TEST(Tabel, KorteOfLegeTabel) {
    TijdelijkeMap map;
    const std::string leeg = map.Schrijf("Data/prijslab.txt", "");
    const Uitvoer u = Voer(Aanhalen(leeg));
    EXPECT_EQ(u.code, 1);
    EXPECT_EQ(u.fout, std::vector<std::string>{leeg + ":1: De regel is leeg; de reeks heeft op "
                                                      "elke regel van 1 tot 40 een oefening "
                                                      "nodig. Het bestand is leeg."});
    EXPECT_TRUE(u.uit.empty());
}

// A worksheet from the command line, on a machine without any display.
TEST(Tabel, Werkblad) {
    TijdelijkeMap map;
    const std::string pdf = map.Pad() + "/blad.pdf";
    // These go to env, which removes the variables for this run only; the environment of the test
    // itself does not change.
    const std::string zonderScherm = "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
    // Starting at 40 with twenty exercises asks for more than the table has from there on, and
    // that is accepted. With --werkblad the result lines are left out, so stdout is expected to be
    // empty.
    const Uitvoer goed = Voer("--werkblad " + Aanhalen(pdf) +
                                  " --niveau 2 --aantal=20 --start 40 " + Aanhalen(kGoed),
                              zonderScherm);
    EXPECT_EQ(goed.code, 0);
    EXPECT_TRUE(goed.fout.empty()) << goed.fout.front();
    EXPECT_TRUE(goed.uit.empty());
    std::ifstream blad(pdf, std::ios::binary);
    // Filled with spaces first: if the file is missing or too short, kop still differs from the
    // five bytes that open a PDF.
    std::string kop(5, ' ');
    blad.read(kop.data(), 5);
    EXPECT_EQ(kop, "%PDF-");
    // Without a file the set the program would use, as the checker takes it; a set of only a
    // table has its pictures from the shipped set.
    TijdelijkeMap thuis("thuis");
    fs::create_directories(thuis.Pad() + "/prijslab/Data");
    // The shipped set lies in the same folder as the checker, so its path follows from the
    // program's.
    const std::string geleverd = fs::path(PRIJSLAB_TABEL).parent_path().string();
    // Only the table is copied, not Beeld, so the set found through XDG_DATA_HOME has no pictures
    // of its own.
    fs::copy_file(geleverd + "/Data/prijslab.txt", thuis.Pad() + "/prijslab/Data/prijslab.txt");
    const std::string uitSet = map.Pad() + "/set.pdf";
    const Uitvoer zonderBestand =
        Voer("--werkblad " + Aanhalen(uitSet) + " --aantal 30",
             "XDG_DATA_HOME=" + Aanhalen(thuis.Pad()) + " XDG_DATA_DIRS=/bestaat/niet");
    EXPECT_EQ(zonderBestand.code, 0);
    // Success, yet stderr is not empty: the checker says which set it took whenever it chose one
    // itself. The runs that name a file expect no such line.
    EXPECT_EQ(zonderBestand.fout, std::vector<std::string>{"prijslab-tabel: de oefenset in " +
                                                           thuis.Pad() + "/prijslab"});
    EXPECT_TRUE(fs::exists(uitSet));
    // A platform named for windows, without its display, leaves the sheet to the fallback.
    const Uitvoer xcb = Voer("--werkblad " + Aanhalen(pdf) + " " + Aanhalen(kGoed),
                             "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb");
    // The sheet goes to blad.pdf again, which the first run already made: an earlier sheet may be
    // replaced, unlike a file of the set.
    EXPECT_EQ(xcb.code, 0);
    EXPECT_TRUE(xcb.fout.empty()) << xcb.fout.front();

    // A table the program would refuse: the checker's messages, and no sheet.
    const std::string geen = map.Pad() + "/geen.pdf";
    const Uitvoer kapot = Voer("--werkblad " + Aanhalen(geen) + " " + Aanhalen(kFouten));
    EXPECT_EQ(kapot.code, 1);
    // Compared with a plain check of the same table, so the two ways of running cannot drift apart
    // in their messages.
    EXPECT_EQ(kapot.fout, Voer(Aanhalen(kFouten)).fout);
    ASSERT_FALSE(kapot.fout.empty());
    EXPECT_EQ(kapot.fout.front(),
              kFouten + ":2: De regel heeft maar 6 van de 7 kolommen; de kolom Extra korting % "
                        "ontbreekt.");
    EXPECT_TRUE(kapot.uit.empty());
    EXPECT_FALSE(std::filesystem::exists(geen));

    // The folder weg is not there, and the checker reports that instead of making it. The table is
    // good, so this is status 2 and not 1.
    const std::string weg = map.Pad() + "/weg/blad.pdf";
    const Uitvoer onschrijfbaar = Voer("--werkblad " + Aanhalen(weg) + " " + Aanhalen(kGoed));
    EXPECT_EQ(onschrijfbaar.code, 2);
    EXPECT_EQ(onschrijfbaar.fout,
              std::vector<std::string>{weg + ": Het werkblad kan niet geschreven worden. De map " +
                                       map.Pad() + "/weg bestaat niet."});

    // The set's own table is never replaced by a sheet.
    fs::copy(kFixtures + "/goed", map.Pad() + "/set", fs::copy_options::recursive);
    // A copy of the set is used because this path is both the table and the place for the sheet;
    // if the refusal failed, the fixture itself would be overwritten.
    const std::string eigen = map.Pad() + "/set/Data/prijslab.txt";
    const Uitvoer opDeTabel = Voer("--werkblad " + Aanhalen(eigen) + " " + Aanhalen(eigen));
    EXPECT_EQ(opDeTabel.code, 2);
    EXPECT_EQ(opDeTabel.fout,
              std::vector<std::string>{eigen + ": Het werkblad kan niet geschreven worden. Dit is "
                                               "een bestand van de set zelf. Kies een andere "
                                               "naam voor het werkblad."});
    // The copy must still equal the fixture it was made from, byte for byte.
    EXPECT_EQ(Lees(eigen), Lees(kGoed));

    // A correct start for most cases, so that what follows is the only mistake: a count of 15, a
    // start outside 1 to 40 or not a number, or --start taking the path as its value. The last two
    // leave out --werkblad, without which --start and --aantal are refused.
    const std::string w = "--werkblad " + Aanhalen(geen) + " ";
    for (const std::string& verkeerd :
         {w + "--aantal 15 " + Aanhalen(kGoed), w + "--start 0 " + Aanhalen(kGoed),
          w + "--start 41 " + Aanhalen(kGoed), w + "--start=x " + Aanhalen(kGoed),
          w + "--start " + Aanhalen(kGoed), "--werkblad= " + Aanhalen(kGoed),
          "--start 5 " + Aanhalen(kGoed), "--aantal 20 " + Aanhalen(kGoed)}) {
        SCOPED_TRACE(verkeerd);
        const Uitvoer u = Voer(verkeerd);
        EXPECT_EQ(u.code, 2);
        ASSERT_FALSE(u.fout.empty());
        EXPECT_EQ(u.fout.front(), "Gebruik: prijslab-tabel [--niveau 1|2] [BESTAND | MAP]");
    }
    // The path is shared by the refused runs above, so one check covers them all.
    EXPECT_FALSE(std::filesystem::exists(geen));
}

// Without a file the checker takes the set the program would use, and says which; a folder
// stands for the set in it.
TEST(Tabel, ZonderBestandDeSetInGebruik) {
    TijdelijkeMap thuis("thuis"), leeg("leeg");
    // A data folder from the environment is not the set itself; the set is its subfolder prijslab.
    const std::string set = thuis.Pad() + "/prijslab";
    std::filesystem::copy(kFixtures + "/goed", set, std::filesystem::copy_options::recursive);
    const std::string geleverd =
        std::filesystem::path(PRIJSLAB_TABEL).parent_path().string(); // the build's own set
    // In each case map is the folder that the checker should report as the set in use.
    struct Geval {
        std::string omgeving, argumenten, map;
    };
    // The cases go down the search order: the user's data folder, then the folders in
    // XDG_DATA_DIRS from left to right, past leeg which holds no set, and at last the set beside
    // the checker.
    const Geval gevallen[] = {
        {"XDG_DATA_HOME=" + Aanhalen(thuis.Pad()) + " XDG_DATA_DIRS=/bestaat/niet", "", set},
        {"XDG_DATA_HOME= HOME=/bestaat/niet XDG_DATA_DIRS=" +
             Aanhalen(leeg.Pad() + ":" + thuis.Pad()),
         "--niveau 2", set},
        {"XDG_DATA_HOME=" + Aanhalen(leeg.Pad()) + " XDG_DATA_DIRS=" + Aanhalen(leeg.Pad()), "",
         geleverd},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.omgeving);
        const Uitvoer u = Voer(g.argumenten, g.omgeving);
        EXPECT_EQ(u.code, 0);
        ASSERT_FALSE(u.fout.empty());
        EXPECT_EQ(u.fout.front(), "prijslab-tabel: de oefenset in " + g.map);
        EXPECT_EQ(u.uit.size(), 40u);
    }
    const Uitvoer map = Voer(Aanhalen(set));
    EXPECT_EQ(map.code, 0);
    EXPECT_EQ(map.uit.size(), 40u);
    // A set of only a table: its pictures come from the shipped set, as in the program.
    TijdelijkeMap alleenTabel("alleen-tabel");
    fs::create_directories(alleenTabel.Pad() + "/Data");
    fs::copy_file(geleverd + "/Data/prijslab.txt", alleenTabel.Pad() + "/Data/prijslab.txt");
    const Uitvoer zonderBeeld = Voer(Aanhalen(alleenTabel.Pad()));
    EXPECT_EQ(zonderBeeld.code, 0);
    // No line about the set in use either, since the folder was given on the command line.
    EXPECT_TRUE(zonderBeeld.fout.empty());
    // A folder that is named but holds no set is an error; the checker does not fall back on the
    // shipped set as it does without an argument.
    const Uitvoer zonder = Voer(Aanhalen(leeg.Pad()));
    EXPECT_EQ(zonder.code, 2);
    ASSERT_FALSE(zonder.fout.empty());
    EXPECT_NE(zonder.fout.front().find(leeg.Pad() + "/Data/prijslab.txt"), std::string::npos);
}
