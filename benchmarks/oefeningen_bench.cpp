// The window for making sets against the main window: showing a 40-line set with its thumbnails
// (to be within twice the main window's start), checking one changed cell and redrawing its row
// (5 ms at most), every other action on the table with the rules and the table painted again
// (20 ms at most), a paste of 40 lines (50 ms at most), and saving a 40-line table (20 ms at
// most). Offscreen, from the shipped data.
#include "app/frmprijslab.h"
#include "forms/runtime.h"
#include "oefeningen/frmoefeningen.h"
#include "oefeningen/setbeheer.h"
#include "oefeningen/tabelweergave.h"
#include "vensterbench.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTableView>
#include <QTemporaryDir>

using namespace prijslab;

namespace {

constexpr QSize kScherm(1280, 800);

// Built and painted once, as at the start.
void Hoofdvenster(benchmark::State& state) {
    QImage doel(kScherm, QImage::Format_RGB32);
    for (auto _ : state) {
        FrmPrijslab venster;
        venster.resize(kScherm);
        venster.render(&doel);
    }
}
BENCHMARK(Hoofdvenster)->Unit(benchmark::kMillisecond);

void OefeningenVenster(benchmark::State& state) {
    QImage doel(kScherm, QImage::Format_RGB32);
    for (auto _ : state) {
        FrmOefeningen venster(PRIJSLAB_DATA_DIR, QStringLiteral("prijslab"));
        venster.resize(kScherm);
        venster.OpenSet(PRIJSLAB_DATA_DIR);
        venster.render(&doel);
    }
}
BENCHMARK(OefeningenVenster)->Unit(benchmark::kMillisecond);

// A price typed into one cell: the undo step, the rules on its line, the answers, and the row
// painted again.
void EenVakjeWijzigen(benchmark::State& state) {
    FrmOefeningen venster(PRIJSLAB_DATA_DIR, QStringLiteral("prijslab"));
    venster.resize(kScherm);
    venster.OpenSet(PRIJSLAB_DATA_DIR);
    QTableView& tabel = venster.Tabel();
    QImage doel(kScherm, QImage::Format_RGB32);
    venster.render(&doel);
    const int rij = 2;
    const QRect rijVlak(0, tabel.rowViewportPosition(rij), tabel.viewport()->width(),
                        tabel.rowHeight(rij));
    bool om = false;
    for (auto _ : state) {
        venster.Model().setData(venster.Model().index(rij, KolomPrijsMakkelijk),
                                (om = !om) ? QStringLiteral("12,50") : QStringLiteral("800"),
                                Qt::EditRole);
        tabel.viewport()->render(&doel, QPoint(), QRegion(rijVlak));
    }
}
BENCHMARK(EenVakjeWijzigen)->Unit(benchmark::kMicrosecond);

// An action on the table, timed with the table painted again; then undone, untimed, so every
// round starts from the same table. With ongedaan, the undo is what is timed.
void Handeling(benchmark::State& state, const std::function<void(FrmOefeningen&)>& doe,
               bool ongedaan = false) {
    FrmOefeningen venster(PRIJSLAB_DATA_DIR, QStringLiteral("prijslab"));
    venster.resize(kScherm);
    venster.OpenSet(PRIJSLAB_DATA_DIR);
    QString regels;
    for (int n = 1; n <= 40; ++n)
        regels += QStringLiteral("Beeld\\art_fiets.png\t\"Fiets %1\"\t%1,50\t%1,25\t25\t2\t10\r\n")
                      .arg(n);
    QApplication::clipboard()->setText(regels);
    Tabelweergave& tabel = venster.Tabel();
    QImage doel(kScherm, QImage::Format_RGB32);
    venster.render(&doel);
    QUndoStack& stapel = venster.Document().Stapel();
    for (auto _ : state) {
        state.PauseTiming();
        tabel.setCurrentIndex(venster.Model().index(3, KolomArtikel));
        if (ongedaan) doe(venster);
        state.ResumeTiming();
        if (ongedaan)
            stapel.undo();
        else
            doe(venster);
        tabel.viewport()->render(&doel);
        state.PauseTiming();
        if (!ongedaan) stapel.undo();
        state.ResumeTiming();
    }
}
void Plak40(FrmOefeningen& v) {
    v.Tabel().setCurrentIndex(v.Model().index(0, KolomAfbeelding));
    v.Tabel().Plak();
}
BENCHMARK_CAPTURE(Handeling, veertig_regels_plakken, Plak40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Handeling, plakken_ongedaan_maken, Plak40, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Handeling, regel_invoegen, [](FrmOefeningen& v) {
    v.Tabel().VoegRegelIn();
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Handeling, regel_weghalen, [](FrmOefeningen& v) {
    v.Tabel().HaalRegelsWeg();
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Handeling, regel_omlaag, [](FrmOefeningen& v) {
    v.Tabel().Verplaats(1);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Handeling, regel_dupliceren, [](FrmOefeningen& v) {
    v.Tabel().DupliceerRegels();
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Handeling, vakje_knippen, [](FrmOefeningen& v) {
    v.Tabel().Knip();
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Handeling, alles_wissen, [](FrmOefeningen& v) {
    v.Tabel().selectAll();
    v.Tabel().Wis();
})->Unit(benchmark::kMillisecond);

// Another line chosen: its preview (the picture decoded), its findings and answers.
void RegelKiezen(benchmark::State& state) {
    FrmOefeningen venster(PRIJSLAB_DATA_DIR, QStringLiteral("prijslab"));
    venster.resize(kScherm);
    venster.OpenSet(PRIJSLAB_DATA_DIR);
    QImage doel(kScherm, QImage::Format_RGB32);
    venster.render(&doel);
    int rij = 0;
    for (auto _ : state) {
        rij = (rij + 7) % 40;
        venster.Tabel().setCurrentIndex(venster.Model().index(rij, KolomArtikel));
        venster.render(&doel);
    }
}
BENCHMARK(RegelKiezen)->Unit(benchmark::kMillisecond);

void Bewaren(benchmark::State& state) {
    QTemporaryDir map;
    const std::string pad = map.path().toStdString() + "/prijslab.txt";
    FrmOefeningen venster(PRIJSLAB_DATA_DIR, QStringLiteral("prijslab"));
    venster.OpenSet(PRIJSLAB_DATA_DIR);
    for (auto _ : state)
        Bewaar(pad, venster.Document().Tabel().Bytes());
}
BENCHMARK(Bewaren)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return DraaiVensterbench(argc, argv);
}
