#pragma once
// The program's windows as a whole: the start-up sequence, the one main window, the design
// pictures built into the program, and the icon bar's roads to the other windows.
#include "forms/picture.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <string>

namespace prijslab {

class FrmPrijslab;
class FrmHelp;

// A design picture built into the program (logo, icons, faces, hand, background), kept as the
// bytes of its file for a control that shows it.
forms::Picture ontwerpBeeld(const std::string& naam);
// The same picture as read from its file; unlike a QPixmap it may be read on any thread.
QImage ontwerpAfbeelding(const std::string& naam);

// The main window's background, read and put into its palette on a worker thread while the
// start-up window shows, so that the main window does not wait for it. Achtergrond takes the
// prepared picture, or reads it then and there when none was prepared; its offset places it
// around the design area.
void BereidAchtergrondVoor();
QImage Achtergrond();
// The program's icon for title and task bars: the installed theme icon where there is one, else
// the same icon built into the program.
QIcon ProgrammaIcoon();
// Where the hand picture's finger points: the hot spot of the hand cursor.
inline constexpr QPoint HandPunt{10, 0};

// The factor by which the main window will scale its design on this screen; the other windows
// take the same, so they keep their size beside it.
double SchermFactor();

// The main window once the start-up sequence has made it; nullptr before and after.
FrmPrijslab* HoofdVenster();
void ZetHoofdVenster(FrmPrijslab* venster);

// The icons whose windows come with their own modules.
void imgInfo_Click();
void imgMuziek_Click();
void imgMuziek2_Click(FrmPrijslab& hoofdvenster);
// Opens a new help window each time.
void imgHelp_Click();
FrmHelp* LaatsteHelpvenster();
void imgSluiten_Click(FrmPrijslab& hoofdvenster);

// The background music (frmmuziek.cpp): the music host and its procedures.
void LaadMuziekHost();
void StartMuziek();
void WisselMuziek();

} // namespace prijslab
