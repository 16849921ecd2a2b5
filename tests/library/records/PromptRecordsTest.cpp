/*
 * Checks how one prompt is picked from several candidates. The rate window takes the lowest order
 * and the ad place the highest, each among the records whose conditions pass, and the earlier
 * record wins a tie.
 */
#include "library/records/RecordsFixture.h"
#include "library/records/prompts/AdvTargetingLibrary.h"
#include "library/records/prompts/RateUsWindowLibrary.h"

namespace Quorlin::Game::RecordTests {
namespace {

using PromptRecordsTest = RecordsTest;

// Triggers and targeting are pasted in as they stand, so they must be valid JSON; the default is
// the JSON literal null, not a quoted word.
std::string RateUs(int id, int order, const std::string& triggers, const std::string& targeting = "null") {
    return R"({"id":)" + std::to_string(id) + R"(,"order":)" + std::to_string(order) + R"(,"showTrigger":)" + triggers +
           R"(,"showTargeting":)" + targeting + "}";
}

TEST_F(PromptRecordsTest, RateUsWindowOfLowestOrderThatFiresAndPasses) {
    const std::string win12 = R"([{"triggerType":"winLevel","value":"12"}])";
    Load(R"("rateWindow":[)" + RateUs(1, 3, win12) + "," + RateUs(2, 1, win12) + "," + RateUs(3, 1, win12) + "," +
         RateUs(4, 0, win12, std::string(R"([{"targeting":)") + FAILING + "}]") + "," +
         RateUs(5, -1, R"([{"triggerType":"completeQuest","value":"12"}])") + "," +
         RateUs(6, -2, R"([{"triggerType":"winLevel","value":"x12"}])") + "]");
    auto& windows = *RateUsWindowLibrary::Instance();
    player->levelOrder = 12;
    // Window 6 reads as level 0, window 5 waits for a quest and window 4 fails its targeting. That
    // leaves orders 3, 1 and 1, and window 2 comes before 3.
    EXPECT_EQ(windows.GetSuitableItem("winLevel")->id, 2) << "lowest order, the earlier on a tie";
    EXPECT_FALSE(windows.GetSuitableItem("completeQuest")) << "only level wins fire";
    player->levelOrder = 0;
    EXPECT_EQ(windows.GetSuitableItem("winLevel")->id, 6) << "a value that is no whole number reads as 0";
    player->levelOrder = 11;
    EXPECT_FALSE(windows.GetSuitableItem("winLevel"));
}

TEST_F(PromptRecordsTest, AdPlaceOfHighestOrderThatPasses) {
    Load(std::string(R"("advTargeting":[{"id":1,"type":2,"order":1,"maxViewCount":3,"targeting":)") + PASSING +
         R"(},{"id":2,"type":2,"order":5,"targeting":)" + FAILING + R"(},{"id":3,"type":3,"order":9},
           {"id":4,"type":2,"order":1}])");
    auto& ads = *AdvTargetingLibrary::Instance();
    // Record 2 has the highest order, 5, but its targeting fails; 1 and 4 tie at order 1.
    EXPECT_EQ(ads.GetItemByTargeting(EAdsPlace::Lives)->id, 1);
    EXPECT_EQ(ads.GetItemByTargeting(EAdsPlace::Lvl_start)->id, 3);
    EXPECT_FALSE(ads.GetItemByTargeting(EAdsPlace::Bank));
    EXPECT_EQ(Core::EnumName(EAdsPlace::WhellOfFortuneSpin), "WhellOfFortuneSpin");
}

}  // namespace
}  // namespace Quorlin::Game::RecordTests
