// "DownLoad" and "UnZip" against a real server on 127.0.0.1 and real bundles.
#include <gtest/gtest.h>

#include "bundle_packer.h"
#include "script_fixture.h"
#include "test_http_server.h"
#include "vorn_error.h"

namespace vorn {
namespace {

using test::ReadFile;
using test::TestHttpServer;
using test::WriteFile;

struct FetchCommandsTest : test::ScriptFixture {
    static inline TestHttpServer* server = nullptr;
    static void SetUpTestSuite() { server = new TestHttpServer(); }
    static void TearDownTestSuite() { delete server; }

    FetchCommandsTest() {
        paths.RemotePath = server->Url("/files/Help/");
        transfer.OpenSession("VORNUpdater", ProxyMode::Direct);
    }
    // A bundle with a.txt at its root and b.txt in the stored folder docs.
    std::string MakeBundle(const std::string& name) {
        const std::string bundle = dir / name;
        BundlePacker packer(bundle);
        packer.AddBytes("hello", "", "a.txt");
        packer.AddBytes("", "docs", "b.txt");
        packer.Finish();
        return bundle;
    }
};

TEST_F(FetchCommandsTest, DownLoadReportsEachOutcome) {
    WriteFile(server->FilesDir() + "Help/Help.bin", "payload");
    WriteFile(dir / "DownLoads/Old.bin", "old");
    struct Case {
        std::string line;
        bool result;
        std::vector<std::string> lines;
        const char* file;       // the local file afterwards (relative to the fixture folder)
        const char* contents;
    };
    const Case cases[] = {
        {"DownLoad %RemotePath%Help.bin %DownLoadsPath%Help.bin", true,
         {"Downloading File: Help.bin", "Finished Downloading"}, "DownLoads/Help.bin", "payload"},
        {"DownLoad %RemotePath%Missing.bin %DownLoadsPath%Old.bin", false,
         {"Downloading File: Old.bin", "Error in Downloading File: Old.bin"}, "DownLoads/Old.bin",
         "old"},
        {"DownLoad %RemotePath%Help.bin", false, {}, "DownLoads/Help.bin", "payload"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        status.ClearStatusList();
        EXPECT_EQ(commands.DownLoad(c.line), c.result);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(ReadFile(dir / c.file).value_or("<none>"), c.contents);
    }
    // A misspelt variable leaves no file name: the file error ends the command (and the run).
    status.ClearStatusList();
    EXPECT_THROW(commands.DownLoad("DownLoad %RemotePath%Help.bin %downloadspath%x.bin"),
                 VornError);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Downloading File: "});
}

TEST_F(FetchCommandsTest, UnZipPutsEveryMemberIntoTheFolderPartOfItsSecondArgument) {
    MakeBundle("DownLoads/Help.bin");
    struct Case {
        const char* second;
        const char* into;  // where a.txt and docs/ land, relative to the install folder
    };
    const Case cases[] = {
        {"%InstallPath%", ""},
        {"%InstallPath%ignored", ""},
        {"%InstallPath%sub\\", "sub/"},  // created when missing
        {"%InstallPath%deep/er/", "deep/er/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        status.ClearStatusList();
        EXPECT_TRUE(commands.UnZip(std::string("UnZip %DownLoadsPath%Help.bin ") + c.second));
        EXPECT_EQ(Lines(), std::vector<std::string>{"Extracting files"});
        const std::string into = dir / ("install/" + std::string(c.into));
        EXPECT_EQ(ReadFile(into + "a.txt").value_or("<none>"), "hello");
        EXPECT_EQ(ReadFile(into + "b.txt").value_or("<none>"), "");  // not in docs/
        EXPECT_TRUE(std::filesystem::is_directory(into + "docs"));
        EXPECT_TRUE(std::filesystem::is_empty(into + "docs"));
    }
}

TEST_F(FetchCommandsTest, UnZipFailuresAndTheirLines) {
    MakeBundle("DownLoads/Good.bin");
    WriteFile(dir / "DownLoads/Empty.bin", "");
    std::string damaged = *ReadFile(dir / "DownLoads/Good.bin");
    damaged[damaged.size() - 3] ^= 0x55;  // the first member survives, the second is damaged
    WriteFile(dir / "DownLoads/Damaged.bin", damaged);
    WriteFile(dir / "install/b.txt", "kept");
    struct Case {
        std::string line;
        bool result;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"UnZip %DownLoadsPath%Missing.bin %InstallPath%", false,
         {"Extracting files", "Can NOT find downloaded file for Extracting Update Files"}},
        {"UnZip %DownLoadsPath% %InstallPath%", false,  // a folder is no bundle
         {"Extracting files", "Can NOT find downloaded file for Extracting Update Files"}},
        {"UnZip %DownLoadsPath%Damaged.bin %InstallPath%", false,
         {"Extracting files", "Can NOT Extract Update Files"}},
        {"UnZip %DownLoadsPath%Empty.bin %InstallPath%new\\", true, {"Extracting files"}},
        {"UnZip %DownLoadsPath%Good.bin", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        status.ClearStatusList();
        EXPECT_EQ(commands.UnZip(c.line), c.result);
        EXPECT_EQ(Lines(), c.lines);
    }
    EXPECT_EQ(ReadFile(dir / "install/b.txt"), "kept");  // the damaged member replaced nothing
    EXPECT_FALSE(Exists(dir / "install/new"));           // an empty bundle makes no folder
}

}  // namespace
}  // namespace vorn
