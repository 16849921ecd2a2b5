#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "devtools/hacks/questjump/SetQuestHelper.h"
#include "devtools/hacks/questjump/SetQuestWidget.h"
#include "framework/process/SerialProcess.h"
#include "library/core/BundleLibItem.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "location/decor/SceneDecor.h"
#include "location/story/QuestJumpPort.h"
#include "location/story/QuestsCutscenesController.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/BundleDataAsset.h"
#include "player/controllers/DecorController.h"
#include "player/controllers/NpcController.h"
#include "player/controllers/PlayerFixture.h"
#include "player/controllers/QuestController.h"
#include "player/save/story/DecorData.h"
#include "player/save/story/NpcData.h"
#include "player/save/story/QuestData.h"
#include "shell/ReadyBundle.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/scene/Node.h"
#include "stage/timeline/Timeline.h"
#include "ui/ContentTemplates.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::Testing {
namespace {

// Two chapters, listed out of their order: chapter 20 (priority 2, Lena) holds quests 4 and 5,
// chapter 10 (priority 1, Mira) quests 1 to 3. Quest 1 furnishes the armchair (two default variants
// and a paid one), quest 2 the lamp, which has no default variant, quest 3 makes Mira up with two
// free skins around a paid one. Each character's location id differs from its own id.
constexpr const char* kJumpStory = R"({
  "control": {"client": {"lastChapter": 2, "locationsEnabled": true}},
  "locale": {},
  "questChapter": [
    {"id": 20, "title": "second", "quest": [200], "priority": 2, "npc": 2},
    {"id": 10, "title": "first", "quest": [100], "priority": 1, "npc": 1}],
  "questRange": [
    {"id": 100, "type": "decorating",
     "quests": [{"questId": 1}, {"questId": 2, "requirements": [1]}, {"questId": 3, "requirements": [2]}]},
    {"id": 200, "type": "decorating", "quests": [{"questId": 4}, {"questId": 5, "requirements": [4]}]}],
  "quest": [
    {"id": 1, "decor": 7,
     "before": [{"type": "cutscene"}, {"type": "dialog", "stepDialog": {"dialog": 1}}, {"type": "cutscene"}],
     "after": [{"type": "dialog", "stepDialog": {"dialog": 1}}, {"type": "cutscene"}]},
    {"id": 2, "decor": 8},
    {"id": 3, "makeup": [31, 32, 33]},
    {"id": 4}, {"id": 5}],
  "decor": [{"id": 7, "scenePath": "Rooms/Room/Armchair"}, {"id": 8, "scenePath": "Rooms/Room/Lamp"}],
  "decorSkins": [
    {"id": 71, "decorId": 7, "systemId": "Var_1", "defaultDecor": true},
    {"id": 72, "decorId": 7, "systemId": "Var_2", "defaultDecor": true},
    {"id": 73, "decorId": 7, "systemId": "Var_3", "paidSettings": {"isPaid": true}},
    {"id": 81, "decorId": 8, "systemId": "Var_1"}],
  "npc": [{"id": 1, "title": "mira", "scenePath": "Npc/Mira", "location": 5},
          {"id": 2, "title": "lena", "scenePath": "Npc/Lena", "location": 6}],
  "npcBodyPart": [{"id": 1, "name": "tshirt"}, {"id": 2, "name": "lips"}],
  "npcSkins": [
    {"id": 31, "npc": 1, "npcBodyPart": 1},
    {"id": 32, "npc": 1, "npcBodyPart": 2, "paidSettings": {"isPaid": true}},
    {"id": 33, "npc": 1, "npcBodyPart": 2},
    {"id": 41, "npc": 2, "npcBodyPart": 1}],
  "dialog": [{"id": 1, "type": "common", "members": [{"npc": 1, "side": "leftFirst"}],
              "phrases": [{"text": ["Hello"], "npc": 1}]}]
})";

class QuestJumpTest : public PlayerTest {
protected:
    virtual const char* Story() const { return kJumpStory; }
    void SetUp() override {
        PlayerTest::SetUp();
        LoadLibrary(Story());
        StartPlayer();
        SetQuestHelper::SetTargetQuestId(0);
    }
    void TearDown() override {
        SetQuestHelper::DestroyHackHider();
        SetQuestHelper::SetTargetQuestId(0);
        QuestJumpPort::Reset();
        PlayerTest::TearDown();
    }
    std::vector<Shared<QuestLibItem>> Quests(std::initializer_list<int> ids) {
        std::vector<Shared<QuestLibItem>> records;
        for (int id : ids) records.push_back(QuestLibrary::Instance()->GetItem(id));
        return records;
    }
    Save::NpcStateItem& Npc(int id) { return *player->Npc()->GetNpc(id); }
    std::vector<int> CompletedIds() {
        std::vector<int> ids;
        for (const auto& item : player->Quests()->CompletedQuests()) ids.push_back(item->id);
        return ids;
    }
};

