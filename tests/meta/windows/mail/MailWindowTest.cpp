/*
 * Checks the mail window's empty state and scroll setting, and how a single inbox row shows a
 * friend's name and grants a gift. The window tests open or instantiate the whole window without
 * letters. The row tests skip the window: Row builds one item from its template and loads it with
 * a letter made by hand. Gifts are then applied directly on the row, and the outcome is read from
 * the balance, the save and the analytics.
 */
#include <gtest/gtest.h>

#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "library/records/prompts/FakeMailLibItem.h"
#include "library/records/prompts/PlatformActionLibItem.h"
#include "meta/windows/MetaWindowsFixture.h"
#include "meta/windows/mail/MailWindow.h"
#include "monetization/social/User.h"
#include "player/save/PlayerData.h"
#include "player/save/prompts/OkGiftData.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Text.h"

namespace Quorlin::Game::Testing {
namespace {

class MailWindowTest : public MetaWindowsTest {
protected:
    std::string LibraryJson() override {
        std::string json = EconomyLibraryJson();
        Replace(json, R"("locale": {})",
                R"("locale": {"windows": {"mail": {"title": "Mail", "noLettersDescription": "No letters yet"}}})");
        return json;
    }
    /// A row made from the game's template, loaded with a letter from `name` whose gift is 10
    /// coins, with that gift limit.
    Core::Ref<MailInboxItem> Row(const std::string& name, int limit) {
        // The row hangs on the test canvas without a window around it, so the name and gift tests
        // need no inbox to be filled.
        auto row = Stage::Templates::Instantiate<MailInboxItem>("windows/MailInboxItem", canvas);
        Letter letter;
        letter.User = Core::MakeShared<User>();
        // The id a granted gift is expected to leave in the save's list of excepted friends.
        letter.User->Uid = "friend-1";
        letter.User->FirstName = name;
        letter.Info.FakeMailLib = Core::MakeShared<FakeMailLibItem>();
        letter.Info.FakeMailLib->textBody = "A gift for you";
        letter.Info.FakeMailLib->textButton = "Thanks";
        letter.Info.PlatformLibItem = Core::MakeShared<PlatformActionLibItem>();
        PlatformActionLibItem::DropList gift;
        gift.limit = limit;
        DropData coins;
        coins.id = 1;
        // Currency 1, ten of it: the soft coins by which the gift test expects the balance to
        // grow.
        coins.data.currency = std::vector<DropData::Currency>{{1, 10}};
        gift.drop.push_back(coins);
        PlatformActionLibItem::PlatformParam param;
        param.message = "Hello";
        param.dropList.push_back(gift);
        letter.Info.PlatformLibItem->action.param.push_back(param);
        // Loading comes last, once the user, the texts and the gift are all in the letter.
        row->Load(letter);
        return row;
    }
    static std::string NameOf(const Core::Ref<MailInboxItem>& row) {
        return row->GetNode().Find("name")->GetComponent<Stage::Text>()->GetText();
    }
};

TEST_F(MailWindowTest, EveryOpeningShowsTheEmptyStateOverTheShortBackground) {
    int closed = 0;
    // Two rounds, because a second opening must show the same empty state as the first. The
    // counter then reads 1 and 2, one callback per closing.
    for (int opening = 0; opening < 2; ++opening) {
        auto window = GameWindowManager::OpenMailWindow(Count(closed), false);
        ASSERT_TRUE(window);
        Seconds(1.0f);
        EXPECT_TRUE(window->InboxItems().empty());
        auto description = window->GetNode().FindDeep("description");
        EXPECT_TRUE(description->ActiveSelf());
        EXPECT_EQ(description->GetComponent<Stage::Text>()->GetText(), "No letters yet");
        EXPECT_FALSE(window->GetNode().FindDeep("letters")->ActiveSelf());
        // The height of the short background, used when there are no letters to list.
        EXPECT_FLOAT_EQ(window->GetNode().GetComponent<Stage::RectTransform>()->SizeDelta().y, 700.0f);
        window->OnCloseTriggered();
        Seconds(1.0f);
        EXPECT_EQ(closed, opening + 1);
    }
}

TEST_F(MailWindowTest, TheRowsScrollInBigStepsOnlyInTheBrowserAndOnTheMacDesktop) {
    using Platform = Core::OperatingSystem::RuntimePlatform;
    const std::pair<Platform, bool> cases[] = {
        {Platform::Android, false},     {Platform::IPhonePlayer, false}, {Platform::WindowsPlayer, false},
        {Platform::LinuxPlayer, false}, {Platform::WebGLPlayer, true},   {Platform::OSXPlayer, true},
    };
    // A new window is made for each platform, so the sensitivity read below comes from the
    // template and not from an earlier case.
    for (const auto& [platform, wheel] : cases) {
        SCOPED_TRACE(static_cast<int>(platform));
        Core::OperatingSystem::SetPlatform(platform);
        auto window = Stage::Templates::Instantiate<MailWindow>("windows/MailWindow", canvas);
        ASSERT_TRUE(window);
        auto scroll = window->GetNode().FindDeep("letters")->GetComponent<Stage::ScrollRect>();
        ASSERT_TRUE(scroll);
        // Read before Load, which may replace it. The check that it differs from the web value
        // keeps the cases apart; with equal values both outcomes would pass.
        const float own = scroll->ScrollSensitivity();
        ASSERT_NE(own, MailWindow::WebScrollSensitivity);
        // An empty list is enough, since the sensitivity is set whether or not there are letters.
        window->Load({});
        EXPECT_FLOAT_EQ(scroll->ScrollSensitivity(), wheel ? MailWindow::WebScrollSensitivity : own);
        window->GetNode().Destroy();
    }
    // The platform is static state and the last case leaves the Mac desktop set, so a phone is put
    // back for what runs next.
    Core::OperatingSystem::SetPlatform(Platform::Android);
}

TEST_F(MailWindowTest, AFriendsNameLongerThanTwentyIsCutWithDots) {
    // Twenty-one letters: the first twenty stay and three dots follow. The next line has exactly
    // twenty, the longest name shown whole.
    EXPECT_EQ(NameOf(Row("Abcdefghijklmnopqrstu", 5)), "Abcdefghijklmnopqrst...");
    EXPECT_EQ(NameOf(Row("Abcdefghijklmnopqrst", 5)), "Abcdefghijklmnopqrst");
    // Letters, not bytes: eleven Cyrillic letters stay whole, twenty-one lose their last one.
    EXPECT_EQ(NameOf(Row("Александрина", 5)), "Александрина");
    // The cut falls after the twentieth letter, 40 bytes into the UTF-8 text, so no two-byte
    // character is split.
    EXPECT_EQ(NameOf(Row("Абвгдеёжзийклмнопрсту", 5)), "Абвгдеёжзийклмнопрст...");
}

TEST_F(MailWindowTest, AGiftLimitOfZeroGrantsTheFirstGiftAndRefusesTheSecond) {
    auto row = Row("Anna", 0);
    ASSERT_TRUE(row->HasDropSource());
    EXPECT_TRUE(row->GetNode().FindDeep("coins")->ActiveSelf());
    const int soft = Money()->GetSoftCount();
    // Two calls in a row on the same row: the first adds 10 coins and the second is refused, so
    // the balance ends at soft + 10 and not soft + 20.
    row->ApplyViralityDrop();
    row->ApplyViralityDrop();
    EXPECT_EQ(Money()->GetSoftCount(), soft + 10);
    const auto& gifts = *player->GetData()->okGiftData;
    // The refused call leaves no trace either: the count stays 1, the friend is listed once and
    // one analytics event was sent.
    EXPECT_EQ(gifts.currentGiftCount, 1);
    EXPECT_EQ(gifts.exceptedUids, std::vector<std::string>{"friend-1"});
    EXPECT_EQ(events->Named("DROP_CHANGED_META").size(), 1u);
    Seconds(1.0f);  // the gift lands
}

}  // namespace
}  // namespace Quorlin::Game::Testing
