/*
 * Drives a GameUIController, the hub, through its public calls, over a scene with a lower and an
 * upper layer, a GameWindowManager and templates read from content/ or built in memory. The
 * fixture sets the HudPorts hook and the window factory before a test makes its hub, and clears
 * them after the hub and the window manager have been disposed. Tests then let time pass with
 * Seconds or by stepping the World, and compare panel states, child counts, the open overlay, or
 * what a scripted server and a counting test machine were told. Screen size and the HTTP responder
 * are static state, which the tests that change them put back at their end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/Log.h"
#include "device/network/Http.h"
#include "framework/Juggler.h"
#include "framework/JugglerComponent.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "framework/process/SerialProcess.h"
#include "framework/util/AppQuitUtil.h"
#include "library/rewards/Drops.h"
#include "meta/rewards/BattlePassChestRewardOverlay.h"
#include "meta/rewards/MysteryCaseRewardOverlay.h"
#include "meta/windows/mail/MailWindow.h"
#include "net/server/GameRequestController.h"
#include "shell/ReadyBundle.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/HudPorts.h"
#include "shell/hud/LivesBuyDoneAnim.h"
#include "shell/hud/RenderHandler.h"
#include "shell/hud/effects/TapController.h"
#include "shell/hud/menu/MenuPanel.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/hud/panels/LevelStartPanel.h"
#include "shell/hud/panels/LivesPanel.h"
#include "shell/hud/panels/QuestPanel.h"
#include "shell/hud/panels/SettingsPanel.h"
#include "shell/hud/panels/SoftCurrencyPanel.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/input/Input.h"
#include "stage/render/Camera.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/templates/Templates.h"
#include "support/CountingTestMachine.h"
#include "ui/ContentTemplates.h"
#include "ui/SceneFixture.h"
#include "ui/fitting/RootCanvasController.h"
#include "ui/overlays/Overlay.h"
#include "ui/panels/UiTransition.h"
#include "ui/widgets/BaseButton.h"
#include "ui/windows/BaseWindow.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {
namespace {

/// The main UI factory of the window manager in these tests: windows from small in-memory
/// templates ("test/<name>"), everything else from content/.
class TestWindows : public Testing::ReadyBundle {
public:
    TestWindows() : ReadyBundle("test-main-ui") {}
    // The label reference starts at the template's root, as in "#close/label", so a button built
    // here has to be a direct child of that root.
    static std::string Button(const std::string& name) {
        return "<Node name=\"" + name +
               "\" size=\"200 100\"><Image sprite=\"kit/white\"/><Button/><SimpleTextButton textLabel=\"#" + name +
               "/label\"/><Node name=\"label\"><Text/></Node></Node>";
    }
    // Template source for the whole fixture. The admin reward window is built in memory; any other
    // name is read from content/templates/, and an empty optional tells the caller that there is
    // no such template.
    static std::optional<std::string> Text(std::string_view name) {
        if (name == "test/AdminRewardWindow")
            return "<Node name=\"AdminRewardWindow\" size=\"600 400\"><CanvasGroup/><UiTransition/>"
                   "<WindowDummy title=\"#title\" closeButton=\"#close\"/>"
                   "<RestorePurchaseWindow pickupBtn=\"#pickup\" description=\"#description\"/>"
                   "<Node name=\"title\"><Text/></Node><Node name=\"description\"><Text/></Node>" +
                   Button("close") + Button("pickup") + "</Node>";
        // A window without an in-memory template is the game's own.
        std::string path(name);
        // "test/MailWindow" without a file of that name becomes "windows/MailWindow": substr(5)
        // cuts off the five characters of "test/". A real file under test/ wins over the game's
        // own window.
        if (path.starts_with("test/") && !std::ifstream("content/templates/" + path + ".xml"))
            path = "windows/" + path.substr(5);
        std::ifstream file("content/templates/" + path + ".xml");
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The added "test/" prefix leads the lookup into Text above, where the in-memory window or the
    // game's own template is chosen. The bool is ignored.
    Core::Ref<Stage::Node> InstantiateObject(const std::string& name, Core::Ref<Stage::Node> parent, bool) override {
        return Stage::Templates::Instantiate("test/" + name, std::move(parent));
    }
};

class GameUIControllerTest : public Testing::SceneFixture {
protected:
    // The order matters: the scene and its root canvas first, then the template hook and source,
    // then the factory, and last the window manager that is to use that factory.
    void SetUp() override {
        SceneFixture::SetUp();
        StartJuggler();
        root->AddComponent<RootCanvasController>();
        Quorlin::Testing::UseContentTemplates();
        // The game takes these from the main UI bundle; here from the content folder.
        HudPorts::InstantiateTemplate = [](const std::string& name, Core::Ref<Stage::Node> parent) {
            // Names missing from this map fall back to "hud/": "RewardOverlay" gives
            // "meta/RewardOverlay", while "LivesPanel" gives "hud/LivesPanel".
            static const std::map<std::string, std::string> folders = {{"BankLoadingOverlay", "screens/"},
                                                                       {"RewardOverlay", "meta/"}};
            auto it = folders.find(name);
            const std::string path = (it == folders.end() ? "hud/" : it->second) + name;
            if (name == "BankLoadingOverlay" && !std::ifstream("content/templates/" + path + ".xml")) {
                // A plain overlay serves until the loading overlay's own template is here.
                auto node = Stage::Node::Create(name, parent);
                node->AddComponent<Stage::RectTransform>();
                node->AddComponent<Overlay>();
                return node;
            }
            return Stage::Templates::Instantiate(path, parent);
        };
        lower = Layer("lower");
        upper = Layer("upper");
        // Names such as "hud/LivesPanel" from the hook above carry no "test/" prefix, so Text
        // reads them from content/templates/ unchanged.
        Stage::Templates::SetSource(&TestWindows::Text);
        windowTemplates = Core::MakeShared<TestWindows>();
        GameWindowManager::SetMainUiFactory(windowTemplates);
        windows = Core::MakeShared<GameWindowManager>(Layer("windows"), Layer("pending"));
    }
    // The hub goes before the window manager and the hooks, so that its Dispose still finds them.
    // The null checks let a test dispose and reset the hub itself, or never make one. The factory
    // setting is static and is cleared before windowTemplates lets go of its object.
    void TearDown() override {
        if (hub) hub->Dispose();
        hub.Reset();
        if (windows) windows->Dispose();
        windows.Reset();
        GameWindowManager::SetMainUiFactory({});
        windowTemplates.Reset();
        requests.Reset();
        HudPorts::Reset();
        SceneFixture::TearDown();
        Quorlin::Testing::ForgetContentTemplates();
    }
    // Clips and sprites are not loaded here; everything else counts.
    bool Counts(std::string_view message) const override {
        // The opening quote is part of the match: a message that merely contains the word "clip"
        // or "sprite" still counts.
        return message.find("clip '") == std::string_view::npos && message.find("sprite '") == std::string_view::npos;
    }
    // The cameras are left null here; the test that needs them builds its own hub. Init comes
    // before Activate, and both must have run before a test switches screens.
    void MakeHub() {
        hub = Core::MakeShared<GameUIController>(nullptr, nullptr, nullptr, lower, upper);
        hub->Init();
        hub->Activate();
    }
    // The pointers are borrowed from the hub, so use the list at once and not after the hub has
    // been disposed.
    std::vector<BasePanel*> MainPanels() const {
        return {hub->GetLivesPanel().Get(),    hub->GetHardCurrencyPanel().Get(), hub->GetSoftCurrencyPanel().Get(),
                hub->GetSettingsPanel().Get(), hub->GetMenuPanel().Get(),         hub->GetLevelStartPanel().Get(),
                hub->GetQuestPanel().Get()};
    }

    Core::Ref<Stage::Node> lower, upper;
    Core::Shared<TestWindows> windowTemplates;
    Core::Shared<GameWindowManager> windows;
    Core::Shared<GameRequestController> requests;
    Core::Shared<GameUIController> hub;
};

// Three runs in one scene make leftovers visible: a loading overlay surviving run 1 would raise
// the upper layer's count from 2 to 3 in run 2.
TEST_F(GameUIControllerTest, EveryRunDisposesAllItMadeSoNothingIsDuplicated) {
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        MakeHub();
        EXPECT_TRUE(GameUIController::Instance());
        EXPECT_GT(lower->ChildCount(), 0u);
        hub->ShowSmthLoadingOverlay();
        EXPECT_EQ(upper->ChildCount(), 2u) << "the tap effects and the loading overlay";
        hub->Dispose();
        hub.Reset();
        // Time moves on before the children are counted, which leaves room for removals that
        // finish with a frame.
        Seconds(0.05f);
        EXPECT_EQ(lower->ChildCount(), 0u) << "panels, the level hider and the bought heart go";
        EXPECT_EQ(upper->ChildCount(), 0u) << "the loading overlay goes";
        EXPECT_FALSE(GameUIController::Instance());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameUIControllerTest, CharacterRendersReuseTheirTextureAndTheHubsDisposeDestroysThem) {
    MakeHub();
    // Kept so that the static screen size can be restored for the tests that follow.
    const glm::ivec2 screen = Stage::Camera::ScreenSize();
    Stage::Camera::SetScreenSize({640, 960});
    auto imageNode = Stage::Node::Create("Projection", lower);
    auto image = imageNode->AddComponent<Stage::RawImage>();
    auto camera = Stage::Node::Create("CharacterCamera")->AddComponent<Stage::Camera>();
    auto first = hub->RenderCharactersInto(image, camera);
    auto texture = hub->RenderTextureFor(*image);
    ASSERT_TRUE(texture);
    // Releasing the render must not drop the image's texture, since the next call for the same
    // image is expected to find it again.
    first->Release();
    hub->RenderCharactersInto(image, camera);
    EXPECT_EQ(hub->RenderTextureFor(*image), texture) << "a second render into the same image keeps its texture";
    Stage::Camera::SetScreenSize({960, 640});
    // The same texture object is resized in place from 640 by 960 to 960 by 640, so whoever
    // already refers to it needs no new reference.
    hub->RenderCharactersInto(image, camera);
    EXPECT_EQ(hub->RenderTextureFor(*image), texture) << "a turned screen keeps the texture too";
    EXPECT_EQ(texture->Width(), 960);
    EXPECT_EQ(texture->Height(), 640);
    // Dispose and Reset are separate steps here because the lookup after Dispose still needs the
    // hub object.
    hub->Dispose();
    EXPECT_FALSE(hub->RenderTextureFor(*image));
    hub.Reset();
    Stage::Camera::SetScreenSize(screen);
}

TEST_F(GameUIControllerTest, CharacterRendersProjectLikeTheUiCameraAndLetGoOfWhatIsGone) {
    const glm::ivec2 screen = Stage::Camera::ScreenSize();
    // A 1 by 1 screen counts as not sized yet, so a render asked for now has to wait and try
    // again.
    Stage::Camera::SetScreenSize({1, 1});
    // The UI camera draws into the left half of the screen only: the character camera, drawing the
    // whole texture, must still project as the UI camera does, or the render would be stretched.
    auto uiCamera = Stage::Node::Create("UICamera")->AddComponent<Stage::Camera>();
    uiCamera->SetViewport({0.0f, 0.0f, 0.5f, 1.0f});
    uiCamera->SetOrthographicSize(480.0f);
    auto characterCamera = Stage::Node::Create("UICharacterCamera")->AddComponent<Stage::Camera>();
    // The camera starts switched off, so that finding it off later proves the released render
    // never turned it on.
    characterCamera->GetNode().SetActive(false);
    // The renders below pass no camera and so use the character camera given here. Init is enough
    // for them; the hub is never activated in this test.
    hub = Core::MakeShared<GameUIController>(nullptr, uiCamera, characterCamera, lower, upper);
    hub->Init();
    auto image = [this](const char* name) { return Stage::Node::Create(name, lower)->AddComponent<Stage::RawImage>(); };

    // Released before the screen had a size: the retry that comes later starts nothing.
    auto early = image("Early");
    auto dropped = hub->RenderCharactersInto(early);
    dropped->Release();
    Stage::Camera::SetScreenSize({640, 960});
    // Long enough for the waiting render's retry to come round now that the screen has a size.
    Seconds(0.2f);
    EXPECT_FALSE(dropped->IsInitialized());
    EXPECT_FALSE(characterCamera->GetNode().ActiveSelf()) << "a hidden view's camera stays off";
    EXPECT_FALSE(early->GetTexture());

    auto first = image("First");
    auto render = hub->RenderCharactersInto(first);
    ASSERT_TRUE(render->IsInitialized());
    EXPECT_FLOAT_EQ(characterCamera->OrthographicSize(), 480.0f);
    // The UI camera covers half of the 640 wide screen, so its aspect is 320 / 960, a third.
    // Taking the aspect from the whole texture would give 640 / 960, two thirds, and the
    // characters would come out at the wrong width.
    EXPECT_NEAR(characterCamera->Aspect(), 320.0f / 960.0f, 1e-5f);
    EXPECT_NEAR(characterCamera->Projection()[0][0], uiCamera->Projection()[0][0], 1e-7f);

    // The image goes with its view: its texture is not kept for an image that can never come back.
    Core::Ref<Stage::RenderTexture> firstTexture = hub->RenderTextureFor(*first);
    ASSERT_TRUE(firstTexture);
    // The render is released and its handle dropped before the image's node is destroyed, so
    // nothing in the test still holds on to the first image's render.
    render->Release();
    render.Reset();
    first->GetNode().Destroy();
    Seconds(0.05f);
    auto second = image("Second");
    render = hub->RenderCharactersInto(second);
    EXPECT_FALSE(firstTexture) << "the gone image's texture is dropped at the next render";
    EXPECT_TRUE(hub->RenderTextureFor(*second));
    hub->Dispose();
    hub.Reset();
    Stage::Camera::SetScreenSize(screen);
}

// The same window event is raised in three UI states, and the lives panel may start hiding in Main
// alone.
TEST_F(GameUIControllerTest, MainShowsTheHudAndAWindowHidesItOnlyOnMainScreens) {
    MakeHub();
    hub->SwitchToMain(false);
    Seconds(1.0f);
    for (auto* panel : MainPanels()) EXPECT_EQ(panel->State(), BasePanel::PanelState::Shown) << panel->Name();

    struct Case {
        GameUIController::UIState state;
        bool hides;
    };
    // Main comes first because the hub is already there; the other two cases switch to their state
    // inside the loop.
    for (const Case& c : {Case{GameUIController::UIState::Main, true}, Case{GameUIController::UIState::Level, false},
                          Case{GameUIController::UIState::Empty, false}}) {
        SCOPED_TRACE(Core::EnumName(c.state));
        if (c.state == GameUIController::UIState::Level) hub->SwitchToLevel(false);
        if (c.state == GameUIController::UIState::Empty) hub->SwitchToEmpty();
        // Shown again in each case, with a second to finish, because the case before may have
        // hidden the panel and a panel already hidden could not start hiding.
        hub->GetLivesPanel()->Show();
        Seconds(1.0f);
        // The event is raised by hand with an empty window reference, so no window is needed. No
        // time passes before the check, so a panel that reacts is still in Hiding and not yet in
        // Hided.
        windows->OnWindowOpeningEvent.Raise(Core::Ref<BaseWindow>());
        EXPECT_EQ(hub->GetLivesPanel()->State() == BasePanel::PanelState::Hiding, c.hides);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameUIControllerTest, TheBackKeyClosesTheOverlayFirstThenAsksTheLevel) {
    MakeHub();
    int levelQuits = 0;
    // Counts the requests to quit and answers true, so levelQuits tells whether the key got as far
    // as the level.
    HudPorts::TryQuitLevel = [&] {
        ++levelQuits;
        return true;
    };
    auto overlay = hub->ShowSmthLoadingOverlay();
    Seconds(0.3f);
    // The level is entered while the overlay is still up, so both could take the key and the test
    // can tell which goes first.
    hub->SwitchToLevel(false);
    hub->OnDown_EscapeBtn();
    EXPECT_EQ(levelQuits, 0) << "the overlay takes the key";
    Seconds(0.3f);
    EXPECT_FALSE(hub->CurrentOpenedOverlay());
    EXPECT_FALSE(overlay->GetNode().ActiveSelf());

    // The first press called the handler directly; this one goes through the input system, so it
    // also covers the polling in the World's step.
    Stage::Input::InjectKey(Stage::Key::Back);
    Stage::World::Instance().Step(0.05f);
    EXPECT_EQ(levelQuits, 1) << "the frame poll raises OnEscapeDown; the level is asked to quit";

    // On the main screen, with a tutorial step playing, the key must reach neither the level's
    // hook, whose count stays at 1, nor open a window.
    hub->SwitchToMain(false);
    HudPorts::IsTutorialPlaying = [] { return true; };
    hub->OnDown_EscapeBtn();
    EXPECT_EQ(levelQuits, 1);
    EXPECT_FALSE(windows->HasOpenedWindows()) << "useAppQuit off: nothing opens";
}

TEST_F(GameUIControllerTest, TheTestMachineHearsOfTheMainScreenOnceNoOverlayAndNoTutorialStepIsUp) {
    MakeHub();
    Testing::CountingTestMachine::Running running;
    auto machine = Testing::CountingTestMachine::Run();
    hub->SwitchToMain(false);
    Seconds(1.0f);
    EXPECT_EQ(machine->openWindowQuest, 1);

    // A reward overlay over the main screen (a range's reward): told once it has gone, not before.
    HudPorts::InstantiateTemplate = [](const std::string& name, Core::Ref<Stage::Node> parent) {
        return Stage::Templates::Instantiate("flights/" + name, std::move(parent));
    };
    auto overlay =
        hub->ShowRewardOverlay(Drops::CreateMoneyDrop(5, 0), {}, DropManagement::None, "", false, false, false);
    // Going to the level and back enters the main screen anew, this time with the overlay up.
    // Without a fresh entry there would be nothing new to tell the machine.
    hub->SwitchToLevel(false);
    hub->SwitchToMain(false);
    Seconds(1.5f);
    ASSERT_TRUE(hub->CurrentOpenedOverlay());
    EXPECT_EQ(machine->openWindowQuest, 1);
    Stage::PointerEventData tap;
    // A tap on the overlay's hider is what closes it. The three seconds after it cover both the
    // closing and the delayed call to the machine.
    overlay->Hider()->OnPointerClick(tap);
    Seconds(3.0f);
    EXPECT_FALSE(hub->CurrentOpenedOverlay());
    EXPECT_EQ(machine->openWindowQuest, 2);

    // The next quest's cutscene starts just after the overlay has gone: the machine waits for its
    // dialogue, not for the quest window.
    overlay = hub->ShowRewardOverlay(Drops::CreateMoneyDrop(5, 0), {}, DropManagement::None, "", false, false, false);
    hub->SwitchToLevel(false);
    hub->SwitchToMain(false);
    Seconds(1.5f);
    bool cutscene = false;
    HudPorts::IsCutsceneShowing = [&cutscene] { return cutscene; };
    overlay->Hider()->OnPointerClick(tap);
    // Small steps, at most 60 of 0.05 s or 3 s in all, stop as soon as the overlay has gone. The
    // cutscene can then start in the short gap before the machine would be told; one long wait
    // would jump over that gap.
    for (int step = 0; step < 60 && hub->CurrentOpenedOverlay(); ++step) Seconds(0.05f);
    ASSERT_FALSE(hub->CurrentOpenedOverlay());
    cutscene = true;
    Seconds(3.0f);
    EXPECT_EQ(machine->openWindowQuest, 2) << "a cutscene started";
    cutscene = false;

    bool stepPlays = true;
    // The step already plays when the main screen is entered and no overlay is up, so the tutorial
    // alone has to hold the call back.
    HudPorts::IsTutorialPlaying = [&stepPlays] { return stepPlays; };
    hub->SwitchToLevel(false);
    hub->SwitchToMain(false);
    Seconds(1.0f);
    EXPECT_EQ(machine->openWindowQuest, 2) << "a tutorial step plays";

    // A step that starts over a reward overlay and is gone before it: told once the overlay has gone.
    overlay = hub->ShowRewardOverlay(Drops::CreateMoneyDrop(5, 0), {}, DropManagement::None, "", false, false, false);
    hub->SwitchToLevel(false);
    hub->SwitchToMain(false);
    Seconds(1.5f);
    EXPECT_EQ(machine->openWindowQuest, 2);
    // The step ends while the overlay is still open, so closing the overlay is the last thing
    // waited for and takes the count from 2 to 3.
    stepPlays = false;
    overlay->Hider()->OnPointerClick(tap);
    Seconds(3.0f);
    EXPECT_FALSE(hub->CurrentOpenedOverlay());
    EXPECT_EQ(machine->openWindowQuest, 3);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameUIControllerTest, EventRewardsWhoseBundleIsNotLoadedStillShowInTheRewardOverlay) {
    MakeHub();
    HudPorts::InstantiateTemplate = [](const std::string& name, Core::Ref<Stage::Node> parent) {
        return Stage::Templates::Instantiate("flights/" + name, std::move(parent));
    };
    // No player, so no mystery case; no pass: neither event's own overlay can be made.
    EXPECT_FALSE(hub->ShowMysteryCaseRewardOverlay(Drops::CreateMoneyDrop(5, 0), {}, DropManagement::Fake));
    // The call returned nothing, yet a reward is on screen: the plain overlay stands in and has to
    // be looked up as the current one.
    auto shown = hub->CurrentOpenedOverlay();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->TypeName(), "RewardOverlay");
    EXPECT_FALSE(
        hub->ShowBattlePassChestRewardOverlay({}, Drops::CreateMoneyDrop(5, 0), {}, {}, DropManagement::Fake, true));
    // The second fallback leaves the overlay that is already open in place and does not put
    // another on top.
    EXPECT_EQ(hub->CurrentOpenedOverlay().Get(), shown.Get());
}

TEST_F(GameUIControllerTest, TheLoadingOverlayIsReusedAndItsHideCallsBackOnce) {
    MakeHub();
    int hidden = 0;
    // Hiding before anything was shown still has to call back, at once and with an empty
    // reference, so that a caller waiting for the hide is not left hanging.
    hub->HideSmthLoadingOverlay(Core::Callback<void(Core::Ref<Overlay>)>::Unowned([&](Core::Ref<Overlay> overlay) {
        ++hidden;
        EXPECT_FALSE(overlay) << "none made yet";
    }));
    EXPECT_EQ(hidden, 1);
    auto first = hub->ShowSmthLoadingOverlay();
    for (int use = 1; use <= 3; ++use) {
        // In the first round the overlay is already up, in later rounds it has been hidden; both
        // ways Show hands back the same object.
        EXPECT_EQ(hub->ShowSmthLoadingOverlay().Get(), first.Get());
        Seconds(0.3f);
        hub->HideSmthLoadingOverlay(
            Core::Callback<void(Core::Ref<Overlay>)>::Unowned([&](Core::Ref<Overlay>) { ++hidden; }));
        Seconds(0.3f);
        // One call for the hide without an overlay plus one for each round gives 2, 3 and 4. A
        // callback kept from an earlier round would push the count higher.
        EXPECT_EQ(hidden, 1 + use);
    }
    EXPECT_EQ(upper->ChildCount(), 2u) << "one loading overlay beside the tap effects";
}

TEST_F(GameUIControllerTest, TapEffectsRunOnTheirOwnClockAndPoolOutsideALevel) {
    MakeHub();
    auto taps = hub->GetTapController();
    ASSERT_TRUE(taps);
    // A frame as the host runs it: last frame's fingers and taps go first.
    double now = 0;
    auto frame = [&] {
        // BeginFrame takes the running time and Step the time passed, so both have to move by the
        // same 0.05 s.
        Stage::Input::BeginFrame(now += 0.05);
        Stage::World::Instance().Step(0.05f);
    };
    // A touch has to be injected after BeginFrame, which clears the frame before, and ahead of
    // Step, which handles it. Down and up go into separate frames.
    auto tapOnce = [&](glm::vec2 at) {
        Stage::Input::BeginFrame(now += 0.05);
        Stage::Input::InjectFingerDown(0, at);
        Stage::World::Instance().Step(0.05f);
        Stage::Input::BeginFrame(now += 0.05);
        Stage::Input::InjectFingerUp(0, at);
        Stage::World::Instance().Step(0.05f);
        frame();  // the lifted finger's trail goes at the end of this frame
    };
    tapOnce({100, 100});
    // Two children are there without any effect; the counts of 3 below are these two plus one
    // copy.
    EXPECT_EQ(taps->GetNode().ChildCount(), 2u) << "switch off: nothing drawn";

    hub->ShowTapEffect = true;
    tapOnce({100, 100});
    EXPECT_EQ(taps->GetNode().ChildCount(), 3u) << "one copy of the tap effect, no level needed";
    // Twelve frames of 0.05 s make 0.6 s, just past the effect's 0.5 s.
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_EQ(taps->PooledTapEffects(), 1u) << "back in its own pool after 0.5 s";
    tapOnce({200, 200});
    EXPECT_EQ(taps->GetNode().ChildCount(), 3u) << "the pooled copy is used again";

    hub->ShowTapEffect = false;
    Stage::Input::BeginFrame(now += 0.05);
    // This finger stays down while the switch is turned on, so the next frame sees a held finger
    // whose start was not followed.
    Stage::Input::InjectFingerDown(1, {300, 300});
    Stage::World::Instance().Step(0.05f);
    hub->ShowTapEffect = true;
    frame();
    EXPECT_EQ(taps->Trails(), 0u) << "a finger that went down with the switch off gets no trail";
    Stage::Input::BeginFrame(now += 0.05);
    Stage::Input::InjectFingerUp(1, {300, 300});
    Stage::World::Instance().Step(0.05f);
    // Input is static, so the fingers and taps injected here are cleared before the next test.
    Stage::Input::Reset();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

/// Delivers the answers of the test's responder until no call is left waiting (a request may
/// wait for the answer of the session's first call).
void PumpAnswers() {
    // Each round waits for running calls, delivers their answers and steps the world, which may
    // send the next request for the following round to serve. The fixed ten rounds keep a request
    // that repeats from holding the test forever.
    for (int round = 0; round < 10; ++round) {
        Device::Http::WaitIdle();
        Device::Http::Pump();
        Stage::World::Instance().Step(0.01f);
    }
}

TEST_F(GameUIControllerTest, ServerRewardsShowOneAfterTheOtherAndOnlyThenTheHud) {
    // Online: the monitor's check is answered by the test, and no request leaves the machine.
    // The server's side: the rewards it still holds (an "authorize" answer hands them out again) and
    // the "ids" of each "takeRewards" call, in order.
    std::vector<int> held{7, 8};
    std::vector<std::string> takeRewards;
    Device::Http::SetResponder([&](const Device::HttpRequest& request) -> std::optional<Device::HttpResponse> {
        const auto& url = request.Url();
        Device::HttpResponse answer;
        // Any call not picked out below gets an empty but successful answer.
        answer.status = 200;
        answer.text = "{}";
        if (url.find("/takeRewards") != std::string::npos) {
            const auto at = url.find("ids=");
            // Cuts out the value between "ids=" and the next '&'. With no '&' after it, find gives
            // npos and the length stays huge, so substr takes the rest of the URL.
            takeRewards.push_back(at == std::string::npos ? "" : url.substr(at + 4, url.find('&', at) - at - 4));
            // The server gives up its rewards from the front, so an "authorize" after the first
            // "takeRewards" would list reward 8 alone.
            if (!held.empty()) held.erase(held.begin());
        } else if (url.find("/authorize") != std::string::npos) {
            std::string list;
            for (int id : held)
                list += (list.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(id) +
                        ",\"title\":\"Gift " + std::to_string(id) + "\"}";
            answer.text = "{\"response\":{\"rewards\":[" + list + "]}}";
        }
        return answer;
    });
    auto monitor = Stage::Node::Create("OnlineMonitor")->AddComponent<Core::OnlineMonitor>();
    monitor->checkUrl = "https://127.0.0.1:9/online";
    monitor->CheckNow();
    Device::Http::WaitIdle();
    ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
    requests = Core::MakeShared<GameRequestController>("lumora", "player", "en", "https://127.0.0.1:9");
    requests->Init(Core::Callback<void()>::Unowned([] {}));
    // The start authorises the known player, and the answer brings the rewards (no drops: the
    // overlay shows nothing and goes on).
    auto continuation = requests->InitContinueProcess();
    continuation->Execute(Core::Callback<void()>::Unowned([] {}));
    PumpAnswers();
    // An ASSERT, because the loop below counts on exactly two rewards.
    ASSERT_EQ(requests->rewards.size(), 2u);
    // The hub is made once the rewards are in, so the switch to the main screen finds them
    // waiting.
    MakeHub();
    hub->SwitchToMain(true);
    for (int shown = 1; shown <= 2; ++shown) {
        SCOPED_TRACE(shown);
        Seconds(0.1f);
        // The reward's window may be found as the topmost or as the active one; either will do.
        auto window = windows->TopmostWindow() ? windows->TopmostWindow() : windows->ActiveWindow();
        ASSERT_TRUE(window) << "the reward's window";
        // The first reward has id 7, so round 1 expects "Gift 7" and round 2 "Gift 8".
        EXPECT_EQ(window->GetNode().Find("title")->GetComponent<Stage::Text>()->GetText(),
                  "Gift " + std::to_string(6 + shown));
        auto transition = window->GetNode().GetComponent<UiTransition>();
        // The transition's steps are called by hand because clips are not loaded here and so
        // cannot report their start or end.
        transition->OnStartShow();
        transition->OnCompleteShow();
        EXPECT_EQ(hub->GetLivesPanel()->State(), BasePanel::PanelState::Hided) << "no HUD during the chain";
        EXPECT_EQ(takeRewards.size(), static_cast<std::size_t>(shown - 1)) << "taken only once its window is done";
        window->GetNode().Find("pickup")->GetComponent<BaseButton>()->Press();
        // The list shrinks on the press itself, to 1 and then 0, before the server's answer has
        // been delivered.
        EXPECT_EQ(requests->rewards.size(), 2u - shown) << "taken from the front, one at a time";
        PumpAnswers();
        ASSERT_EQ(takeRewards.size(), static_cast<std::size_t>(shown)) << "one \"takeRewards\" per reward";
        EXPECT_EQ(takeRewards.back(), shown == 1 ? "%5B7%5D" : "%5B8%5D") << "its own id, in square brackets";
        Seconds(0.1f);
        // Either no window is topmost or it is still this one; the next reward must not have
        // opened yet.
        EXPECT_FALSE(windows->TopmostWindow() && windows->TopmostWindow() != window)
            << "the next reward waits for this window to close";
        // Reporting the end of the hide is what lets the chain go on to the next reward or, after
        // the last, to the HUD.
        transition->OnCompleteHide();
        Seconds(0.1f);
    }
    EXPECT_TRUE(requests->rewards.empty());
    Seconds(1.0f);
    // One more pump after the chain shows that no late "takeRewards" follows; the count stays at
    // 2.
    PumpAnswers();
    EXPECT_EQ(takeRewards.size(), 2u);
    for (auto* panel : MainPanels()) EXPECT_EQ(panel->State(), BasePanel::PanelState::Shown) << panel->Name();
    // The responder refers to this test's local vectors, so it is removed before they go out of
    // scope.
    Device::Http::SetResponder({});
}

}  // namespace
}  // namespace Quorlin::Game

namespace Quorlin::Game {
namespace {

TEST_F(GameUIControllerTest, TheMailClickQueuesTheMailWindowBehindTheOneShown) {
    MakeHub();
    auto node = Stage::Node::Create("Shown", Layer("pending"));
    // The least a window needs here: the transition is also the part through which the test
    // reports the end of the hide.
    node->AddComponent<Stage::RectTransform>();
    node->AddComponent<Stage::CanvasGroup>();
    node->AddComponent<UiTransition>();
    Core::Ref<BaseWindow> shown = node->AddComponent<Window>();
    windows->Open(shown, true);

    hub->OnMailClick({});
    EXPECT_EQ(windows->ActiveWindow().Get(), shown.Get());
    ASSERT_EQ(windows->GetQueuedWindowsCount(), 1) << "the mail window waits for the one shown";
    windows->Close(shown);
    // Close only begins the hide. The queue moves on when the transition reports its end, done by
    // hand here.
    shown->GetNode().GetComponent<UiTransition>()->OnCompleteHide();
    Seconds(0.1f);
    // The cast gives an empty reference for a window of another type, so this checks both that a
    // window is active and which one.
    EXPECT_TRUE(Core::RefCast<MailWindow>(windows->ActiveWindow())) << "and shows once it has closed";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace Quorlin::Game
