// The window for making sets against the main window: showing a 40-line set with its thumbnails
// (to be within twice the main window's start), checking one changed cell and redrawing its row
// (5 ms at most), and saving a 40-line table (20 ms at most). Offscreen, from the shipped data.
#include "app/frmprijslab.h"
#include "forms/runtime.h"
#include "oefeningen/frmoefeningen.h"
#include "oefeningen/setbeheer.h"
#include "oefeningen/tabelweergave.h"
#include "vensterbench.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <QApplication>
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
