/*
 * Presses a rewarded advert button and checks the outcome it reports, the lives gained and the
 * windows opened. The button asks the advert policy first: a refusal ends with the no-adverts
 * window, otherwise the scripted dialog decides how the advert ends. The reward is granted by the
 * fixture's outcome callback, not by the button, so a wrong or repeated outcome shows up in the
 * number of lives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/desktop/StandInDialogs.h"
#include "monetization/policy/PolicyFixture.h"
#include "player/controllers/DropController.h"
#include "player/controllers/LiveController.h"
#include "shell/widgets/RewardedAdButton.h"
#include "shell/windows/GameWindowManager.h"
#include "shell/windows/WindowTemplates.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Testing {
namespace {

using Outcome = RewardedAdButton::Outcome;

/// The main UI bundle that writes down which windows the game asked it for; it makes only those it
/// holds.
class AskedWindows : public WindowTemplates {
public:
    Core::Ref<Stage::Node> InstantiateObject(const std::string& name, Core::Ref<Stage::Node> parent,
                                             bool nullResultAllowed) override {
        // The name is recorded before the check, so a window that cannot be made still appears in
        // the list. Such a request gets an empty reference even when the caller does not allow a
        // null result.
        asked.push_back(name);
        if (!Texts().contains(name)) return {};
        return WindowTemplates::InstantiateObject(name, std::move(parent), nullResultAllowed);
    }
    std::vector<std::string> asked;
};

/// The lives button of a feature over the real advert policy, the desktop advert networks and
/// their answering dialog: a Watched end grants the place's reward, as a feature does.
class RewardedAdButtonTest : public PolicyTest {
protected:
    void SetUp() override {
        PolicyTest::SetUp();
        windows = Core::MakeShared<AskedWindows>();
        GameWindowManager::SetMainUiFactory(windows);
    }
    void TearDown() override {
        // The node is created without a parent, so the fixture destroys it itself; it is null if
        // the test never made a button.
        if (node) node->Destroy();
        // The window manager keeps the factory statically, so it is cleared before the fixture
        // lets go of its own reference.
        GameWindowManager::SetMainUiFactory({});
        windows.Reset();
        PolicyTest::TearDown();
    }
    Ref<RewardedAdButton> MakeButton() {
        node = Stage::Node::Create("watch");
        // The transform, image and button are on the node before the rewarded button is added and
        // set up.
        node->AddComponent<Stage::RectTransform>();
        node->AddComponent<Stage::Image>();
        node->AddComponent<Stage::Button>();
        auto button = node->AddComponent<RewardedAdButton>();
        button->Setup(EAdsPlace::Lives, std::nullopt,
                      RewardedAdButton::OutcomeCallback::Unowned([this](Outcome outcome) {
                          // Every outcome is recorded, but only Watched applies the drops of the
                          // Lives place. Those drops are dereferenced unchecked, so the place must
                          // have some configured.
                          outcomes.push_back(outcome);
                          if (outcome == Outcome::Watched)
                              player->Drop()->ApplyInstantDrop(*GameAdsController::GetDrops(EAdsPlace::Lives));
                      }));
        return button;
    }

    Shared<AskedWindows> windows;
    Ref<Stage::Node> node;
    std::vector<Outcome> outcomes;
};

TEST_F(RewardedAdButtonTest, APlaceThePolicyRefusesNowOpensTheNoAdsWindowAndGrantsNothing) {
    StartAt(1);  // adverts start at a later level
    auto button = MakeButton();
    ASSERT_FALSE(Ads()->CanShowAdsNow(EAdsPlace::Lives));
    // The count is taken before the press, so an unchanged value afterwards proves that a refusal
    // grants nothing.
    const auto lives = player->Lives()->Count();
    button->Press();
    Step(1);
    EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::Refused});
    EXPECT_EQ(windows->asked, std::vector<std::string>{"NoAdsWindow"});
    EXPECT_EQ(player->Lives()->Count(), lives);
    EXPECT_FALSE(button->IsLocked()) << "ready for the next try";
}

// One way an advert can end: the scripted dialog answer, the outcome expected from it, the change
// in lives and whether the no-adverts window opens.
struct EndCase {
    const char* choice;
    Outcome outcome;
    std::int32_t livesGained;
    bool noAdsWindow;
};

class RewardedAdButtonEndTest : public RewardedAdButtonTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RewardedAdButtonEndTest, OnlyAWatchedAdvertGrantsAndOnlyOnce) {
    const auto& c = GetParam();
    StartAt(3);
    ASSERT_TRUE(WaitUntilShowable(EAdsPlace::Lives));
    // The level is started and aborted before lives are counted, so whatever that costs is already
    // in the baseline. The watched case must then end exactly 1 above it, the other two at 0.
    player->StartLevel();
    player->AbortLevel();
    const auto lives = player->Lives()->Count();
    auto button = MakeButton();
    // The answer is scripted before the press, so it is ready when the advert's dialog asks for
    // it.
    Device::StandInDialogs::Script(DialogSdk(), c.choice);
    button->Press();
    EXPECT_TRUE(button->IsShowingAd());
    EXPECT_TRUE(button->IsLocked());
    button->Press();  // a second tap while the advert runs starts nothing
    Step(1);
    Step(1);
    // Two presses must yield a single outcome; a second entry would also mean a second reward in
    // the watched case.
    EXPECT_EQ(outcomes, std::vector<Outcome>{c.outcome});
    EXPECT_EQ(player->Lives()->Count() - lives, c.livesGained);
    // This window is tracked apart from the bundle's list: a failed advert opens it here, while a
    // policy refusal asks the main UI bundle for it.
    EXPECT_EQ(noAdsWindow->opened.size(), c.noAdsWindow ? 1u : 0u) << "only a failed advert says there is none";
    EXPECT_TRUE(windows->asked.empty()) << "the button itself opens no window once the advert ran";
    EXPECT_FALSE(button->IsLocked());
    EXPECT_FALSE(button->IsShowingAd());
}

// The last argument names each case after its choice, so the choices must stay unique and contain
// only characters that are valid in a test name.
INSTANTIATE_TEST_SUITE_P(Ends, RewardedAdButtonEndTest,
                         ::testing::Values(EndCase{"watch", Outcome::Watched, 1, false},
                                           EndCase{"skip", Outcome::NotWatched, 0, false},
                                           EndCase{"fail", Outcome::Failed, 0, true}),
                         [](const auto& info) { return std::string(info.param.choice); });

}  // namespace
}  // namespace Quorlin::Game::Testing
