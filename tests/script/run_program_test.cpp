// "RunPrg": real programs, a stand-in for the desktop's opener, the wait and its end.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QTimer>
#include <QWidget>
#include <chrono>

#include "child_process.h"
#include "script_fixture.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;
using test::ReadFile;
using test::ScopedEnv;
using test::WaitFor;
using test::WriteFile;

// std::filesystem::permissions replaces the whole mode here. So an executable script gives the
// owner rwx, and false leaves only read and write, which is why readme.txt is no program.
void WriteScript(const std::string& path, const std::string& body, bool executable = true) {
    WriteFile(path, "#!/bin/sh\n" + body);
    std::filesystem::permissions(path, executable ? std::filesystem::perms::owner_all
                                                  : std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write);
}

// Puts a fake opener first on PATH and names its output file in OPENED, so a test sees what the
// opener was handed and where it ran.
class RunProgram : public test::ScriptFixture {
  protected:
    RunProgram() {
        // The desktop's opener: records its working folder and its arguments, one a line;
        // the arguments' file appears whole, once both are written.
        WriteScript(dir / "bin/xdg-open",
                    "pwd > \"$OPENED.cwd\"\n"
                    "for a in \"$@\"; do echo \"$a\"; done > \"$OPENED.part\"\n"
                    "mv \"$OPENED.part\" \"$OPENED\"\n");
    }
    std::string opened = dir / "opened.txt";
    // getenv is checked for null first, since a std::string cannot be built from a null pointer.
    ScopedEnv path{"PATH", dir / "bin" + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "")};
    ScopedEnv openedVar{"OPENED", opened};
};

TEST_F(RunProgram, StatusLinesAndResults) {
    const std::string I = paths.InstallPath;
    // $0 is the script's own path, so the marker sits beside the script and holds the folder it
    // ran in. Exit code 3 still yields true and "Finished Running".
    WriteScript(I + "setup.sh", "pwd > \"$0.ran\"\nexit 3\n");
    WriteScript(I + "My Tools/Setup.sh", "pwd > \"$0.ran\"\n");
    WriteScript(I + "readme.txt", "not a program", false);
    // The literal is split because a hex escape takes every following hex digit. Split, \x7f stays
    // one byte, twelve bytes in all: the file is executable, yet it cannot be started.
    WriteFile(I + "garbage.bin", std::string("\x7f"
                                             "ELF garbage",
                                             12));
    std::filesystem::permissions(I + "garbage.bin", std::filesystem::perms::owner_all);
    std::filesystem::create_directories(I + "folder.exe");
    struct Case {
        std::string line;
        std::vector<std::string> status;
        bool result;
        std::string ranIn;  // the program's marker must name this working folder
    };
    const auto started = [](const std::string& p) {
        return std::vector<std::string>{"Run program: " + p, "Finished Running: " + p};
    };
    const auto missing = [](const std::string& p) {
        return std::vector<std::string>{"Can NOT run file, does not exist: " + p};
    };
    // The text after RunPrg is taken whole as the path, so "setup.sh /S" names a file that does
    // not exist. The "#" comment is dropped. An unknown variable and a bare RunPrg both leave an
    // empty path.
    const Case cases[] = {
        {"RunPrg %InstallPath%setup.sh", started(I + "setup.sh"), true, I},
        {"RunPrg %InstallPath%My Tools\\Setup.sh # with a space", started(I + "My Tools\\Setup.sh"),
         true, I + "My Tools/"},
        {"RunPrg %InstallPath%setup.sh /S", missing(I + "setup.sh /S"), false, ""},
        {"RunPrg %InstallPath%folder.exe", missing(I + "folder.exe"), false, ""},
        {"RunPrg %NoSuchPath%setup.sh", missing(""), false, ""},
        {"RunPrg", missing(""), false, ""},
        {"RunPrg %InstallPath%garbage.bin",
         {"Run program: " + I + "garbage.bin", "Error runnging program: " + I + "garbage.bin"},
         false,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        status.ClearStatusList();
        // Markers from earlier cases are removed so that no case passes on another case's run.
        std::filesystem::remove(I + "setup.sh.ran");
        std::filesystem::remove(I + "My Tools/Setup.sh.ran");
        EXPECT_EQ(commands.RunProgram(c.line), c.result);
        EXPECT_EQ(Lines(), c.status);
        if (!c.ranIn.empty()) {
            // The wait is over only once the program has ended: its marker is there.
            const std::string marker = c.ranIn + (c.ranIn == I ? "setup.sh.ran" : "Setup.sh.ran");
            // pwd prints no trailing slash: ".../install/" becomes ".../install" plus a newline.
            std::string folder = c.ranIn;
            folder.pop_back();
            EXPECT_EQ(ReadFile(marker), folder + "\n");
        }
    }
}

// The name's semicolon, $(...) and quotes must reach the opener as one argument without any shell
// running them; otherwise x would appear.
TEST_F(RunProgram, OtherFilesGoToTheOpenerAsOneArgument) {
    const std::string file = paths.InstallPath + "Read me; $(touch x) 'now'.txt";
    WriteFile(file, "text");
    const std::string line = "RunPrg %InstallPath%Read me; $(touch x) 'now'.txt";
    EXPECT_TRUE(commands.RunProgram(line));
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"Run program: " + file, "Finished Running: " + file}));
    // Polled for up to 10 s, as the output can come after RunPrg returns. The opener's mv means
    // only a complete file is read.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(opened).has_value(); }, 10s));
    EXPECT_EQ(ReadFile(opened), file + "\n");
    EXPECT_EQ(ReadFile(opened + ".cwd"), dir / "install\n");
    EXPECT_FALSE(Exists(dir / "install/x"));
}

