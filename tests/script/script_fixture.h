#pragma once
// ScriptCommands on a temporary folder with the real platform services: files copied and
// deleted on disk, a trash in a temporary $XDG_DATA_HOME, programs really started, questions
// answered by the test. The current folder is restored afterwards ("DeleteFolder" changes it).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "curl_http_session.h"
#include "fixed_folders.h"
#include "inet_transfer.h"
#include "local_file_operations.h"
#include "qt_event_loop.h"
#include "qt_program_launcher.h"
#include "qt_test_app.h"
#include "qt_trash.h"
#include "script_commands.h"
#include "scripted_questions.h"
#include "switchable_file_operations.h"
#include "test_support.h"
#include "zlib_multiple.h"

namespace vorn::test {

class ScriptFixture : public ::testing::Test {
  protected:
    ScriptFixture() {
        for (const char* folder : {"home/.local/share", "DownLoads", "Temp", "install", "docs"}) {
            std::filesystem::create_directories(dir / folder);
        }
        paths.RemotePath = "http://127.0.0.1:1/Help/";
        paths.InstallPath = dir / "install/";
        paths.DownLoadsPath = dir / "DownLoads/";
        paths.TempPath = dir / "Temp/";
        paths.AppDataDown = dir / "data/Downloads/";
        paths.AppDataTemp = dir / "data/Temp/";
        folders.personal = dir / "docs/";
    }
    ~ScriptFixture() override { std::filesystem::current_path(savedCwd_); }

    const std::vector<std::string>& Lines() const { return status.StatusLB().lines; }
    // Where the trash keeps a file it took.
    std::string Trashed(const std::string& name) const {
        return dir / ("home/.local/share/Trash/files/" + name);
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    QApplication& app_ = QtTestApp();
    std::filesystem::path savedCwd_ = std::filesystem::current_path();
    TempDir dir;
    ScopedEnv home{"HOME", dir / "home"};
    ScopedEnv dataHome{"XDG_DATA_HOME", dir / "home/.local/share"};
    FixedFolders folders;
    StatusDisplay status;
    ScriptedQuestions questions;
    QtTrash trash;
    LocalFileOperations realFiles{questions, trash};
    SwitchableFileOperations files{realFiles};
    QtProgramLauncher launcher;
    QtEventLoop events;
    CurlHttpSessionFactory http{HttpLimits{std::chrono::seconds(5), std::chrono::seconds(5), 10}};
    InetTransfer transfer{http, status};
    TJvZlibMultiple bundles;
    PathValues paths;
    ScriptCommands commands{{status, folders, files, launcher, events, transfer, bundles}, paths};
};

}  // namespace vorn::test
