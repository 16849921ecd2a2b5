/*
 * Runs the timed events beside a GameAssetsController whose downloads wait until the test answers
 * them. This keeps apart two things that are easily confused: ticks make an event active, but it
 * is ready to show only when its UI bundle has loaded. An event whose bundle has no record must
 * stay active and unready, without disturbing the ticks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/battlepass/BundleData.h"
#include "events/timed/TimedEventsFixture.h"
#include "net/assets/AssetsFixture.h"
#include "net/assets/GameAssetsController.h"

namespace Quorlin::Game::Testing {
namespace {

/// The events beside the game's asset controller, whose downloads the test answers.
class BundlesTest : public TimedEventsTest {
protected:
    void SetUp() override {
        TimedEventsTest::SetUp();
        ports = MakeShared<RecordingAssetsPorts>();
        AssetsPorts::Set(ports);
        bundles = std::make_unique<WebBundleStage>();
        platform = bundles->platform;
        // A failure here leaves SetUp before the controller is created, which is why TearDown
        // tests assets for null.
        ASSERT_EQ(bundles->initError, "");
        assets = GameAssetsController::Create();
    }
    void TearDown() override {
        // The session ends first, while the asset controller its events use still exists. The rest
        // is taken down in the reverse order of SetUp, with the base fixture last.
        EndSession();
        if (assets) assets->Dispose();
        assets.Reset();
        platform.Reset();
        bundles.reset();
        TimedEventsTest::TearDown();
    }
    bool Logged(std::string_view part) const {
        for (const auto& line : errors)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<WebBundleStage> bundles;
    Shared<FakeBundlePlatform> platform;
    Shared<RecordingAssetsPorts> ports;
    Shared<GameAssetsController> assets;
};

TEST_F(BundlesTest, AnActiveEventIsReadyToShowOnlyOnceItsUiBundleIsLoaded) {
    Launch();
    Tick();
    for (const Ref<BaseEventController>& event :
         {Ref<BaseEventController>(Mystery()), Ref<BaseEventController>(Wheel())}) {
        ASSERT_TRUE(event->IsActive());
        EXPECT_FALSE(event->IsReadyToShow()) << GameEventsManager::EventTypeName(event->GetEventType());
        EXPECT_FALSE(event->IsReadyToShowNoConnection());
    }
    ASSERT_FALSE(platform->pending.empty()) << "the UI bundle is asked for";
    // Answering the downloads is not enough: the loading they set off has to finish, and the
    // events get a tick to notice it.
    platform->SucceedAll();
    Stage::Assets::WaitIdle();
    Tick();
    EXPECT_TRUE(Mystery()->IsReadyToShow());
    EXPECT_TRUE(Wheel()->IsReadyToShow());
    EXPECT_TRUE(Wheel()->WheelOfFortuneFactory());
    EXPECT_EQ(Wheel()->WheelOfFortuneFactory(), Wheel()->GetBundleFactory(EBundleName::UI));
    EXPECT_TRUE(Mystery()->MysteryCaseFactory());
}

TEST_F(BundlesTest, AMissingUiBundleRecordIsLoggedAndTheEventStaysUnready) {
    // The records are altered before Launch so that the events start out with them: one id that no
    // record has, and one of 0.
    Record(MysteryCaseId)->uiBundle = 9999;
    Record(WheelId)->uiBundle = 0;
    Launch();
    // Several ticks, so that a failure repeated on each of them would show.
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_TRUE(Logged("Not found BundleLibItem with id - 9999"));
    EXPECT_FALSE(Logged("bundleLibItem is null")) << "the asset layer is never asked without a record";
    for (const Ref<BaseEventController>& event :
         {Ref<BaseEventController>(Mystery()), Ref<BaseEventController>(Wheel())}) {
        EXPECT_TRUE(event->IsActive()) << "the ticks go on";
        EXPECT_FALSE(event->IsReadyToShow());
        EXPECT_FALSE(event->GetBundleFactory(EBundleName::UI));
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
