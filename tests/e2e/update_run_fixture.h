#pragma once
// The update run against the real services: a real HTTP server on 127.0.0.1 serving scripts
// and bundles from its /files/ folder, the real file operations, launcher and event loop, and
// TMainForm1 on a temporary home.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "bundle_packer.h"
#include "form_fixture.h"
#include "ini_file.h"
#include "local_file_operations.h"
#include "qt_event_loop.h"
#include "qt_program_launcher.h"
#include "qt_test_app.h"
#include "qt_trash.h"
#include "scripted_questions.h"
#include "test_http_server.h"

namespace vorn::test {

namespace fs = std::filesystem;

struct RealServices {
    ScriptedQuestions questions;
    QtTrash trash;
    LocalFileOperations files{questions, trash};
    QtProgramLauncher launcher;
    QtEventLoop events;
};

inline const char* kVersionsBefore = "; installed versions\n[Program]\nPRGV=1\n[Other]\nKeep=me\n";

struct UpdateRunFixture : ::testing::Test, BasicFormFixture<RealServices> {
    static inline TestHttpServer* server = nullptr;
    static void SetUpTestSuite() {
        QtTestApp();
        server = new TestHttpServer();
    }
    static void TearDownTestSuite() { delete server; }

    ScopedEnv home{"HOME", dir / "home"};
    ScopedEnv dataHome{"XDG_DATA_HOME", dir / "home/.local/share"};
    // This test's own part of the server's files.
    std::string site = server->FilesDir() + fs::path(dir.Path()).parent_path().filename().string() + "/";
    std::string siteUrl = server->Url("/files/" + fs::path(dir.Path()).parent_path().filename().string() + "/");

    // Serves `script` as the item's script and, when `bundle` is set, a bundle of one file.
    void Serve(const std::string& section, const std::string& script, bool bundle = true) {
        WriteFile(site + section + "/UpdateScript.txt", script);
        if (!bundle) return;
        BundlePacker packer(site + section + "/" + section + ".bin");
        packer.AddBytes(section + " payload\n", "docs", section + ".txt");
        packer.Finish();
    }
    // The usual script: fetch, unpack, copy, make a folder, run a program, clean up.
    void ServeFull(const std::string& section) {
        Serve(section,
              "# " + section + "\r\n"
              "DownLoad %RemotePath%" + section + ".bin %DownLoadsPath%" + section + ".bin\r\n"
              "UnZip %DownLoadsPath%" + section + ".bin %InstallPath%\r\n"
              "CreateFolder %InstallPath%backup\r\n"
              "CopyFile %InstallPath%" + section + ".txt %InstallPath%backup\\\r\n"
              "RunPrg %InstallPath%setup.sh\r\n"
              "DeleteFile %DownLoadsPath%" + section + ".bin\r\n");
    }
    // Starts the form on an update list in which `items` need updating.
    void Start(const std::vector<std::string>& items) {
        std::string list;
        for (const char* section : SectionTitles) {
            const bool need = std::find(items.begin(), items.end(), section) != items.end();
            const std::string folder = dir / ("install/" + std::string(section) + "/");
            fs::create_directories(folder);
            WriteFile(folder + "setup.sh", "#!/bin/sh\necho ran >> setup.log\n");
            fs::permissions(folder + "setup.sh", fs::perms::owner_all);
            list += "[" + std::string(section) + "]\nPath=" + section + "/UpdateScript.txt\n" +
                    "localpath=" + folder + "item.dat\nNeedUpdate=" + (need ? "Yes" : "No") +
                    "\nTitle=" + section + " title\nVersion=" + std::to_string(Version(section)) +
                    "\n";
        }
        WriteConfiguration(list);
        WriteFile(dir / "product/versions.ini", kVersionsBefore);
        WriteFile(site + "updater/Version.ini",
                  "[Program]\nUpdater=1\nInternetPath=" + siteUrl + "\n");
        WriteFile(dir / "bin/Version.ini",
                  "[Program]\nUpdater=1\nPath=" + siteUrl + "updater/Version.ini\n");
        settings.values["PrgName"] = "Atlas";
        form.FormCreate();
        form.FormShow();
        ASSERT_EQ(form.internetPath, siteUrl);
    }
    static int Version(const std::string& section) { return 10 + static_cast<int>(section.size()); }
    std::string Versions() const { return ReadFile(dir / "product/versions.ini").value_or(""); }
    std::string Recorded(int item) const {
        return IniFile(dir / "product/versions.ini").ReadString(SectionTitles[item], VersionIniItems[item], "-");
    }
    const std::vector<std::string>& Lines() const { return status.StatusLB().lines; }
    bool HasLine(const std::string& line) const {
        return std::find(Lines().begin(), Lines().end(), line) != Lines().end();
    }
};

}  // namespace vorn::test
