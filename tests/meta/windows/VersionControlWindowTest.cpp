/*
 * Checks the window that asks a player to choose between a local and a remote save, and the typed
 * confirmation that guards the choice. Open builds two differing saves and passes callbacks that
 * write into choices and closed. Choose presses one side's button and hands back the alert that
 * appears on top. The tests read labels by node path, type wrong and right words into the alert,
 * and check when the choice, the analytics event and the close callback arrive.
 */
#include <gtest/gtest.h>

#include "meta/windows/VersionControlWindow.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/server/methods/InitControlData.h"
#include "player/save/MoneyData.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "shell/windows/ShellWindowsFixture.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/graphics/Text.h"
#include "support/RecordingAnalytics.h"
#include "ui/windows/dialogs/VersionAlertWindow.h"

namespace Quorlin::Game::Testing {
namespace {

/// A save with its level and currencies, in the order given.
Core::Shared<Save::PlayerData> Save(std::uint32_t level, const std::vector<std::pair<int, int>>& currencies) {
    // The counts a new save starts with are cleared, so the save holds exactly the listed
    // currencies. Their order is kept because the tests rely on the two saves listing them
    // differently.
    auto data = Core::MakeShared<Save::PlayerData>();
    data->levels->currentLevelOrder = level;
    data->moneyData->currencyCounts.clear();
    for (auto [id, count] : currencies)
        data->moneyData->currencyCounts.push_back(Core::MakeShared<Save::CurrencyCounts>(id, count));
    return data;
}

constexpr std::int64_t kNovember14th2023 = 1700000000000;  // 22:13:20 UTC, in milliseconds
// A day and a month of one digit, so the expected "05.03.2024" also proves the zero padding.
constexpr std::int64_t kMarch5th2024 = 1709640000000;

class VersionControlWindowTest : public ShellWindowsFixture {
protected:
    void SetUp() override {
        ShellWindowsFixture::SetUp();
        GameAnalyticsController::InitializeServices({analytics});
        // The last text is a prefix that the date follows directly, hence its trailing space:
        // "Saved " and "14.11.2023" make "Saved 14.11.2023".
        control.window.versionControl = {"Which progress?", "Two saves were found.", "Choose", "Saved "};
        // Stored in lower case; a test types it in capitals to show that case does not matter.
        control.window.versionAlert.confirmationDictionary = {"yes"};
        owner = Core::MakeShared<Core::Object>();
    }
    // The base teardown runs while analytics is still set up, so an event sent from there has
    // somewhere to go.
    void TearDown() override {
        ShellWindowsFixture::TearDown();
        GameAnalyticsController::Reset();
    }
    // The local save appears on the left and the remote one on the right. Both are kept in members
    // along with the control data, whose address the window receives, so they last as long as the
    // test.
    Core::Ref<VersionControlWindow> Open(std::int64_t stamp) {
        local = Save(12, {{1, 300}, {2, 15}, {3, 0}, {4, 0}});
        remote = Save(40, {{2, 70}, {3, 1}});  // the server's copy: other order, no soft currency
        auto window = GameWindowManager::OpenVersionControlWindow(
            &control, local, remote, stamp,
            Core::Callback<void(bool)>(owner.Get(), [this](bool keep) { choices.push_back(keep); }),
            Core::Callback<void()>(owner.Get(), [this] { ++closed; }), true);
        Shown(window);
        return window;
    }
    static std::string TextOf(const Core::Ref<BaseWindow>& window, const char* path) {
        return window->GetNode().Find(path)->GetComponent<Stage::Text>()->GetText();
    }
    // The side is the name of a node, so "right" presses "right/select". The result is empty when
    // the topmost window is not the alert, which callers can assert on.
    Core::Ref<VersionAlertWindow> Choose(const Core::Ref<BaseWindow>& window, const char* side) {
        Press(window, (std::string(side) + "/select").c_str());
        auto alert = Core::RefCast<VersionAlertWindow>(game->TopmostWindow());
        if (alert) Shown(alert);
        return alert;
    }

