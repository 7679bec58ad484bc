// The script line operations on any line, and the script checker on any text. Properties:
//   - GetOneWord always succeeds; its argument holds no "#", has no blank at either end and
//     comes from the first 255 characters of the line;
//   - GetTwoWords succeeds exactly when that argument holds a space; its first word holds no
//     space, neither word is empty or has a blank at an end, and the argument begins with the
//     first word and ends with the second; when it fails, both words stay as they were;
//   - neither cares what follows the first "#", nor about blanks before the command word;
//   - SearchDefaultVars of an argument that does not begin with "%" is the argument; one that
//     does is "" or a variable's value followed by the trimmed rest, and only
//     "%PersonalPath%" asks the system;
//   - the checker gives one entry per line, in order, and its verdict agrees with the
//     interpreter's word search.
#include <cstdint>
#include <string>
#include <string_view>

#include "blank_text.h"
#include "command_interpreter.h"
#include "fuzz_support.h"
#include "line_syntax.h"
#include "path_variables.h"
#include "script_checker.h"
#include "script_text.h"

namespace {

using vorn::fuzz::Require;

class CountingFolders : public vorn::SystemFolders {
  public:
    int personalLookups = 0;
    std::string AppDataFolder() override { return "/data/"; }
    std::string PersonalFolder() override {
        ++personalLookups;
        return "<Personal>/";
    }
    std::string ExecutablePath() override { return "/opt/vorn/VORNUpdater"; }
};

// Values that cannot come out of an argument by accident.
const vorn::PathValues kValues = {"<Remote>/", "<Install>/",     "<DownLoads>/",
                                  "<Temp>/",   "<AppDataDown>/", "<AppDataTemp>/"};

bool HasBlankEnd(std::string_view s) {
    return !s.empty() && (vorn::IsBlank(s.front()) || vorn::IsBlank(s.back()));
}

struct Words {
    std::string one;
    bool two = false;
    std::string first = "<unset 1>", second = "<unset 2>";
    bool operator==(const Words&) const = default;
};

Words Split(const std::string& line) {
    Words w;
    Require(vorn::GetOneWord(line, w.one), "GetOneWord failed");
    w.two = vorn::GetTwoWords(line, w.first, w.second);
    return w;
}

void CheckWords(const std::string& line, const Words& w) {
    const std::string_view cut = std::string_view(line).substr(0, vorn::kScriptLineLength);
    const std::string_view code = cut.substr(0, cut.find('#'));
    Require(w.one.find('#') == std::string::npos, "the argument holds a \"#\"");
    Require(!HasBlankEnd(w.one), "the argument is not trimmed");
    Require(code.find(w.one) != std::string_view::npos, "the argument is not from the line");
    Require(w.two == (w.one.find(' ') != std::string::npos),
            "GetTwoWords disagrees with the spaces in the argument");
    if (!w.two) {
        Require(w.first == "<unset 1>" && w.second == "<unset 2>",
                "a failed GetTwoWords changed its words");
        return;
    }
    Require(!w.first.empty() && !w.second.empty(), "an empty word");
    Require(w.first.find(' ') == std::string::npos, "the first word holds a space");
    Require(!HasBlankEnd(w.first) && !HasBlankEnd(w.second), "a word is not trimmed");
    Require(w.one.starts_with(w.first) && w.one.ends_with(w.second),
            "the words are not the argument's ends");
}

void CheckVariables(const std::string& argument) {
    CountingFolders folders;
    const std::string expanded = vorn::SearchDefaultVars(argument, kValues, folders);
    const vorn::LeadingVariable lead = vorn::ParseLeadingVariable(argument);
    Require(lead.present == argument.starts_with('%'), "a leading \"%\" misread");
    if (!lead.present) {
        Require(expanded == argument, "an argument without \"%\" changed");
        Require(folders.personalLookups == 0, "the system was asked for nothing");
        return;
    }
    Require(folders.personalLookups == (lead.var == vorn::tPersonalPath ? 1 : 0),
            "the personal folder asked for the wrong variable");
    if (lead.var == vorn::tNoneVars) {
        Require(expanded.empty(), "an unknown variable expanded to text");
        return;
    }
    Require(!HasBlankEnd(lead.remaining), "the rest is not trimmed");
    Require(argument.find(lead.remaining) != std::string::npos,
            "the rest is not from the argument");
    Require(lead.name == vorn::DefaultVarsArray[lead.var], "the name read is not the variable's");
    Require(expanded.ends_with(lead.remaining) && expanded.size() > lead.remaining.size(),
            "the expansion is not a value and the rest");
}

void CheckLine(const std::string& line) {
    const Words w = Split(line);
    CheckWords(line, w);
    // Within the 255 characters read, indenting and a comment tail change nothing.
    if (line.size() + 2 <= vorn::kScriptLineLength) {
        Require(Split(" \t" + line) == w, "blanks before the command word changed the arguments");
    }
    if (line.size() < vorn::kScriptLineLength && line.find('#') == std::string::npos) {
        Require(Split(line + "#DownLoad a b") == w, "a comment changed the arguments");
    }
    CheckVariables(w.one);
    if (w.two) {
        CheckVariables(w.first);
        CheckVariables(w.second);
    }
    CheckVariables(line);
}

void CheckChecker(std::string_view text) {
    const auto lines = vorn::SplitScriptLines(text);
    const auto checks = vorn::CheckScript(text);
    Require(checks.size() == lines.size(), "the checker skipped or added lines");
    for (size_t i = 0; i < checks.size(); ++i) {
        const vorn::LineCheck& check = checks[i];
        Require(check.number == static_cast<int>(i + 1) && check.line == lines[i],
                "the checker's lines are out of order");
        const vorn::TCommands found = vorn::FindCommand(check.line);
        if (check.line.starts_with('#')) {
            Require(check.action == "comment" && found == vorn::tNone, "a comment misread");
        } else if (found == vorn::tNone) {
            Require(check.action.starts_with("no command"),
                    "the checker ran a line that names none");
        } else {
            Require(check.action == std::string("runs ") + vorn::CommandsArray[found - 1].word,
                    "the checker and the interpreter disagree");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckLine(text);
    CheckChecker(text);
    return 0;
}
