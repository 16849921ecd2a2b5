/*
 * Opens three developer widgets from their real content templates and works them through their
 * nodes, as a user would by typing, choosing and pressing. Each test loads a small JSON library
 * first, then opens a widget, finds its controls by node path and compares what it shows or builds
 * with the library's records. The fixture remembers each node it opens and destroys it before the
 * templates are dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/hacks/widgets/story/CharDialogAnimationWidget.h"
#include "devtools/hacks/widgets/story/CharactersSkinsWidget.h"
#include "devtools/hacks/widgets/story/DressingWidget.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/story/DialogLibItem.h"
#include "player/controllers/NpcController.h"
#include "player/controllers/PlayerFixture.h"
#include "stage/canvas/controls/Dropdown.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/Node.h"
#include "ui/ContentTemplates.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::Testing {
namespace {

// Mira's skins name the sets A and B (A twice), one has no set and one is trash; Lena's name C.
constexpr const char* kCharacters = R"({
  "control": {"client": {"lastChapter": 1}},
  "locale": {},
  "questChapter": [{"id": 1, "title": "chapter", "quest": [1], "priority": 1, "npc": 1}],
  "questRange": [{"id": 1, "type": "dressingUp", "quests": [{"questId": 1}]}],
  "quest": [{"id": 1}],
  "npc": [{"id": 1, "title": "mira", "scenePath": "Npc/Mira", "emotion": ["idle", "happy", "sad"]},
          {"id": 2, "title": "lena", "scenePath": "Npc/Lena", "emotion": ["idle", "surprised"]}],
  "npcBodyPart": [{"id": 1, "name": "tshirt"}, {"id": 2, "name": "trousers"}],
  "npcSkins": [
    {"id": 11, "npc": 1, "npcBodyPart": 1, "systemId": "A"},
    {"id": 12, "npc": 1, "npcBodyPart": 1, "systemId": "B"},
    {"id": 13, "npc": 1, "npcBodyPart": 2, "systemId": "A"},
    {"id": 14, "npc": 1, "npcBodyPart": 2},
    {"id": 15, "npc": 1, "npcBodyPart": 1, "trashSkin": true},
    {"id": 21, "npc": 2, "npcBodyPart": 1, "systemId": "C"}]
})";

// A library with a single character, for the case where the dialogue widget has no second one to
// put on the right.
constexpr const char* kOneCharacter = R"({
  "control": {"client": {}},
  "locale": {},
  "npc": [{"id": 1, "title": "mira", "scenePath": "Npc/Mira", "emotion": ["idle", "happy"]}]
})";

// Adds content templates to the player fixture, along with helpers that open a widget, look up its
// parts and read back names and ids.
class CharacterWidgetsTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Quorlin::Testing::UseContentTemplates();
    }
    // Undoes SetUp in reverse. The extra frame lets the destroyed nodes really go while the
    // templates and the player still exist.
    void TearDown() override {
        for (auto& node : opened)
            if (node) node->Destroy();
        Frames(1);
        Quorlin::Testing::ForgetContentTemplates();
        PlayerTest::TearDown();
    }
    // Instantiates a template, takes its widget component and opens it. A missing template or
    // component fails the test and gives an empty reference, so callers assert the result before
    // using it. The node is recorded before the component is looked up, so TearDown destroys it
    // even when the widget is missing.
    template <class W>
    Core::Ref<W> Open(const std::string& name) {
        auto node = Stage::Templates::Instantiate("devtools/" + name);
        EXPECT_TRUE(node) << name;
        if (!node) return {};
        opened.push_back(node);
        auto widget = node->GetComponent<W>();
        EXPECT_TRUE(widget) << name;
        if (widget) widget->Open({});
        return widget;
    }
    // Gives an empty reference when the path or the component does not exist, which lets a test
    // look up several parts and assert them together.
    template <class C>
    static Core::Ref<C> Part(const Core::Ref<Stage::Node>& root, const std::string& path) {
        auto node = root->Find(path);
        return node ? node->GetComponent<C>() : Core::Ref<C>();
    }
    // Names in child order, without hidden children and without those already destroyed but not
    // yet removed from the parent.
    static std::vector<std::string> ActiveChildNames(const Core::Ref<Stage::Node>& parent) {
        std::vector<std::string> names;
        for (const auto& child : parent->Children())
            if (child->ActiveSelf() && !child->IsDestroyed()) names.push_back(child->Name());
        return names;
    }
    static std::vector<int> Ids(const HUDDebug::DressingWidget::Skins& skins) {
        std::vector<int> ids;
        for (const auto& skin : skins) ids.push_back(skin->id);
        return ids;
    }

    std::vector<Core::Ref<Stage::Node>> opened;
};

// A valid id makes one button per set, in library order; an invalid one shows the warning, leaves
// the buttons as they were and points the widget at no character.
TEST_F(CharacterWidgetsTest, DressingMakesOneButtonPerSetOfTheTypedCharacter) {
    LoadLibrary(kCharacters);
    auto widget = Open<HUDDebug::DressingWidget>("DressingWidget");
    ASSERT_TRUE(widget);
    auto root = widget->NodeRef();
    auto field = Part<Stage::InputField>(root, "body/id");
    auto sets = root->Find("body/setsView/viewport/sets");
    auto invalid = root->Find("body/invalidId");
    ASSERT_TRUE(field && sets && invalid);

    field->SetText("1");
    EXPECT_EQ(widget->CurrentId(), 1);
    EXPECT_FALSE(invalid->ActiveSelf());
    // Skins 11 and 13 both name A, yet it gets one button; skin 14, which has no set, and the
    // trash skin 15 add none.
    EXPECT_EQ(ActiveChildNames(sets), (std::vector<std::string>{"A", "B"}));

    // Not a number, an id no character has, and a number followed by a space: the whole text has
    // to be a known id.
    for (const char* text : {"x", "9", "1 "}) {
        SCOPED_TRACE(text);
        field->SetText(text);
        EXPECT_EQ(widget->CurrentId(), -1);
        EXPECT_TRUE(invalid->ActiveSelf());
        EXPECT_EQ(ActiveChildNames(sets), (std::vector<std::string>{"A", "B"}));
    }

    field->SetText("2");
    Frames(1);  // the old buttons go at the frame's end
    EXPECT_EQ(ActiveChildNames(sets), (std::vector<std::string>{"C"}));
}

TEST_F(CharacterWidgetsTest, CustomSkinListReadsNumbersBetweenCommas) {
    LoadLibrary(kCharacters);
    // Spaces around a number are allowed here, unlike in the id field.
    auto list = HUDDebug::DressingWidget::ParseSkinList(" 12 , 13 ");
    ASSERT_TRUE(list);
    EXPECT_EQ(Ids(*list), (std::vector<int>{12, 13}));
    // A word, an unknown skin, an empty place between commas, an empty text and a fraction. One
    // bad entry rejects the whole list, so "12, a" does not give skin 12 alone.
    for (const char* text : {"12, a", "12, 99", "12,,13", "", "1.5"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(HUDDebug::DressingWidget::ParseSkinList(text));
    }

    auto widget = Open<HUDDebug::DressingWidget>("DressingWidget");
    ASSERT_TRUE(widget);
    auto root = widget->NodeRef();
    auto custom = Part<Stage::InputField>(root, "body/custom");
    auto invalid = root->Find("body/invalidSkins");
    ASSERT_TRUE(custom && invalid);
    // Setting the text alone applies nothing; ApplyCustomSkins reads the field, shows the warning
    // for a bad list and hides it again after a good one.
    custom->SetText("12, a");
    widget->ApplyCustomSkins();
    EXPECT_TRUE(invalid->ActiveSelf());
    custom->SetText("12, 13");
    widget->ApplyCustomSkins();
    EXPECT_FALSE(invalid->ActiveSelf());
}

// One button per saved character; the tapped one turns grey with black text, the others white.
TEST_F(CharacterWidgetsTest, CharactersListTheSaveAndMarkTheSelectedOne) {
    LoadLibrary(kCharacters);
    StartPlayer();
    // Called for its effect on the save, with 2 before 1 on purpose: the buttons must then come as
    // Lena, Mira, which is neither id nor library order.
    player->Npc()->GetNpc(2);
    player->Npc()->GetNpc(1);
    auto widget = Open<HUDDebug::CharactersSkinsWidget>("CharactersSkinsWidget");
    ASSERT_TRUE(widget);
    const auto& buttons = widget->CharsButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->GetNode().Name(), "lena");
    EXPECT_EQ(buttons[1]->GetNode().Name(), "mira");

    buttons[1]->Press();
    ASSERT_TRUE(widget->CurrentChar());
    EXPECT_EQ(widget->CurrentChar()->id, 1);
    const auto colour = [](const Core::Ref<BaseButton>& button) {
        return button->GetNode().GetComponent<Stage::Image>()->Color();
    };
    EXPECT_EQ(colour(buttons[1]), HUDDebug::CharactersSkinsWidget::kSelectedBackground);
    EXPECT_EQ(colour(buttons[0]), HUDDebug::CharactersSkinsWidget::kBackground);
    // Pressing Lena's button must also take the mark off Mira's.
    buttons[0]->Press();
    EXPECT_EQ(colour(buttons[1]), HUDDebug::CharactersSkinsWidget::kBackground);
}

// The lists start on the left and the right member; choosing the right member as first speaker
// gives the first phrase to her, with her emotions offered.
TEST_F(CharacterWidgetsTest, DialogueSpeakersFollowTheLists) {
    LoadLibrary(kCharacters);
    auto widget = Open<HUDDebug::CharDialogAnimationWidget>("CharDialogAnimationWidget");
    ASSERT_TRUE(widget);
    auto root = widget->NodeRef();
    auto first = Part<Stage::Dropdown>(root, "body/first");
    auto firstEmotion = Part<Stage::Dropdown>(root, "body/firstEmotion");
    ASSERT_TRUE(first && firstEmotion);
    // Left and right start on the first and second character of the library, and the first speaker
    // starts as the left one.
    EXPECT_EQ(widget->LeftNpc()->id, 1);
    EXPECT_EQ(widget->RightNpc()->id, 2);
    EXPECT_EQ(widget->FirstNpc()->id, 1);
    EXPECT_EQ(widget->SecondNpc()->id, 2);
    EXPECT_EQ(firstEmotion->Options(), (std::vector<std::string>{"idle", "happy", "sad"}));

    // The value is a position in the pair of members, not an id: 0 is the left one, 1 the right
    // one.
    first->SetValue(1);
    // Set after the speaker, because the options depend on her: position 1 is "happy" for Mira but
    // "surprised" for Lena.
    firstEmotion->SetValue(1);
    EXPECT_EQ(widget->FirstNpc()->id, 2);
    EXPECT_EQ(firstEmotion->Options(), (std::vector<std::string>{"idle", "surprised"}));

    auto dialogue = widget->BuildDialogue();
    EXPECT_EQ(dialogue->id, 0);
    EXPECT_EQ(dialogue->type, "common");
    ASSERT_EQ(dialogue->members.size(), 2u);
    // Members follow the sides and not the speakers, so Mira stays first on the left although she
    // has no phrase.
    EXPECT_EQ(dialogue->members[0].npc, 1);
    EXPECT_EQ(dialogue->members[0].side, "leftFirst");
    EXPECT_EQ(dialogue->members[1].npc, 2);
    EXPECT_EQ(dialogue->members[1].side, "rightFirst");
    ASSERT_EQ(dialogue->phrases.size(), 2u);
    EXPECT_EQ(dialogue->phrases[0].npc, 2);
    EXPECT_EQ(dialogue->phrases[0].Texts(), (std::vector<std::string>{"lena с эмоцией surprised"}));
    EXPECT_EQ(dialogue->phrases[0].emotion, "surprised");
    // The second speaker was not touched and is still the right member, so Lena now speaks both
    // phrases, this one with her first emotion, "idle".
    EXPECT_EQ(dialogue->phrases[1].npc, 2);
    EXPECT_EQ(dialogue->phrases[1].Texts(), (std::vector<std::string>{"lena с эмоцией idle"}));
}

TEST_F(CharacterWidgetsTest, DialogueWithOneCharacterInTheLibraryHasHerOnBothSides) {
    LoadLibrary(kOneCharacter);
    auto widget = Open<HUDDebug::CharDialogAnimationWidget>("CharDialogAnimationWidget");
    ASSERT_TRUE(widget);
    auto right = Part<Stage::Dropdown>(widget->NodeRef(), "body/right");
    ASSERT_TRUE(right);
    // With one entry in the list, the right side starts at position 0 and so shares the left
    // side's character.
    EXPECT_EQ(right->Value(), 0);
    auto dialogue = widget->BuildDialogue();
    ASSERT_EQ(dialogue->members.size(), 2u);
    EXPECT_EQ(dialogue->members[0].npc, 1);
    EXPECT_EQ(dialogue->members[1].npc, 1);
    EXPECT_EQ(dialogue->phrases[1].Texts(), (std::vector<std::string>{"mira с эмоцией idle"}));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
