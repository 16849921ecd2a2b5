/*
 * Runs a side panel offer icon through real frames and checks when it becomes visible and how
 * often its timer is refreshed. ProbeSkinOfferItem supplies the picture and counts requests and
 * refreshes, while ItemTemplate supplies the nodes it binds. SetUp installs the template source
 * before it makes the item, and subscribes to visibility changes before Init. Frames and the
 * server clock move separately, so a test can jump to the offer's end without playing the time in
 * between.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/game/TimeUtil.h"
#include "offers/ui/side/SideOfferFixture.h"
#include "offers/ui/side/SpecialOfferSideItems.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Testing {
namespace {

/// The skin offer's icon with a picture of the test's own (the sample bundles carry none), or
/// none at all while `pictureMissing`.
class ProbeSkinOfferItem : public NpcSkinConversionSpecialOfferItem {
    STAGE_COMPONENT(ProbeSkinOfferItem)

public:
    bool pictureMissing = false;
    int pictureRequests = 0;
    int refreshes = 0;

protected:
    // The override only counts and does not call the base version, so the timer text that the
    // tests compare is written elsewhere in the item.
    void PerformUpdate() override { ++refreshes; }
    // The counter rises before the missing case is decided, so a request that returns nothing is
    // counted as well.
    Shared<Stage::Sprite> GetIcon() override {
        ++pictureRequests;
        if (pictureMissing) return {};
        return MakeShared<Stage::Sprite>("test/offer_icon", MakeShared<Stage::Texture>(), Stage::Rect{0, 0, 8, 8});
    }
};

// The template names the component by its tag, so it has to be registered before SetUp
// instantiates that template.
STAGE_REGISTER(ProbeSkinOfferItem);

// Any name but the test's own gives nullopt. The timer node serves two bindings, the text and the
// canvas group.
std::optional<std::string> ItemTemplate(std::string_view name) {
    if (name != "test/SkinOfferIcon") return std::nullopt;
    return R"(<Node name="SkinOfferIcon" size="156 176">
      <ProbeSkinOfferItem icon="#picture" timerText="#timer" timerCanvasGroup="#timer"/>
      <Node name="picture" size="96 96"><Image/></Node>
      <Node name="timer" size="140 52"><CanvasGroup/><Text/></Node>
    </Node>)";
}

class SpecialOfferSidePanelItemTest : public SideOfferTest {
protected:
    void SetUp() override {
        SideOfferTest::SetUp();
        Stage::Templates::SetSource(&ItemTemplate);
        node = Stage::Templates::Instantiate("test/SkinOfferIcon");
        ASSERT_TRUE(node);
        item = node->GetComponent<ProbeSkinOfferItem>();
        image = node->Find("picture")->GetComponent<Stage::Image>();
        timerText = node->Find("timer")->GetComponent<Stage::Text>();
        // The subscription comes before Init so that a change raised during Init would be counted
        // too.
        item->VisibilityAtPanelChangedEvent.Add(item.Get(), [this](Ref<SidePanelItem>) { ++visibilityChanges; });
        item->Init();
    }
    // The item is stopped and disposed of while its node still exists. The template source and the
    // cache are cleared afterwards, so that later tests do not get this template.
    void TearDown() override {
        if (item) {
            item->Deactivate();
            item->Dispose();
        }
        if (node) node->Destroy();
        Stage::Templates::SetSource({});
        Stage::Templates::ClearCache();
        SideOfferTest::TearDown();
    }
    /// Frames until the next refresh, the server clock moving a second a frame from t.
    int FramesUntilTheNextRefresh(std::int64_t& t) {
        // The time is passed by reference and stays where the refresh happened, so the caller can
        // work out the seconds left from it. The result includes the refreshing frame; -1 means
        // that 200 frames brought none.
        const int before = item->refreshes;
        for (int frame = 1; frame <= 200; ++frame) {
            At(++t);
            Frames(1, 0.016f);
            if (item->refreshes != before) return frame;
        }
        return -1;
    }

    Ref<Stage::Node> node;
    Ref<Stage::Image> image;
    Ref<Stage::Text> timerText;
    Ref<ProbeSkinOfferItem> item;
    int visibilityChanges = 0;
};

TEST_F(SpecialOfferSidePanelItemTest, AnOfferIconShowsOnceItsOfferIsReadyAndItsPictureIsInPlace) {
    // The item is activated before the offers start, so it has to notice the running offer by
    // itself within the 12 frames that follow.
    item->ActivateAndUpdateVisibilityAtPanel();
    EXPECT_FALSE(item->IsVisibleAtPanel()) << "nothing runs yet";
    StartOffers();
    Frames(12, 0.016f);
    EXPECT_TRUE(item->IconIsReady());
    EXPECT_TRUE(item->IsVisibleAtPanel());
    EXPECT_EQ(visibilityChanges, 1);
    EXPECT_EQ(image->Sprite(), "test/offer_icon");
    const int left = Offer(BankType::NpcSkinConversion)->GetLeftTime(Server(1));
    EXPECT_EQ(timerText->GetText(), Utils::TimeUtil::SecondsToTimeString(left));
    EXPECT_EQ(item->pictureRequests, 1) << "a picture in place is not asked for again";

    // The offer's end hides it at the next refresh.
    At(86401);
    // A refresh comes every 61 frames at the longest, so 70 frames contain at least one.
    Frames(70, 0.016f);
    EXPECT_FALSE(item->IsVisibleAtPanel());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SpecialOfferSidePanelItemTest, AMissingPictureKeepsTheIconHidden) {
    item->pictureMissing = true;
    StartOffers();
    item->ActivateAndUpdateVisibilityAtPanel();
    // The icon with a picture is visible after 12 frames, so 40 leave ample time for one to appear
    // wrongly.
    Frames(40, 0.016f);
    EXPECT_FALSE(item->IconIsReady());
    EXPECT_FALSE(item->IsVisibleAtPanel());
    EXPECT_EQ(visibilityChanges, 0);
}

TEST_F(SpecialOfferSidePanelItemTest, TheTimerRefreshesEverySixtyFirstFrameAndEverySeventhInTheLastHour) {
    StartOffers();
    item->ActivateAndUpdateVisibilityAtPanel();
    Frames(12, 0.016f);
    ASSERT_TRUE(item->IsVisibleAtPanel());
    // The run ends at 86401: first more than an hour left, then the last hour.
    std::int64_t t = 86401 - 3800;
    At(t);
    // This first call only lines the count up with a refresh, and its result is dropped. It uses
    // at most 61 of the 3800 seconds and the measured one 61 more, so at least 3678 remain, still
    // above the hour.
    FramesUntilTheNextRefresh(t);
    EXPECT_EQ(FramesUntilTheNextRefresh(t), 61);
    EXPECT_EQ(timerText->GetText(), Utils::TimeUtil::SecondsToTimeString(static_cast<int>(86401 - t)));
    // The refresh at 3600 s left still waits 61 frames; from 3599 s on, every 7th frame.
    while (86401 - t > 3600) FramesUntilTheNextRefresh(t);
    EXPECT_EQ(FramesUntilTheNextRefresh(t), 7);
    // A second interval of 7 shows that the shorter wait lasts and is not a single early refresh.
    EXPECT_EQ(FramesUntilTheNextRefresh(t), 7);
    EXPECT_EQ(timerText->GetText(), Utils::TimeUtil::SecondsToTimeString(static_cast<int>(86401 - t)));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
