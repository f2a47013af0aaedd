/*
 * Checks that control characters are spelled out as visible escapes, both by
 * EscapeControlCharacters alone and in what a Log without a sink prints to stderr.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.h"
#include "platform/log/log_text.h"

namespace engine {
namespace {

TEST(TerminalTextTest, ControlCharactersComeOutAsEscapesAndEverythingElseAsItIs) {
    struct Case {
        std::string text, shown;
    };
    const Case cases[] = {
        {"plain /home/ann/.local/share", "plain /home/ann/.local/share"},
        {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab"},
        {"\x1b[31mred\x1b]0;title\x07", "\\x1b[31mred\\x1b]0;title\\x07"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"del\x7f", "del\\x7f"},
        {"csi \xc2\x9b" "2J and \xc2\x80", "csi \\u009b2J and \\u0080"},
        {"caf\xc3\xa9 \xc4\x81 \xe2\x82\xac \xc2\xa0", "caf\xc3\xa9 \xc4\x81 \xe2\x82\xac \xc2\xa0"},
        {"ends on a lead byte \xc2", "ends on a lead byte \xc2"},
    };
    for (const Case& c : cases) EXPECT_EQ(EscapeControlCharacters(c.text), c.shown) << c.shown;
}

TEST(TerminalTextTest, AProblemPrintedWithoutASinkIsEscaped) {
    Log log;
    testing::internal::CaptureStderr();
    log.Problem("Saved progress /tmp/a\x1b[2Jb\nfake line", " cannot be opened");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[error] Saved progress /tmp/a\\x1b[2Jb\\nfake line cannot be opened\n");
}

}  // namespace
}  // namespace engine
