// The real window on an X server: a screenshot kept as a test artifact, checked for what
// code can see of it (where the window is, its size, the teal panel, the gradient, the bars).
//
// What the window shows can be chosen from outside, e.g. to shoot it after a demo update:
//   VORN_SCREENSHOT_HOME   a prepared home folder (with .config/Trevandel/Updater.conf) to
//                          run on instead of the test's own product
//   VORN_SCREENSHOT_READY  the log text to wait for before the shot
//   VORN_SCREENSHOT_NAME   the artifact's file name (main_window_xvfb.png)
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "child_process.h"
#include "environment.h"
#include "updater_harness.h"
#include "xvfb.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ChildProcess;
using test::Updater;
using test::WaitFor;

struct ScreenshotConfig {
    std::string home;   // empty: the test's own product in the updater's temporary home
    std::string ready;  // log text that says the window shows what is to be shot
    std::string artifact;
    // Anything to do on the display before the shot (click, type), given the display name.
    std::function<void(const std::string&)> before;
};

ScreenshotConfig ConfigFromEnvironment() {
    return {EnvOr("VORN_SCREENSHOT_HOME", ""),
            EnvOr("VORN_SCREENSHOT_READY", "must be closed before it can be updated!"),
            EnvOr("VORN_SCREENSHOT_NAME", "main_window_xvfb.png"), nullptr};
}

const QColor kTeal(0, 128, 128);
const QColor kNavy(0, 0, 128);

// The top-left corner of the window's client area: the first teal pixel.
std::optional<QPoint> FindWindow(const QImage& shot) {
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) == kTeal) return QPoint(x, y);
        }
    }
    return std::nullopt;
}

TEST(Screenshot, TheWindowIsDrawnOnAnXServer) {
    if (!fs::exists(test::Xvfb::kProgram) || !fs::exists(test::Xvfb::kImport)) {
        GTEST_SKIP() << "needs Xvfb and ImageMagick (scripts/install-deps.sh installs them)";
    }
    const ScreenshotConfig config = ConfigFromEnvironment();
    test::Xvfb x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";

    Updater u;
    auto env = u.Env();
    if (config.home.empty()) {
        u.WriteProduct();
    } else {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
            env.erase(name);
        }
        env["HOME"] = config.home;
        u.log = config.home + "/.local/state/VORN/Updater/updater.log";
    }
    env["DISPLAY"] = x.Display();
    env["QT_QPA_PLATFORM"] = "xcb";
    ChildProcess updater({u.exe}, env);
    ASSERT_TRUE(WaitFor([&] { return u.LogHas(config.ready); }, 30s));
    if (config.before) config.before(x.Display());

    fs::create_directories(VORN_ARTIFACT_DIR);
    const std::string png = std::string(VORN_ARTIFACT_DIR "/") + config.artifact;
    QImage shot;
    std::optional<QPoint> origin;
    // The first frames may come a little after the log line.
    ASSERT_TRUE(WaitFor(
        [&] {
            if (!x.Screenshot(png) || !shot.load(QString::fromStdString(png))) return false;
            origin = FindWindow(shot);
            return origin && shot.pixelColor(*origin + QPoint(656, 380)) != QColor(Qt::black);
        },
        20s))
        << "no window on the screen; see " << png;

    const int x0 = origin->x(), y0 = origin->y();
    const auto at = [&](int dx, int dy) { return shot.pixelColor(x0 + dx, y0 + dy); };
    // Centred on the 1024 x 768 screen (no window manager: no frame).
    EXPECT_EQ(*origin, QPoint((1024 - 657) / 2, (768 - 381) / 2));
    // 657 x 381: the teal panel spans the width; the status bar ends the height.
    EXPECT_EQ(at(656, 0), kTeal);
    EXPECT_NE(at(657, 0), kTeal);
    EXPECT_EQ(at(300, 40), kTeal);
    EXPECT_NE(at(300, 381), at(300, 380));
    // The gradient: navy at its top, teal at its bottom, right of every control.
    EXPECT_EQ(at(653, 41), kNavy);
    EXPECT_EQ(at(653, 361), kTeal);
    // Both bars are drawn: a grey frame round a white or green inside.
    for (int top : {280, 304}) {
        SCOPED_TRACE(top);
        EXPECT_EQ(at(8, top + 8), QColor(112, 112, 112));
        const QColor inside = at(320, top + 8);
        EXPECT_TRUE(inside == QColor(Qt::white) || inside.green() > inside.red())
            << inside.name().toStdString();
    }
    const std::string window = fs::path(png).replace_extension().string() + "_window.png";
    shot.copy(x0, y0, 657, 381).save(QString::fromStdString(window));
}

}  // namespace
}  // namespace vorn
