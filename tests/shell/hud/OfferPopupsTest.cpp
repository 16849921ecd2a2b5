/*
 * Checks when the hub opens special offer windows: on its own, by a tap, as a reminder, or from a
 * side panel icon. The window opener is replaced by a hook that records the offer type and closes
 * at once, so a test compares lists of opened types instead of looking at windows. Each popup step
 * also takes a callback, and the helpers demand that it runs exactly once whether or not a window
 * opened. Offers, store and connection flag outlive a single hub, while the reminder's counters
 * start again with a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/online/InternetChecker.h"
#include "library/core/ControlClient.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "monetization/purchasing/PurchasingService.h"
#include "monetization/purchasing/stores/EngineInApp.h"
#include "offers/ui/side/SideOfferFixture.h"
#include "offers/ui/side/SpecialOfferSideItems.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/HudPorts.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/RectTransform.h"
#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Game::Testing {
namespace {

/// The skin offer's icon with a picture of the test's own: the sample bundles carry none.
class PopupSkinOfferItem : public NpcSkinConversionSpecialOfferItem {
    STAGE_COMPONENT(PopupSkinOfferItem)

protected:
    // Builds a new 8 by 8 sprite on each call, so the icon depends on no bundle.
    Shared<Stage::Sprite> GetIcon() override {
        return MakeShared<Stage::Sprite>("test/offer_icon", MakeShared<Stage::Texture>(), Stage::Rect{0, 0, 8, 8});
    }
};

// Registration lets the template below create the component from its tag name.
STAGE_REGISTER(PopupSkinOfferItem);

std::optional<std::string> IconTemplate(std::string_view name) {
    if (name != "test/SkinOfferIcon") return std::nullopt;
    return R"(<Node name="SkinOfferIcon" size="156 176">
      <PopupSkinOfferItem icon="#picture" timerText="#timer" timerCanvasGroup="#timer"/>
      <Node name="picture" size="96 96"><Image/></Node>
      <Node name="timer" size="140 52"><CanvasGroup/><Text/></Node>
    </Node>)";
}

/// The hub's offer popups over the real player's running offers (the money box and the skin
/// offer at level 10). The offers' window openers are still placeholders that call back at once.
class OfferPopupsTest : public SideOfferTest {
protected:
    // The store has to be initialized before the offers start. Its initialization needs frames to
    // pass, so the loop steps up to 100 of them, 1.6 s of game time, and the assertion stops the
    // test if that was not enough.
    void SetUp() override {
        SideOfferTest::SetUp();
        EngineInApp::ResetShared();
        GamePurchasingService::InitPurchasingService();
        for (int i = 0; i < 100 && !GamePurchasingService::Instance()->IsInitialized(); ++i) Frames(1, 0.016f);
        ASSERT_TRUE(GamePurchasingService::Instance()->IsInitialized());
        StartOffers();
        // The windows themselves are their own features': here each open is noted and closes at once.
        HudPorts::OpenSpecialOfferWindow = [this](int bankType, const std::function<void()>& onClose) {
            // The type is noted before onClose runs, because closing carries on with the popup
            // step inside this very call.
            openedWindows.push_back(static_cast<BankType>(bankType));
            onClose();
        };
        lower = Stage::Node::Create("lower");
        upper = Stage::Node::Create("upper");
        hub = MakeShared<GameUIController>(nullptr, nullptr, nullptr, lower, upper);
    }
    // The hub goes first, while the ports and the store it works with still exist. The connection
    // flag is static and is restored here too, since a failed assertion may leave a test while it
    // is off.
    void TearDown() override {
        if (hub) hub->Dispose();
        hub.Reset();
        HudPorts::Reset();
        PurchasingService::DisposeInstance();
        EngineInApp::ResetShared();
        Core::InternetChecker::DebugInternetIsOn = true;
        SideOfferTest::TearDown();
    }

    // Replaces the hub on the same two layer nodes. The old one is disposed before the new one is
    // made, so two hubs never share the layers undisposed.
    void NewHub() {
        if (hub) hub->Dispose();
        hub = MakeShared<GameUIController>(nullptr, nullptr, nullptr, lower, upper);
    }
    /// Runs a popup step; returns the offer types whose window it opened (none: an empty list)
    /// and checks that its callback ran exactly once.
    template <class Step>
    std::vector<BankType> Opened(Step step) {
        openedWindows.clear();
        int calls = 0;
        // The callback refers to a local counter, so the step has to finish before this function
        // returns. A step that put its callback off would leave the count at 0 and fail the check
        // below.
        step(Core::Callback<void()>::Unowned([&calls] { ++calls; }));
        EXPECT_EQ(calls, 1) << "the step's callback runs once";
        return openedWindows;
    }
    std::vector<BankType> Show(BankType type, bool manual) {
        return Opened([&](Core::Callback<void()> done) { hub->TryShowSpecialOfferWindow(type, manual, done); });
    }
    std::vector<BankType> Remind() {
        // Stands for the start of a new chain. An automatic window leaves this flag set, and a set
        // flag would silence the next reminder.
        hub->ShowedSpecialWindowInMainScreen = false;
        return Opened([&](Core::Callback<void()> done) { hub->TryShowSpecialOfferToRemind(done); });
    }
    // Changes the shared control settings. Tests call it after making a hub, so the values have to
    // be picked up when the reminder runs, not when the hub is built.
    static void SetReminder(int howOften, int count, EStateTransitionType transition) {
        auto& reminder = Control().randomSpecialOfferReminder;
        reminder.howOftenToShow = howOften;
        reminder.showCountInSession = count;
        reminder.stateTransitionType = static_cast<int>(transition);
    }

    Ref<Stage::Node> lower, upper;
    Shared<GameUIController> hub;
    std::vector<BankType> openedWindows;
};

using Types = std::vector<BankType>;
constexpr auto Box = BankType::MoneyBox;
constexpr auto Skins = BankType::NpcSkinConversion;

TEST_F(OfferPopupsTest, AnOfferWindowOpensWhenItMayAndTellsWhereFrom) {
    EXPECT_EQ(Show(Skins, false), Types{Skins});
    EXPECT_EQ(Offer(Skins)->PlaceForLogging, "first");
    EXPECT_TRUE(hub->ShowedSpecialWindowInMainScreen) << "an automatic window marks the chain";
    EXPECT_TRUE(Offer(Skins)->SpecialWindowWasShownInCurrentSession());

    // Cleared so that the refusal below comes from the offer's once-per-session rule and not from
    // the chain already having had a window.
    hub->ShowedSpecialWindowInMainScreen = false;
    EXPECT_EQ(Show(Skins, false), Types{}) << "once a run of the game by itself";
    EXPECT_EQ(Show(Skins, true), Types{Skins}) << "a tap opens it again";
    EXPECT_EQ(Offer(Skins)->PlaceForLogging, "manual");
    EXPECT_FALSE(hub->ShowedSpecialWindowInMainScreen);

    hub->SpecialOfferShowIsForbidden = true;
    // The money box has not opened by itself yet, so the ban alone explains this refusal. The skin
    // offer would be refused anyway.
    EXPECT_EQ(Show(Box, false), Types{});
    EXPECT_EQ(Show(Box, true), Types{Box}) << "the ban is on automatic windows only";
    hub->SpecialOfferShowIsForbidden = false;

    Core::InternetChecker::DebugInternetIsOn = false;
    // A tap gets past both the ban and the session rule, which leaves the missing connection as
    // the only reason for the empty list.
    EXPECT_EQ(Show(Skins, true), Types{});
    Core::InternetChecker::DebugInternetIsOn = true;

    EXPECT_EQ(Show(BankType::SimpleOffer, true), Types{}) << "no offer of that kind";

    // Without the store only the skin offer paid by adverts could open.
    PurchasingService::DisposeInstance();
    // The connection is back and the call is manual, so here the missing store is what keeps the
    // window shut.
    EXPECT_EQ(Show(Skins, true), Types{});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(OfferPopupsTest, TheReminderActsOnEveryFewMatchingChainsWhileTheSessionAllowsIt) {
    struct Case {
        const char* name;
        int howOften, count;
        EStateTransitionType transition;
        std::vector<bool> acts;
    };
    // howOften is the number of matching chains skipped before one acts: with 2, chains 1 and 2
    // pass, 3 acts, 4 and 5 pass, 6 acts. A count of 5 leaves room for repeated passes, which the
    // first case needs because it acts three times with only two offers running.
    const std::vector<Case> cases = {
        {"every chain", 0, 5, EStateTransitionType::AfterAnything, {true, true, true}},
        {"every third", 2, 5, EStateTransitionType::AfterAnything, {false, false, true, false, false, true}},
        {"none in a session", 0, 0, EStateTransitionType::AfterAnything, {false, false}},
        {"after a win, but no level was left", 0, 5, EStateTransitionType::AfterWin, {false, false}},
        {"after events: never", 0, 5, EStateTransitionType::AfterEvents, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new hub for each case, so that its chains are counted from zero.
        NewHub();
        SetReminder(c.howOften, c.count, c.transition);
        for (std::size_t i = 0; i < c.acts.size(); ++i)
            EXPECT_EQ(Remind().size(), c.acts[i] ? 1u : 0u) << "chain " << i + 1;
    }

    // A window earlier in the chain keeps the reminder quiet and does not count the chain.
    NewHub();
    SetReminder(1, 5, EStateTransitionType::AfterAnything);
    hub->ShowedSpecialWindowInMainScreen = true;
    int calls = 0;
    // Called directly because Remind would clear the flag that this part depends on. The callback
    // still has to run, or the chain would stall.
    hub->TryShowSpecialOfferToRemind(Core::Callback<void()>::Unowned([&calls] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hub->StateTransitionCounter(), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(OfferPopupsTest, TheReminderShowsEachReadyOfferOncePerPassAndStopsAfterTheLastPass) {
    NewHub();
    SetReminder(0, 2, EStateTransitionType::AfterAnything);
    // The first pass: both offers, one each time, in random order.
    Types first;
    for (int i = 0; i < 2; ++i) {
        auto opened = Remind();
        ASSERT_EQ(opened.size(), 1u);
        first.push_back(opened.front());
    }
    // The order within a pass is random. Sorting makes the lists comparable, with the expected
    // types written in ascending enum order.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (Types{Box, Skins}));
    // The second pass: the money box asks only once per threshold, so the skin offer alone.
    EXPECT_EQ(Remind(), Types{Skins});
    EXPECT_EQ(Remind(), Types{});
    // Four calls so far: two for the first pass, one for the second, and one that found nothing
    // left. The counter stands at 2, the allowed number of passes, so the next call stays empty as
    // well.
    EXPECT_EQ(hub->RemindSequenceCounter(), 2);
    EXPECT_EQ(Remind(), Types{}) << "until the hub is made again";
    NewHub();
    EXPECT_EQ(Remind().size(), 1u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace Quorlin::Game::Testing

namespace Quorlin::Game::Testing {
namespace {

// Makes the same icon request twice, first under an overlay and then with the screen free, so the
// overlay is the only difference between the two results.
TEST_F(OfferPopupsTest, AnIconThatAppearsUnderAnOverlayLeavesItsWindowShut) {
    auto windows = MakeShared<GameWindowManager>(Stage::Node::Create("windows"), Stage::Node::Create("pending"));
    Stage::Templates::SetSource(&IconTemplate);
    auto icon = Stage::Templates::Instantiate("test/SkinOfferIcon");
    ASSERT_TRUE(icon);
    auto item = icon->GetComponent<PopupSkinOfferItem>();
    item->Init();
    item->ActivateAndUpdateVisibilityAtPanel();
    Frames(3, 0.016f);
    ASSERT_TRUE(item->IsVisibleAtPanel());
    // A reward being presented: a plain overlay stands in for it.
    HudPorts::InstantiateTemplate = [](const std::string& name, Ref<Stage::Node> parent) {
        auto node = Stage::Node::Create(name, std::move(parent));
        node->AddComponent<Stage::RectTransform>();
        node->AddComponent<Overlay>();
        return node;
    };
    hub->Activate();
    hub->SwitchToMain(false);
    Frames(30, 0.016f);

    auto overlay = hub->ShowSmthLoadingOverlay();
    Frames(3, 0.016f);
    // Forgets whatever opened while the main screen was coming up, so that only the icon's request
    // is judged.
    openedWindows.clear();
    hub->TryShowSpecialOfferWindowByPanelItem(item);
    Frames(3, 0.016f);
    EXPECT_EQ(openedWindows, Types{}) << "nothing opens under the overlay";

    hub->HideSmthLoadingOverlay(Core::Callback<void(Ref<Overlay>)>::Unowned([](Ref<Overlay>) {}));
    Frames(30, 0.016f);
    // Hiding takes some frames. The second request is meaningful only once the overlay's node is
    // really inactive.
    ASSERT_FALSE(overlay->GetNode().ActiveSelf());
    hub->TryShowSpecialOfferWindowByPanelItem(item);
    Frames(3, 0.016f);
    EXPECT_EQ(openedWindows, Types{Skins}) << "with the screen free the icon opens its window";

    // The item is shut down before its node is destroyed. The template source was set by this test
    // alone, so it is reset here and not in the fixture's TearDown.
    item->Deactivate();
    item->Dispose();
    icon->Destroy();
    Stage::Templates::SetSource({});
    Stage::Templates::ClearCache();
    windows->Dispose();
}

}  // namespace
}  // namespace Quorlin::Game::Testing
