// The single-instance guard within one process: its names, the claim, the call to the front.
#include "single_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <QTest>
#include <filesystem>
#include <set>

#include "test_support.h"

namespace vorn {
namespace {

// Each of the four starts must give a stable name, the same on a second call, and a name different
// from all the others. That includes a path that differs only in letter case and a different user.
TEST(SingleInstanceName, OneNamePerExecutablePathAndUser) {
    struct Start {
        const char* what;
        const char* exe;
        const char* user;
    };
    const Start starts[] = {
        {"the first start", "/opt/atlas/VORNUpdater", "1000"},
        {"a copy at another path", "/home/u/VORNUpdater", "1000"},
        {"a path that differs in case only", "/opt/Atlas/VORNUpdater", "1000"},
        {"another user", "/opt/atlas/VORNUpdater", "1001"},
    };
    std::set<QString> names;
    for (const Start& s : starts) {
        SCOPED_TRACE(s.what);
        const QString name = SingleInstance::NameFor(s.exe, s.user);
        EXPECT_EQ(name, SingleInstance::NameFor(s.exe, s.user));
        EXPECT_TRUE(name.startsWith("VORNUpdater-"));
        // 12 is the length of "VORNUpdater-", so 32 characters follow the prefix.
        EXPECT_EQ(name.size(), 12 + 32);
        EXPECT_TRUE(names.insert(name).second);
    }
}

// Two guards with the same name in one folder: the later claim fails, and the running guard's
// callback fires once. qWaitFor processes events for up to 5000 ms so that the call can arrive.
TEST(SingleInstance, ALaterClaimFailsAndCallsTheRunningInstanceToTheFront) {
    test::TempDir dir;
    const QString folder = QString::fromStdString(dir.Path());
    SingleInstance running("VORNUpdater-test", folder);
    int activations = 0;
    running.OnActivate([&] { ++activations; });
    ASSERT_TRUE(running.Claim());

    SingleInstance later("VORNUpdater-test", folder);
    EXPECT_FALSE(later.Claim());
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 5000));

    // A different name claims on its own. After a 50 ms wait, the activation count must still be
    // 1.
    SingleInstance other("VORNUpdater-other", folder);
    EXPECT_TRUE(other.Claim());
    QTest::qWait(50);
    EXPECT_EQ(activations, 1);
}

TEST(SingleInstance, TakesOverWhatAKilledInstanceLeftBehind) {
    test::TempDir dir;
    const QString folder = QString::fromStdString(dir.Path());
    // A process that took the lock and was gone before it could let go of it, and the
    // socket file it left.
    const pid_t gone = ::fork();
    if (gone == 0) {
        // _exit skips QLockFile's destructor, so the lock is never released. An exit code of 0
        // tells the parent that the lock was taken.
        QLockFile lock(folder + "/VORNUpdater-test.lock");
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = -1;
    ::waitpid(gone, &status, 0);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(std::filesystem::exists(dir / "VORNUpdater-test.lock"));
    test::WriteFile(dir / "VORNUpdater-test", "");

    SingleInstance next("VORNUpdater-test", folder);
    int activations = 0;
    next.OnActivate([&] { ++activations; });
    // The new guard claims despite the leftover lock and file, and then guards as usual: a later
    // claim fails and calls the new guard to the front.
    ASSERT_TRUE(next.Claim());
    SingleInstance later("VORNUpdater-test", folder);
    EXPECT_FALSE(later.Claim());
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 5000));
}

}  // namespace
}  // namespace vorn