    Core::Shared<RecordingAnalytics> analytics = Core::MakeShared<RecordingAnalytics>(1);
    InitControlData control;
    Core::Shared<Save::PlayerData> local, remote;
    Core::Shared<Core::Object> owner;
    // One entry per committed choice, so its size also shows that a choice was not reported twice.
    std::vector<bool> choices;
    int closed = 0;
};

TEST_F(VersionControlWindowTest, BothSidesShowTheirDateLevelAndCurrenciesById) {
    // Two stamps run through the same checks; the window of the first pass is closed before the
    // second one opens.
    for (auto [stamp, date] :
         {std::pair{kNovember14th2023, "Saved 14.11.2023"}, std::pair{kMarch5th2024, "Saved 05.03.2024"}}) {
        auto window = Open(stamp);
        EXPECT_EQ(TextOf(window, "right/date"), date);
        EXPECT_EQ(TextOf(window, "left/level"), "12");
        // The keys label shows currency 1 and the coins label currency 2. The remote list starts
        // with currency 2, so reading by position would put 70 under keys instead of 0.
        EXPECT_EQ(TextOf(window, "left/keys"), "300");
        EXPECT_EQ(TextOf(window, "left/coins"), "15");
        EXPECT_EQ(TextOf(window, "right/level"), "40");
        EXPECT_EQ(TextOf(window, "right/keys"), "0") << "a currency the copy lacks is 0";
        EXPECT_EQ(TextOf(window, "right/coins"), "70") << "found by id, not by place";
        EXPECT_EQ(TextOf(window, "title"), "Which progress?");
        game->CloseAllWindows(true);
        GameWindowManager::DisposeAssets();
    }
}

TEST_F(VersionControlWindowTest, CloseRequestsMakeNoChoiceAndLeaveItOpen) {
    auto window = Open(kNovember14th2023);
    // Three ways of asking to close: through the manager, by a tap on the hider and by the
    // window's own button. The player has to pick a side, so none of them may hide the window or
    // report a choice.
    game->CloseCurrent(false);
    game->Hider()->OnHiderClick.Raise();
    Press(window, "close");
    EXPECT_EQ(window->State(), BaseWindow::WindowState::Open);
    EXPECT_TRUE(choices.empty());
}

TEST_F(VersionControlWindowTest, OnlyTheTypedWordCommitsTheChosenSide) {
    auto window = Open(kNovember14th2023);
    auto alert = Choose(window, "right");
    ASSERT_TRUE(alert);
    // Cancelling the alert reports neither a choice nor an event, and the window below can be used
    // to choose again.
    Press(alert, "cancel");
    CompleteHide(alert);
    EXPECT_TRUE(choices.empty());
    EXPECT_TRUE(analytics->Named("SYNC_PROGRESS_META").empty());

    alert = Choose(window, "left");
    // The wrong word leaves the alert up, so the same input field serves both attempts.
    auto input = alert->GetNode().Find("input")->GetComponent<Stage::InputField>();
    input->SetText("no");
    Press(alert, "confirm");
    EXPECT_TRUE(choices.empty()) << "a word that is not on the list";
    input->SetText("YES");
    Press(alert, "confirm");
    ASSERT_EQ(choices, std::vector<bool>{true});
    auto events = analytics->Named("SYNC_PROGRESS_META");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Text("status"), "set_local");
    // The list holds the stamp, the level, then two currency counts, with 0 for one the remote
    // save lacks. The stamp is cut to its low 32 bits: 1700000000000 becomes 3487918080.
    const auto* remoteProgress = events[0].fields.Find("progress_remote");
    ASSERT_TRUE(remoteProgress);
    ASSERT_EQ(remoteProgress->Items().size(), 4u);
    EXPECT_EQ(remoteProgress->Items()[0].UInt(), static_cast<std::uint64_t>(kNovember14th2023 & 0xFFFFFFFF));
    EXPECT_EQ(remoteProgress->Items()[1].UInt(), 40u);
    EXPECT_EQ(remoteProgress->Items()[2].UInt(), 70u);
    EXPECT_EQ(remoteProgress->Items()[3].UInt(), 0u);
    // The choice is reported on confirmation, but the close callback waits until the alert and the
    // window have hidden.
    EXPECT_EQ(closed, 0);
    CompleteHide(alert);
    CompleteHide(window);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(choices.size(), 1u);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