// Jumping into the second chapter: every character is stripped to its trash clothes and every
// decor forgotten first; then each earlier quest's default decor variants are owned with the first
// chosen, a decor without default variants gets no entry at all, and only the free make-up skins
// are given, the later of them worn.
TEST_F(QuestJumpTest, FirstHalfWritesWhatTheEarlierQuestsWouldHaveGiven) {
    player->Decor()->SetState("Rooms/Other/Sofa", "Var_2");
    player->Npc()->AddSkin(2, 41);
    player->Npc()->SetSkin(2, 41);

    SetQuestHelper::SetQuestData(4);

    EXPECT_EQ(SetQuestHelper::TargetQuestId(), 4);
    auto decors = player->Decor();
    EXPECT_EQ(decors->GetSkins("Rooms/Room/Armchair"), (std::vector<std::string>{"Var_1", "Var_2"}));
    EXPECT_EQ(decors->GetState("Rooms/Room/Armchair"), "Var_1");
    EXPECT_TRUE(decors->IsLocked("Rooms/Room/Lamp")) << "no default variant: the lamp is left unchosen";
    EXPECT_TRUE(decors->GetSkins("Rooms/Room/Lamp").empty());
    EXPECT_EQ(decors->GetState("Rooms/Other/Sofa"), "") << "decor entries from before the jump are dropped";
    EXPECT_EQ(Npc(1).availableSkins, (std::vector<std::int32_t>{31, 33})) << "the paid 32 is not given";
    EXPECT_TRUE(player->Npc()->SelectedSkin(1, 33));
    EXPECT_FALSE(player->Npc()->SelectedSkin(1, 32));
    EXPECT_TRUE(Npc(2).availableSkins.empty()) << "Lena is back in her trash clothes";
    EXPECT_FALSE(player->Npc()->SelectedSkin(2, 41));
}

TEST_F(QuestJumpTest, JumpToTheFirstQuestGivesNothing) {
    player->Decor()->SetState("Rooms/Room/Armchair", "Var_2");
    SetQuestHelper::SetQuestData(1);
    EXPECT_TRUE(player->Decor()->IsLocked("Rooms/Room/Armchair"));
    EXPECT_TRUE(Npc(1).availableSkins.empty());
}

// Chapters come in the library's order, however the quests were listed; a chapter's quests keep
// the order they came in.
TEST_F(QuestJumpTest, QuestsGroupByChapterInTheLibrarysOrder) {
    auto groups = SetQuestHelper::GroupByChapter(Quests({4, 2, 5, 1}));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].first->id, 10);
    EXPECT_EQ(groups[0].second, Quests({2, 1}));
    EXPECT_EQ(groups[1].first->id, 20);
    EXPECT_EQ(groups[1].second, Quests({4, 5}));
    EXPECT_TRUE(SetQuestHelper::GroupByChapter({}).empty());
}

// Only cutscene steps are counted, each state from 1.
TEST_F(QuestJumpTest, CutsceneStepsAreCountedWithoutTheDialogues) {
    auto quest = QuestLibrary::Instance()->GetItem(1);
    EXPECT_EQ(SetQuestHelper::CutsceneNames(quest->before, "Before_"),
              (std::vector<std::string>{"Before_1", "Before_2"}));
    EXPECT_EQ(SetQuestHelper::CutsceneNames(quest->after, "After_"), (std::vector<std::string>{"After_1"}));
    EXPECT_TRUE(SetQuestHelper::CutsceneNames({}, "Before_").empty());
}

// With no quest before the target there is no chapter to step through: the second half goes
// straight to the final move, which makes the target chapter's character current (Mira, 1), not
// the id of her location (5). The target becomes the current quest and no jump is pending.
TEST_F(QuestJumpTest, SecondHalfForTheFirstQuestGoesStraightToTheChaptersCharacter) {
    SetQuestHelper::SetTargetQuestId(1);
    player->CurrentNpcId = 2;
    bool done = false;
    SetQuestHelper::SetQuest(Core::Callback<void()>::Unowned([&done] { done = true; }));
    EXPECT_EQ(player->CurrentNpcId, 1);
    EXPECT_EQ(SetQuestHelper::TargetQuestId(), 0);
    auto current = player->Quests()->CurrentQuests();
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0].QuestId, 1);
    EXPECT_FALSE(done) << "the jump ends only once the location has shown";
}

// The lamp's first variant has no bundle: its skin bundle is not asked for (the asset controller
// refuses a missing bundle), and the jump goes on to the first chapter's move, which comes before
// the final one; no location shows here, so it rests there.
TEST_F(QuestJumpTest, SecondHalfSkipsADecorWithoutBundleAndStepsThroughTheEarlierChapterFirst) {
    auto assets = GameAssetsController::Create();
    SetQuestHelper::SetTargetQuestId(4);
    player->CurrentNpcId = 2;
    EXPECT_NO_THROW(SetQuestHelper::SetQuest({}));
    EXPECT_EQ(player->CurrentNpcId, 1);
    assets->CleanUp();
}

