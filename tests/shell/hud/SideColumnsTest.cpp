#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Log.h"
#include "shell/hud/side/MainSidePanel.h"
#include "shell/hud/side/SidePanelItem.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"
#include "ui/SceneFixture.h"

namespace Quorlin::Game {

/// A side item whose clips the test plays: its show ends a moment after it starts (or never),
/// its idle clip is recorded and ended by the test.
class FakeSideItem : public SidePanelItem {
    STAGE_COMPONENT(FakeSideItem)

public:
    bool wanted = false;
    bool showNeverEnds = false;
    bool idleThrows = false;
    int idleStarts = 0;
    int deactivations = 0;
    std::vector<std::string>* idleLog = nullptr;

    void ActivateAndUpdateVisibilityAtPanel() override { SetIsVisibleAtPanel(wanted); }
    void Want(bool visible) {
        wanted = visible;
        SetIsVisibleAtPanel(visible);
    }
    void PlayShowAnimation() override {
        SidePanelItem::PlayShowAnimation();
        if (!showNeverEnds) Stage::Tween::DelayedCall(this, 0.1f, [this] { ShowAnimationFinishedSubmit(); });
    }
    void PlayHideAnimation() override {
        SidePanelItem::PlayHideAnimation();
        Stage::Tween::DelayedCall(this, 0.1f, [this] { HideAnimationFinishedSubmit(); });
    }
    void PlayIdleAnimation() override {
        if (idleThrows) throw std::runtime_error("broken idle clip");
        ++idleStarts;
        if (idleLog) idleLog->push_back(Name());
    }
    void Deactivate() override { ++deactivations; }
};
STAGE_REGISTER(FakeSideItem);

namespace {

using SideState = SidePanelItem::SidePanelState;

class SideColumnsTest : public Testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        StartJuggler();
        layer = Layer("lower");
        Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
            if (type == Core::LogType::Error || type == Core::LogType::Exception) errors.emplace_back(message);
            if (type == Core::LogType::Warning) warnings.emplace_back(message);
        });
    }
    void TearDown() override {
        if (left) left->Dispose();
        if (right) right->Dispose();
        SceneFixture::TearDown();
    }

    /// A column holding one fake item per name, made as the template loader makes it: children
    /// first, the panel when the column first becomes active.
    template <class Column>
    Core::Ref<Column> MakeColumn(const char* name, const std::vector<std::string>& items) {
        auto node = Stage::Node::Create(name, layer);
        node->SetActive(false);
        node->AddComponent<Stage::RectTransform>();
        for (const auto& item : items) {
            auto child = Stage::Node::Create(item, node);
            child->AddComponent<Stage::RectTransform>();
            auto fake = child->AddComponent<FakeSideItem>();
            fake->idleLog = &idles;
            fake->wanted = true;
        }
        auto column = node->AddComponent<Column>();
        node->SetActive(true);
        return column;
    }
    Core::Ref<FakeSideItem> Item(const Core::Ref<MainSidePanel>& column, const std::string& name) {
        for (const auto& item : column->Items())
            if (item->Name() == name) return Core::RefCast<FakeSideItem>(item);
        return {};
    }
    /// Ends the idle clip of the item that started one last.
    void EndIdle() {
        if (idles.empty()) return;
        for (const auto& column : {Core::Ref<MainSidePanel>(left), Core::Ref<MainSidePanel>(right)})
            if (auto item = column ? Item(column, idles.back()) : Core::Ref<FakeSideItem>()) {
                item->IdleAnimationFinishedSubmit();
                return;
            }
    }
    /// The next `turns` idle turns, the one playing now first; each ends soon after it starts.
    std::vector<std::string> Turns(int turns) {
        Seconds(0.6f);
        const std::size_t first = idles.empty() ? 0 : idles.size() - 1;
        for (int round = 0; round < 4 * turns && idles.size() - first < static_cast<std::size_t>(turns); ++round) {
            EndIdle();
            Seconds(0.6f);
        }
        std::vector<std::string> taken(idles.begin() + static_cast<std::ptrdiff_t>(first), idles.end());
        if (taken.size() > static_cast<std::size_t>(turns)) taken.resize(static_cast<std::size_t>(turns));
        return taken;
    }
    static std::vector<std::string> Sequence() {
        std::vector<std::string> names;
        for (const auto& item : MainSidePanel::IdleAnimationSequence()) names.push_back(item->Name());
        return names;
    }
    /// Every turn follows the rotation's order: each name is followed by the next one of the
    /// cycle (the rotation may start over at its first position after a change).
    static void ExpectFollows(const std::vector<std::string>& turns, const std::vector<std::string>& cycle) {
        ASSERT_FALSE(cycle.empty());
        for (std::size_t i = 1; i < turns.size(); ++i) {
            auto at = std::find(cycle.begin(), cycle.end(), turns[i - 1]);
            ASSERT_NE(at, cycle.end()) << turns[i - 1];
            const auto next = std::next(at) == cycle.end() ? cycle.front() : *std::next(at);
            EXPECT_TRUE(turns[i] == next || turns[i] == cycle.front()) << "turn " << i << ": " << turns[i];
        }
        for (const auto& name : cycle)
            EXPECT_NE(std::find(turns.begin(), turns.end(), name), turns.end()) << name << " never took a turn";
    }
    void ShowBoth() {
        left->Show();
        right->Show();
        Seconds(1.2f);
    }

    Core::Ref<Stage::Node> layer;
    Core::Ref<MainLeftSidePanel> left;
    Core::Ref<MainRightSidePanel> right;
    std::vector<std::string> idles;
    std::vector<std::string> warnings;
};

