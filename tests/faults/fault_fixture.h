#pragma once
// The update run against the real services, with one item (Help) whose install folder holds
// files from an earlier update, and checks that a failed run left them and the installed
// versions as they were.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bundle_test_util.h"
#include "update_run_fixture.h"

namespace vorn::test {

struct FaultRunFixture : UpdateRunFixture {
    // A path in Help's install folder.
    std::string Install(const std::string& relative = "") const {
        return dir / ("install/Help/" + relative);
    }
    // Starts the run's configuration with only Help to update and `old` as the files that
    // an earlier update installed.
    void StartHelp(const std::map<std::string, std::string>& old = {}) {
        Start({"Help"});
        for (const auto& [name, content] : old) WriteFile(Install(name), content);
        before_ = Listing(Install());
    }
    // The item's version is not recorded and no other line of the file changed.
    void ExpectNothingRecorded() const {
        EXPECT_EQ(Recorded(tHelp), "-");
        EXPECT_EQ(Versions(), kVersionsBefore);
    }
    // The install folder holds exactly the files it held at the start: nothing half
    // written was left beside them.
    void ExpectInstallFolderAsBefore() const { EXPECT_EQ(Listing(Install()), before_); }

    // Every path below the test's folder whose file name is `name`.
    std::vector<std::string> FindNamed(const std::string& name) const {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
            if (entry.path().filename() == name) found.push_back(entry.path());
        }
        return found;
    }

private:
    std::set<std::string> before_;
};

}  // namespace vorn::test
