#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/input/EasterEggController.h"
#include "stage/StageFixture.h"
#include "stage/input/Input.h"
#include "stage/scene/Node.h"

using namespace Quorlin;
using namespace Quorlin::Stage;
using Core::EasterEggController;

namespace {

struct EasterEggListener : Core::Object {
    int activations = 0;
    void OnActivate() { ++activations; }
};

class EasterEggTest : public Stage::Testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        detector = Node::Create("easter")->AddComponent<EasterEggController>();
        listener = Core::MakeShared<EasterEggListener>();
        detector->OnEasterEggActivate.Add(listener.Get(), &EasterEggListener::OnActivate);
        Frames(1);  // started, and the game clock is past 0
    }

    /// Plays a script: U R D L are swipes (one frame of 0.1 s each), '/' an exact diagonal,
    /// '.' a second without swipes, '(' ... ')' swipes within one frame.
    int Play(const std::string& script) {
        bool sameFrame = false;
        for (char c : script) {
            switch (c) {
                case 'U':
                    Swipe({0, -200});
                    break;
                case 'D':
                    Swipe({0, 200});
                    break;
                case 'R':
                    Swipe({200, 0});
                    break;
                case 'L':
                    Swipe({-200, 0});
                    break;
                case '/':
                    Swipe({150, -150});
                    break;
                case '.':
                    Frames(10);
                    continue;
                case '(':
                    sameFrame = true;
                    continue;
                case ')':
                    sameFrame = false;
                    break;
                default:
                    continue;
            }
            if (!sameFrame) Frames(1);
        }
        Frames(1);
        return listener->activations;
    }
    /// A swipe of `windowDelta` pixels (y down, as the window reports it).
    static void Swipe(glm::vec2 windowDelta) {
        Stage::Swipe swipe;
        swipe.delta = windowDelta;
        Input::OnSwipe().Raise(swipe);
    }

    Ref<EasterEggController> detector;
    Shared<EasterEggListener> listener;
};

TEST_F(EasterEggTest, TheSequenceRaisesTheEventAndOnlyIt) {
    struct Case {
        const char* script;
        int activations;
    };
    const Case cases[] = {
        {"URDLU", 1},      {"U.R..D.L..U", 1},  // pauses under three seconds
        {"URDLUURDLU", 2},                      // it starts over after the event
        {"URDL", 0},                            //
        {"URLRDLU", 0},                         // the left restarts; the rest is not the whole sequence
        {"URLURDLU", 1},                        // ... which then has to come from the start
        {"U....R", 0},                          // a pause of four seconds, then a wrong start
        {"U....RDLU", 0},                       //
        {"U....URDLU", 1},                      //
        {"UR/DLU", 1},                          // a diagonal changes nothing
        {"U(LR)DLU", 1},                        // two in one frame: only the later counts
        {"(RU)RDLU", 1},                        //
        {"(UR)RDLU", 0},                        // the later one was a wrong start
        {"....URDLU", 1},                       // no time-out before the first swipe
        {"UURDLU", 0},                          // a repeat is a wrong direction that restarts ...
        {"UUURDLU", 1},                         // ... so the next up begins the new attempt
    };
    for (const auto& c : cases) {
        World::Instance().Reset();
        SetUp();
        EXPECT_EQ(Play(c.script), c.activations) << c.script;
        EXPECT_TRUE(errors.empty()) << c.script;
    }
}

TEST_F(EasterEggTest, ItBecomesTheInstanceWhenItStarts) {
    EXPECT_EQ(EasterEggController::Instance().Get(), detector.Get());
    detector->GetNode().Destroy();
    EXPECT_FALSE(EasterEggController::Instance());
}

}  // namespace
