// Two real VORNUpdater processes: one instance per executable path and user.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <map>

#include "child_process.h"
#include "test_support.h"
#include "updater_harness.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ChildProcess;
using test::Updater;
using test::WaitFor;

// Every file and folder under `root`, with each file's contents.
std::map<std::string, std::string> Tree(const std::string& root) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        tree[entry.path().string()] =
            entry.is_regular_file() ? test::ReadFile(entry.path()).value_or("?") : "";
    }
    return tree;
}

struct SecondStart : ::testing::Test {
    Updater u;
    std::unique_ptr<ChildProcess> first;

    void StartFirst() {
        first = std::make_unique<ChildProcess>(std::vector<std::string>{u.exe}, u.Env());
        ASSERT_TRUE(WaitFor([&] { return u.LogHas("must be closed"); }, 20s));
    }
    bool FirstRuns() { return !first->Wait(0ms).has_value(); }
    void TearDown() override {
        if (first) first->Kill(SIGTERM);
    }
};

TEST_F(SecondStart, FromTheSamePathEndsWithZeroBeforeAnyStartUpWork) {
    u.WriteProduct();
    StartFirst();
    const auto before = Tree(u.dir.Path());

    ChildProcess second({u.exe}, u.Env());
    EXPECT_EQ(second.Wait(20s), 0);
    EXPECT_EQ(Tree(u.dir.Path()), before);  // no folder, no setting, no log line
    EXPECT_TRUE(FirstRuns());
}

TEST_F(SecondStart, ACopyAtAnotherPathRunsOnItsOwn) {
    u.WriteProduct();
    StartFirst();
    ChildProcess copy({u.CopyAt("other/VORNUpdater")}, u.Env());
    EXPECT_TRUE(WaitFor([&] { return u.Starts() == 2; }, 20s));
    EXPECT_FALSE(copy.Wait(500ms).has_value());
    EXPECT_TRUE(FirstRuns());
}

TEST_F(SecondStart, AKilledInstanceDoesNotStopTheNextStart) {
    u.WriteProduct();
    StartFirst();
    first->Kill(SIGKILL);
    first->Wait(10s);

    StartFirst();
    EXPECT_TRUE(WaitFor([&] { return u.Starts() == 2; }, 20s));
    EXPECT_TRUE(FirstRuns());
    // And it guards again: a further start from the same path ends at once.
    ChildProcess third({u.exe}, u.Env());
    EXPECT_EQ(third.Wait(20s), 0);
    EXPECT_EQ(u.Starts(), 2u);
}

}  // namespace
}  // namespace vorn
