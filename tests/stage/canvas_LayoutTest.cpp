/*
 * Checks where row, column and grid groups put their children, what sizes they give them, and when
 * they do so. Row builds a parent whose children carry preferred sizes, and Placed reads the
 * result back from world corners, where index 0 is the lower left and index 1 the upper left.
 * Layout runs by one of two routes here: ForceRebuild lays out a node at once, while other tests
 * leave the work to Canvas::PrepareFrame. Positions are therefore compared only after one of the
 * two has run.
 */
#include "canvas_Fixture.h"

#include "stage/canvas/layout/ContentSizeFitter.h"
#include "stage/canvas/layout/GridLayoutGroup.h"
#include "stage/canvas/layout/LayoutElement.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/canvas/layout/LayoutRebuilder.h"

using namespace Quorlin::Stage;
using Quorlin::Stage::Testing::CanvasFixture;

namespace {

// Row fills both fields and Placed reads them, so a test that builds a second row must first clear
// children and destroy the old row.
class CanvasLayout : public CanvasFixture {
protected:
    /// A 1000 x 200 row with children whose preferred widths are given.
    Ref<HorizontalLayoutGroup> Row(std::initializer_list<float> widths) {
        row = Box("row", {1000, 200});
        auto group = row->GetNode().AddComponent<HorizontalLayoutGroup>();
        int i = 0;
        for (float width : widths) {
            // Every child starts 50 wide, different from the preferred widths the tests pass, so a
            // placed width tells whether the group took control of it.
            auto child = Box(("c" + std::to_string(i++)).c_str(), {50, 50}, {0, 0}, row->NodeRef());
            auto element = child->GetNode().AddComponent<LayoutElement>();
            element->SetPreferredWidth(width);
            element->SetPreferredHeight(80);
            children.push_back(child);
        }
        return group;
    }
    /// Each child's left edge from the row's left, and its width.
    std::vector<std::pair<float, float>> Placed() {
        // The result follows creation order, not sibling order, and leaves out children that are
        // switched off.
        std::vector<std::pair<float, float>> placed;
        const float left = row->WorldCorners()[0].x;
        for (auto& child : children)
            if (child->GetNode().ActiveSelf()) placed.push_back({child->WorldCorners()[0].x - left, child->Size().x});
        return placed;
    }

    Ref<RectTransform> row;
    // Kept in creation order; switching a node off or changing its sibling index does not alter
    // this list.
    std::vector<Ref<RectTransform>> children;
};

using Placement = std::vector<std::pair<float, float>>;

}  // namespace

