// The demo update in the real window on an X server of the test's own: the demo site is
// served on 127.0.0.1, Update is clicked, and once the run has finished a screenshot is kept
// as a test artifact (demo_run_xvfb.png) and checked for what code can see of it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QColor>
#include <QImage>
#include <filesystem>

#include "child_process.h"
#include "ini_file.h"
#include "test_support.h"
#include "xvfb.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ChildProcess;
using test::ReadFile;
using test::WaitFor;

constexpr const char* kXdotool = "/usr/bin/xdotool";

TEST(DemoRun, TheWindowShowsACompleteUpdate) {
    if (!fs::exists(test::Xvfb::kProgram) || !fs::exists(kXdotool)) {
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/install-deps.sh installs them)";
    }
    test::TempDir out;
    ChildProcess server({VORN_PYTHON3, VORN_DEMO_DIR "/serve.py", "--bundler", VORN_BUNDLER,
                         "--updater", VORN_UPDATER_EXE, "--out", out.Path(), "--port-file",
                         out / "port"});
    ASSERT_TRUE(WaitFor([&] { return ReadFile(out / "port").has_value(); }, 30s));
    test::Xvfb x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";

    fs::create_directories(out / "run");
    ::chmod((out / "run").c_str(), 0700);
    const std::string home = out / "home";
    const std::string log = home + "/.local/state/VORN/Updater/updater.log";
    const auto logHas = [&](const std::string& text) {
        return ReadFile(log).value_or("").find(text) != std::string::npos;
    };
    ChildProcess updater({out / "app/VORNUpdater"},
                         {{"HOME", home},
                          {"XDG_CONFIG_HOME", home + "/.config"},
                          {"XDG_DATA_HOME", home + "/.local/share"},
                          {"XDG_STATE_HOME", home + "/.local/state"},
                          {"XDG_CONFIG_DIRS", out / "etc"},
                          {"XDG_RUNTIME_DIR", out / "run"},
                          {"DISPLAY", x.Display()},
                          {"QT_QPA_PLATFORM", "xcb"}});
    ASSERT_TRUE(WaitFor([&] { return logHas("must be closed before it can be updated!"); }, 30s));

    // The Update button sits at 8,10 in the 657 x 381 window, centred on the 1024 x 768 screen.
    const int x0 = (1024 - 657) / 2, y0 = (768 - 381) / 2;
    ASSERT_TRUE(WaitFor(
        [&] {
            ChildProcess click({kXdotool, "mousemove", std::to_string(x0 + 40),
                                std::to_string(y0 + 20), "click", "1"},
                               {{"DISPLAY", x.Display()}});
            click.Wait(10s);
            return WaitFor([&] { return logHas("Update run started"); }, 2s);
        },
        20s));
    ASSERT_TRUE(WaitFor([&] { return logHas("\tFinished\n"); }, 120s)) << ReadFile(log).value_or("");

    IniFile versions(out / "install/versions.ini");
    const std::pair<const char*, const char*> recorded[] = {
        {"Program", "PRGV"}, {"Help", "Help"}, {"TemplDB", "TemplDB"},
        {"OtherFiles", "Other"}, {"NewFolders", "NewFolders"}};
    for (const auto& [section, key] : recorded) {
        EXPECT_NE(versions.ReadString(section, key, "-"), "-") << section;
    }
    EXPECT_FALSE(logHas("Error"));

    fs::create_directories(VORN_ARTIFACT_DIR);
    const std::string png = VORN_ARTIFACT_DIR "/demo_run_xvfb.png";
    QImage shot;
    // Both bars stand full once the last paint has reached the screen.
    const auto barFull = [&](int top) {
        const QColor c = shot.pixelColor(x0 + 640, y0 + top + 8);
        return c.green() > 120 && c.red() < 200 && c.green() > c.red();
    };
    EXPECT_TRUE(WaitFor(
        [&] {
            return x.Screenshot(png) && shot.load(QString::fromStdString(png)) && barFull(280) &&
                   barFull(304);
        },
        20s))
        << "see " << png;
    EXPECT_EQ(shot.pixelColor(x0 + 300, y0 + 20), QColor(0, 128, 128));  // the teal panel
}

}  // namespace
}  // namespace vorn
