/*
 * Checks the coin and crystal flights of FlyAnimationHelper by stepping frames and counting nodes.
 * The fixture serves a small window template, and a flight puts its copies into that window's
 * container. The tests count the living nodes there by name, at moments chosen around the landing
 * times.
 */
#include <gtest/gtest.h>

#include "shell/flights/FlightsFixture.h"
#include "shell/flights/FlyAnimationHelper.h"

namespace Quorlin::Game::Testing {
namespace {

/// A window with a coin flight helper whose coin, trail and landing effect are plain boxes, and
/// two rectangles to fly between.
class CoinFlightsTest : public FlightsTest {
protected:
    // The base runs first because it creates the `upper` layer and installs the content templates,
    // which the source set here then replaces.
    void SetUp() override {
        FlightsTest::SetUp();
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            if (name != "test/Window") return std::nullopt;
            return R"(<Node name="Window" anchor="stretch" size="0 0">
  <FlyAnimationHelper softCurrencyFly="#coin" softCurrencyFlyEffect="#trail" softCurrencyFlyEndEffect="#landing"
                      hardCurrencyFly="#coin" hardCurrencyFlyEffect="#trail" hardCurrencyFlyEndEffect="#landing"/>
  <Node name="coin" size="60 60" active="false"/>
  <Node name="trail" size="10 10" active="false"/>
  <Node name="landing" size="10 10" active="false"/>
  <Node name="from" anchor="center" at="-300 -500" size="120 120"/>
  <Node name="to" anchor="center" at="300 600" size="60 60"/>
  <Node name="container" anchor="stretch" size="0 0"/>
</Node>)";
        });
        window = Stage::Templates::Instantiate("test/Window", upper);
        ASSERT_TRUE(window);
        helper = window->GetComponent<FlyAnimationHelper>();
        container = window->Find("container");
    }
    Ref<Stage::RectTransform> Rect(const char* name) {
        return window->Find(name)->GetComponent<Stage::RectTransform>();
    }

    // Looks at direct children only, and skips nodes that are destroyed but still listed.
    int Coins() const {
        int coins = 0;
        for (const auto& child : container->Children())
            if (child->Name() == "coin" && !child->IsDestroyed()) ++coins;
        return coins;
    }
    // Walks the whole tree below the container, so effects attached to a flying copy are counted
    // too. The lambda calls itself, hence the std::function.
    int Named(const char* name) const {
        int count = 0;
        std::function<void(const Stage::Node&)> walk = [&](const Stage::Node& node) {
            for (const auto& child : node.Children()) {
                if (child->Name() == name && !child->IsDestroyed()) ++count;
                walk(*child);
            }
        };
        walk(*container);
        return count;
    }

    Ref<Stage::Node> window, container;
    Ref<FlyAnimationHelper> helper;
};

TEST_F(CoinFlightsTest, AtMostFiveAndAtLeastOneCopyFlies) {
    // The number of copies is the coin count held between 1 and 5: 12 gives 5, 3 stays 3, and 0
    // still sends one.
    struct Case {
        int count, copies;
    } cases[] = {{12, 5}, {3, 3}, {0, 1}};
    for (const auto& c : cases) {
        helper->AnimateFlyingMoney(container, Rect("from"), Rect("to"), 0.7f, 0.07f, c.count, false, {});
        EXPECT_EQ(Coins(), c.copies) << c.count << " coins";
        // 120 frames are two seconds, enough for the slowest case: the fifth copy starts at 0.28 s
        // and flies 0.7 s.
        Frames(120, Frame);
        EXPECT_EQ(Coins(), 0) << "every copy goes when the flight is done";
    }
}

TEST_F(CoinFlightsTest, OnlyTheFirstCopyTrailsAndLeavesALandingEffectAndTheFlightEndsAfterIt) {
    bool done = false;
    // Copies start 0.1 s apart and fly for 0.9 s, so the three land at 0.9, 1.0 and 1.1 s.
    helper->AnimateFlyingCrystals(container, Rect("from"), Rect("to"), 0.9f, 0.1f, 3, true,
                                  Callback<void()>::Unowned([&done] { done = true; }));
    EXPECT_EQ(Named("trail"), 1);
    // Stops at about 0.95 s, when only the first copy has landed.
    Frames(static_cast<int>(0.95f / Frame), Frame);
    EXPECT_EQ(Named("landing"), 1);
    EXPECT_FALSE(done);
    // The last copy lands at 1.1 s and goes 0.1 s later; the first lingers until 1.5 s.
    Frames(static_cast<int>(0.5f / Frame), Frame);
    EXPECT_FALSE(done);
    // The steps so far reach about 1.45 s. Six more frames add 0.1 s and pass the end at 1.5 s.
    Frames(6, Frame);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