// The same story with art: quest 1's bundle (40) holds its three timelines, quest 2's (41) the one
// of its single cutscene step, and the armchair's first variant lies in bundle 50 with its set-up.
constexpr const char* kStoryWithArt = R"({
  "control": {"client": {"lastChapter": 2, "locationsEnabled": true}},
  "locale": {},
  "bundle": [{"id": 40, "file": {"binary": "quest1", "crc": "01"}},
             {"id": 41, "file": {"binary": "quest2", "crc": "01"}},
             {"id": 50, "file": {"binary": "armchair", "crc": "01"}}],
  "questChapter": [
    {"id": 20, "title": "second", "quest": [200], "priority": 2, "npc": 2},
    {"id": 10, "title": "first", "quest": [100], "priority": 1, "npc": 1}],
  "questRange": [
    {"id": 100, "type": "decorating",
     "quests": [{"questId": 1}, {"questId": 2, "requirements": [1]}, {"questId": 3, "requirements": [2]}]},
    {"id": 200, "type": "decorating", "quests": [{"questId": 4}, {"questId": 5, "requirements": [4]}]}],
  "quest": [
    {"id": 1, "decor": 7, "bundle": 40,
     "before": [{"type": "cutscene"}, {"type": "dialog", "stepDialog": {"dialog": 1}}, {"type": "cutscene"}],
     "after": [{"type": "dialog", "stepDialog": {"dialog": 1}}, {"type": "cutscene"}]},
    {"id": 2, "decor": 8, "bundle": 41, "before": [{"type": "cutscene"}]},
    {"id": 3, "makeup": [31, 32, 33]},
    {"id": 4}, {"id": 5}],
  "decor": [{"id": 7, "scenePath": "Rooms/Room/Armchair"}, {"id": 8, "scenePath": "Rooms/Room/Lamp"}],
  "decorSkins": [
    {"id": 71, "decorId": 7, "systemId": "Var_1", "defaultDecor": true, "bundleId": 50},
    {"id": 81, "decorId": 8, "systemId": "Var_1"}],
  "npc": [{"id": 1, "title": "mira", "scenePath": "Npc/Mira", "location": 5},
          {"id": 2, "title": "lena", "scenePath": "Npc/Lena", "location": 6}],
  "npcBodyPart": [{"id": 1, "name": "tshirt"}, {"id": 2, "name": "lips"}],
  "npcSkins": [{"id": 31, "npc": 1, "npcBodyPart": 1}, {"id": 33, "npc": 1, "npcBodyPart": 2}],
  "dialog": [{"id": 1, "type": "common", "members": [{"npc": 1, "side": "leftFirst"}],
              "phrases": [{"text": ["Hello"], "npc": 1}]}]
})";

/// A bundle serving timelines by name, each a one-clip timeline.
class TimelineBundle : public ReadyBundle {
public:
    TimelineBundle(std::string name, std::vector<std::string> timelines)
        : ReadyBundle(std::move(name)), _timelines(std::move(timelines)) {}
    Shared<Core::Object> GetAsset(AssetKind kind, const std::string& name, bool) override {
        if (kind != AssetKind::Timeline || std::find(_timelines.begin(), _timelines.end(), name) == _timelines.end())
            return {};
        return Core::MakeShared<BundleDataAsset>(name, "timelines/" + name,
                                                 "track ActivationTrack " + Name() + "\nclip 0 1\n");
    }
    void GetAssetAsync(AssetKind kind, const std::string& name, AssetDone callback, bool allowed) override {
        callback(GetAsset(kind, name, allowed));
    }

private:
    std::vector<std::string> _timelines;
};

class QuestJumpArtTest : public QuestJumpTest {
protected:
    const char* Story() const override { return kStoryWithArt; }
    void SetUp() override {
        QuestJumpTest::SetUp();
        bundles[40] =
            Core::MakeShared<TimelineBundle>("quest1", std::vector<std::string>{"Before_1", "Before_2", "After_1"});
        bundles[41] = Core::MakeShared<TimelineBundle>("quest2", std::vector<std::string>{"Before_1"});
        bundles[50] =
            Core::MakeShared<TimelineBundle>("armchair", std::vector<std::string>{"Setup/Armchair/Setup_1.playable"});
        SetQuestHelper::SetFactorySource([this](const Shared<BundleLibItem>& bundle) -> Shared<IAssetFactory> {
            auto found = bundles.find(bundle->id);
            return found == bundles.end() ? Shared<IAssetFactory>() : Shared<IAssetFactory>(found->second);
        });
    }
    void TearDown() override {
        SetQuestHelper::SetFactorySource({});
        if (rooms) rooms->Destroy();
        QuestJumpTest::TearDown();
    }
    /// The room the chapter's move loads, with the armchair's scene decor in it.
    Core::Ref<SceneDecor> LoadRoom() {
        rooms = Stage::Node::Create("Rooms");
        auto armchair = Stage::Node::Create("Armchair", Stage::Node::Create("Room", rooms));
        auto decor = armchair->AddComponent<SceneDecor>();
        decor->ScenePath = "Rooms/Room/Armchair";
        decor->SetupPath = "Setup/Armchair";
        return decor;
    }

