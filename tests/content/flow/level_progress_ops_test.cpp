#include <gtest/gtest.h>

#include "content/links.h"
#include "game_flow_fixture.h"
#include "platform/sdk/services.h"
#include "platform/sdk/url_opener.h"
#include "services/ad_manager.h"

namespace {

using testing_support::GameFlowTest;

// Links the game hands to the system, kept instead of opened.
class KeptLinks final : public engine::UrlOpener {
public:
    explicit KeptLinks(std::vector<std::string>& links) : links_(links) {}
    bool Open(const std::string& url) override {
        links_.push_back(url);
        return true;
    }

private:
    std::vector<std::string>& links_;
};

// Moving the level on in place: past the newest unlocked level it unlocks and stores one more,
// below it it only steps the level being played.
TEST_F(GameFlowTest, UnlockNextLevelStepsOrUnlocksAsTheStoredProgressSays) {
    StoreProgress(4);
    BootIntoGame();
    struct Case {
        int current, stored, currentAfter, storedAfter;
    };
    for (Case c : {Case{4, 4, 5, 5}, Case{3, 4, 5, 5}, Case{2, 4, 3, 4}, Case{1, 9, 2, 9}}) {
        LevelSelectionHandler::currentLevel = c.current;
        StoreProgress(c.stored);
        controller().UnlockNextLevel();
        EXPECT_EQ(LevelSelectionHandler::currentLevel, c.currentAfter) << c.current << " of " << c.stored;
        EXPECT_EQ(StoredProgress(), c.storedAfter) << c.current << " of " << c.stored;
    }
}

TEST_F(GameFlowTest, StoreLinksCarryThePackageAsTheirEncodedIdAndOpenOneASecondAtMost) {
    std::vector<std::string> links;
    engine.System<engine::Services>().SetUrlOpener(std::make_unique<KeptLinks>(links));
    BootIntoGame();
    const std::string page = content::links::kStoreProductPage;
    controller().OpenLink("org.example.other&x=1");
    for (int tap = 0; tap < 16; ++tap) {
        AdManager::Instance()->RateUS();
        device.RunFrames(1);
    }
    ASSERT_EQ(links.size(), 1u) << "one launch in the first second";
    EXPECT_EQ(links[0], page + "?id=org.example.other%26x%3D1");
    device.RunSeconds(1);
    AdManager::Instance()->RateUS();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[1], page + "?id=" + content::links::kPackageName);
}

}  // namespace
