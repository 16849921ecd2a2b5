/*
 * Checks the chain from chapter to range to quest in both directions, together with chapter order,
 * quest types, steps, drops and quest icons. Nearly all of it runs on the shared STORY text, where
 * a chapter lists range ids and a range lists quest ids, so a quest finds its chapter only through
 * its range. Some ids in the lists have no record, and the cases fix where such a gap keeps its
 * place and where it gives an empty result or -1.
 */
#include <stdexcept>

#include "library/records/RecordsFixture.h"
#include "library/records/decor/DecorLibrary.h"
#include "library/records/story/DialogLibrary.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/QuestRangeLibrary.h"

namespace Quorlin::Game::RecordTests {
namespace {

/// Chapters 1 (priority 2) and 2 (priority 1); chapter 1 runs ranges 10 (quests 1-3) and 11
/// (quests 4, 5) with a range id that names no record between them.
constexpr const char* STORY = R"(
    "questChapter":[{"id":1,"quest":[10,99,11],"drop":5,"bundle":3,"priority":2},{"id":2,"quest":[12],"priority":1},
                    {"id":3,"quest":[],"priority":1}],
    "questRange":[
        {"id":10,"type":"decorating","drop":6,"quests":[{"questId":1},{"questId":2,"requirements":[1]},
                                                        {"questId":3,"requirements":[1,2]}]},
        {"id":11,"type":"dressingUp","quests":[{"questId":4},{"questId":5}]},
        {"id":12,"type":"Makeup","quests":[{"questId":6}]}],
    "questDrop":[{"id":6,"drop":[{"id":3,"data":{"lives":1}}]},{"id":5,"drop":[{"id":3,"data":{"lives":2}}]}],
    "quest":[{"id":1,"decor":40,"bundle":3},{"id":2},{"id":4,"makeup":[7]},{"id":5,"price":[{"id":1,"data":{"currency":[{"currencyID":1,"count":80}]}}],
              "before":[{"type":"dialog","stepDialog":{"dialog":12,"closeDialog":true}}],
              "after":[{"type":"Dialog"}]},
             {"id":6}],
    "decor":[{"id":40,"scenePath":"Garden/Bench"}],
    "dialog":[{"id":12,"name":"first"}])";

using QuestRecordsTest = RecordsTest;

TEST_F(QuestRecordsTest, ChaptersFindTheirRangesAndQuests) {
    Load(STORY);
    auto chapter = QuestChapterLibrary::Instance()->GetItem(1);
    int rangeIndex = -1;
    // Range id 99 has no record but still takes position 1 in the chapter's list, so range 11 is
    // found at index 2, not 1.
    EXPECT_EQ(chapter->GetRangeByQuestId(4, rangeIndex)->id, 11);
    EXPECT_EQ(rangeIndex, 2) << "the position in the chapter's own list";
    // Counted through all the chapter's ranges: quests 1, 2 and 3 come first, so quest 4 has
    // position 3.
    EXPECT_EQ(chapter->GetQuestOrderById(4), 3);
    EXPECT_EQ(chapter->GetQuestOrderById(6), -1);
    EXPECT_FALSE(chapter->GetRangeByQuestId(6, rangeIndex));
    // A failed search overwrites the 2 left by the earlier call, so the index never keeps a stale
    // position.
    EXPECT_EQ(rangeIndex, -1);
    auto quests = chapter->GetQuests();
    // Every listed quest keeps its place, with or without a record, so callers must expect empty
    // entries.
    ASSERT_EQ(quests.size(), 5u);
    EXPECT_EQ(quests[0]->id, 1);
    EXPECT_FALSE(quests[2]) << "quest 3 has no record";
    // The chapter holds only the id of its drop, 5; the content comes from the questDrop record
    // with that id. Chapter 2 names no drop and gets none.
    EXPECT_EQ(chapter->GetDrops()->lives->value, 2);
    EXPECT_FALSE(QuestChapterLibrary::Instance()->GetItem(2)->GetDrops());
    EXPECT_EQ(QuestRangeLibrary::Instance()->GetItem(10)->GetDrops()->lives->value, 1);
}

TEST_F(QuestRecordsTest, ChapterOrderFollowsPriorityAndKeepsTies) {
    Load(STORY);
    auto& chapters = *QuestChapterLibrary::Instance();
    EXPECT_EQ(chapters.GetByOrder(0)->id, 2);
    EXPECT_EQ(chapters.GetByOrder(1)->id, 3) << "equal priorities keep the data set's order";
    EXPECT_EQ(chapters.GetByOrder(2)->id, 1);
    EXPECT_FALSE(chapters.GetByOrder(3));
    EXPECT_FALSE(chapters.GetByOrder(-1));
    // The position is that in priority order, not in the data: chapter 1 is listed first but has
    // priority 2, behind two chapters of priority 1.
    EXPECT_EQ(chapters.GetItemOrder(chapters.GetItem(1).Get()), 2);
    EXPECT_EQ(chapters.GetItemOrder(nullptr), -1);
    // Quest 6 is in range 12, and range 12 is listed by chapter 2.
    EXPECT_EQ(chapters.GetByQuest(6)->id, 2);
    EXPECT_EQ(chapters.GetByQuest(QuestLibrary::Instance()->GetItem(4).Get())->id, 1);
    EXPECT_FALSE(chapters.GetByQuest(nullptr));
    EXPECT_EQ(data->questChapter[0]->id, 1) << "the data set's list keeps its order";
}

TEST_F(QuestRecordsTest, RangesGiveActiveAndNextQuests) {
    Load(STORY);
    auto range = QuestRangeLibrary::Instance()->GetItem(10);
    // A quest is active when all its requirements are done and it is not done itself. With 1 done,
    // quest 2 opens, while quest 3 still waits for 2.
    EXPECT_EQ(range->GetActiveQuests({}), (std::vector<int>{1}));
    EXPECT_EQ(range->GetActiveQuests({1}), (std::vector<int>{2}));
    EXPECT_EQ(range->GetActiveQuests({1, 2, 3}), (std::vector<int>{}));
    EXPECT_EQ(range->TryGetNextQuestId(1), 2);
    EXPECT_EQ(range->TryGetNextQuestId(3), -1);
    // A quest the range does not hold gives the same -1 as the last quest, so the result alone
    // cannot tell the two apart.
    EXPECT_EQ(range->TryGetNextQuestId(9), -1);
    EXPECT_EQ(QuestRangeLibrary::Instance()->GetByQuest(QuestLibrary::Instance()->GetItem(5).Get())->id, 11);
}

TEST_F(QuestRecordsTest, QuestTypesComeFromTheirRange) {
    Load(STORY);
    auto& quests = *QuestLibrary::Instance();
    using Type = QuestRangeLibItem::EQuestType;
    // With true, a quest of a decorating range that has no decor of its own reports Empty; with
    // false it reports the type of its range. Quest 1 names decor 40 and so keeps Decorating even
    // with true.
    EXPECT_EQ(quests.GetItem(2)->GetQuestType(true), Type::Empty);
    EXPECT_EQ(quests.GetItem(2)->GetQuestType(false), Type::Decorating);
    EXPECT_EQ(quests.GetItem(1)->GetQuestType(true), Type::Decorating);
    EXPECT_EQ(quests.GetItem(4)->GetQuestType(true), Type::Wardrobe);
    EXPECT_EQ(quests.GetItem(6)->GetQuestType(false), Type::Unknown) << "\"Makeup\" is not \"makeup\"";
    EXPECT_EQ(quests.GetItem(5)->GetPrice().GetSoft(), 80);
    EXPECT_EQ(quests.GetItem(1)->DecorItem()->id, 40);
    EXPECT_FALSE(quests.GetItem(2)->DecorItem());
    EXPECT_EQ(quests.GetQuestByDecorPath("Garden/Bench")->id, 1);
    EXPECT_FALSE(quests.GetQuestByDecorPath("garden/bench")) << "decor paths of quests compare exactly";
    // Goes from the path to decor 40, to quest 1 that names it, then through range 10 to chapter
    // 1.
    EXPECT_EQ(quests.GetChapterByDecorPath("Garden/Bench")->id, 1);
}

TEST_F(QuestRecordsTest, StepsReadTheirKindOnFirstUse) {
    Load(STORY);
    auto quest = QuestLibrary::Instance()->GetItem(5);
    const auto& before = quest->before.at(0);
    EXPECT_EQ(before.StepType(), QuestStep::QuestStepType::dialog);
    EXPECT_EQ(before.DialogueInfo().dialogue->id, 12);
    EXPECT_TRUE(before.DialogueInfo().closeDialog);
    // "Dialog" is not "dialog". The data set has loaded with this step in it, and the error comes
    // only when the kind is asked for.
    try {
        (void)quest->after.at(0).StepType();
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "QuestStep -> GetQuestStepType: unknown step type!");
    }
    auto cutscene = QuestStep::CreateCutsceneStep({"one", "two"});
    EXPECT_EQ(cutscene.StepType(), QuestStep::QuestStepType::cutscene);
    EXPECT_EQ(cutscene.Replics().size(), 2u);
}

