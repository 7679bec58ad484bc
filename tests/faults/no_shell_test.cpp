// Paths that a shell would take for commands (";", "$()", backquotes, quotes, spaces,
// redirections) reach every script command as plain names: the named file is copied,
// fetched, unpacked, deleted or started as itself, and no "pwned" file appears.
#include <gtest/gtest.h>
#include <unistd.h>

#include "fault_fixture.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

using test::ReadFile;
using test::ScopedEnv;
using test::WriteFile;

using NoShellTest = test::FaultRunFixture;

// A shell would run "touch pwned" for each of these.
struct Name {
    const char* word;  // no space: it can be a first argument
    const char* text;  // with spaces: only as a last argument
};
const Name kNames[] = {
    {"a;touch${IFS}pwned", "a;touch pwned"},
    {"$(touch${IFS}pwned)", "$(touch pwned)"},
    {"`touch${IFS}pwned`", "`touch pwned`"},
    {"q'\"x\"'|touch${IFS}pwned&", "it's \"q\" & touch pwned >x"},
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The lines of `text`, in order of their bytes: the openers run side by side.
std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        lines.push_back(text.substr(at, end - at));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_F(NoShellTest, EveryCommandTakesItsPathsAsPlainNames) {
    // A stand-in for the desktop's opener, first on PATH, that records its arguments.
    const std::string openerLog = dir / "opener.log";
    WriteFile(dir / "fakebin/xdg-open",
              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" + openerLog + "'\n");
    fs::permissions(dir / "fakebin/xdg-open", fs::perms::owner_all);
    ScopedEnv path("PATH", dir / "fakebin:" + std::string(std::getenv("PATH")));

    const std::string folder = "copies $(touch pwned)";
    WriteFile(site + "Help/payload.txt", "fetched\n");
    std::string script = "CreateFolder %InstallPath%" + folder + "\n";
    std::map<std::string, std::string> old;
    std::vector<std::string> programs, documents;
    for (const Name& name : kNames) {
        const std::string word = name.word, text = name.text;
        old[word] = "source " + word + "\n";
        old[text + ".sh"] = "#!/bin/sh\nprintf '%s\\n' \"$0\" >> ran.log\n";
        old[text + ".txt"] = "a document\n";
        programs.push_back(Install(text + ".sh"));
        documents.push_back(Install(text + ".txt"));
        script +=
            "CopyFile %InstallPath%" + word + " %InstallPath%" + folder + "\\" + text + "\n"
            "DownLoad %RemotePath%payload.txt %InstallPath%" + folder + "\\got " + text + "\n"
            "DeleteFile %InstallPath%" + folder + "\\got " + text + "\n"
            "DownLoad %RemotePath%Help.bin %DownLoadsPath%" + word + ".bin\n"
            "UnZip %DownLoadsPath%" + word + ".bin %InstallPath%unpacked " + text + "\\\n"
            "CreateFolder %InstallPath%gone " + text + "\n"
            "CopyFile %InstallPath%" + word + " %InstallPath%gone " + text + "\\" + text + ".txt\n"
            "DeleteFolder %InstallPath%gone " + text + "\n"  // its files
            "DeleteFolder %InstallPath%gone " + text + "\n"  // the folder
            "RunPrg %InstallPath%" + text + ".sh\n"
            "RunPrg %InstallPath%" + text + ".txt\n";
    }
    Serve("Help", script, true);
    char cwd[4096];
    ASSERT_TRUE(::getcwd(cwd, sizeof cwd));
    const bool pwnedHereBefore = fs::exists(std::string(cwd) + "/pwned");
    StartHelp(old);
    for (const std::string& program : programs) fs::permissions(program, fs::perms::owner_all);
    form.UpdateBtnClick();

    EXPECT_EQ(Recorded(tHelp), std::to_string(Version("Help")));  // every command succeeded
    for (const Name& name : kNames) {
        SCOPED_TRACE(name.text);
        const std::string text = name.text;
        EXPECT_EQ(ReadFile(Install(folder + "/" + text)), old[name.word]);
        EXPECT_FALSE(fs::exists(Install(folder + "/got " + text)));
        EXPECT_EQ(ReadFile(Install("unpacked " + text + "/Help.txt")), "Help payload\n");
        EXPECT_FALSE(fs::exists(Install("gone " + text)));
        EXPECT_TRUE(HasLine("Finished Running: " + Install(text + ".txt")));
    }
    EXPECT_EQ(ReadFile(Install("ran.log")), Joined(programs));  // each started as itself
    ASSERT_TRUE(test::WaitFor(
        [&] { return ReadFile(openerLog).value_or("").size() >= Joined(documents).size(); },
        std::chrono::seconds(10)));
    std::sort(documents.begin(), documents.end());
    EXPECT_EQ(SortedLines(*ReadFile(openerLog)), documents);  // one argument each, as named
    EXPECT_TRUE(FindNamed("pwned").empty());
    EXPECT_EQ(fs::exists(std::string(cwd) + "/pwned"), pwnedHereBefore);
}

}  // namespace
}  // namespace vorn