TEST_F(SideColumnsTest, IdleClipsTakeTurnsLeftThenRightOneAtATime) {
    struct Case {
        const char* name;
        std::vector<std::string> leftItems, rightItems;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {"both", {"L1", "L2", "L3"}, {"R1", "R2"}, {"L1", "R1", "L2", "R2", "L3"}},
        {"right only", {}, {"R1", "R2"}, {"R1", "R2"}},
        // The left column alone still gets its turns (the right one, shown first, found nothing).
        {"left only", {"L1", "L2"}, {}, {"L1", "L2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        right = MakeColumn<MainRightSidePanel>("right", c.rightItems);
        left = MakeColumn<MainLeftSidePanel>("left", c.leftItems);
        right->Show();
        left->Show();
        Seconds(1.2f);
        EXPECT_EQ(Sequence(), c.order);
        ExpectFollows(Turns(2 * static_cast<int>(c.order.size())), c.order);
        // One clip at a time: nothing starts while one plays.
        idles.clear();
        Seconds(2.0f);
        EXPECT_EQ(idles.size(), 0u) << "a second idle began before the first ended";
        EndIdle();
        left->Dispose();
        right->Dispose();
        left = {};
        right = {};
        Seconds(0.1f);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SideColumnsTest, AnIconThatComesOrGoesKeepsTheRotationOfBothColumns) {
    left = MakeColumn<MainLeftSidePanel>("left", {"L1", "L2"});
    right = MakeColumn<MainRightSidePanel>("right", {"R1", "R2"});
    Item(right, "R2")->wanted = false;
    ShowBoth();
    EXPECT_FALSE(Item(right, "R2")->GetNode().ActiveSelf()) << "an item that does not want to show takes no room";

    // A left item goes: the rotation goes on over the right column's items too.
    Item(left, "L2")->Want(false);
    Seconds(0.3f);
    EXPECT_FALSE(Item(left, "L2")->GetNode().ActiveSelf());
    EXPECT_EQ(Item(left, "L2")->deactivations, 1);
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"L1", "R1"}));
    ExpectFollows(Turns(5), {"L1", "R1"});

    // A right item comes: it shows with its clip and joins once shown.
    Item(right, "R2")->Want(true);
    Seconds(0.3f);
    EXPECT_EQ(Item(right, "R2")->State(), SideState::Shown);
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"L1", "R1", "R2"}));
    ExpectFollows(Turns(6), {"L1", "R1", "R2"});

    // While the columns are hidden an item that comes waits for the next show.
    left->Hide();
    right->Hide();
    Seconds(1.0f);
    EXPECT_TRUE(MainSidePanel::IdleAnimationSequence().empty());
    Item(left, "L2")->Want(true);
    EXPECT_EQ(left->ActiveItems().size(), 0u);
    ShowBoth();
    EXPECT_EQ(left->ActiveItems().size(), 2u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SideColumnsTest, AnIconNotYetShownIsPassedAfterHalfASecond) {
    left = MakeColumn<MainLeftSidePanel>("left", {"L1", "L2"});
    right = MakeColumn<MainRightSidePanel>("right", {});
    Item(left, "L1")->showNeverEnds = true;
    left->Show();
    right->Show();
    // The column completes with its slide (0.9 s): L1 is not shown, so its turn passes 0.5 s later.
    Seconds(1.3f);
    EXPECT_TRUE(idles.empty());
    Seconds(0.2f);
    EXPECT_EQ(idles, (std::vector<std::string>{"L2"}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SideColumnsTest, AFailedIdleIsTriedAgainAfterThePauseAndARepeatedFailureEndsTheRotation) {
    left = MakeColumn<MainLeftSidePanel>("left", {"L1"});
    right = MakeColumn<MainRightSidePanel>("right", {});
    Item(left, "L1")->idleThrows = true;
    left->Show();
    right->Show();
    Seconds(0.35f);  // the item showed at 0.1 s and its first turn failed
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Failed to play next icon idle animation! msg=broken idle clip stackTrace="),
              std::string::npos);
    EXPECT_NE(warnings[0].find(" stackTrace end"), std::string::npos);
    Seconds(0.6f);
    EXPECT_EQ(warnings.size(), 2u) << "one more try, after the pause";
    Seconds(3.0f);
    EXPECT_EQ(warnings.size(), 2u) << "no endless retries";
    // The next build of the rotation starts it again.
    Item(left, "L1")->idleThrows = false;
    Item(left, "L1")->Want(false);
    Seconds(0.3f);
    Item(left, "L1")->Want(true);
    Seconds(0.9f);
    EXPECT_EQ(Item(left, "L1")->idleStarts, 1);
}

TEST_F(SideColumnsTest, AColumnShowsWithItsItemsOrAtTheEndOfItsSlide) {
    right = MakeColumn<MainRightSidePanel>("right", {"R1", "R2"});
    left = MakeColumn<MainLeftSidePanel>("left", {});
    bool rightShown = false, leftShown = false;
    right->Show(Core::Callback<void()>::Unowned([&] { rightShown = true; }));
    left->Show(Core::Callback<void()>::Unowned([&] { leftShown = true; }));
    // The items end their show 0.1 s in; the slide takes 0.5 s of delay and 0.4 s of motion.
    Seconds(0.2f);
    EXPECT_TRUE(rightShown) << "both items reported before the slide ended";
    EXPECT_FALSE(leftShown);
    Seconds(0.8f);
    EXPECT_TRUE(leftShown) << "an empty column completes with its slide";
    EXPECT_EQ(right->State(), BasePanel::PanelState::Shown);

    // Hiding in the middle of the show completes it once and hides.
    int hidden = 0;
    right->Hide(Core::Callback<void()>::Unowned([&] { ++hidden; }));
    Seconds(1.0f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(right->State(), BasePanel::PanelState::Hided);
    EXPECT_EQ(Item(right, "R1")->deactivations, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace Quorlin::Game
