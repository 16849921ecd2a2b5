// The ticket widgets change their own pass's tickets by the typed whole number: never below 0,
// and a change that would overflow the count is refused.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "devtools/hud/log/BattlePassTicketsWidget.h"
#include "events/battlepass/BattlePassFixture.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/templates/Templates.h"
#include "ui/ContentTemplates.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::Testing {
namespace {

class TicketsWidgetTest : public BattlePassTest {
protected:
    void TearDown() override {
        if (widget) widget->Destroy();
        Frames(1, 0.016f);
        BattlePassTest::TearDown();
    }
    void Open(const std::string& name) {
        if (widget) widget->Destroy();
        widget = Stage::Templates::Instantiate("devtools/" + name);
        ASSERT_TRUE(widget);
        auto component = widget->GetComponent<HUDDebug::BattlePassTicketsWidget>();
        ASSERT_TRUE(component);
        component->Open({});
    }
    /// Types the text and taps the button.
    void Apply(const std::string& text, const char* button) {
        widget->Find("body/amount")->GetComponent<Stage::InputField>()->SetText(text);
        widget->Find(button)->GetComponent<BaseButton>()->Press();
    }
    std::string Total() const { return widget->Find("body/total")->GetComponent<Stage::Text>()->GetText(); }

    const Quorlin::Testing::ContentTemplatesInScope templates;
    Ref<Stage::Node> widget;
};

TEST_F(TicketsWidgetTest, EachWidgetChangesItsOwnPassNeverBelowZeroAndRefusesAnOverflow) {
    StartWithPasses();
    auto regular = player->RegularBattlePass();
    auto weekend = player->ShortBattlePass();
    ASSERT_TRUE(regular && weekend);
    regular->IncreaseTicketCount(3 - regular->TicketsCount());
    weekend->IncreaseTicketCount(10 - weekend->TicketsCount());

    Open("BattlePassTicketsWidget");
    EXPECT_EQ(Total(), "3");
    Apply("5", "body/take");
    EXPECT_EQ(regular->TicketsCount(), 0) << "5 taken from 3";
    EXPECT_EQ(weekend->TicketsCount(), 10);

    Open("BattlePassShortTicketsWidget");
    EXPECT_EQ(Total(), "10");
    struct Case {
        const char* text;
        const char* button;
        std::int32_t tickets;
    };
    const Case cases[] = {
        {"7", "body/add", 17},
        {"", "body/add", 17},              // nothing typed
        {"-2", "body/add", 15},            // a sign is a whole number too
        {"2147483647", "body/add", 15},    // would overflow: refused
        {"-2147483648", "body/take", 15},  // its negation does not fit either
        {"2147483632", "body/add", std::numeric_limits<std::int32_t>::max()},
        {"2147483647", "body/take", 0},
    };
    for (const Case& c : cases) {
        Apply(c.text, c.button);
        EXPECT_EQ(weekend->TicketsCount(), c.tickets) << c.text << " " << c.button;
    }
    EXPECT_EQ(regular->TicketsCount(), 0);
}

TEST_F(TicketsWidgetTest, WithoutThePassTheTotalIsEmptyAndNothingChanges) {
    StartAndFinalize();
    ASSERT_FALSE(player->RegularBattlePass());
    Open("BattlePassTicketsWidget");
    EXPECT_EQ(Total(), "");
    Apply("5", "body/add");  // no pass: nothing to change, and nothing fails
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace Quorlin::Game::Testing
