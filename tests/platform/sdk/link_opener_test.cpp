/*
 * Checks how links are vetted and rewritten before the system is asked to open them. SafeLink and
 * LinkWithQuery are tested as plain functions from text to text. LinkOpener is tested with an
 * opener that notes each link it is given, which shows what gets through, what is logged and how
 * often a launch is let by.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/sdk/link_opener.h"
#include "support/recording_url_opener.h"

namespace engine {
namespace {

constexpr const char* kStorePage = "https://store.example/apps/details";

TEST(LinkOpenerTest, WebLinksPassWithEncodedQueryValuesStoreLinksBecomeTheirWebPageAndTheRestAreRefused) {
    struct Case {
        std::string url;
        std::optional<std::string> opened;
    };
    // A valid escape such as %41 stays, while a stray percent sign becomes %25. Non-ASCII text is
    // encoded byte by byte, and a fragment is dropped. Schemes match in either case, but a market
    // link needs the double slash and "details". A space or a newline outside the query refuses
    // the whole link.
    const Case cases[] = {
        {"https://example.com/page", "https://example.com/page"},
        {"HTTP://example.com/a?id=x.y_z-1~", "HTTP://example.com/a?id=x.y_z-1~"},
        {"https://example.com/a?q=a b&r=1;rm -rf ~", "https://example.com/a?q=a%20b&r=1%3Brm%20-rf%20~"},
        {"https://example.com/a?q=%41%zz&x", "https://example.com/a?q=%41%25zz&x"},
        {"https://example.com/a?q=caf\xC3\xA9#frag", "https://example.com/a?q=caf%C3%A9"},
        {"market://details?id=com.example.game", std::string(kStorePage) + "?id=com.example.game"},
        {"MARKET://details?id=a&b=$(c)", std::string(kStorePage) + "?id=a&b=%24%28c%29"},
        {"market://search?q=x", std::nullopt},
        {"market:details?id=x", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"intent://details?id=x", std::nullopt},
        {"https://exa mple.com/", std::nullopt},
        {"https://example.com/\n--help", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SafeLink(c.url, kStorePage), c.opened) << c.url;
    EXPECT_EQ(SafeLink("market://details?id=x", ""), std::nullopt) << "no store page known";
}

TEST(LinkOpenerTest, AQueryValueIsEncodedWhereverItComesFrom) {
    // An ampersand or equals sign in the value is encoded, so it cannot start a second parameter.
    EXPECT_EQ(LinkWithQuery(kStorePage, "id", "com.game&x=1"), std::string(kStorePage) + "?id=com.game%26x%3D1");
    // The address already has a query, so the new pair is joined with an ampersand instead of a
    // question mark.
    EXPECT_EQ(LinkWithQuery("https://e.com/p?a=1", "id", "v"), "https://e.com/p?a=1&id=v");
}

TEST(LinkOpenerTest, ARefusedLinkReachesNoOpenerAndIsLogged) {
    Log log;
    log.StartCapture();
    std::vector<std::string> opened;
    testing_support::RecordingUrlOpener system(opened);
    LinkOpener opener(system, log, kStorePage);
    EXPECT_FALSE(opener.Open("file:///home/me/.ssh/id_rsa"));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains("Refused to open link file:///home/me/.ssh/id_rsa"));
    EXPECT_TRUE(opener.Open("market://details?id=g"));
    EXPECT_EQ(opened, std::vector<std::string>{std::string(kStorePage) + "?id=g"});
}

// Quick taps start one browser a second at most; a refused link takes no turn.
TEST(LinkOpenerTest, OneLinkASecondReachesTheSystem) {
    Log log;
    std::vector<std::string> opened;
    testing_support::RecordingUrlOpener system(opened);
    LinkLaunchRate rate;
    // A new opener is made for each call, so the time of the last launch has to live in the shared
    // rate.
    auto open = [&](std::string_view url, double at) { return LinkOpener(system, log, kStorePage, &rate, at).Open(url); };
    EXPECT_TRUE(open("https://e.com/a", 10));
    EXPECT_FALSE(open("https://e.com/b", 10.5));
    EXPECT_FALSE(open("https://e.com/a", 10.99));
    // One second is counted from the launch at 10, not from the refused tries at 10.5 and 10.99,
    // and exactly one second is enough.
    EXPECT_TRUE(open("https://e.com/c", 11));
    EXPECT_FALSE(open("file:///x", 12.5));
    EXPECT_TRUE(open("https://e.com/d", 12.5));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://e.com/a", "https://e.com/c", "https://e.com/d"}));
}

}  // namespace
}  // namespace engine
