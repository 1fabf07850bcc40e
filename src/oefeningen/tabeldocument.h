#pragma once
// The table a teacher works on: its lines, where it is saved, its undo stack and whether it has
// changed since it was read or saved. Every change is an undo command (tabelcommando.h); nothing
// else changes the lines. The table model and the window only show it and ask it.
#include "bestand/bestand.h"
#include "drill/oefening.h"
#include "tabelbestand.h"

#include <QObject>
#include <QUndoStack>
#include <string>
#include <vector>

namespace prijslab {

class Tabeldocument : public QObject {
    Q_OBJECT
  public:
    explicit Tabeldocument(QObject* ouder = nullptr);

    // Reads the table of the set in map (at most 16 MB); throws Fout and keeps what it had when it
    // cannot. Clears the undo stack.
    void Lees(const std::string& map);
    // Writes the table through the one atomic write; throws Fout (the old file stays).
    void Bewaar();
    // The table now belongs to the set in map, whose table on disk is a copy of the one this
    // document read: the lines, their changes and the undo stack stay, so unsaved changes are
    // still unsaved there.
    void Verhuis(const std::string& map);

    bool Open() const { return !set_.empty(); }
    const std::string& Set() const { return set_; }
    std::string Pad() const; // the table's file
    const Tabelbestand& Tabel() const { return tabel_; }
    QUndoStack& Stapel() { return stapel_; }
    bool Gewijzigd() const { return !stapel_.isClean(); }

    // Field veld of line rij (0-based) as UTF-8; empty past the end.
    std::string Veld(int rij, prijslab::Veld veld) const;
    // Changes one field of lines 1 to 40 as an undo step; false when nothing changes. Throws Fout
    // when the text cannot be a field or has no place in the file's encoding.
    bool ZetVeld(int rij, prijslab::Veld veld, const std::string& waarde);

    // Lines as undo steps; each gives false when nothing changes. rijen are 0-based.
    bool VoegRegelsIn(int voor, int aantal); // empty lines before line voor
    bool HaalRegelsWeg(int van, int aantal);
    bool DupliceerRegels(int van, int aantal); // the copies come right after them
    bool VerplaatsRegel(int van, int naar);    // the line ends up as line naar

    // The file changed on disk since it was read or saved last: another program, a second window.
    // A new time alone, with the same bytes, is no change.
    bool AndersOpSchijf();

    // For the undo commands alone: the aantal lines from van on become nieuw.
    void Vervang(std::size_t van, std::size_t aantal, const std::vector<Tabelregel>& nieuw);

  signals:
    void Geopend();
    // The set changed, the lines stayed (Verhuis).
    void Verhuisd();
    // Lines van to tot (0-based, inclusive) changed; the number of lines may have changed too.
    void RegelsVeranderd(int van, int tot);

  private:
    void OnthoudSchijf(const std::string& bytes);

    std::string set_;
    Tabelbestand tabel_;
    QUndoStack stapel_;
    Bestandsstand opSchijf_;
    std::size_t inhoudOpSchijf_ = 0;
};

} // namespace prijslab
