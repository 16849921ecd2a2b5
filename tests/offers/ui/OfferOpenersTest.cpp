/*
 * Opens the skin offer's window through the game's window manager and checks what a second opening
 * does while the first window is still known. SetUp gets the offer running, installs a template
 * factory for the main UI and builds a manager over two layer nodes. Both openers share one
 * window, so the second must not reload it or replace the first opener's close callback.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "library/records/shop/BankType.h"
#include "offers/ui/OfferWindowFixture.h"
#include "offers/ui/npcskin/NpcSkinConversionSpecialOfferWindow.h"
#include "shell/ReadyBundle.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Testing {
namespace {

// No labels or buttons are named here, so the window loads without them; these tests look at
// opening and closing, not at what is shown.
const char* const NpcSkinConversionTemplate =
    R"(<Node name="NpcSkinConversionSpecialOfferWindow"><CanvasGroup/><UiTransition/>
    <WindowDummy/><NpcSkinConversionSpecialOfferWindow/></Node>)";

/// The skin offer running, opened through the game's window manager.
class OfferOpenersTest : public OfferWindowFixture {
protected:
    void SetUp() override {
        OfferWindowFixture::SetUp();
        Serve("NpcSkinConversionSpecialOfferWindow", NpcSkinConversionTemplate);
        StartAtLevel(10);
        Control().maxSlotsOffer = 4;
        Check();
        ASSERT_TRUE(IsRunning(BankType::NpcSkinConversion));
        templates = Core::MakeShared<ServedTemplates>("main-ui");
        GameWindowManager::SetMainUiFactory(templates);
        windowsLayer = Stage::Node::Create("Windows");
        loadingLayer = Stage::Node::Create("PendingWindows");
        windows = Core::MakeShared<GameWindowManager>(windowsLayer, loadingLayer);
    }
    // The manager goes first, while its factory and templates still exist. The factory is set on
    // the class rather than on this manager, so it has to be cleared or the next test would find
    // it.
    void TearDown() override {
        if (windows) windows->Dispose();
        windows.Reset();
        GameWindowManager::DisposeAssets();
        GameWindowManager::SetMainUiFactory({});
        templates.Reset();
        OfferWindowFixture::TearDown();
    }
    // The callback has no owner and holds the caller's counter by reference, so the counter must
    // outlive any run of it.
    Core::Ref<BaseWindow> Open(int& closed) {
        return GameWindowManager::OpenNpcSkinConversionSpecialOfferWindow(
            static_cast<int>(BankType::NpcSkinConversion), true,
            Core::Callback<void()>::Unowned([&closed] { ++closed; }));
    }
    int Available() { return Misses("bank_available"); }

    Core::Shared<ServedTemplates> templates;
    Ref<Stage::Node> windowsLayer, loadingLayer;
    Core::Shared<GameWindowManager> windows;
};

TEST_F(OfferOpenersTest, AWindowShownOrQueuedIsNotFilledAgainAndTheSecondOpenerGoesOnAtOnce) {
    int first = 0, second = 0;
    auto window = Open(first);
    ASSERT_TRUE(window);
    ASSERT_TRUE(windows->IsKnown(window.Get())) << "queued";
    EXPECT_EQ(Available(), 1);

    EXPECT_EQ(Open(second).Get(), window.Get()) << "the one window";
    EXPECT_EQ(second, 1) << "the second opener goes on at once";
    EXPECT_EQ(first, 0);
    EXPECT_EQ(Available(), 1) << "the window is not loaded again";
    EXPECT_EQ(templates->made, 1);

    // Raising the event by hand stands in for a real closing. Only `first` may move: the second
    // opener's callback already ran when it was turned away.
    window->OnClosed.Raise(window);
    EXPECT_EQ(first, 1) << "the first opener keeps its close callback";
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
