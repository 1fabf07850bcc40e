#pragma once
// The main window's icon bar, and the icons that lead to the information, help and end windows.

namespace prijslab {

class FrmPrijslab;

// The icons' pictures and hand cursor (the window's curHand holds the hand), and the roads to
// the windows and the music that come with their own modules.
void VerbindIconen(FrmPrijslab& hoofdvenster);

void imgInfo_Click();
// Opens the help window, or brings the open one to the front.
void imgHelp_Click();
void imgSluiten_Click(FrmPrijslab& hoofdvenster);

} // namespace prijslab
