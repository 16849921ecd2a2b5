/*
 * Plays short story dialogues through the manager on the phone viewer and the conversation viewer,
 * both built from the content templates, and reads the results from their scene nodes. A test asks
 * for a dialogue by id, steps the world so that delays and animations pass, and taps or presses
 * buttons; the requester's callback then writes the id down as ended. The waits are tied to the
 * viewers' timings, so a changed delay or fade changes what a test sees at each step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "devtools/hacks/testmachine/MachineTargets.h"
#include "devtools/hacks/testmachine/SceneTargets.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibraryList.h"
#include "library/records/story/DialogLibItem.h"
#include "library/records/story/DialogLibrary.h"
#include "location/story/DialogSmsController.h"
#include "location/story/DialogueMessage.h"
#include "location/story/DialogueOption.h"
#include "location/story/DialoguePhrasePanel.h"
#include "location/story/GameDialogueController.h"
#include "location/story/GameDialogueManager.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"
#include "support/CountingTestMachine.h"
#include "ui/ContentTemplates.h"
#include "ui/SceneFixture.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/buttons/FullscreenButton.h"

namespace Quorlin::Game {
namespace {

// Mira (1) owns the phone; Lena (2) writes. Chat 13 offers three answers and replies to the
// pick; chat 14 follows it in the same phone; dialogue 12 is a conversation of two.
constexpr const char* kDialogueStory = R"({
  "control": {"client": {}},
  "locale": {},
  "npc": [{"id": 1, "title": "Mira", "name": "Mira"}, {"id": 2, "title": "Lena", "name": "Lena"}],
  "dialog": [
    {"id": 13, "name": "Trunk", "type": "sms", "members": [{"npc": 1, "side": "leftFirst"}, {"npc": 2, "side": "rightFirst"}],
     "phrases": [{"text": ["Open it?"], "npc": 2}, {"text": ["No", "Yes", "Later"], "npc": 1},
                 {"text": ["Why not?", "Great!", "Fine."], "npc": 2}, {"text": [], "npc": 2}, {"text": ["Bye"], "npc": 2}]},
    {"id": 14, "name": "Again", "type": "sms", "members": [{"npc": 1, "side": "leftFirst"}, {"npc": 2, "side": "rightFirst"}],
     "phrases": [{"text": ["One"], "npc": 2}, {"text": ["Two", "Deux", "Zwei"], "npc": 2}, {"text": ["Three"], "npc": 2}]},
    {"id": 12, "name": "Home", "type": "common", "members": [{"npc": 1, "side": "leftFirst"}, {"npc": 2, "side": "rightFirst"}],
     "phrases": [{"text": ["Hello"], "npc": 1, "emotion": "happy"}, {"text": [], "npc": 2}, {"npc": 1},
                 {"text": ["Hi"], "npc": 2, "emotion": "idle"}, {"text": ["Bye"], "npc": 1, "emotion": "sad"}]}]
})";

// The viewers and the manager are made anew for each test, so bubbles and the last pick carry over
// only between dialogues of the same test.
class DialogueViewersTest : public Testing::SceneFixture {
protected:
    // The order matters: the templates are in place before the two Instantiate calls, and both
    // viewers exist before Load hands them to the manager. The story is loaded here too, since
    // Show looks its dialogues up by id.
    void SetUp() override {
        SceneFixture::SetUp();
        StartJuggler();
        Quorlin::Testing::UseContentTemplates();
        std::string error;
        auto data = LibrariesData::FromJson(kDialogueStory, &error);
        ASSERT_TRUE(data) << error;
        LibraryList::Instance().LoadData(*data);
        auto layer = Layer("Dialog");
        common = Stage::Templates::Instantiate<GameDialogueController>("hud/CommonDialogue", layer);
        sms = Stage::Templates::Instantiate<DialogSmsController>("hud/SMSDialogue", layer);
        ASSERT_TRUE(common && sms);
        manager = GameDialogueManager::Create();
        manager->Load(Core::Ref<DialogueController>(common), Core::Ref<DialogueController>(sms));
    }
    // The manager goes first, while the templates and the library that its dialogues come from are
    // still there.
    void TearDown() override {
        manager->Dispose();
        manager = {};
        Quorlin::Testing::ForgetContentTemplates();
        LibraryList::Instance().ClearData();
        SceneFixture::TearDown();
    }
    // The match is by substring and case-sensitive: one of the three words anywhere in a message
    // is enough for false.
    bool Counts(std::string_view message) const override {
        // No sprite, clip or sound is loaded here.
        return message.find("sprite") == std::string_view::npos && message.find("clip") == std::string_view::npos &&
               message.find("sound") == std::string_view::npos;
    }
    // With needClose false the viewer stays up after the end and a following dialogue goes on in
    // it; with true it hides. The id is captured by value because the callback can run long after
    // Show has returned.
    void Show(int id, bool needClose) {
        manager->ShowDialogue(DialogLibrary::Instance()->GetItem(id), needClose,
                              Core::Callback<void()>::Unowned([this, id] { ended.push_back(id); }));
    }
    /// The bubbles in the phone, oldest first: their texts.
    std::vector<std::string> Bubbles() const {
        std::vector<std::string> texts;
        // A child that is switched off or has no DialogueMessage does not count. Scale is not
        // looked at, so a bubble still waiting to pop is already in the list.
        for (auto& child : sms->GetNode().Find("phone/screen/messages/viewport/content")->Children())
            if (auto message = child->GetComponent<DialogueMessage>(); message && child->ActiveSelf())
                texts.push_back(message->Message());
        return texts;
    }
    // Steps of 1/60 s, so 1.7 s is 102 frames. Rounding keeps a float product that lands just
    // under a whole number from losing a frame.
    static void Seconds(float seconds) {
        const auto frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) Stage::World::Instance().Step(1.0f / 60.0f);
    }
    void PressContinue() { sms->GetNode().Find("phone/tap")->GetComponent<FullscreenButton>()->Press(); }

    Core::Shared<GameDialogueManager> manager;
    Core::Ref<GameDialogueController> common;
    Core::Ref<DialogSmsController> sms;
    std::vector<int> ended;
};

TEST_F(DialogueViewersTest, APhoneChatOffersThreeAnswersAndRepliesToThePick) {
    Show(13, false);
    EXPECT_FALSE(sms->GetNode().Find("phone/header/time")->GetComponent<Stage::Text>()->GetText().empty())
        << "the clock shows at once";
    Seconds(0.5f);
    ASSERT_EQ(Bubbles(), std::vector<std::string>{"Open it?"});
    auto first = sms->GetNode().Find("phone/screen/messages/viewport/content")->Children().back();
    EXPECT_EQ(first->Find("bubble")->LocalScale().x, 0.0f) << "the bubble waits 1 s before it pops";
    Seconds(1.2f);
    // 1.7 s after the show the first bubble has had its 1 s delay and its pop, and the second
    // phrase has made one option for each of its three texts.
    ASSERT_EQ(sms->Options().size(), 3u);
    Seconds(0.6f);  // the answers pop at 0, 0.18 and 0.38 s
    EXPECT_TRUE(sms->GetNode().Find("phone/screen/choose")->ActiveSelf()) << "choose an answer";
    ASSERT_TRUE(sms->Options()[1] && sms->Options()[1]->Button());
    // No frame passes between the two presses, so the pick must close the other answers at once
    // and not when some animation ends.
    sms->Options()[1]->Button()->Press();
    sms->Options()[2]->Button()->Press();  // hidden already: one pick
    Seconds(3.0f);
    // The pick is a zero-based index and also chooses among the texts of the reply: 1 gives "Yes"
    // and then "Great!".
    EXPECT_EQ(sms->LastChoice(), 1);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Open it?", "Yes", "Great!"}));
    Seconds(2.0f);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Open it?", "Yes", "Great!", "Bye"})) << "no text: passed over";
    EXPECT_TRUE(ended.empty()) << "only a tap ends the chat";
    EXPECT_TRUE(sms->GetNode().Find("phone/screen/arrow")->ActiveSelf());
    PressContinue();
    EXPECT_EQ(ended, std::vector<int>{13});
}

// The machine's count rises only when the chat is ready for input: to 1 once the last answer has
// popped, to 2 at the last phrase. PhoneChatNext has to give the right button at both moments,
// since the test clicks whatever it returns.
TEST_F(DialogueViewersTest, ARunningTestMachineHearsWhenAChatWaitsAndPressesItsFirstAnswerThenItsClosingTap) {
    Testing::CountingTestMachine::Running running;
    auto machine = Testing::CountingTestMachine::Run();
    TestMachine::SceneTargets scene;
    Show(13, false);
    Seconds(1.7f);
    ASSERT_EQ(sms->Options().size(), 3u);
    EXPECT_EQ(machine->dialog, 0) << "the answers are still popping";
    Seconds(0.6f);
    EXPECT_EQ(machine->dialog, 1) << "all answers shown";
    EXPECT_EQ(scene.PhoneChatNext(), sms->Options()[0]->Button()->EngineButton());
    TestMachine::MachineTargets::Click(scene.PhoneChatNext());
    // Long enough for "No", its reply "Why not?" and "Bye" to come out one after another.
    Seconds(5.0f);
    EXPECT_EQ(sms->LastChoice(), 0);
    EXPECT_EQ(machine->dialog, 2) << "the last phrase waits for the closing tap";
    EXPECT_TRUE(ended.empty());
    TestMachine::MachineTargets::Click(scene.PhoneChatNext());
    EXPECT_EQ(ended, std::vector<int>{13});
}

// A second chat in a phone that is still up must neither listen to the tap twice nor forget the
// pick. Pick 2 gave "Later" and "Fine." in chat 13, and it takes "Zwei" from the three texts in
// chat 14, although that phrase is Lena's and offers no answers.
TEST_F(DialogueViewersTest, AChatKeptOpenGoesOnWithOneListenerAndTheLastPick) {
    Show(13, false);
    Seconds(3.5f);
    sms->Options()[2]->Button()->Press();
    Seconds(6.0f);
    PressContinue();
    ASSERT_EQ(ended, std::vector<int>{13});
    // The phone stays up with the first chat's bubbles; the second one follows them.
    const auto kept = Bubbles();
    EXPECT_EQ(kept, (std::vector<std::string>{"Open it?", "Later", "Fine.", "Bye"}));
    // Cuts off the first four bubbles, those of chat 13. This holds only while all of them are
    // still in the phone: a list shorter than kept would put the start past the end.
    auto after = [this, &kept] {
        auto all = Bubbles();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(kept.size()), all.end());
    };
    Show(14, false);
    Seconds(1.3f);  // the first bubble is popping
    ASSERT_EQ(after().size(), 1u);
    PressContinue();  // finishes it: the next one starts its 1 s delay
    EXPECT_EQ(after(), (std::vector<std::string>{"One", "Zwei"})) << "a second listener would skip on";
    // Only half of the 1 s delay has gone by, so "Zwei" has not popped and "Three" must not be
    // there yet.
    Seconds(0.5f);
    EXPECT_EQ(after().size(), 2u);
    Seconds(3.0f);
    EXPECT_EQ(after(), (std::vector<std::string>{"One", "Zwei", "Three"})) << "the pick of the last chat";
    // Every bubble is shown without an avatar: none was loaded for either character.
    for (auto& child : sms->GetNode().Find("phone/screen/messages/viewport/content")->Children())
        if (child->ActiveSelf()) {
            EXPECT_FALSE(child->Find("avatar")->ActiveSelf());
        }
    PressContinue();
    EXPECT_EQ(ended, (std::vector<int>{13, 14}));
}

TEST_F(DialogueViewersTest, AConversationShowsOnePhraseATapAndTheHintOnTheLast) {
    Show(12, true);
    // The wait lets "Hello" finish appearing; a tap during the change would only complete the text
    // and not move on.
    Seconds(0.8f);
    auto* panel = common->PhrasePanel().Get();
    EXPECT_EQ(panel->PhraseText(), "Hello");
    auto hint = common->GetNode().Find("phrase/plate/hint");
    // One tap goes from the first phrase to the fourth: the second has an empty text list and the
    // third has no list at all.
    common->TryContinueDialogue();  // the phrases without text are passed over
    EXPECT_TRUE(panel->IsTextChanging());
    // An empty text list is allowed; a phrase with none is an error of the story, named once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("phrase is null in _dialogueLibItem id: 12"), std::string::npos) << errors[0];
    errors.clear();
    common->TryContinueDialogue();  // a tap while the text changes only finishes it
    EXPECT_EQ(panel->PhraseText(), "Hi");
    Seconds(0.3f);
    EXPECT_LT(hint->LocalScale().x, 0.01f) << "no hint before the last phrase";
    common->TryContinueDialogue();
    Seconds(0.6f);
    EXPECT_EQ(panel->PhraseText(), "Bye");
    EXPECT_NEAR(hint->LocalScale().x, 1.0f, 0.01f) << "the hint under the last phrase";
    {
        // The story's signal that skipping is allowed reaches a running test machine.
        Testing::CountingTestMachine::Running running;
        auto machine = Testing::CountingTestMachine::Run();
        common->OnAvailable_SkipCutscene();
        EXPECT_EQ(machine->dialog, 1);
        // And so does every phrase once its text has been set and faded in.
        panel->SetPhraseText("Bye!");
        // Still 1 right after the call: the machine hears of a phrase when its fade is over, not
        // while the text is changing.
        EXPECT_EQ(machine->dialog, 1);
        Seconds(0.4f);
        EXPECT_EQ(machine->dialog, 2);
        EXPECT_EQ(panel->PhraseText(), "Bye!");
    }
    // "Bye" is complete, so this tap ends the dialogue. The second that follows gives the viewer
    // time to hide before the callback and the node are checked.
    common->TryContinueDialogue();
    Seconds(1.0f);
    EXPECT_EQ(ended, std::vector<int>{12});
    EXPECT_FALSE(common->GetNode().ActiveSelf());
}

// A conversation withdrawn in the middle of a phrase is gone at once: nothing of it comes back as
// time goes on, and the next dialogue opens the viewer afresh from its first phrase.
TEST_F(DialogueViewersTest, AWithdrawnConversationClosesAtOnceAndTheNextOneOpensAfresh) {
    // At a normal end needClose false would leave the viewer up; the withdrawal has to close it
    // all the same.
    Show(12, false);
    Seconds(0.8f);
    common->TryContinueDialogue();  // "Hi" fades in
    manager->WithdrawDialogue(12);
    EXPECT_EQ(ended, std::vector<int>{12});
    EXPECT_FALSE(common->GetNode().ActiveSelf());
    EXPECT_FALSE(common->IsShown());
    // Runs on past the fade of "Hi", which must not bring the viewer back or call the requester a
    // second time.
    Seconds(1.0f);
    EXPECT_FALSE(common->GetNode().ActiveSelf());
    EXPECT_EQ(ended, std::vector<int>{12});

    // The same id is accepted again because the withdrawal ended its request. "Hello" below shows
    // that it starts over, although the withdrawn run had already reached "Hi".
    Show(12, true);
    EXPECT_TRUE(common->GetNode().ActiveSelf());
    EXPECT_TRUE(common->IsShown()) << "shown with its show animation, not taken for one kept open";
    Seconds(0.8f);
    EXPECT_EQ(common->PhrasePanel()->PhraseText(), "Hello");
    errors.clear();  // the story's phrase without text, named as in the test above
}

// In portrait the left speaker gets leftName, at 1920 by 1080 the same speaker gets rightName. No
// dialogue is shown for this: the panel picks its plates without one.
TEST_F(DialogueViewersTest, NamePlatesSwapSidesInLandscape) {
    struct Case {
        glm::vec2 screen;
        bool leftSpeaker;
        const char* plate;
    };
    for (const auto& c : {Case{{1080, 1920}, true, "leftName"}, Case{{1080, 1920}, false, "rightName"},
                          Case{{1920, 1080}, true, "rightName"}, Case{{1920, 1080}, false, "leftName"}}) {
        // The size is set before PlateFor is asked, since the answer depends on it.
        Stage::ScreenMetrics::SetSize(c.screen);
        auto& plate = common->PhrasePanel()->PlateFor(c.leftSpeaker);
        common->PhrasePanel()->SetName(c.leftSpeaker, "Mira");
        auto node = common->GetNode().Find(std::string("phrase/") + c.plate);
        // The label is compared by identity as well as by text, because after the two portrait
        // rows both plates may already read "Mira" and the text alone would not tell them apart.
        EXPECT_EQ(plate.NameLabel().Get(), node->Find("label")->GetComponent<Stage::Text>().Get()) << c.plate;
        EXPECT_EQ(node->Find("label")->GetComponent<Stage::Text>()->GetText(), "Mira");
    }
    // The size is set through a static call, not on the fixture's own objects, so the portrait one
    // is put back for whatever runs next.
    Stage::ScreenMetrics::SetSize({1080, 1920});
}

}  // namespace
}  // namespace Quorlin::Game
