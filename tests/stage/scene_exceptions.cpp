/*
 * Throws from code that the frame loop calls (click and event handlers, tween callbacks and
 * setters, routines) and checks that the throw is logged once while the frames go on. Each source
 * hooks a failing callee and a counting one to the same owner. The test runs every source with two
 * kinds of throw, steps the world three times, and then looks at the counter, the owner's updates
 * and the log that the fixture has gathered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Log.h"
#include "canvas_Fixture.h"
#include "stage/canvas/controls/Button.h"
#include "stage/scene/Time.h"
#include "stage/tween/Tween.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

/// Counts its updates, so a test can see that frames go on.
class Ticker : public Component {
    STAGE_COMPONENT(Ticker)
public:
    int updates = 0;
    void OnUpdate() override { ++updates; }
};

// Waits a frame before failing, so the throw comes out of a resume in the frame loop and not out
// of StartRoutine. The routine holds `fail` by reference, so the function must outlive it.
Routine ThrowThenNothing(const std::function<void()>& fail) {
    co_await Core::WaitFrame{};
    fail();
}

Routine CountFrames(int& frames) {
    for (;;) {
        co_await Core::WaitFrame{};
        ++frames;
    }
}

class FrameLoopCatches : public Stage::Testing::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        Core::Log::SetEcho(false);
        Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
            if (type == Core::LogType::Exception || type == Core::LogType::Error) logged.emplace_back(message);
        });
    }
    // The listener captures this fixture, so it is taken out before the fixture goes away.
    void TearDown() override {
        Core::Log::SetListener({});
        Core::Log::SetEcho(true);
        CanvasFixture::TearDown();
    }
    std::vector<std::string> logged;
};

}  // namespace

TEST_F(FrameLoopCatches, AThrowingHandlerIsLoggedAndTheNextOneStillRuns) {
    const std::vector<std::function<void()>> throws = {[] { throw std::runtime_error("broken"); }, [] { throw 42; }};
    // Each source throws from its first handler and counts its second one in `next`.
    using Source = std::function<void(Ref<Ticker>, const std::function<void()>&, int& next)>;
    const std::vector<std::pair<const char*, Source>> sources = {
        {"click",
         [this](Ref<Ticker> owner, const std::function<void()>& fail, int& next) {
             auto button = Target("button", {100, 100})->GetNode().AddComponent<Button>();
             button->OnClick.Add(owner.Get(), [fail] { fail(); });
             button->OnClick.Add(owner.Get(), [&next] { ++next; });
             Tap({0, 0});
             button->GetNode().Destroy();
         }},
        {"event",
         [](Ref<Ticker> owner, const std::function<void()>& fail, int& next) {
             Core::Event<int> event;
             event.Add(owner.Get(), [fail](int) { fail(); });
             event.Add(owner.Get(), [&next](int) { ++next; });
             event.Raise(1);
         }},
        {"tween callback",
         [](Ref<Ticker> owner, const std::function<void()>& fail, int& next) {
             Tween::DelayedCall(owner.Get(), 0.05f, fail);
             Tween::DelayedCall(owner.Get(), 0.05f, [&next] { ++next; });
         }},
        {"tween setter",
         [](Ref<Ticker> owner, const std::function<void()>& fail, int& next) {
             // At 0.2 s the tween spans two steps of 0.1 s, yet one log entry is expected: a
             // setter that threw is not called again.
             Tween::To(
                 owner.Get(), [] { return 0.0f; }, [fail](float) { fail(); }, 1.0f, 0.2f);
             Tween::To(
                 owner.Get(), [] { return 0.0f; }, [&next](float) { ++next; }, 1.0f, 0.2f);
         }},
        {"routine",
         [](Ref<Ticker> owner, const std::function<void()>& fail, int& next) {
             owner->StartRoutine(ThrowThenNothing(fail));
             owner->StartRoutine(CountFrames(next));
         }},
    };
    for (auto& [name, source] : sources) {
        // Kind 1 throws an int, which a handler for std::exception does not catch.
        for (std::size_t kind = 0; kind < throws.size(); ++kind) {
            SCOPED_TRACE(std::string(name) + (kind == 0 ? " / std" : " / int"));
            logged.clear();
            auto node = Node::Create("owner");
            auto ticker = node->AddComponent<Ticker>();
            int next = 0;
            EXPECT_NO_THROW({
                source(ticker, throws[kind], next);
                for (int i = 0; i < 3; ++i) World::Instance().Step(0.1f);
            });
            EXPECT_GT(next, 0);
            EXPECT_EQ(ticker->updates, 3);  // the frames went on
            EXPECT_EQ(logged.size(), 1u);
            // `next` lives for one round and the counting tween or routine refers to it, so the
            // owner and its work go before the round ends.
            node->Destroy();
            World::Instance().Step(0.1f);
        }
    }
}
