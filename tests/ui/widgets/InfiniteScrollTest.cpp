/*
 * Drives the recycling list by scroll position and by MoveTo, and checks which indices its views
 * hold and where they stand. Make builds a list from template text and subscribes a Filler before
 * the data arrives; a test then moves the list, steps frames and reads it back. Held compares
 * three sources for each view: the node's name, the last index the Filler saw for that node, and
 * the distance from the content's edge.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/scene/Node.h"
#include "ui/widgets/InfiniteScroll.h"
#include "ui/widgets/WidgetsFixture.h"

namespace Quorlin::Game::Testing {
namespace {

using Core::Ref;
using Direction = InfiniteScroll::MoveDirection;

/// Remembers the index each view was last filled with.
class Filler : public Core::Object {
public:
    // Keyed by node, so a view reused for another index overwrites its old entry and only the
    // latest fill stays.
    std::map<const Stage::Node*, int> filled;
    int calls = 0;
    void Fill(int index, Ref<Stage::Node> view) {
        filled[view.Get()] = index;
        ++calls;
    }
};

/// A list of 100-unit items (paddings 5, spacing 2) in a viewport `length` long.
std::string List(bool vertical, int length) {
    // Only the scrolling axis takes `length`; across it the list is exactly as large as one item,
    // 600 or 120.
    const std::string size = vertical ? "600 " + std::to_string(length) : std::to_string(length) + " 120";
    const std::string item = vertical ? "600 100" : "100 120";
    return R"(<Node name="List" size=")" + size + R"(">
  <ScrollRect content="#content" viewport="#viewport" movementType="Clamped" inertia="false"/>
  <InfiniteScroll itemPrefab="#item" type=")" +
           (vertical ? "Vertical" : "Horizontal") + R"("/>
  <Node name="viewport" anchor="stretch" pivot="0 1"><RectTransform/>
    <Node name="content" anchor="stretch" pivot="0 1"><RectTransform/></Node>
  </Node>
  <Node name="item" size=")" +
           item + R"(" active="false"><Image/></Node>
</Node>)";
}

class InfiniteScrollTest : public WidgetsTest {
protected:
    Ref<InfiniteScroll> Make(bool vertical, int viewport, int count) {
        templates["List"] = List(vertical, viewport);
        // The text stored under "List" differs between cases, so a cached parse of an earlier one
        // must not be used again.
        Stage::Templates::ClearCache();
        auto list = Instantiate<InfiniteScroll>("List");
        filler = Core::MakeShared<Filler>();
        if (!list) return list;
        // Subscribed before InitData, so that no fill is missed; Held needs an entry for each
        // view.
        list->OnFill.Add(filler.Get(), &Filler::Fill);
        list->InitData(count);
        Frames(1);
        return list;
    }
    static Ref<Stage::ScrollRect> Scroll(const InfiniteScroll& list) {
        return list.GetNode().GetComponent<Stage::ScrollRect>();
    }
    // A vertical list ends at 0 and a horizontal one at 1.
    static float Position(const InfiniteScroll& list) {
        auto scroll = Scroll(list);
        return list.Type() == InfiniteScroll::ScrollType::Vertical ? scroll->VerticalNormalizedPosition()
                                                                   : scroll->HorizontalNormalizedPosition();
    }
    static void SetPosition(const InfiniteScroll& list, float value) {
        auto scroll = Scroll(list);
        if (list.Type() == InfiniteScroll::ScrollType::Vertical)
            scroll->SetVerticalNormalizedPosition(value);
        else
            scroll->SetHorizontalNormalizedPosition(value);
    }
    /// The indices the views hold, sorted; each view's name and last fill agree with it, and it
    /// stands where its index belongs.
    std::vector<int> Held(const InfiniteScroll& list) {
        std::vector<int> held;
        auto content = list.GetNode().Find("viewport/content")->GetComponent<Stage::RectTransform>();
        const bool vertical = list.Type() == InfiniteScroll::ScrollType::Vertical;
        for (const auto& view : list.Views()) {
            const int index = std::stoi(view->GetNode().Name());
            EXPECT_EQ(filler->filled[&view->GetNode()], index);
            // Corner 1 gives the top edge by its y and the left edge by its x. Both boxes are in
            // world space, so the scroll offset cancels out. Index 3 has to stand at 5 + 3 * 102 =
            // 311, where 102 is the item's 100 plus the spacing.
            const auto corners = view->WorldCorners();
            const auto box = content->WorldCorners();
            const float along = vertical ? box[1].y - corners[1].y : corners[1].x - box[1].x;
            EXPECT_NEAR(along, 5 + index * 102.0f, 0.01f) << "view " << index;
            held.push_back(index);
        }
        std::sort(held.begin(), held.end());
        return held;
    }
    static std::vector<int> Run(int first, std::size_t count) {
        std::vector<int> run(count);
        for (std::size_t i = 0; i < count; ++i) run[i] = first + static_cast<int>(i);
        return run;
    }

    // OnFill is given the raw pointer; this reference keeps the receiver alive for as long as the
    // fixture needs it.
    Core::Shared<Filler> filler;
};

// The content is 100 * 100 + 99 * 2 + 10 = 10208 long, so in the 550 viewport a step scrolls
// (10208 - 550) / 400, about 24 units. That is less than one item a frame, so the views can follow
// in order. The pool has the same size at both ends.
TEST_F(InfiniteScrollTest, AFewViewsTravelTheWholeListAndBack) {
    struct Case {
        const char* what;
        bool vertical;
        int viewport;
        std::size_t views;
    };
    for (const Case& c :
         {Case{"vertical, 5.5 items on screen", true, 550, 10}, Case{"vertical, half an item on screen", true, 50, 5},
          Case{"horizontal, 5.5 items on screen", false, 550, 10}}) {
        SCOPED_TRACE(c.what);
        auto list = Make(c.vertical, c.viewport, 100);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Count(), 100);
        EXPECT_EQ(Held(*list), Run(0, c.views));
        const float start = Position(*list), end = c.vertical ? 0.0f : 1.0f;
        for (int step = 1; step <= 400; ++step) {
            SetPosition(*list, start + (end - start) * static_cast<float>(step) / 400);
            Frames(1);
        }
        Frames(2);
        EXPECT_EQ(Held(*list), Run(100 - static_cast<int>(c.views), c.views));
        EXPECT_TRUE(list->IsVisible(99));
        EXPECT_FALSE(list->IsVisible(0));  // no view holds it now
        for (int step = 1; step <= 400; ++step) {
            SetPosition(*list, end + (start - end) * static_cast<float>(step) / 400);
            Frames(1);
        }
        Frames(2);
        EXPECT_EQ(Held(*list), Run(0, c.views));
        list->GetNode().Destroy();
        Frames(1);
    }
}

TEST_F(InfiniteScrollTest, MovesGlideToAnItemAtTheirSpeed) {
    auto list = Make(true, 550, 100);
    ASSERT_TRUE(list);
    // The end shows the last page, never past it: index 100 - 5.5 at the viewport's top.
    list->MoveTo(Direction::Bottom, 0);
    Frames(1);
    EXPECT_TRUE(list->IsMoving());
    Frames(1);  // a speed under 0.0001 arrives on the second frame
    EXPECT_FALSE(list->IsMoving());
    // Content less viewport: 10208 - 550 = 9658 units of travel. The target offset 5 + 94.5 * 102
    // = 9644 stops 14 units before the end, a position of about 0.00145.
    const float span = 100 * 100 + 10 + 99 * 2 - 550;
    EXPECT_NEAR(Position(*list), 1 - (5 + 94.5f * 102) / span, 1e-4);
    Frames(12);  // the views catch up a pool's length a frame
    EXPECT_TRUE(list->IsVisible(99));
    EXPECT_TRUE(Scroll(*list)->Vertical());  // the user may scroll again

    // Back across nearly the whole list at half speed: about two seconds.
    list->MoveTo(Direction::Top, 0.5f);
    Frames(1);
    EXPECT_FALSE(Scroll(*list)->Vertical());  // the move has the axis meanwhile
    // In frames of 1/64 s, 1.85 s becomes 118 frames and the later 0.2 s becomes 13, so the two
    // checks fall at about 1.86 and 2.06 s, on either side of the arrival.
    Seconds(1.85f);
    EXPECT_TRUE(list->IsMoving());
    Seconds(0.2f);
    EXPECT_FALSE(list->IsMoving());
    // Item 0 meets the viewport's top, so the leading padding of 5 stays scrolled away and the
    // position is just under 1.
    EXPECT_NEAR(Position(*list), 1 - 5 / span, 1e-4);
    Frames(12);
    EXPECT_EQ(Held(*list), Run(0, 10));

    list->MoveTo(Direction::Left);
    Frames(2);
    EXPECT_FALSE(list->IsMoving());
    EXPECT_TRUE(Logged("Can't move to left or to right because scroll type is vertical"));
}

TEST_F(InfiniteScrollTest, EmptyListsBuildNoViews) {
    auto list = Make(true, 550, 0);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->Views().empty());
    EXPECT_TRUE(Logged("Item height is 0, can't create views"));
    EXPECT_FALSE(list->IsVisible(0));

    // Logged searches everything kept so far, so the first warning must go before its absence can
    // be checked.
    logged.clear();
    list->AddLastItem();
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Views().size(), 1u);
    list->RemoveLastItem();  // back to empty without building again
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(list->Views().empty());
    EXPECT_FALSE(Logged("Item height is 0"));
    // A resized list rebuilds what it holds, an empty one warns again.
    list->GetNode().GetComponent<Stage::RectTransform>()->SetSizeDelta({600, 700});
    // No frame is stepped in between: the rebuild answers the size change itself.
    EXPECT_TRUE(Logged("Item height is 0, can't create views"));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
