#pragma once
// The main of a benchmark of windows: offscreen, the table and pictures from the shipped data, and
// a program folder of its own without sound clips.
#include <filesystem>
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "forms/runtime.h"

inline int DraaiVensterbench(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::filesystem::current_path(PRIJSLAB_DATA_DIR);
    QTemporaryDir map;
    std::filesystem::create_directories(map.path().toStdString() + "/Beeld");
    std::filesystem::copy_file("Beeld/rekenmachine.gif",
                               map.path().toStdString() + "/Beeld/rekenmachine.gif");
    forms::setProgramFolder(map.path().toStdString());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
