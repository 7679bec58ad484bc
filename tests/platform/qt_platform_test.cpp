// The Qt implementations: trash, questions, launcher and event loop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <filesystem>

#include "child_process.h"
#include "qt_event_loop.h"
#include "qt_launched_process.h"
#include "qt_program_launcher.h"
#include "qt_test_app.h"
#include "qt_trash.h"
#include "qt_user_questions.h"
#include "spawned_process.h"
#include "test_support.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;
using test::QtTestApp;
using test::ReadFile;
using test::ScopedEnv;
using test::TempDir;
using test::WaitFor;
using test::WriteFile;
namespace fs = std::filesystem;

TEST(QtTrash, MovesIntoTheTrashOfTheDataFolder) {
    TempDir dir;
    ScopedEnv home{"HOME", dir / "home"};
    ScopedEnv data{"XDG_DATA_HOME", dir / "home/data"};
    fs::create_directories(dir / "home/data");
    WriteFile(dir / "work/old file.txt", "old");
    QtTrash trash;
    // The backslash in the path is read as a folder separator, so the file in work/ is found.
    EXPECT_TRUE(trash.MoveToTrash(dir / "work\\old file.txt"));
    EXPECT_FALSE(fs::exists(dir / "work/old file.txt"));
    // The file lands under Trash/files, and a matching .trashinfo record holding a Path= line goes
    // under Trash/info, both inside the XDG_DATA_HOME set above.
    EXPECT_EQ(ReadFile(dir / "home/data/Trash/files/old file.txt"), "old");
    const auto info = ReadFile(dir / "home/data/Trash/info/old file.txt.trashinfo");
    ASSERT_TRUE(info.has_value());
    EXPECT_NE(info->find("Path="), std::string::npos);
    // A missing file and an empty path both return false instead of raising.
    EXPECT_FALSE(trash.MoveToTrash(dir / "work/missing.txt"));
    EXPECT_FALSE(trash.MoveToTrash(""));
}

TEST(QtUserQuestions, AnswersAsTheUserChooses) {
    QtTestApp();
    QWidget window;
    window.show();
    QtUserQuestions questions(&window);
    struct Case {
        const char* what;
        std::function<void(QMessageBox*)> act;
        Answer expected;
    };
    const Case cases[] = {
        {"Yes", [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); }, Answer::Yes},
        {"No", [](QMessageBox* b) { b->button(QMessageBox::No)->click(); }, Answer::No},
        {"Cancel", [](QMessageBox* b) { b->button(QMessageBox::Cancel)->click(); }, Answer::Cancel},
        {"Escape", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, Answer::Cancel},
        {"Enter", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }, Answer::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString shown;
        QWidget* parent = nullptr;
        QTimer answer;
        // Ask shows a modal box and blocks, so the answer comes from this 20 ms timer. It keeps
        // polling until a QMessageBox is the active modal widget, then stops itself, records the
        // box's text and parent, and performs the case's action.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            answer.stop();
            shown = box->text();
            parent = box->parentWidget();
            c.act(box);
        });
        answer.start(20);
        EXPECT_EQ(questions.Ask("Replace /opt/a.txt?"), c.expected);
        EXPECT_EQ(shown, "Replace /opt/a.txt?");
        // The box's parent is the window given to QtUserQuestions when it was constructed.
        EXPECT_EQ(parent, &window);
    }
}

// Writes an opener that notes its process id and then, whole, its arguments, and exits.
void WriteOpener(const std::string& path) {
    // The script writes its arguments to a .part file and then renames it to $OPENED, so WaitFor
    // only sees the list once it is complete. The process id goes to $OPENED.pid.
    WriteFile(path,
              "#!/bin/sh\necho $$ > \"$OPENED.pid\"\nprintf '%s\\n' \"$@\" > \"$OPENED.part\"\n"
              "mv \"$OPENED.part\" \"$OPENED\"\n");
    // owner_all includes the owner's execute bit, which is needed to run the script.
    fs::permissions(path, fs::perms::owner_all);
}

