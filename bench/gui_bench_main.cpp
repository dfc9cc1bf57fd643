#include <benchmark/benchmark.h>

#include "platform/app.h"
#include "platform/headless.h"
#include "res/resource.h"

// The window benchmarks' application: the toolkit on its offscreen platform
// (unless QT_QPA_PLATFORM names another) and the one application object,
// whose main window each benchmark sets.  It names the game's icon, so the
// dialogs cost what they cost in the game.
namespace {

CWinApp g_benchApp(nullptr, IDI_ICON);

int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return RunHeadless(argc, argv, RunBenchmarks);
}
