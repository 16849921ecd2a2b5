#include <gtest/gtest.h>

#include "events/battlepass/ui/panels/LevelConditionPanelBPReminder.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "ui/ContentTemplates.h"
#include "ui/widgets/buttons/DummyButton.h"

namespace Quorlin::Game::Testing {
namespace {

// The ticket's button opens the bubble and, pressed again, closes it; a press on the open bubble
// closes it as well and leaves it closed.
TEST(BattlePassReminderTest, TheTicketTogglesTheBubbleAndTheBubbleClosesItself) {
    const Quorlin::Testing::ContentTemplatesInScope templates;
    auto node = Stage::Templates::Instantiate("battlepass/BattlePassLevelReminder");
    ASSERT_TRUE(node);
    auto reminder = node->GetComponent<LevelConditionPanelBPReminder>();
    ASSERT_TRUE(reminder);
    auto ticket = node->Find("ticket")->GetComponent<DummyButton>();
    auto bubbleNode = node->Find("bubble");
    auto bubble = bubbleNode->GetComponent<DummyButton>();
    ASSERT_TRUE(ticket && bubble);
    // The host gives the ticket its first handler.
    ticket->AddClickListener(reminder.Get(), &LevelConditionPanelBPReminder::OnShowBubbleClick);
    ASSERT_FALSE(bubbleNode->ActiveSelf());

    ticket->Press();
    EXPECT_TRUE(bubbleNode->ActiveSelf()) << "opened, and not closed by the handler the press put in place";
    EXPECT_FALSE(reminder->OnceHideBubble());
    ticket->Press();
    EXPECT_FALSE(bubbleNode->ActiveSelf());
    EXPECT_TRUE(reminder->OnceHideBubble());

    ticket->Press();
    ticket->Press();
    ticket->Press();
    EXPECT_TRUE(bubbleNode->ActiveSelf()) << "each press of the ticket turns the bubble over";
    bubble->Press();
    EXPECT_FALSE(bubbleNode->ActiveSelf());
    // The closed bubble's button has no handler left; the ticket opens it again.
    bubble->Press();
    EXPECT_FALSE(bubbleNode->ActiveSelf());
    ticket->Press();
    EXPECT_TRUE(bubbleNode->ActiveSelf());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