TEST_F(QuestRecordsTest, QuestIconAnswersOnceAndAtOnceWithoutAFactory) {
    // STORY ends without a trailing comma, so another top-level member can be added with a leading
    // one.
    Load(std::string(STORY) + R"(,"bundle":[{"id":3,"title":"chapter1"}])");
    int answers = 0;
    auto count =
        Core::Callback<void(Core::Shared<Stage::Sprite>)>::Unowned([&](Core::Shared<Stage::Sprite>) { ++answers; });
    QuestLibrary::Instance()->GetItem(1)->LoadSprite(count);
    EXPECT_EQ(answers, 1) << "no factory for the chapter's bundle";
    EXPECT_TRUE(assets->requests.empty());

    // With a factory for bundle 3 the same call now makes a request, and the count stays at 1
    // until that request is settled.
    assets->bundlesWithFactory = {3};
    QuestLibrary::Instance()->GetItem(1)->LoadSprite(count);
    ASSERT_EQ(assets->requests.size(), 1u);
    EXPECT_EQ(assets->requests[0].name, "ico_quest_1");
    assets->requests[0].onBundleError();
    assets->requests[0].onLoaded(FakeAssets::Sprite("late"));
    EXPECT_EQ(answers, 2) << "a failed bundle answers, and only once";
}

}  // namespace
}  // namespace Quorlin::Game::RecordTests
