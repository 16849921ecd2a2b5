/*
 * Follows two labels of the minimized console through a chain of changes to the library and its
 * mode. Each step makes a change, runs frames and reads the labels. All steps share one console,
 * so an expected text builds on the steps before it.
 */
#include <gtest/gtest.h>

#include "device/KeyValueStore.h"
#include "devtools/hud/widgets/ConsoleWidget.h"
#include "library/core/loading/GameLibraryController.h"
#include "player/GameStorageController.h"
#include "player/Player.h"
#include "shell/CanvasPlayerFixture.h"
#include "stage/canvas/graphics/Text.h"

namespace Quorlin::Game::HUDDebug::Testing {
namespace {

// The minimized view's library lines change only when the library or the player's library mode
// changes, two frame ends later: the version as shown, then the mode, the source and whether the
// data is the newest.
class ConsoleLibraryTest : public Game::Testing::CanvasPlayerTest {
protected:
    std::string Label(const char* name) const {
        return console->GetNode().Find(std::string("minimized/body/") + name)->GetComponent<Stage::Text>()->GetText();
    }

    Core::Ref<ConsoleWidget> console;
};

TEST_F(ConsoleLibraryTest, LibraryLinesFollowTheLibraryAndTheMode) {
    auto controller = Core::MakeShared<GameLibraryController>();
    console = Stage::Templates::Instantiate<ConsoleWidget>("devtools/ConsoleWidget", canvas);
    ASSERT_TRUE(console);
    console->Open({});
    Frames(2);
    EXPECT_EQ(Label("libraryInfo"), "") << "nothing is filled when the console opens";

    // The closing false shows as the question mark; the server data below passes true and gets the
    // tick.
    ASSERT_TRUE(controller->SetData(library, false, "", LibrarySource::Cache, false));
    Frames(1);
    EXPECT_EQ(Label("libraryInfo"), "") << "the lines follow two frame ends later";
    Frames(1);
    EXPECT_EQ(Label("libraryInfo"), "main | cache ?");
    EXPECT_EQ(Label("library"), GameLibraryController::GetCurrentVersionForShow());

    // The stored mode is written before the event is raised, so it is in place when the console
    // reads it.
    GameStorageController::Prefs().SetString(Player::HACKED_LIBVER_PLAYER_PREFS_KEY, "hacked");
    Player::LibraryModeChangedEvent.Raise();
    Frames(2);
    EXPECT_EQ(Label("libraryInfo"), "hack | cache ?");
    ASSERT_TRUE(controller->SetData(library, false, "", LibrarySource::Server, true));
    Frames(2);
    EXPECT_EQ(Label("libraryInfo"), "hack | server ✓");

    // Data set in this gap is not caught up on later: the label keeps the server source instead of
    // turning to the embedded one.
    console->GetNode().SetActive(false);
    ASSERT_TRUE(controller->SetData(library, false, "", LibrarySource::Embed, true));
    console->GetNode().SetActive(true);
    Frames(2);
    EXPECT_EQ(Label("libraryInfo"), "hack | server ✓") << "an inactive console does not follow";
    // This fixture has no TearDown of its own, so the test removes its console itself.
    console->GetNode().Destroy();
    Frames(1);
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug::Testing
