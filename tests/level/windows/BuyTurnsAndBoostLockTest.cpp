/*
 * Checks the offer of more turns and the note on a locked boost, from the texts they show to the
 * way they open and close. The fixture adds the texts of both to the library JSON, and the offer's
 * record is built by hand with two rewards. The price, the internet state and the analytics
 * services are global switches that tests set and TearDown puts back. One test loads the offer
 * window directly to read its content; another goes through the window manager, which may refuse
 * to open it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/online/InternetChecker.h"
#include "level/overlays/BoostLockOverlay.h"
#include "level/windows/BuyTurnsWindow.h"
#include "level/windows/LevelWindowsFixture.h"
#include "library/records/shop/BankLibItem.h"
#include "library/rewards/DropItem.h"
#include "net/analytics/GameAnalyticsController.h"
#include "shell/flights/UIDrop.h"
#include "stage/canvas/graphics/Text.h"
#include "support/RecordingAnalytics.h"
#include "ui/windows/dialogs/InternetAlertWindow.h"

namespace Quorlin::Game {
namespace {

/// The turns offer and the locked-boost note, over the level windows' library with their texts.
class BuyTurnsAndBoostLockTest : public Testing::LevelWindowsTest {
protected:
    // Each text is spliced in as the first entry of its section, so the base library's own entries
    // stay. The inserted piece ends in a comma and therefore needs at least one entry after it.
    std::string LibraryJson() override {
        auto json = LevelWindowsTest::LibraryJson();
        Replace(json, R"("windows": {)", R"("windows": {"buyTurns": {"moreOffers": "More offers"},)");
        Replace(json, R"("overlays": {)",
                R"("overlays": {"lockBoost": {"title": "Locked", "description": "Opens at level 5"},)");
        return json;
    }
    void TearDown() override {
        // These are static and would carry over into the next test: the price hook, the internet
        // switch and the recording analytics.
        BuyTurnsWindow::StorePrice = nullptr;
        Core::InternetChecker::DebugInternetIsOn = true;
        GameAnalyticsController::Reset();
        LevelWindowsTest::TearDown();
    }
    /// Five turns' worth: 50 gems and two lifts, at the store's price.
    static Core::Shared<BankLibItem> Offer() {
        auto offer = Core::MakeShared<BankLibItem>();
        offer->id = 41;
        offer->title = "Five more turns";
        DropData gems;
        gems.id = DropItem::CURRENCY_DROP;
        // The pair is currency id and amount: 50 of currency 2. The boost below follows the same
        // pattern, two of boost 1.
        gems.data.currency = std::vector<DropData::Currency>{{2, 50}};
        DropData lifts;
        lifts.id = DropItem::BOOST_DROP;
        lifts.data.boost = std::vector<DropData::Boost>{{1, 2}};
        // The order matters: the window builds its cells in this order, and the test expects the
        // gems first.
        offer->drop = {gems, lifts};
        return offer;
    }
    static std::string TextAt(const Core::Ref<Stage::Node>& root, const std::string& path) {
        auto node = root->Find(path);
        // Looks for the text on the node or below it, so a path to a button finds its label. A
        // missing node or text gives a message with the path, which then shows up in the failed
        // comparison.
        auto text = node ? node->GetComponentInChildren<Stage::Text>() : Core::Ref<Stage::Text>();
        return text ? text->GetText() : "<none at " + path + ">";
    }
};

TEST_F(BuyTurnsAndBoostLockTest, TheTurnsOfferShowsItsRecordAndLogsFirstThenManualShows) {
    auto analytics =
        Core::MakeShared<Testing::RecordingAnalytics>(static_cast<std::int32_t>(EBroadcastChannel::Default));
    GameAnalyticsController::InitializeServices({analytics});
    // The hook supplies the price text, so the test needs no store and can compare the exact
    // string.
    BuyTurnsWindow::StorePrice = [](const BankLibItem&) { return std::string("1,99 €"); };
    auto window = GameWindowManager::LoadMainUiWindow<BuyTurnsWindow>("BuyTurnsWindow");
    ASSERT_TRUE(window);
    window->Load(Offer(), {});
    EXPECT_EQ(TextAt(window->NodeRef(), "ribbon/title"), "Five more turns");
    EXPECT_EQ(TextAt(window->NodeRef(), "paper/body/buy"), "1,99 €");
    // An assertion that stops the test, because the next lines index both cells.
    ASSERT_EQ(window->Cells().size(), 2u) << "one cell per reward";
    EXPECT_EQ(window->Cells()[0]->GetNode().Name(), "moneyCell") << "gems go in the money cell";
    EXPECT_EQ(window->Cells()[1]->GetNode().Name(), "otherCell");
    for (const auto& cell : window->Cells()) EXPECT_TRUE(cell->GetNode().ActiveSelf());

    // The second Load goes to the same window with the same offer. Cells that were added without
    // clearing would number four here.
    window->Load(Offer(), {});
    EXPECT_EQ(window->Cells().size(), 2u) << "a reload replaces the cells";
    const auto first = analytics->AtPlace("first");
    const auto manual = analytics->AtPlace("manual");
    // Two loads must log two shows in total, so with one of them manual the other has to be the
    // first show.
    ASSERT_EQ(first.size() + manual.size(), 2u);
    EXPECT_EQ(manual.size(), 1u) << "shown again at the same level";
}

TEST_F(BuyTurnsAndBoostLockTest, TheTurnsOfferOpensOnlyWhereItCanBeBoughtElseTheInternetAlert) {
    struct Case {
        bool online;
        const char* why;
    };
    // No purchasing service runs here: online the offer is refused as well.
    for (const Case& c : {Case{false, "offline"}, Case{true, "no purchasing service"}}) {
        SCOPED_TRACE(c.why);
        // Offline and online without a purchasing service must end alike: no window returned and
        // the internet alert on top.
        Core::InternetChecker::DebugInternetIsOn = c.online;
        auto window = GameWindowManager::OpenBuyTurnsWindow(Offer(), false, {});
        EXPECT_FALSE(window);
        EXPECT_TRUE(Core::RefCast<InternetAlertWindow>(windows->TopmostWindow()));
        // The alert is closed and given two frames to go, so the next pass cannot mistake it for
        // its own.
        windows->CloseCurrent(true);
        Frames(2, Frame);
    }
}

TEST_F(BuyTurnsAndBoostLockTest, TheLockNoteShowsItsTextsAndItsButtonHidesIt) {
    auto overlay = Make<BoostLockOverlay>("BoostLockOverlay");
    ASSERT_TRUE(overlay);
    overlay->Load();
    EXPECT_EQ(TextAt(overlay->NodeRef(), "card/title"), "Locked");
    EXPECT_EQ(TextAt(overlay->NodeRef(), "card/description"), "Opens at level 5");
    int hidden = 0;
    // Counts the end of the hide, not its start, which is why a second of frames follows the
    // press.
    overlay->OnHideDone.Add(overlay.Get(), [&hidden](Core::Ref<Overlay>) { ++hidden; });
    overlay->PrepareForAnimation(0);
    overlay->Show();
    // Lets the show animation finish before the button is pressed.
    Seconds(1.0f);
    Press(overlay->NodeRef(), "card/close");
    Seconds(1.0f);
    EXPECT_EQ(hidden, 1);
    overlay->Dispose();
}

}  // namespace
}  // namespace Quorlin::Game
