/*
 * Tests the integer parser StrToIntDef and the IniFile class. StrToIntDef accepts decimal and "0x"
 * or "$" hex text, and returns the given default for anything else or for values outside the int32
 * range. Each IniFile test writes its file into a fresh TempDir with WriteFile and opens an
 * IniFile on that path. It then checks the results either through ReadString and ReadInteger or by
 * reading the raw bytes back with ReadFile. A write must leave every other line untouched, keep
 * the file's permissions, and raise VornError without leaving any file behind when it fails.
 */
#include "ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "test_support.h"
#include "vorn_error.h"

namespace vorn {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

TEST(StrToIntDef, AcceptsDecimalAndHexOnly) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // Every rejected text must come back as the default -1, and no accepted text parses to -1. The
    // out-of-range cases sit just past the int32 limits: "2147483648" is INT32_MAX + 1, and
    // "$80000000" is the same value in hex. Text with trailing junk, an inner space or only a
    // prefix or sign is rejected as a whole rather than parsed in part.
    const Case cases[] = {
        {"0", 0},           {"42", 42},           {"-7", -7},
        {"+7", 7},          {"0x1F", 31},         {"0X1f", 31},
        {"$1F", 31},        {"-$10", -16},        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN}, {"2147483648", -1}, {"-2147483649", -1},
        {"$80000000", -1},  {"abc", -1},          {"", -1},
        {"12abc", -1},      {"1 2", -1},          {"0x", -1},
        {"$", -1},          {"-", -1},            {"99999999999999999999", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToIntDef(c.text, -1), c.expected);
    }
}

// CR LF line ends, spaces around '=', padded values and a comment line that contains '=' all
// appear here, so the reads below must trim values and skip comments.
const char* kSample =
    "; installed versions\r\n"
    "[Program]\r\n"
    "PRGV = 3\r\n"
    "Name=  padded value  \r\n"
    "Version=0x1F\r\n"
    "Dollar=$1F\r\n"
    "Bad=abc\r\n"
    "Big=2147483648\r\n"
    "\r\n"
    "[Help]\r\n"
    "; a comment = not a key\r\n"
    "Help=7\r\n";

TEST(IniFile, ReadsAsTheProfileFunctionsDo) {
    TempDir dir;
    WriteFile(dir / "v.ini", kSample);
    IniFile ini(dir / "v.ini");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case strings[] = {
        {"Program", "PRGV", "3"},
        {"program", "prgv", "3"},  // names compare without regard to case
        {"PROGRAM", "Name", "padded value"},
        {"Program", "Missing", "default"},
        {"Nowhere", "PRGV", "default"},
        {"Help", "; a comment", "default"},
        {"Help", "Help", "7"},
    };
    for (const Case& c : strings) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected);
    }
    struct IntCase {
        const char* key;
        int32_t expected;
    };
    // Version and Dollar show that ReadInteger takes the same hex forms as StrToIntDef. Bad is not
    // a number and Big is INT32_MAX + 1, so both fall back to 99 just like a missing key.
    const IntCase ints[] = {{"PRGV", 3},  {"Version", 31}, {"Dollar", 31},
                            {"Bad", 99},  {"Big", 99},     {"Missing", 99}};
    for (const IntCase& c : ints) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ini.ReadInteger("Program", c.key, 99), c.expected);
    }
}

TEST(IniFile, MissingFileGivesDefaultsAndOpeningTouchesNothing) {
    TempDir dir;
    IniFile ini(dir / "none.ini");
    EXPECT_EQ(ini.ReadString("A", "B", "None"), "None");
    EXPECT_EQ(ini.ReadInteger("A", "B", 5), 5);
    // An empty result from ReadFile shows that neither constructing the IniFile nor reading from
    // it created the file.
    EXPECT_FALSE(ReadFile(dir / "none.ini"));
}

TEST(IniFile, ReadsAreCutAt2047Characters) {
    TempDir dir;
    WriteFile(dir / "v.ini", "[S]\nK=" + std::string(5000, 'x') + "\n");
    // The 5000-character value comes back cut to exactly 2047 characters.
    EXPECT_EQ(IniFile(dir / "v.ini").ReadString("S", "K", "").size(), 2047u);
}

TEST(IniFile, WindowsStylePathsReachTheFile) {
    TempDir dir;
    WriteFile(dir / "sub/v.ini", "[S]\nK=1\n");
    // dir.Path() ends in a separator, so appending "sub\\v.ini" gives a path whose backslash must
    // be taken as a folder separator to reach sub/v.ini.
    EXPECT_EQ(IniFile(dir.Path() + "sub\\v.ini").ReadString("S", "K", ""), "1");
}

TEST(IniFile, WritesKeepEveryOtherLine) {
    struct Case {
        const char* name;
        const char* before;
        const char* section;
        const char* key;
        const char* after;
    };
    // Sections are found regardless of letter case, but a replaced key takes the spelling passed
    // in ("help=1" becomes "Help=9"). A new key goes after the section's last key and before the
    // blank line. A file without a final newline gets one before a new section is added, and the
    // file's existing line-end style is kept.
    const Case cases[] = {
        {"replaces a key in its own letter case", "; top\n[Help]\nhelp=1\n; tail\n", "HELP",
         "Help", "; top\n[Help]\nHelp=9\n; tail\n"},
        {"adds a key at the end of its section", "[A]\nx=1\n\n[B]\ny=2\n", "A", "z",
         "[A]\nx=1\nz=9\n\n[B]\ny=2\n"},
        {"adds a section at the end", "; only a comment", "New", "K",
         "; only a comment\n[New]\nK=9\n"},
        {"creates a missing file", nullptr, "Program", "PRGV", "[Program]\nPRGV=9\n"},
        {"keeps CR LF line ends", "[A]\r\nx=1\r\n", "A", "y", "[A]\r\nx=1\r\ny=9\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.before) WriteFile(dir / "v.ini", c.before);
        IniFile ini(dir / "v.ini");
        ini.WriteInteger(c.section, c.key, 9);
        EXPECT_EQ(ReadFile(dir / "v.ini").value_or("<none>"), c.after);
        EXPECT_EQ(ini.ReadInteger(c.section, c.key, 0), 9);  // a later read sees it at once
    }
}

TEST(IniFile, WriteStoresSignedDecimalAndKeepsPermissions) {
    TempDir dir;
    WriteFile(dir / "v.ini", "[S]\n");
    ::chmod((dir / "v.ini").c_str(), 0640);
    IniFile ini(dir / "v.ini");
    ini.WriteInteger("S", "K", -12);
    EXPECT_EQ(ini.ReadString("S", "K", ""), "-12");
    struct stat st {};
    ASSERT_EQ(::stat((dir / "v.ini").c_str(), &st), 0);
    // The 0640 mode set before the write survives it, so the write keeps the file's permissions.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(IniFile, FailedWriteRaisesAndLeavesNothingBehind) {
    TempDir dir;
    IniFile ini(dir / "missing-folder/v.ini");
    try {
        ini.WriteString("S", "K", "v");
        FAIL() << "no error raised";
    } catch (const VornError& e) {
        // The message is "Unable to write to " followed by the path exactly as given to the
        // IniFile.
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + dir / "missing-folder/v.ini");
    }
    // A folder in place of the file: the write fails and the folder is untouched.
    std::filesystem::create_directories(dir / "isdir.ini");
    EXPECT_THROW(IniFile(dir / "isdir.ini").WriteString("S", "K", "v"), VornError);
    // Only the isdir.ini folder is left, so the failed writes created neither missing-folder nor
    // any temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace vorn
