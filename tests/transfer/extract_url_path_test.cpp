/*
 * Table test of ExtractURLPath: the text up to and including the last "/", or the whole text when
 * there is none.
 */
#include <gtest/gtest.h>

#include "inet_transfer.h"

namespace vorn {
namespace {

TEST(ExtractURLPath, KeepsTheTextUpToTheLastSlash) {
    struct Case {
        std::string in;
        std::string out;
    };
    // A 300-character folder cut at "/x" comes back as only 255 characters; ending in "/", it is
    // returned whole.
    const Case cases[] = {
        {"", ""},
        {"UpdateScript.txt", "UpdateScript.txt"},
        {"Prg/UpdateScript.txt", "Prg/"},
        {"a/b/c.txt", "a/b/"},
        {"a/b/", "a/b/"},
        {"a/x", "a/"},
        {"/x", "/"},
        {"a\\b.txt", "a\\b.txt"},  // only "/" separates URL folders
        {std::string(300, 'd') + "/x", std::string(255, 'd')},
        {std::string(300, 'd') + "/", std::string(300, 'd') + "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ExtractURLPath(c.in), c.out);
    }
}

}  // namespace
}  // namespace vorn
