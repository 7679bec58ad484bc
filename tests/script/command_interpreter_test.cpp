/*
 * Tests CommandInterpreter, which picks a CommandHandlers method for one script line by looking
 * for whole command words. It shows the matching activity in the StatusDisplay, calls the handler
 * with the whole line, and then asks the view to redraw. A line naming no command writes an error
 * to the status list and sets the activity to "Stopped". A line starting with "#" does nothing at
 * all. The run flag is only ever cleared, and only when a handler returns false. RecordingHandlers
 * notes which handler ran with which line and returns the result that the test sets.
 */
#include "command_interpreter.h"

#include <gtest/gtest.h>

#include "recording_view.h"

namespace vorn {
namespace {

// Handlers that record which one ran with which line, and answer `result`.
struct RecordingHandlers : CommandHandlers {
    std::string ran, line;
    bool result = true;
    bool Record(const char* name, const std::string& cmd) {
        ran = name;
        line = cmd;
        return result;
    }
    bool DownLoad(const std::string& c) override { return Record("DownLoad", c); }
    bool UnZip(const std::string& c) override { return Record("UnZip", c); }
    bool CopyFile(const std::string& c) override { return Record("CopyFile", c); }
    bool CreateFolder(const std::string& c) override { return Record("CreateFolder", c); }
    bool DeleteFile(const std::string& c) override { return Record("DeleteFile", c); }
    bool RunProgram(const std::string& c) override { return Record("RunProgram", c); }
    bool DeleteFolder(const std::string& c) override { return Record("DeleteFolder", c); }
};

TEST(CommandInterpreter, PicksTheHandlerByTheWholeWordRuleInTableOrder) {
    // 249 x's, a space and "UnZip" make 255 characters, so the word ends exactly at the last
    // character searched.
    const std::string endsAt255 = std::string(249, 'x') + " UnZip";  // ends at character 255
    // 250 + 1 + 5 = 256 characters, so the search stops after "UnZi" and finds no whole word.
    const std::string cutInside = std::string(250, 'x') + " UnZip";  // cut to "UnZi"
    struct Case {
        std::string line;
        const char* handler;  // "" when the line names no command
    };
    // A word counts only when a space or the line's start or end bounds it, and letter case must
    // match. The command earliest in the table wins wherever it sits in the line, so "CopyFile a b
    // # DownLoad later" runs DownLoad. A tab, a "#" or "%" next to the word prevents a match.
    const Case cases[] = {
        {"DownLoad %RemotePath%a.bin %DownLoadsPath%a.bin", "DownLoad"},
        {"UnZip %DownLoadsPath%Data.zip %InstallPath%", "UnZip"},
        {"CopyFile a b", "CopyFile"},
        {"CreateFolder %InstallPath%New", "CreateFolder"},
        {"DeleteFile %DownLoadsPath%a.bin", "DeleteFile"},
        {"RunPrg %InstallPath%Setup.exe", "RunProgram"},
        {"DeleteFolder %TempPath%Old", "DeleteFolder"},
        {"RunPrg", "RunProgram"},  // the end of the line bounds the word
        {"CopyFile a b # DownLoad later", "DownLoad"},
        {"RunPrg %InstallPath%My DownLoad Tool.exe", "DownLoad"},
        {" #DownLoad new data", ""},  // "#" glued to the word: no whole word
        {" # DownLoad new data", "DownLoad"},  // not a comment line: indented
        {"UnZipper UnZip a b", "UnZip"},
        {"xUnZipUnZip a b", ""},
        {"download a b", ""},
        {"DownLoad\ta b", ""},
        {"", ""},
        {"   ", ""},
        {"Copy File a b", ""},
        {"%DownLoad% a", ""},
        {endsAt255 + "tail", "UnZip"},  // the 255th character ends the searched text
        {endsAt255, "UnZip"},
        {cutInside, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line: [" + c.line + "]");
        StatusDisplay status;
        RecordingHandlers handlers;
        bool flag = true;
        CommandInterpreter(c.line, handlers, status, flag);
        EXPECT_EQ(handlers.ran, c.handler);
        if (*c.handler) {
            EXPECT_EQ(handlers.line, c.line);  // the whole line, as received
            EXPECT_TRUE(status.StatusLB().lines.empty());
        } else {
            EXPECT_EQ(status.StatusLB().lines,
                      (std::vector<std::string>{"Error - Could not procress command:", c.line}));
            EXPECT_EQ(status.Activity(), "Stopped");
        }
        // An unrecognised line leaves the flag as it was.
        EXPECT_TRUE(flag);
    }
}

TEST(CommandInterpreter, ShowsTheActivityThenRunsThenRepaintsTheWindow) {
    const std::pair<const char*, const char*> activities[] = {
        {"DownLoad a b", "Downloading"},       {"UnZip a b", "Extracting files"},
        {"CopyFile a b", "Coping"},            {"CreateFolder a", "Creating Folder"},
        {"DeleteFile a", "Deleting File"},     {"RunPrg a", "Running Program"},
        {"DeleteFolder a", "Deleting Folder"},
    };
    for (const auto& [line, activity] : activities) {
        SCOPED_TRACE(line);
        StatusDisplay status;
        RecordingView view;
        status.SetView(&view);
        RecordingHandlers handlers;
        bool flag = true;
        CommandInterpreter(line, handlers, status, flag);
        EXPECT_EQ(status.Activity(), activity);
        // The redraws come in this order: JvHTLabel1 first, then Window.
        EXPECT_EQ(view.Redraws(), (std::vector<Element>{Element::JvHTLabel1, Element::Window}));
    }
}

TEST(CommandInterpreter, CommentLinesDoNothingAtAll) {
    StatusDisplay status;
    RecordingView view;
    status.SetView(&view);
    RecordingHandlers handlers;
    bool flag = false;
    CommandInterpreter("# DownLoad a b", handlers, status, flag);
    CommandInterpreter("#", handlers, status, flag);
    EXPECT_EQ(handlers.ran, "");
    EXPECT_TRUE(view.Events().empty());
    // Neither comment line touched the view, ran a handler, or changed the flag.
    EXPECT_FALSE(flag);
}

TEST(CommandInterpreter, AFailedHandlerClearsTheRunFlagForGood) {
    StatusDisplay status;
    RecordingHandlers handlers;
    bool flag = true;
    handlers.result = false;
    CommandInterpreter("DeleteFile a", handlers, status, flag);
    EXPECT_FALSE(flag);
    handlers.result = true;
    CommandInterpreter("DeleteFile b", handlers, status, flag);
    CommandInterpreter("not a command", handlers, status, flag);
    // Once the flag is false, neither a later success nor an unknown line sets it back.
    EXPECT_FALSE(flag);
}

TEST(CommandInterpreter, UnrecognisedLinesLeaveTheFlagAndAreShownWhole) {
    StatusDisplay status;
    RecordingHandlers handlers;
    bool flag = true;
    const std::string longLine = std::string(300, 'z');
    CommandInterpreter(longLine, handlers, status, flag);
    EXPECT_TRUE(flag);
    EXPECT_EQ(status.StatusLB().lines.back(), longLine);  // not cut at 255
    // The full 300-character line is the second entry, so the selection at index 1 is that line.
    EXPECT_EQ(status.StatusLB().selected, 1);
}

}  // namespace
}  // namespace vorn
