/*
 * Checks how a logged record finds its services: by the bits of its mask, in registration order,
 * passing over services that are not ready and going on after one that throws. Five instances of
 * one service template, each with its own channel, write to one shared list, which the tests
 * compare with the expected "<channel>:<name>" entries. The fixture empties the list and registers
 * the five before each of its tests; a test that needs another set calls InitializeServices again,
 * which replaces them.
 */
#include <stdexcept>

#include "net/analytics/AnalyticsController.h"
#include "net/analytics/AnalyticsFixture.h"
#include "net/analytics/AnalyticsService.h"
#include "net/analytics/EventData.h"
#include "net/analytics/GameServiceLogger.h"
#include "net/analytics/IServiceHandler.h"

namespace Quorlin::Game::Testing {
namespace {

/// Which service heard which record, in delivery order.
std::vector<std::string>& Heard() {
    // One list for all instantiations of the service template, which is what makes the delivery
    // order between services visible. It outlives a test, so SetUp has to clear it.
    static std::vector<std::string> heard;
    return heard;
}

/// A back end of one channel that writes "<channel>:<name>" for every record its handler gets.
template <EBroadcastChannel Channel>
class RecordingService : public AnalyticsService {
public:
    class Handler : public IServiceHandler {
    public:
        void Handle(const EventData& record) override {
            // The record's name selects the failure, so a test can make every service fail without
            // changing one.
            if (record.Name() == "THROW") throw std::runtime_error("back end failed");
            Heard().push_back(std::to_string(ToMask(Channel)) + ":" + record.Name());
        }
    };

    bool IsInitialized() const override { return ready; }
    std::int32_t BroadcastChannel() const override { return ToMask(Channel); }
    std::unique_ptr<IServiceLogger> ServiceLogger() override {
        return GameServiceLogger::Make<IgnoringServiceHandler, Handler>(*this);
    }
    void Initialize() override { ++initializations; }

    bool ready = true;
    int initializations = 0;
};

using Facebook = RecordingService<EBroadcastChannel::Facebook>;
using Engine = RecordingService<EBroadcastChannel::Engine>;
using Own = RecordingService<EBroadcastChannel::Quorlin>;
using Attribution = RecordingService<EBroadcastChannel::AppsFlyer>;
using CrashReports = RecordingService<EBroadcastChannel::Firebase>;

/// A back end whose default events go to the ignoring handler.
class DefaultsService : public Own {
public:
    const std::vector<std::string>& DefaultEvents() const override { return _defaults; }

private:
    std::vector<std::string> _defaults{"QUIET"};
};

// The cast lets a test pass a combined mask, such as 2 | 8 | 4 | 22 | 296 = 318, as one channel
// value.
EventData Record(std::string_view name, std::int32_t mask) {
    return EventData(name, static_cast<EBroadcastChannel>(mask));
}

class RoutingTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        Heard().clear();
        // The game's order: two services first, three added later.
        GameAnalyticsController::InitializeServices({facebook, engine});
        GameAnalyticsController::AddService(own);
        GameAnalyticsController::AddService(attribution);
        GameAnalyticsController::AddService(crashReports);
    }

    Shared<Facebook> facebook = MakeShared<Facebook>();
    Shared<Engine> engine = MakeShared<Engine>();
    Shared<Own> own = MakeShared<Own>();
    Shared<Attribution> attribution = MakeShared<Attribution>();
    Shared<CrashReports> crashReports = MakeShared<CrashReports>();
};

