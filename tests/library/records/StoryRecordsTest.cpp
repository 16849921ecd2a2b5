#include "library/records/RecordsFixture.h"
#include "library/records/prompts/NotificationLibrary.h"
#include "library/records/story/DialogLibrary.h"
#include "library/records/story/LocationLibrary.h"
#include "library/records/story/RoomLibrary.h"
#include "library/records/tutorial/TutorialStepLibrary.h"

namespace Quorlin::Game::RecordTests {
namespace {

using StoryRecordsTest = RecordsTest;

TEST_F(StoryRecordsTest, LocationIsActiveForTheCurrentOrAFirstCompletedChapter) {
    Load(R"("location":[{"id":1},{"id":2},{"id":3}],
            "npc":[{"id":1,"location":1},{"id":2,"location":2}],
            "questChapter":[{"id":10,"npc":1},{"id":11,"npc":2},{"id":12,"npc":1}])");
    auto& locations = *LocationLibrary::Instance();
    auto progress = [&](int current, std::vector<int> completed) {
        LibraryPlayerProgress state;
        state.hasQuestData = true;
        state.currentChapterId = current;
        state.completedChapters = std::move(completed);
        targeting->SetPlayerProgress(state);
    };
    struct Case {
        int current;
        std::vector<int> completed;
        bool first, second, third;
    } cases[] = {
        {10, {}, true, false, false},
        {11, {}, false, true, false},
        {11, {10}, true, true, false},
        {12, {}, true, false, false},
        {0, {12}, false, false, false},  // only the first chapter set in a location
                                         // counts
        {0, {11}, false, true, false},
    };
    for (const auto& c : cases) {
        progress(c.current, c.completed);
        EXPECT_EQ(locations.GetItem(1)->IsActiveOnMap(), c.first) << c.current;
        EXPECT_EQ(locations.GetItem(2)->IsActiveOnMap(), c.second) << c.current;
        EXPECT_EQ(locations.GetItem(3)->IsActiveOnMap(), c.third) << c.current;
    }
    targeting->SetPlayerProgress(std::nullopt);
    EXPECT_FALSE(locations.GetItem(1)->IsActiveOnMap());
}

TEST_F(StoryRecordsTest, GardenIsAlwaysRoomSeven) {
    Load(R"("room":[{"id":3,"name":"Garden_1"},{"id":7,"name":"Yard"},{"id":8,"name":"Hall","initialStateBundleId":2}],
            "bundle":[{"id":2,"title":"hall"}])");
    auto& rooms = *RoomLibrary::Instance();
    EXPECT_EQ(rooms.GetItemByName("Garden_1")->id, 7);
    EXPECT_EQ(rooms.GetItemByName("Hall")->id, 8);
    EXPECT_FALSE(rooms.GetItemByName("hall"));
    EXPECT_EQ(rooms.GetItem(8)->GetInitialBundle()->id, 2);
    EXPECT_FALSE(rooms.GetItem(7)->GetInitialBundle());
}

TEST_F(StoryRecordsTest, EveryEmptyDialogueLineIsReported) {
    Load(R"("dialog":[{"id":4,"phrases":[{"text":["hello",""]},{"text":[""]}]},{"id":5},
                      {"id":6,"phrases":[{"text":["fine"]}]}])");
    EXPECT_FALSE(IsValid());
    EXPECT_EQ(log.Of(Core::LogType::Error).size(), 2u);
    EXPECT_TRUE(log.Has(Core::LogType::Error, "Диалог id: 4 - пустая фраза!"));
    Load(R"("dialog":[{"id":5},{"id":6,"phrases":[{"text":["fine"]}]}])");
    EXPECT_TRUE(IsValid());
}

TEST_F(StoryRecordsTest, NotificationsAndTutorialTriggers) {
    Load(R"("notificationMobile":[{"id":1,"name":"lives.respawn","text":[{"uniqId":3,"title":"t","message":"m"}]}],
            "tutorialStep":[{"id":2,"trigger":{"typeId":2,"params":"level=1"},"object":{"typeId":6},
                             "bubble":{"vLayout":{"hAlign":4,"vAlign":3,"padding":{"x":5,"y":-2}}}}])");
    EXPECT_EQ(NotificationLibrary::Instance()->GetItemByIdentifier("lives.respawn")->text.at(0).uniqId, 3);
    EXPECT_FALSE(NotificationLibrary::Instance()->GetItemByIdentifier("offline.1d"));

    auto step = TutorialStepLibrary::Instance()->GetItem(2);
    EXPECT_EQ(step->trigger.Type(), TutorialTrigger::Match3UsualLevelStarted);
    EXPECT_EQ(step->object.Type(), TutorialObject::PlayButtonOfMainScene);
    EXPECT_EQ(step->bubble.vLayout.hAlign, TutorialStepLibItem::HAlign::RightOfCenter);
    EXPECT_EQ(step->bubble.vLayout.padding.y, -2);

    struct Factory : ITutorialTriggerFactory {
        std::string params;
        Core::Shared<ITutorialTriggerController> CreateController(
            const TutorialStepLibItem::Trigger& trigger) override {
            params = trigger.params;
            return Core::MakeShared<ITutorialTriggerController>();
        }
    };
    auto factory = Core::MakeShared<Factory>();
    RecordPorts::SetTutorialTriggers(factory);
    step->InitController();
    EXPECT_TRUE(step->TriggerController());
    EXPECT_EQ(factory->params, "level=1");
    RecordPorts::SetTutorialTriggers({});
}

}  // namespace
}  // namespace Quorlin::Game::RecordTests
