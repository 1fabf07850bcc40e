#pragma once
// A fitted copy of a chosen photo. The main window stretches an article picture over its square
// box, so a photo that is not square, or far larger than the box, is offered a copy made to the
// box: scaled keeping its proportions, centred on white, at twice the box's pixel size for sharp
// screens. The photo itself is never changed.
#include <QImage>
#include <QSize>
#include <QString>
#include <string>

namespace prijslab {

// The main window's article picture box at twice its pixel size at the design size.
QSize PassendVak();

// A chosen picture, read once through the picture check for pictures to be made smaller.
struct GekozenFoto {
    std::string pad, bytes;
    std::string soort;    // as the picture check names it: "JPEG", "PNG", ...
    QSize grootte;        // as it is shown: a camera's turn is applied
    bool teGroot = false; // too large to show as it is: only a fitted copy can be used
};

// Reads the picture without following a link; Fout with the picture check's reason.
GekozenFoto LeesGekozenFoto(const std::string& pad);

// Whether a picture of grootte is offered a fitted copy for vak: larger than vak either way, or
// of a shape that stretching over vak would distort.
bool MoetPassen(QSize grootte, QSize vak);

// The picture scaled smoothly to fit vak, keeping its proportions, centred on white: the shipped
// pictures are white around the article, and so is the paper of a worksheet. Decoded scaled
// while reading where the format can; Fout when it cannot be decoded.
QImage PassendBeeld(const GekozenFoto& foto, QSize vak);

// What the window asks the teacher about foto.
QString PassendVraag(const GekozenFoto& foto);

// Takes the fitted copy into the set's Beeld/ as "<safe name>-passend.jpg" (JPEG keeps a photo
// small) and gives its path for the table. Throws Fout.
std::string NeemPassendeKopieOp(const GekozenFoto& foto, const std::string& set);

} // namespace prijslab