TEST(ChannelTargets, AChannelIsTargetedWhenAllItsBitsAreInTheMask) {
    struct Case {
        std::int32_t mask;
        std::vector<std::int32_t> targets;
    };
    // 22 is 16+4+2, so it also contains channels 2 and 4. 50 is 32+16+2: it contains 2 but not 22,
    // because bit 4 is missing.
    const Case cases[] = {
        {0, {}},
        {1, {1}},
        {2, {2}},
        {22, {2, 4, 22}},
        {50, {2, 50}},
        {100, {4, 100}},
        {296, {8, 296}},
        {16, {}},  // a part of a channel's bits targets nothing
        {23, {1, 2, 4, 22}},
        {-1, {1, 2, 4, 8, 22, 50, 100, 296}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameAnalyticsController::TargetChannels(c.mask), c.targets) << "mask " << c.mask;
}

TEST_F(RoutingTest, EachMaskReachesTheServicesOfItsChannelsInRegistrationOrder) {
    struct Case {
        std::int32_t mask;
        std::vector<std::string> heard;
    };
    // The order is that of registration, so channel 22 comes before 4. Mask 1 reaches all five
    // services although none of them has channel 1. Mask 50 contains 2 but neither 4 nor 22, so it
    // reaches one service.
    const Case cases[] = {
        {1, {"2:E", "8:E", "22:E", "4:E", "296:E"}},
        {22, {"2:E", "22:E", "4:E"}},
        {296, {"8:E", "296:E"}},
        {50, {"2:E"}},
        {100, {"4:E"}},
        {0, {}},
        {2 | 8 | 4 | 22 | 296, {"2:E", "8:E", "22:E", "4:E", "296:E"}},
    };
    for (const auto& c : cases) {
        Heard().clear();
        GameAnalyticsController::LogEvent(Record("E", c.mask));
        EXPECT_EQ(Heard(), c.heard) << "mask " << c.mask;
    }
}

TEST_F(RoutingTest, AServiceHearsOnlyWhatIsLoggedOnceItIsInitialised) {
    // A record is not kept for a service that is not ready: "4:BEFORE" does not turn up later,
    // once attribution is ready.
    attribution->ready = false;
    GameAnalyticsController::LogEvent(Record("BEFORE", 1));
    attribution->ready = true;
    GameAnalyticsController::LogEvent(Record("AFTER", 4));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"2:BEFORE", "8:BEFORE", "22:BEFORE", "296:BEFORE", "4:AFTER"}));
}

// Services are told apart by class, not by object: the second Own is turned away before
// Initialize, while DefaultsService, derived from Own, becomes the sixth.
TEST_F(RoutingTest, AServiceOfAClassAlreadyThereIsNotAddedOrInitialisedAgain) {
    auto second = MakeShared<Own>();
    GameAnalyticsController::AddService(second);
    EXPECT_EQ(second->initializations, 0);
    EXPECT_EQ(own->initializations, 1);
    EXPECT_EQ(GameAnalyticsController::Controller()->Services().size(), 5u);
    // A subclass is another class.
    GameAnalyticsController::AddService(MakeShared<DefaultsService>());
    EXPECT_EQ(GameAnalyticsController::Controller()->Services().size(), 6u);
}

TEST_F(RoutingTest, DefaultEventsGoToTheDefaultHandler) {
    // Replaces the fixture's five services; otherwise channels 2 and 4, both contained in 22,
    // would hear these records too.
    GameAnalyticsController::InitializeServices({MakeShared<DefaultsService>()});
    GameAnalyticsController::LogEvent(Record("QUIET", 22));
    GameAnalyticsController::LogEvent(Record("LOUD", 22));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"22:LOUD"}));
}

TEST_F(RoutingTest, AFailingBackEndDoesNotKeepTheRecordFromTheOthers) {
    GameAnalyticsController::InitializeServices({MakeShared<Facebook>(), MakeShared<Engine>()});
    GameAnalyticsController::LogEvent(Record("THROW", 1));
    EXPECT_TRUE(Logged("back end failed"));
    // Both were tried: the second fails the same way and is logged too.
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(RoutingTest, RecordsBeforeTheRouterExistsAreDropped) {
    // After the reset neither call brings the router back: LogEvent drops the record and
    // AddService creates no controller, so InitializeServices has to come first.
    GameAnalyticsController::Reset();
    GameAnalyticsController::LogEvent(Record("EARLY", 1));
    GameAnalyticsController::AddService(MakeShared<Own>());
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(GameAnalyticsController::Controller(), nullptr);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