TEST(QtProgramLauncher, TheOpenerIsReapedWithoutAWait) {
    QtTestApp();
    TempDir dir;
    WriteOpener(dir / "bin/opener");
    ScopedEnv opened{"OPENED", dir / "opened"};
    WriteFile(dir / "docs/-h", "an option's name");
    fs::current_path(dir / "docs");
    QtProgramLauncher launcher(dir / "bin/opener");
    // "-h" is a relative name resolved against the docs folder, which is the current folder here.
    const LaunchResult result = launcher.Launch("-h");
    // Moving the current folder out of the temporary folder keeps later code from running inside a
    // folder that is removed when dir goes out of scope.
    fs::current_path("/");
    EXPECT_TRUE(result.started);
    // A null process means the opener is not handed back to the caller to wait for.
    EXPECT_EQ(result.process, nullptr);
    ASSERT_TRUE(WaitFor([&] { return ReadFile(dir / "opened").has_value(); }, 10s));
    EXPECT_EQ(ReadFile(dir / "opened"), dir / "docs/-h\n");  // absolute: never an option
    const std::string pid = ReadFile(dir / "opened.pid").value_or("0");
    // std::stoi stops at the newline that echo wrote after the pid. /proc/<pid> stays present for
    // as long as the process, or its zombie, exists.
    const std::string proc = "/proc/" + std::to_string(std::stoi(pid));
    // Only the event loop reaps it: until then it may linger as a zombie.
    EXPECT_TRUE(WaitFor(
        [&] {
            // processEvents gives the event loop the chance to reap the finished opener, after
            // which its /proc entry disappears.
            QCoreApplication::processEvents();
            return !fs::exists(proc);
        },
        10s));
}

TEST(QtProgramLauncher, AProgramIsHandedBackToWaitFor) {
    QtTestApp();
    TempDir dir;
    WriteFile(dir / "p/run.sh", "#!/bin/sh\npwd > ran\n");
    fs::permissions(dir / "p/run.sh", fs::perms::owner_all);
    // No opener exists at bin/no-opener, so the launch can only succeed by running the script
    // itself.
    QtProgramLauncher launcher(dir / "bin/no-opener");
    LaunchResult result = launcher.Launch(dir / "p\\run.sh");
    ASSERT_TRUE(result.started);
    ASSERT_NE(result.process, nullptr);
    QtEventLoop events;
    events.WaitForProcess(*result.process);
    EXPECT_FALSE(result.process->Running());
    // pwd printed the script's own folder, so the program ran with that folder as its working
    // directory.
    EXPECT_EQ(ReadFile(dir / "p/ran"), dir / "p\n");

    // Not executable, and no opener to hand it to.
    WriteFile(dir / "p/readme.txt", "text");
    EXPECT_FALSE(launcher.Launch(dir / "p/readme.txt").started);
}

TEST(QtEventLoop, TerminateEndsTheWaitAndLaterWaitsMakeOnePass) {
    QtTestApp();
    auto sleeper = SpawnedProcess::Start({"/bin/sleep", "30"}, "", false);
    ASSERT_NE(sleeper, nullptr);
    // The pid is taken before sleeper is moved into process, because sleeper is empty after the
    // move.
    const int pid = sleeper->Pid();
    QtLaunchedProcess process(std::move(sleeper));
    QtEventLoop events;
    QTimer::singleShot(200, [&] { events.Terminate(); });
    const auto start = std::chrono::steady_clock::now();
    // sleep would run for 30 seconds, so returning well under 10 seconds shows that Terminate,
    // fired from the 200 ms timer, ended the wait.
    events.WaitForProcess(process);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_TRUE(events.Terminated());
    EXPECT_TRUE(process.Running());

    bool handled = false;  // the one pass still handles what is waiting
    QTimer::singleShot(0, [&] { handled = true; });
    // Once the loop is terminated, a wait makes a single pass of the event loop and returns even
    // though the process is still running.
    events.WaitForProcess(process);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(process.Running());
    ::kill(pid, SIGKILL);
}

}  // namespace
}  // namespace vorn
