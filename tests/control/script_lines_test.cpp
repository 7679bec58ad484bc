/*
 * Tests of SplitScriptLines. "\r\n", "\r" and "\n" each end a line, a break at the very end adds
 * no empty line, a NUL byte ends the text, and spaces, tabs and "#" are kept as written.
 */
#include "script_lines.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(SplitScriptLines, SplitsAtEveryKindOfLineBreak) {
    using Lines = std::vector<std::string>;
    // "\r\r" and "\n\r" are each two breaks, so an empty line falls between them. Everything from
    // a NUL byte on is dropped, even the rest of the line it sits in.
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {std::string("a\nb\0c\nd", 7), {"a", "b"}},
        {std::string("\0a", 2), {}},
        {" \t# comment  \r\n", {" \t# comment  "}},
    };
    for (const auto& [text, lines] : cases) {
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_EQ(SplitScriptLines(text), lines);
    }
}

TEST(SplitScriptLines, KeepsEveryLineOfALongScript) {
    std::string text;
    for (int i = 0; i < 70000; ++i) text += "DeleteFile x\n";
    // 70,000 lines are more than 65,535, so no line may be lost to a 16-bit count.
    EXPECT_EQ(SplitScriptLines(text).size(), 70000u);  // more than a 16-bit count holds
}

}  // namespace
}  // namespace vorn
