// "CreateFolder" and "DeleteFolder" on a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "script_fixture.h"
#include "vorn_error.h"

namespace vorn {
namespace {

using test::WriteFile;

class FolderCommands : public test::ScriptFixture {
  protected:
    // The trailing "/" lets the result compare directly with T, F and the saved folder plus "/".
    std::string Cwd() const { return std::filesystem::current_path().string() + "/"; }
};

TEST_F(FolderCommands, CreateFolder) {
    const std::string I = paths.InstallPath;
    WriteFile(dir / "install/file.txt", "");
    std::filesystem::create_directories(dir / "install/old");
    struct Case {
        std::string line;
        std::string status;
        bool result;
        std::string made;  // the folder that must exist afterwards ("" for none)
    };
    const Case cases[] = {
        {"CreateFolder %InstallPath%new", "Create Folder: " + I + "new", true, I + "new"},
        {"CreateFolder %InstallPath%win\\", "Create Folder: " + I + "win\\", true, I + "win"},
        {"CreateFolder %InstallPath%old", "Folder Already Exists: " + I + "old", true, I + "old"},
        {"CreateFolder %InstallPath%old\\", "Folder Already Exists: " + I + "old\\", true, ""},
        {"CreateFolder %InstallPath%a\\b", "Error creating Folder: " + I + "a\\b", false, ""},
        {"CreateFolder %InstallPath%file.txt", "Error creating Folder: " + I + "file.txt", false,
         ""},
        {"CreateFolder", "Error creating Folder: ", false, ""},
        {"CreateFolder %Install%x", "Error creating Folder: ", false, ""},
    };
    // CreateFolder must not change the current folder, which is checked after all cases.
    const auto cwd = std::filesystem::current_path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        status.ClearStatusList();
        EXPECT_EQ(commands.CreateFolder(c.line), c.result);
        EXPECT_EQ(Lines(), std::vector<std::string>{c.status});
        // An empty "made" skips the check. The "old\\" row relies on the folder that the row
        // before it already checked.
        if (!c.made.empty()) {
            EXPECT_TRUE(std::filesystem::is_directory(c.made));
        }
    }
    // The failed "a\\b" left no "a" behind, so missing parent folders are never created.
    EXPECT_FALSE(Exists(I + "a"));  // one level only
    EXPECT_EQ(std::filesystem::current_path(), cwd);
}

// A non-empty folder is not removed. Instead, every file whose name has a dot after its first
// character goes to the trash. The folder stays, nothing is reported, and the current folder ends
// inside it. If no such file exists, the call reports an error and fails, and the current folder
// ends at TempPath.
TEST_F(FolderCommands, DeleteFolder) {
    const std::string I = paths.InstallPath, T = paths.TempPath;
    struct Case {
        const char* what;
        std::vector<std::string> files;  // under install/old/
        std::string line;
        bool failDelete;
        std::vector<std::string> status;
        bool result;
        bool folderStays;
        // An empty string means the current folder is left where the case started.
        std::string cwd;                // the current folder afterwards
        std::vector<std::string> left;  // files still in install/old/
    };
    // F ends in "/" so that it matches Cwd().
    const std::string F = I + "old/";
    // In "listed files go", a.txt, b.tar.gz and "c." are trashed, while README (no dot) and
    // .hidden.txt (leading dot) stay. A missing folder or an empty argument reports but returns
    // true. A failed delete also returns true, but names TempPath in its line.
    const Case cases[] = {
        {"empty folder removed",
         {},
         "DeleteFolder %InstallPath%old",
         false,
         {"Deleted Folder: " + I + "old"},
         true,
         false,
         T,
         {}},
        {"closing separator names the same folder",
         {},
         "DeleteFolder %InstallPath%old\\",
         false,
         {"Deleted Folder: " + I + "old\\"},
         true,
         false,
         T,
         {}},
        {"listed files go, the folder stays",
         {"a.txt", "b.tar.gz", "c.", ".hidden.txt", "README"},
         "DeleteFolder %InstallPath%old",
         false,
         {},
         true,
         true,
         F,
         {".hidden.txt", "README"}},
        {"only files without a dot",
         {"README", "LICENSE"},
         "DeleteFolder %InstallPath%old",
         false,
         {"Error Deleting Folder:" + I + "old"},
         false,
         true,
         T,
         {"LICENSE", "README"}},
        {"only hidden files",
         {".config.ini"},
         "DeleteFolder %InstallPath%old",
         false,
         {"Error Deleting Folder:" + I + "old"},
         false,
         true,
         T,
         {".config.ini"}},
        {"a subfolder is never listed",
         {"sub.d/x.txt"},
         "DeleteFolder %InstallPath%old",
         false,
         {"Error Deleting Folder:" + I + "old"},
         false,
         true,
         T,
         {"sub.d/x.txt"}},
        {"deleting the files failed",
         {"a.txt"},
         "DeleteFolder %InstallPath%old",
         true,
         {"Could not delete all temp files from: " + T},
         true,
         true,
         F,
         {"a.txt"}},
        {"no such folder",
         {},
         "DeleteFolder %InstallPath%none",
         false,
         {"Folder to Delete does not Exist: " + I + "none"},
         true,
         true,
         "",
         {}},
        {"empty argument",
         {},
         "DeleteFolder",
         false,
         {"Folder to Delete does not Exist: "},
         true,
         true,
         "",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // DeleteFolder moves the current folder, and install/old is about to be removed, so the
        // saved folder is restored first.
        std::filesystem::current_path(savedCwd_);
        std::filesystem::remove_all(dir / "install/old");
        std::filesystem::remove_all(dir / "home/.local/share/Trash");
        std::filesystem::create_directories(dir / "install/old");
        // Each file holds its own name. "sub.d/x.txt" puts its file in a subfolder, which is never
        // listed.
        for (const std::string& name : c.files) WriteFile(F + name, name);
        status.ClearStatusList();
        files.failDelete = c.failDelete;

        EXPECT_EQ(commands.DeleteFolder(c.line), c.result);
        EXPECT_EQ(Lines(), c.status);
        EXPECT_EQ(std::filesystem::is_directory(F), c.folderStays);
        EXPECT_EQ(Cwd(), c.cwd.empty() ? savedCwd_.string() + "/" : c.cwd);
        for (const std::string& name : c.left) EXPECT_TRUE(Exists(F + name)) << name;
        // A failed delete moves nothing into the trash, so the trash check only runs otherwise.
        if (!c.failDelete) {
            for (const std::string& name : c.files) {
                // Every file that should no longer be in the folder must be found in the trash.
                if (std::find(c.left.begin(), c.left.end(), name) == c.left.end()) {
                    EXPECT_TRUE(Exists(Trashed(name))) << name;
                }
            }
        }
    }
}

// The first call only clears the listed files and stays silent. The second finds the folder empty
// and removes it with its report.
TEST_F(FolderCommands, SecondDeleteFolderRemovesTheClearedFolder) {
    WriteFile(dir / "install/old/a.txt", "A");
    WriteFile(dir / "install/old/b.dat", "B");
    EXPECT_TRUE(commands.DeleteFolder("DeleteFolder %InstallPath%old"));
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "install/old"));
    EXPECT_TRUE(commands.DeleteFolder("DeleteFolder %InstallPath%old"));
    EXPECT_EQ(Lines(), std::vector<std::string>{"Deleted Folder: " + paths.InstallPath + "old"});
    EXPECT_FALSE(Exists(dir / "install/old"));
}