    std::map<int, Shared<TimelineBundle>> bundles;
    Core::Ref<Stage::Node> rooms;
};

// A chapter's entries keep the order of its quests: each quest's cutscene timelines, then its
// decor's set-up. The decor is found in the room that is loaded only once the chain runs (the
// chapter's move comes first); the lamp, whose first variant has no bundle, gives no entry.
TEST_F(QuestJumpArtTest, ChapterEntriesFollowTheQuestsAndFindTheDecorInTheLoadedRoom) {
    auto list = std::make_shared<SetQuestHelper::TimelineList>();
    auto chain = Core::MakeShared<Core::SerialProcess>(false, "test");
    Core::Ref<SceneDecor> armchair;
    chain->AddSyncAction(Core::Callback<void()>::Unowned([&] { armchair = LoadRoom(); }));
    for (const auto& quest : Quests({1, 2})) SetQuestHelper::AddQuestSteps(*chain, quest, list, 1);
    EXPECT_TRUE(list->empty()) << "nothing is appended before the chain runs";
    Run(chain);

    struct Expected {
        std::string bundle;
        bool decor;
    };
    const std::vector<Expected> expected = {
        {"quest1", false}, {"quest1", false}, {"quest1", false}, {"armchair", true}, {"quest2", false}};
    ASSERT_EQ(list->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& entry = (*list)[i];
        ASSERT_TRUE(entry.TimelineAsset());
        EXPECT_TRUE(entry.TimelineAsset()->FindTrack(expected[i].bundle));
        EXPECT_EQ(entry.SceneDecor().Get(), expected[i].decor ? armchair.Get() : nullptr);
        EXPECT_EQ(entry.LocationId(), 1);
    }
}

/// The widget over its real template, opened without a node.
class SetQuestWidgetTest : public QuestJumpTest {
protected:
    void SetUp() override {
        QuestJumpTest::SetUp();
        Quorlin::Testing::UseContentTemplates();
        auto node = Stage::Templates::Instantiate("devtools/SetQuestWidget");
        ASSERT_TRUE(node);
        widget = node->GetComponent<HUDDebug::SetQuestWidget>();
        ASSERT_TRUE(widget);
        widget->Open({});
        field = node->Find("body/field")->GetComponent<Stage::InputField>();
        ASSERT_TRUE(field);
    }
    void TearDown() override {
        if (widget) widget->GetNode().Destroy();
        Frames(1);
        if (cutscenes) cutscenes->Dispose();
        Quorlin::Testing::ForgetContentTemplates();
        QuestJumpTest::TearDown();
    }
    void Apply(const std::string& text) {
        field->SetText(text);
        widget->OnApply();
    }

    Core::Ref<HUDDebug::SetQuestWidget> widget;
    Core::Ref<Stage::InputField> field;
    Shared<QuestsCutscenesController> cutscenes;
};

// Apply records the quests before the typed one and hands the jump to the cutscene hub, which
// starts the first half; a text that is no quest id, or no hub to restart through, changes nothing.
TEST_F(SetQuestWidgetTest, ApplyRecordsTheEarlierQuestsAndStartsTheJumpThroughTheHub) {
    player->Quests()->SetQuest(2);
    const auto before = CompletedIds();

    Apply("4");  // no cutscene hub (not on the location): the progress stays
    EXPECT_EQ(CompletedIds(), before);
    EXPECT_EQ(SetQuestHelper::TargetQuestId(), 0);

    cutscenes = QuestsCutscenesController::Create();
    QuestJumpPort::SetQuestData = [](int questId) { SetQuestHelper::SetQuestData(questId); };
    for (const char* text : {"", "4x", "99", "-1"}) {
        SCOPED_TRACE(text);
        Apply(text);
        EXPECT_EQ(CompletedIds(), before);
        EXPECT_EQ(SetQuestHelper::TargetQuestId(), 0);
    }

    Apply("4");
    EXPECT_EQ(CompletedIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(SetQuestHelper::TargetQuestId(), 4);
    EXPECT_EQ(player->Decor()->GetState("Rooms/Room/Armchair"), "Var_1");
}

}  // namespace
}  // namespace Quorlin::Game::Testing
