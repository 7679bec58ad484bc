// No room to write: a file-size limit stands in for a full disk (a write beyond it fails
// with EFBIG, as one on a full disk fails with ENOSPC), and a folder that cannot hold the
// target stands in for one without write access.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "fault_fixture.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

using test::ReadFile;
using test::Text;
using test::WriteFile;

// Lowers this process's file-size limit for its lifetime. SIGXFSZ is ignored meanwhile, so
// that a write beyond the limit fails instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    sighandler_t oldHandler_;
};

constexpr rlim_t kRoom = 1024 * 1024;

using FullDiskTest = test::FaultRunFixture;

TEST_F(FullDiskTest, ADownloadThatDoesNotFitEndsTheRunAndKeepsTheOldFile) {
    WriteFile(site + "Help/big.bin", Text(3 * kRoom));
    Serve("Help", "DownLoad %RemotePath%big.bin %InstallPath%big.bin\n", false);
    StartHelp({{"big.bin", "old\n"}});
    {
        FileSizeLimit limit(kRoom);
        try {
            form.UpdateBtnClick();
            ADD_FAILURE() << "the run went on";
        } catch (const VornError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Cannot write file \"" + Install("big.bin") + "\". File too large");
        }
    }
    EXPECT_EQ(ReadFile(Install("big.bin")), "old\n");
    ExpectInstallFolderAsBefore();
    ExpectNothingRecorded();
    EXPECT_FALSE(status.RunInProgress());
}

TEST_F(FullDiskTest, AnUnpackThatDoesNotFitFailsUnZipAndKeepsTheOldFile) {
    // The bundle is small; its second member unpacks to three times the room.
    WriteFile(site + "Help/Help.bin", test::Member("", "small.txt", "new small\n") +
                                          test::Member("", "big.txt", Text(3 * kRoom)));
    Serve("Help",
          "DownLoad %RemotePath%Help.bin %DownLoadsPath%Help.bin\n"
          "UnZip %DownLoadsPath%Help.bin %InstallPath%\n",
          false);
    StartHelp({{"big.txt", "old\n"}});
    {
        FileSizeLimit limit(kRoom);
        form.UpdateBtnClick();
    }
    EXPECT_TRUE(HasLine("Can NOT Extract Update Files"));
    EXPECT_EQ(ReadFile(Install("big.txt")), "old\n");
    EXPECT_EQ(ReadFile(Install("small.txt")), "new small\n");  // finished before the error
    ExpectNothingRecorded();
    EXPECT_EQ(Lines().back(), "Finished");
}

// A target whose folder is a file: nothing can be created there, whoever runs the test.
TEST_F(FullDiskTest, ATargetFolderThatIsAFileFailsCleanly) {
    Serve("Help", "DownLoad %RemotePath%Help.bin %InstallPath%blocked\\Help.bin\n", true);
    StartHelp({{"blocked", "a file, not a folder\n"}});
    try {
        form.UpdateBtnClick();
        ADD_FAILURE() << "the run went on";
    } catch (const VornError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file \"" + Install("blocked\\Help.bin") + "\". Not a directory");
    }
    EXPECT_EQ(ReadFile(Install("blocked")), "a file, not a folder\n");
    ExpectInstallFolderAsBefore();
    ExpectNothingRecorded();
}

TEST_F(FullDiskTest, UnpackingIntoAFolderThatIsAFileFailsUnZip) {
    Serve("Help",
          "DownLoad %RemotePath%Help.bin %DownLoadsPath%Help.bin\n"
          "UnZip %DownLoadsPath%Help.bin %InstallPath%blocked\\\n",
          true);
    StartHelp({{"blocked", "a file, not a folder\n"}});
    form.UpdateBtnClick();
    EXPECT_TRUE(HasLine("Can NOT Extract Update Files"));
    EXPECT_EQ(ReadFile(Install("blocked")), "a file, not a folder\n");
    ExpectInstallFolderAsBefore();
    ExpectNothingRecorded();
}

TEST_F(FullDiskTest, AReadOnlyInstallFolderFailsUnZip) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders; the folder-that-is-a-file tests "
                        "show the same failures";
    }
    Serve("Help",
          "DownLoad %RemotePath%Help.bin %DownLoadsPath%Help.bin\n"
          "UnZip %DownLoadsPath%Help.bin %InstallPath%\n",
          true);
    StartHelp({{"Help.txt", "old\n"}});
    fs::permissions(Install(), fs::perms::owner_read | fs::perms::owner_exec);
    form.UpdateBtnClick();
    fs::permissions(Install(), fs::perms::owner_all);
    EXPECT_TRUE(HasLine("Can NOT Extract Update Files"));
    EXPECT_EQ(ReadFile(Install("Help.txt")), "old\n");
    ExpectInstallFolderAsBefore();
    ExpectNothingRecorded();
}

}  // namespace
}  // namespace vorn
