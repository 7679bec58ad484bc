// A large download reports every piece it receives: a million progress reports, each
// setting the transfer bar and status bar panel 2 and asking both to be redrawn at once.
// Measured with no view, and with the real window shown (offscreen): drawing is paced, so
// the window must cost little more than the model alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "browser.h"
#include "main_window.h"

namespace {

// The benchmark opens no address.
struct NoBrowser : vorn::Browser {
    bool BrowseURL(const std::string&) override { return true; }
};

void ProgressReports(benchmark::State& state) {
    const bool withWindow = state.range(0) != 0;
    const int reports = 1'000'000;
    vorn::StatusDisplay status;
    NoBrowser browser;
    std::unique_ptr<vorn::MainWindow> window;
    if (withWindow) {
        window = std::make_unique<vorn::MainWindow>(status, browser);
        status.SetView(window.get());
        window->show();
        QApplication::processEvents();
    }
    for (auto _ : state) {
        for (int i = 1; i <= reports; ++i) {
            status.SetProgressMax(vorn::Element::JvXPProgressBar1, reports);
            status.SetProgressPosition(vorn::Element::JvXPProgressBar1, i);
            status.Repaint(vorn::Element::JvXPProgressBar1);
            status.SetStatusBar(2, "Downloaded = " + std::to_string(i) + " bytes");
            status.Repaint(vorn::Element::JvStatusBar1);
        }
    }
    status.SetView(nullptr);
    state.SetItemsProcessed(state.iterations() * reports);
}
BENCHMARK(ProgressReports)
    ->ArgName("window")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