TEST_F(RunProgram, NoOpenerMeansTheFileCannotBeStarted) {
    // With no opener on PATH, starting the text file fails and RunPrg returns false.
    ScopedEnv noOpener{"PATH", dir / "empty"};
    WriteFile(paths.InstallPath + "readme.txt", "text");
    EXPECT_FALSE(commands.RunProgram("RunPrg %InstallPath%readme.txt"));
    const std::string file = paths.InstallPath + "readme.txt";
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Run program: " + file,
                                                 "Error runnging program: " + file}));
}

// User plus system CPU time of this process only, not of its children: e.g. 1 s 400000 µs plus 0 s
// 300000 µs gives 1.7.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST_F(RunProgram, TheWaitLeavesTheProcessorIdle) {
    WriteScript(paths.InstallPath + "slow.sh", "sleep 2\n");
    const double before = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(commands.RunProgram("RunPrg %InstallPath%slow.sh"));
    const auto waited = std::chrono::steady_clock::now() - start;
    // At least 1.9 s for a 2 s sleep shows RunPrg waited. Under 0.2 s of CPU shows the wait did
    // not spin.
    EXPECT_GE(waited, 1900ms);
    EXPECT_LT(ProcessorSeconds() - before, 0.2);
}

TEST_F(RunProgram, ClosingTheWindowEndsTheWaitAndLaterWaits) {
    QWidget window;
    window.show();
    QtEventLoop windowEvents(&window);
    ScriptCommands run{{status, folders, files, launcher, windowEvents, transfer, bundles}, paths};
    // Each program notes its process id, then runs far longer than the test.
    WriteScript(paths.InstallPath + "long.sh", "echo $$ > \"$0.pid\"\nexec sleep 60\n");
    WriteScript(paths.InstallPath + "later.sh", "echo $$ > \"$0.pid\"\nexec sleep 60\n");

    // The timer fires only while an event loop runs, which is inside the first RunPrg's wait.
    QTimer::singleShot(300, &window, [&] { window.close(); });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(run.RunProgram("RunPrg %InstallPath%long.sh"));
    // Started after the close, this one does not wait. Both calls still return true, well under
    // the 60 s sleeps.
    EXPECT_TRUE(run.RunProgram("RunPrg %InstallPath%later.sh"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
    EXPECT_TRUE(windowEvents.Terminated());
    const std::string L = paths.InstallPath + "long.sh", R = paths.InstallPath + "later.sh";
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Run program: " + L, "Finished Running: " + L,
                                                 "Run program: " + R, "Finished Running: " + R}));

    // Both programs were started and run on: the updater does not end them.
    for (const std::string& program : {L, R}) {
        SCOPED_TRACE(program);
        ASSERT_TRUE(WaitFor(
            [&] {
                // The redirect creates the file before echo writes to it, so an empty file does
                // not yet hold a pid.
                return ReadFile(program + ".pid").has_value() &&
                       !ReadFile(program + ".pid")->empty();
            },
            10s));
        const pid_t pid = std::stoi(*ReadFile(program + ".pid"));
        // Signal 0 only tests that the process exists. exec made $$ the sleep's pid, which is
        // killed next so it does not outlive the test.
        EXPECT_EQ(::kill(pid, 0), 0);
        ::kill(pid, SIGKILL);
    }
}

}  // namespace
}  // namespace vorn