// The relative "old" is resolved against install, which is the current folder at each call. The
// first call ends inside old, as the table shows for a listing, so the current folder is set back
// before the second call.
TEST_F(FolderCommands, RelativePathKeepsItsMeaningAfterTheListing) {
    WriteFile(dir / "install/old/a.txt", "A");
    std::filesystem::current_path(dir / "install");
    EXPECT_TRUE(commands.DeleteFolder("DeleteFolder old"));
    EXPECT_TRUE(Exists(Trashed("a.txt")));
    std::filesystem::current_path(dir / "install");
    EXPECT_TRUE(commands.DeleteFolder("DeleteFolder old"));
    EXPECT_EQ(Lines(), std::vector<std::string>{"Deleted Folder: old"});
    EXPECT_FALSE(Exists(dir / "install/old"));
}

// In the table, every call that removes or fails to clear a folder ends at TempPath. Here that
// folder is missing, so the call throws, leaving the folder in place and adding no status line.
TEST_F(FolderCommands, UnreachableTempPathRaises) {
    std::filesystem::create_directories(dir / "install/old");
    paths.TempPath = dir / "no-such-temp/";
    EXPECT_THROW(commands.DeleteFolder("DeleteFolder %InstallPath%old"), VornError);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "install/old"));
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace vorn
