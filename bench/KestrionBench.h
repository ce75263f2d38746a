// What every Kestrion benchmark program needs before it runs: offscreen Qt,
// a temporary configuration folder, the C numeric locale and the tool's
// resources (dialog templates, strings, pictures).
#pragma once

#include "platform/Numbers.h"
#include "res/kestrion/KestrionRegistry.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

inline int RunKestrionBenchmarks(int argc, char** argv)
{
    Q_INIT_RESOURCE(kestrion);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    plat::InitApplicationLocale();
    kres::RegisterResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
