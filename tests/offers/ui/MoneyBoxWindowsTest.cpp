/*
 * Runs the money box window, the comeback window and the level overlay against running offers,
 * with views cut down to the nodes they bind. A test sets the box's crystals in the save data or
 * changes a library record, calls Load, and reads texts, active flags and sizes back by node path.
 * Such changes come before Load, where the views take their amounts and texts. The fixture keeps a
 * copy of the money box record and the nodes it made, so that one test's changes do not reach the
 * next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "library/records/shop/BankType.h"
#include "offers/AfkSpecialOfferController.h"
#include "offers/MoneyBoxSpecialOfferController.h"
#include "offers/OfferFixture.h"
#include "offers/ui/comeback/AfkSpecialOfferWindow.h"
#include "offers/ui/moneybox/MoneyBoxLevelAnimHelper.h"
#include "offers/ui/moneybox/MoneyBoxLevelOverlay.h"
#include "offers/ui/moneybox/MoneyBoxSpecialOfferWindow.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/templates/Templates.h"
#include "ui/widgets/effects/UIGrayscaleShader.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::Testing {
namespace {

std::string Label(const std::string& name) { return "<Node name=\"" + name + "\"><Text/></Node>"; }

// The extra markup goes in ahead of the label child, so it can add a component to the button's own
// node, as the grayscale of the money box's buy button does.
std::string Button(const std::string& name, const std::string& extra = "") {
    return "<Node name=\"" + name +
           "\" size=\"200 100\"><Image sprite=\"kit/white\"/><Button/><SimpleTextButton textLabel=\"#" + name +
           "/label\"/>" + extra + "<Node name=\"label\"><Text/></Node></Node>";
}

// Starts inactive, so a test that finds it active knows that the window turned it on.
std::string Sale(const std::string& name) {
    return "<Node name=\"" + name + "\" active=\"false\">" + Label("label") + Label("percent") +
           "<Node name=\"glow\"/></Node>";
}

/// The parts the two windows and the level overlay bind, without art or motion.
std::optional<std::string> Template(std::string_view name) {
    // Starts as a box that is not full, with the full content and the timer inactive. The expected
    // mark position and fill width are worked out from the bar's width of 682.
    if (name == "MoneyBoxSpecialOfferWindow")
        return "<Node name=\"MoneyBoxSpecialOfferWindow\" size=\"880 960\"><CanvasGroup/><UiTransition/>"
               "<WindowDummy title=\"#title\"/>"
               "<MoneyBoxSpecialOfferWindow timer=\"#timer\" timerText=\"#timer/count\" notFullContent=\"#notFull\" "
               "averageLine=\"#notFull/bar/mark\" progressbar=\"#notFull/bar\" minLabel=\"#notFull/min\" "
               "maxLabel=\"#notFull/max\" currentNotFullLabel=\"#notFull/current\" "
               "descriptionNotFull=\"#notFull/description\" buyBtnNotFull=\"#notFull/buy\" grayscale=\"#notFull/buy\" "
               "saleNotFull=\"#notFull/sale\" saleLabelNotFull=\"#notFull/sale/label\" "
               "salePercentNotFull=\"#notFull/sale/percent\" notFullSaleGlow=\"#notFull/sale/glow\" "
               "fullContent=\"#full\" currentFullLabel=\"#full/current\" descriptionFull=\"#full/description\" "
               "buyBtnFull=\"#full/buy\" saleFull=\"#full/sale\" saleLabelFull=\"#full/sale/label\" "
               "salePercentFull=\"#full/sale/percent\" fullSaleGlow=\"#full/sale/glow\"/>" +
               Label("title") + "<Node name=\"timer\" active=\"false\">" + Label("count") +
               "</Node>"
               "<Node name=\"notFull\"><Node name=\"bar\" anchor=\"top\" size=\"682 44\"><RectTransform/>"
               "<SlicedFilledProgressbar backgroundTransform=\"#notFull/bar\" fillerImg=\"#notFull/bar/fill\"/>"
               "<Node name=\"fill\" anchor=\"left\" size=\"0 34\"><RectTransform/><Image sprite=\"kit/white\"/></Node>"
               "<Node name=\"mark\" anchor=\"left\" size=\"12 64\"><RectTransform/></Node></Node>" +
               Label("min") + Label("max") + Label("current") + Label("description") +
               Button("buy", "<UIGrayscaleShader/>") + Sale("sale") + "</Node><Node name=\"full\" active=\"false\">" +
               Label("current") + Label("description") + Button("buy") + Sale("sale") + "</Node></Node>";
    if (name == "AfkSpecialOfferWindow")
        return "<Node name=\"AfkSpecialOfferWindow\" size=\"880 960\"><CanvasGroup/><UiTransition/>"
               "<WindowDummy title=\"#title\"/>"
               "<AfkSpecialOfferWindow buyButton=\"#buy\" titlePercent=\"#percent\" endTimer=\"#timer\"/>" +
               Label("title") + Label("percent") + Label("timer") + Button("buy") + "</Node>";
    if (name == "MoneyBoxLevelOverlay")
        return "<Node name=\"MoneyBoxLevelOverlay\" anchor=\"stretch\"><MoneyBoxLevelOverlay chest=\"#chest\" "
               "currentCoinsCountLabel=\"#chest/count\" takeLabel=\"#chest/take\" addCount=\"#chest/add\" "
               "animHelper=\"#chest\"/><Node name=\"chest\" active=\"false\"><MoneyBoxLevelAnimHelper/>" +
               Label("count") + Label("take") + Label("add") + "</Node></Node>";
    return std::nullopt;
}

/// The money box and the comeback offer running, with their views made from small templates.
class MoneyBoxWindowsTest : public OfferTest {
protected:
    // Level 2 is the lowest at which both offers target the player: the box comes in at 1, the
    // comeback at 2. The record is copied here, before a test can change it.
    void SetUp() override {
        OfferTest::SetUp();
        StartAtLevel(2);
        Check();
        ASSERT_TRUE(IsRunning(BankType::MoneyBox) && IsRunning(BankType::AFK));
        Stage::RectTransform::InstallTemplateAttributes();
        Stage::Templates::SetSource(Template);
        record = Bank(SampleBank::MoneyBox);
        kept = *record;
    }
    // The views are closed before the record gets its values back and the templates are cleared.
    // Views that a test has already disposed of are left alone.
    void TearDown() override {
        for (auto& node : made) {
            if (!node) continue;
            if (auto window = node->GetComponent<BaseWindow>(); window && !window->IsDisposed()) window->Dispose(true);
            if (auto overlay = node->GetComponent<Overlay>(); overlay && !overlay->IsDisposed()) overlay->Dispose();
        }
        Frames(1, 0.016f);
        *record = kept;
        Stage::Templates::SetSource({});
        Stage::Templates::ClearCache();
        OfferTest::TearDown();
    }
    template <class T>
    Ref<T> Make(std::string_view name) {
        // The node is stored before its component is looked up, so TearDown can close the view
        // even when a test stops early. It may be null, which TearDown skips.
        auto node = Stage::Templates::Instantiate(name);
        made.push_back(node);
        return node ? node->GetComponent<T>() : Ref<T>();
    }
    Ref<MoneyBoxSpecialOfferController> Box() {
        return Offers()->GetOffer<MoneyBoxSpecialOfferController>(BankType::MoneyBox);
    }
    // A missing node or text gives a marker word, so it cannot be mistaken for a label that is
    // there but empty.
    static std::string TextOf(const Ref<Stage::Node>& root, std::string_view path) {
        auto node = root->Find(path);
        auto text = node ? node->GetComponent<Stage::Text>() : Ref<Stage::Text>();
        return text ? text->GetText() : "<none>";
    }
    // A missing node counts as inactive, so only a true answer proves that the path exists.
    static bool ActiveAt(const Ref<Stage::Node>& root, std::string_view path) {
        auto node = root->Find(path);
        return node && node->ActiveSelf();
    }

    // The library's own record, not a copy, so the controller and the views see what a test writes
    // here. TearDown writes the kept values back into the same object.
    Shared<BankLibItem> record;
    BankLibItem kept;
    std::vector<Ref<Stage::Node>> made;
};

// The share of 20 is cut to the room left: 290 of 300 leaves 10, and 350 of 300 leaves -50, which
// counts as 0. With nothing to add, the animation state is in2 instead of in. Each case sets the
// box's content again before Load, so one overlay serves them all.
TEST_F(MoneyBoxWindowsTest, AWonLevelAddsItsShareCutAtTheCapacityAndNeverTakesAny) {
    struct Case {
        int inBox, capacity;
        int added;
        const char* count;
        const char* take;
        const char* state;
    } cases[] = {
        {0, 300, 20, "20", "", "in"},
        {80, 300, 20, "100", "Take", "in"},  // reaching the minimum shows the take label
        {290, 300, 10, "Full", "Take", "in"},
        {300, 300, 0, "Full", "Take", "in2"},
        {350, 300, 0, "Full", "Take", "in2"},  // a box above a lowered capacity keeps what it holds
    };
    ASSERT_EQ(Control().moneyBoxCrystallsForLevel, 20);
    auto overlay = Make<MoneyBoxLevelOverlay>("MoneyBoxLevelOverlay");
    ASSERT_TRUE(overlay);
    for (const auto& c : cases) {
        record->maxCurrency = c.capacity;
        Box()->Data()->crystalsInMoneyBox = c.inBox;
        overlay->Load({});
        EXPECT_EQ(overlay->AddedCrystals(), c.added) << c.inBox;
        EXPECT_EQ(TextOf(overlay->NodeRef(), "chest/add"), "+ " + std::to_string(c.added)) << c.inBox;
        EXPECT_EQ(TextOf(overlay->NodeRef(), "chest/count"), c.count) << c.inBox;
        EXPECT_EQ(TextOf(overlay->NodeRef(), "chest/take"), c.take) << c.inBox;
        EXPECT_EQ(overlay->AnimState(), c.state) << c.inBox;
        EXPECT_EQ(Box()->PrevCollectedCrystalCount(), c.inBox) << "the overlay animates from the count before";
    }
}

// The box must still hold 40 right after Hide and reach 60 only while the next 30 frames, about
// 0.48 s, run the hiding to its end. Two counters keep the signals apart: done counts the callback
// given to Load, hidden the overlay's own hide event.
TEST_F(MoneyBoxWindowsTest, TheCrystalsGoInOnceTheOverlayAndItsDimmingLayerHaveGone) {
    auto overlay = Make<MoneyBoxLevelOverlay>("MoneyBoxLevelOverlay");
    ASSERT_TRUE(overlay);
    Box()->Data()->crystalsInMoneyBox = 40;
    int done = 0, hidden = 0;
    overlay->OnHideDone.Add(overlay.Get(), [&hidden](Ref<Overlay>) { ++hidden; });
    overlay->Load(Core::Callback<void()>(overlay.Get(), [&done] { ++done; }));
    overlay->GetNode().SetActive(true);
    overlay->Show();
    EXPECT_TRUE(ActiveAt(overlay->NodeRef(), "chest")) << "the box shows with the overlay";
    Frames(20, 0.016f);
    overlay->Hide();
    EXPECT_EQ(Box()->CollectedCrystalCount(), 40) << "not while the dimming layer is still there";
    Frames(30, 0.016f);
    EXPECT_EQ(Box()->CollectedCrystalCount(), 60) << "added once, not again by the overlay's own hide handler";
    EXPECT_EQ(done, 1);
    EXPECT_EQ(hidden, 1);

    // Shown again, the overlay adds the next level's share once more and no earlier one.
    overlay->Load(Core::Callback<void()>(overlay.Get(), [&done] { ++done; }));
    overlay->Show();
    Frames(20, 0.016f);
    overlay->Hide();
    Frames(30, 0.016f);
    // One more share on top of 60 gives 80. If the handler of the first Load were still attached,
    // the box would get two shares and hold 100.
    EXPECT_EQ(Box()->CollectedCrystalCount(), 80);
    EXPECT_EQ(done, 2);
}

TEST_F(MoneyBoxWindowsTest, TheWindowFillsItsBarFromTheRecordAndGreysTheButtonBelowTheMinimum) {
    auto window = Make<MoneyBoxSpecialOfferWindow>("MoneyBoxSpecialOfferWindow");
    ASSERT_TRUE(window);
    Box()->Data()->crystalsInMoneyBox = 60;
    window->Load({});
    const auto root = window->NodeRef();
    EXPECT_FALSE(window->IsMaxCollect());
    EXPECT_TRUE(ActiveAt(root, "notFull"));
    EXPECT_FALSE(ActiveAt(root, "full"));
    EXPECT_EQ(TextOf(root, "notFull/current"), "60");
    EXPECT_EQ(TextOf(root, "notFull/min"), "100");
    EXPECT_EQ(TextOf(root, "notFull/max"), "300");
    EXPECT_EQ(TextOf(root, "notFull/description"), "Win levels to fill the box with crystals!");
    auto mark = root->Find("notFull/bar/mark")->GetComponent<Stage::RectTransform>();
    // The mark stands at the minimum, whatever the box holds: 100 / 300 of 682 is 227.33, less 5
    // gives 222.33. The fill below follows the content: 60 / 300 of 682 is 136.4.
    EXPECT_NEAR(mark->AnchoredPosition().x, 100.0f / 300.0f * 682.0f - 5.0f, 0.01f);
    auto fill = root->Find("notFull/bar/fill")->GetComponent<Stage::RectTransform>();
    EXPECT_NEAR(fill->SizeDelta().x, 682.0f * 60.0f / 300.0f, 0.01f);
    auto grey = root->Find("notFull/buy")->GetComponent<UIGrayscaleShader>();
    EXPECT_EQ(grey->Amount(), 1.0f);
    EXPECT_FALSE(ActiveAt(root, "notFull/sale")) << "no discount, no sale";

    // Exactly the minimum is already enough. The window has to be loaded again to take the new
    // count.
    Box()->Data()->crystalsInMoneyBox = 100;
    window->Load({});
    EXPECT_EQ(grey->Amount(), 0.0f) << "the minimum makes it a green button";
}

// Load fixes the amount: the 20 crystals added afterwards must not appear in Goods, so a purchase
// pays what the window displayed.
TEST_F(MoneyBoxWindowsTest, APurchasePaysTheCrystalsReadAtOpeningWithTheRecordsOwnRewards) {
    auto window = Make<MoneyBoxSpecialOfferWindow>("MoneyBoxSpecialOfferWindow");
    Box()->Data()->crystalsInMoneyBox = 300;
    window->Load({});
    EXPECT_TRUE(window->IsMaxCollect());
    EXPECT_TRUE(ActiveAt(window->NodeRef(), "full"));
    EXPECT_EQ(TextOf(window->NodeRef(), "full/current"), "300");
    Box()->AddCollectedCoinCount(20);  // the box changes while the window is open
    int hard = 0;
    for (const auto& money : window->Goods().money)
        if (money && money->id == 2) hard += money->value;
    EXPECT_EQ(hard, 200 + 300) << "the record's 200 and the 300 shown";
}

// The box holds 0 of a capacity of 0, which counts as full, so the checks look under the full
// content. With the record's texts gone, the labels must come out empty.
TEST_F(MoneyBoxWindowsTest, ARecordWithoutCapacityOrTextsStillOpensAndASaleShowsItsPercent) {
    record->maxCurrency = 0;
    record->textLocales.clear();
    record->discount = 25;
    auto window = Make<MoneyBoxSpecialOfferWindow>("MoneyBoxSpecialOfferWindow");
    window->Load({});
    EXPECT_TRUE(window->IsMaxCollect()) << "an empty box is as full as a box of nothing";
    EXPECT_EQ(TextOf(window->NodeRef(), "full/description"), "");
    EXPECT_TRUE(ActiveAt(window->NodeRef(), "full/sale"));
    EXPECT_EQ(TextOf(window->NodeRef(), "full/sale/percent"), "25%");
    EXPECT_EQ(TextOf(window->NodeRef(), "full/sale/label"), "");
    window->SetProgressbar(50);  // no division by the missing capacity
}

// At 169200 of the offer's 172800 seconds exactly 3600 are left and the timer stays hidden; one
// second later 3599 are left, which is 59 x 60 + 59. The clock is moved first, then OnUpdate is
// called by hand to refresh the timer.
TEST_F(MoneyBoxWindowsTest, TheTimerShowsInTheOffersLastHourOnly) {
    auto window = Make<MoneyBoxSpecialOfferWindow>("MoneyBoxSpecialOfferWindow");
    window->Load({});
    const std::int32_t duration = record->duration;
    At(duration - 3600);
    window->OnUpdate();
    EXPECT_FALSE(ActiveAt(window->NodeRef(), "timer")) << "3600 s left";
    At(duration - 3599);
    window->OnUpdate();
    EXPECT_TRUE(ActiveAt(window->NodeRef(), "timer")) << "3599 s left";
    EXPECT_EQ(TextOf(window->NodeRef(), "timer/count"), "59m 59s");
}

TEST_F(MoneyBoxWindowsTest, TheComebackWindowShowsItsBonusAndTitleAndClosesOnce) {
    struct Case {
        int discount;
        std::vector<std::string> texts;
        const char* percent;
        const char* title;
    } cases[] = {
        {40, {"Welcome back, friend!"}, "+40%", "Welcome back, friend!"},
        {0, {}, "+999%", "Welcome back!"},  // no discount shows 999; no record title keeps the window's
    };
    auto comeback = Bank(SampleBank::Comeback);
    // TearDown restores only the money box record, so this test keeps the comeback record and puts
    // it back itself.
    const auto keptComeback = *comeback;
    auto window = Make<AfkSpecialOfferWindow>("AfkSpecialOfferWindow");
    ASSERT_TRUE(window);
    for (const auto& c : cases) {
        comeback->discount = c.discount;
        comeback->textLocales = c.texts;
        int closed = 0;
        // The counter lives for one pass of the loop, and both Dispose calls fall inside it; the
        // second must not run the callback again. The same window is then loaded for the next
        // case.
        window->Load(Core::Callback<void()>(window.Get(), [&closed] { ++closed; }));
        EXPECT_EQ(TextOf(window->NodeRef(), "percent"), c.percent);
        EXPECT_EQ(TextOf(window->NodeRef(), "title"), c.title);
        EXPECT_EQ(TextOf(window->NodeRef(), "timer"), "10m 0s");
        window->Dispose(false);
        window->Dispose(false);
        EXPECT_EQ(closed, 1) << c.discount;
    }
    EXPECT_TRUE(Offer(BankType::AFK)->IsShowedEver()) << "the offer hears of its window's end";
    *comeback = keptComeback;
}

// The opener returns no window but must still run the callback, or a caller waiting for the window
// to close would never go on. No frame is stepped, so a count of 1 shows that the call came before
// the opener returned.
TEST_F(MoneyBoxWindowsTest, AnOpenerWithoutItsOffersArtCallsBackAtOnce) {
    int closed = 0;
    auto window =
        GameWindowManager::OpenMoneyBoxWindow(false, Core::Callback<void()>::Unowned([&closed] { ++closed; }));
    EXPECT_FALSE(window) << "the offer's bundle is not loaded here";
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
