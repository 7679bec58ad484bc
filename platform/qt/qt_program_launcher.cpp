#include "qt_program_launcher.h"

#include <unistd.h>

#include "file_system.h"
#include "path_text.h"
#include "qt_launched_process.h"
#include "spawned_process.h"

namespace vorn {

namespace {

bool IsExecutableFile(const std::string& path) {
    return FileExists(path) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

QtProgramLauncher::QtProgramLauncher(std::string opener) : opener_(std::move(opener)) {}

QtProgramLauncher::~QtProgramLauncher() = default;

LaunchResult QtProgramLauncher::Launch(const std::string& path) {
    // Absolute, so that it still names the file once the child is in its working folder,
    // and can never be taken for an option by the opener.
    const std::string file = AbsolutePath(path);
    if (file.empty()) return {};
    const std::string folder = ExtractFilePath(file);

    if (IsExecutableFile(file)) {
        auto process = SpawnedProcess::Start({file}, folder, false);
        if (!process) return {};
        return {true, std::make_unique<QtLaunchedProcess>(std::move(process))};
    }

    std::erase_if(openers_, [](const auto& opener) { return !opener->Running(); });
    auto process = SpawnedProcess::Start({opener_, file}, folder, true);
    if (!process) return {};
    openers_.push_back(std::make_unique<QtLaunchedProcess>(std::move(process)));
    return {true, nullptr};
}

}  // namespace vorn