TEST_F(CanvasLayout, RowPlacesChildrenBySettings) {
    struct Case {
        const char* name;
        bool control, expand;
        TextAnchor alignment;
        Placement placed;
    };
    // With padding 10 on both sides the row has 980 to fill. Uncontrolled children take 3 x 50 + 2
    // x 20 = 190, so centring starts at 10 + (980 - 190) / 2 = 405. Controlled children take 610 +
    // 40 = 650; expanding shares the remaining 330 as 110 each, giving widths 210, 310 and 420
    // that end at 990, the right padding.
    const Case cases[] = {
        {"own sizes, packed left", false, false, TextAnchor::UpperLeft, {{10, 50}, {80, 50}, {150, 50}}},
        {"own sizes, centred between the paddings",
         false,
         false,
         TextAnchor::MiddleCenter,
         {{405, 50}, {475, 50}, {545, 50}}},
        {"controlled: preferred widths", true, false, TextAnchor::UpperLeft, {{10, 100}, {130, 200}, {350, 310}}},
        {"controlled and expanded: the spare room is shared",
         true,
         true,
         TextAnchor::UpperLeft,
         {{10, 210}, {240, 310}, {570, 420}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's children must go from the list too, or Placed would report them
        // beside the new ones. On the first pass there is no row to destroy yet.
        children.clear();
        if (row) row->GetNode().Destroy();
        auto group = Row({100, 200, 310});
        group->SetPadding({10, 10, 0, 0});
        group->SetSpacing(20);
        group->SetControlChildSize(c.control, c.control);
        group->SetChildForceExpand(c.expand, false);
        group->SetChildAlignment(c.alignment);
        LayoutRebuilder::ForceRebuild(row->GetNode());
        EXPECT_EQ(Placed(), c.placed);
    }
}

TEST_F(CanvasLayout, RebuildsLazilyWhenChildrenChangeAndNotWhenSwitchedOff) {
    auto group = Row({100, 100, 100});
    // Without force expand set, the children keep their preferred 100 and sit packed at the left,
    // although the row is 1000 wide.
    group->SetControlChildSize(true, true);
    Canvas::PrepareFrame();
    EXPECT_EQ(Placed(), (Placement{{0, 100}, {100, 100}, {200, 100}}));

    children[0]->GetNode().SetActive(false);  // the others close up
    Canvas::PrepareFrame();
    EXPECT_EQ(Placed(), (Placement{{0, 100}, {100, 100}}));

    children[1]->GetNode().SetSiblingIndex(2);  // order counts
    Canvas::PrepareFrame();
    // Child 1 is now the last sibling and child 0 is off, so child 2 leads the row. Placed keeps
    // creation order, so the corner is compared directly.
    EXPECT_EQ(children[2]->WorldCorners()[0].x - row->WorldCorners()[0].x, 0);

    // Switched off, the group leaves its children where they are, however they change.
    group->SetEnabled(false);
    children[0]->GetNode().SetActive(true);
    children[0]->SetAnchoredPosition({-400, 0});  // anchored to the row's left edge by the layout
    Canvas::PrepareFrame();
    // The row is centred on 0, so its left edge is at -500. The child keeps its laid-out width of
    // 100 and its pivot in the middle: -500 - 400 - 50 = -950.
    EXPECT_EQ(children[0]->WorldCorners()[0].x, -950);
    group->SetEnabled(true);
    Canvas::PrepareFrame();
    // Child 0 is still the first sibling, so switching the group on again brings it back to the
    // left edge.
    EXPECT_EQ(children[0]->WorldCorners()[0].x - row->WorldCorners()[0].x, 0);
}

TEST_F(CanvasLayout, IgnoredChildrenAndNestedGroupsWithAFitter) {
    // A column that fits its height to rows of 80, one row ignoring layout.
    auto column = Box("column", {300, 10});
    auto vertical = column->GetNode().AddComponent<VerticalLayoutGroup>();
    vertical->SetPadding({0, 0, 5, 5});
    vertical->SetSpacing(10);
    vertical->SetControlChildSize(true, true);
    vertical->SetChildForceExpand(true, false);  // full width; heights as preferred
    // The width stays at the column's own 300; only the height follows the content, growing from
    // 10.
    column->GetNode().AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::Unconstrained,
                                                                ContentSizeFitter::FitMode::PreferredSize);
    std::vector<Ref<RectTransform>> rows;
    for (int i = 0; i < 3; ++i) {
        auto r = Box("row", {10, 10}, {0, 0}, column->NodeRef());
        r->GetNode().AddComponent<LayoutElement>()->SetPreferredHeight(80);
        rows.push_back(r);
    }
    rows[1]->GetNode().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    // The last row is itself a row of two fixed cells: its preferred height is theirs.
    rows[2]->GetNode().GetComponent<LayoutElement>()->SetPreferredHeight(-1);
    // With the element's height given up as -1, this group supplies the preferred height: its
    // tallest cell, 120.
    rows[2]->GetNode().AddComponent<HorizontalLayoutGroup>();
    for (int i = 0; i < 2; ++i) Box("cell", {40, 120}, {0, 0}, rows[2]->NodeRef());
    LayoutRebuilder::ForceRebuild(column->GetNode());
    // The ignored row counts for neither its height nor a gap, so two rows and a single spacing
    // remain, 220 in all.
    EXPECT_EQ(column->Size().y, 5 + 80 + 10 + 120 + 5);
    EXPECT_EQ(rows[0]->Size(), glm::vec2(300, 80));
    EXPECT_EQ(rows[1]->Size(), glm::vec2(10, 10));  // untouched
    // Read after the rebuild, since fitting the height moves the column's top edge.
    const float top = column->WorldCorners()[1].y;
    EXPECT_EQ(top - rows[2]->WorldCorners()[1].y, 5 + 80 + 10);
}

TEST_F(CanvasLayout, GridPlacesCellsInRowsAndSizesToThem) {
    auto grid = Box("grid", {250, 100});
    auto layout = grid->GetNode().AddComponent<GridLayoutGroup>();
    layout->SetCellSize({100, 50});
    layout->SetSpacing({10, 10});
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
    grid->GetNode().AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::PreferredSize,
                                                              ContentSizeFitter::FitMode::PreferredSize);
    std::vector<Ref<RectTransform>> cells;
    cells.reserve(3);
    for (int i = 0; i < 3; ++i) cells.push_back(Box("cell", {1, 1}, {0, 0}, grid->NodeRef()));
    Canvas::PrepareFrame();
    // Two columns give 2 x 100 + 10 = 210, and three cells need two rows, 2 x 50 + 10 = 110. The
    // starting size of 250 x 100 is replaced on both axes.
    EXPECT_EQ(grid->Size(), glm::vec2(210, 110));
    const glm::vec3 topLeft = grid->WorldCorners()[1];
    EXPECT_EQ(cells[1]->WorldCorners()[1] - topLeft, glm::vec3(110, 0, 0));
    // The third cell wraps to the first column, one cell height and one gap down: 50 + 10 = 60,
    // negative because y points up.
    EXPECT_EQ(cells[2]->WorldCorners()[1] - topLeft, glm::vec3(0, -60, 0));
    EXPECT_EQ(cells[2]->Size(), glm::vec2(100, 50));
}
