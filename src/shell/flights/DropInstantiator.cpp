/*
 * Builds the rows and cells that show a reward list. The records are sorted by weight, the sorted
 * list picks a size class, and that class supplies the padding, spacing and prototypes to clone.
 * Cells then go into the current row until it is full or a hard-currency cell closes it. The
 * prototypes come from bound fields, so binding has to happen before InstantiateDrops.
 */
#include "shell/flights/DropInstantiator.h"

#include <algorithm>
#include <cmath>

#include "library/records/shop/CurrencyLibrary.h"
#include "library/rewards/DropItem.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(DropInstantiator);

namespace {

// Below these counts the class is big, then middle; from them on small.
constexpr std::size_t MONEY_BIG_BELOW = 4, MONEY_MIDDLE_BELOW = 7;
// These limits apply when the first sorted record is not currency, and also to an empty list.
constexpr std::size_t OTHER_BIG_BELOW = 5, OTHER_MIDDLE_BELOW = 8;

// A record without a DropItem counts as not money, which lets IsCrystal read `DropItem->id` after
// this test.
bool IsMoney(const UIDrop::Data& data) { return data.DropItem && data.DropItem->type == DropItem::CURRENCY_DROP; }

}  // namespace

// Only the first record decides which limits apply, so the list must already be sorted. Four
// records led by currency give Middle (4 is not below 4, but below 7), while four led by another
// item give Big. An empty list gives Big.
DropInstantiator::DropType DropInstantiator::GetDropType(const std::vector<UIDrop::Data>& sorted, bool fromBp) {
    if (fromBp) return DropType::Bp;
    const std::size_t n = sorted.size();
    const bool money = !sorted.empty() && IsMoney(sorted.front());
    const std::size_t big = money ? MONEY_BIG_BELOW : OTHER_BIG_BELOW;
    const std::size_t middle = money ? MONEY_MIDDLE_BELOW : OTHER_MIDDLE_BELOW;
    return n < big ? DropType::Big : n < middle ? DropType::Middle : DropType::Small;
}

// In the battle-pass style hard currency is treated as an ordinary cell, so it neither closes its
// row nor leaves the per-row count.
bool DropInstantiator::IsCrystal(const UIDrop::Data& data, DropType type) {
    return type != DropType::Bp && IsMoney(data) && data.DropItem->id == CurrencyLibrary::HARD_ID;
}

int DropInstantiator::CalculateDropsPerRow(const std::vector<UIDrop::Data>& sorted, DropType type,
                                           int dropsPerRowOrColumn, bool constrainRowsCount) {
    if (!constrainRowsCount) return dropsPerRowOrColumn;
    int n = static_cast<int>(sorted.size());
    // One record is taken off the count however many crystals the list has, as a crystal does not
    // use up a place in a row.
    if (std::any_of(sorted.begin(), sorted.end(), [type](const auto& data) { return IsCrystal(data, type); })) --n;
    // Big puts all the counted cells in a single row and ignores the requested number of rows.
    if (type == DropType::Big) return n;
    const int rows = std::max(1, dropsPerRowOrColumn);
    // Rounds up so that the cells fit the rows: 7 cells in 3 rows give (7 + 2) / 3 = 3 per row.
    return (n + rows - 1) / rows;
}

DropInstantiator::SizeClass DropInstantiator::ClassOf(DropType type) const {
    switch (type) {
        case DropType::Small:
            return {_smallTopPadding, _smallBottomPadding, _smallSpacing, _smallRow, _smallDrop, _smallCrystalDrop};
        case DropType::Middle:
            return {_middleTopPadding, _middleBottomPadding, _middleSpacing,
                    _middleRow,        _middleDrop,          _middleCrystalDrop};
        case DropType::Big:
            return {_bigTopPadding, _bigBottomPadding, _bigSpacing, _bigRow, _bigDrop, _bigCrystalDrop};
        case DropType::Bp:
            // The battle-pass style has no separate crystal prototype, so its one cell fills both
            // places.
            return {_bpTopPadding, _bpBottomPadding, _bpgSpacing, _bpRow, _bpDrop, _bpDrop};
    }
    return {};
}

Ref<Stage::HorizontalLayoutGroup> DropInstantiator::OpenRow(const SizeClass& size, Stage::Node& layout,
                                                            std::vector<Ref<Stage::HorizontalLayoutGroup>>& rows,
                                                            float multiplier) const {
    auto node = size.row->Clone(Ref<Stage::Node>(&layout));
    node->SetActive(true);
    auto row = node->GetComponent<Stage::HorizontalLayoutGroup>();
    if (!row) row = node->AddComponent<Stage::HorizontalLayoutGroup>();
    // The multiplier works on the clone's own spacing, so the prototype row keeps its value and
    // the factor does not build up from row to row.
    row->SetSpacing(row->Spacing() * multiplier);
    rows.push_back(row);
    return row;
}

std::vector<Ref<UIDrop>> DropInstantiator::InstantiateDrops(const std::vector<UIDrop::Data>& dropDatas,
                                                            Ref<Stage::VerticalLayoutGroup> dropLayout,
                                                            int dropsPerRowOrColumn,
                                                            std::vector<Ref<Stage::HorizontalLayoutGroup>>& rows,
                                                            float horizontalSpacingMultiplier, bool fromBp,
                                                            bool constrainRowsCount) {
    std::vector<UIDrop::Data> sorted = dropDatas;
    // A stable sort keeps records of equal weight in the order the caller gave them; the caller's
    // list itself is untouched.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.Weight < b.Weight; });
    const DropType type = GetDropType(sorted, fromBp);
    const SizeClass size = ClassOf(type);
    dropLayout->SetSpacing(size.spacing);
    dropLayout->SetPadding({0.0f, 0.0f, std::trunc(size.topPadding), std::trunc(size.bottomPadding)});
    // The result can be 0, as when a lone crystal is taken off the count, so at least one cell per
    // row is enforced.
    const int perRow = std::max(1, CalculateDropsPerRow(sorted, type, dropsPerRowOrColumn, constrainRowsCount));

    std::vector<Ref<UIDrop>> cells;
    Stage::Node& layout = dropLayout->GetNode();
    auto row = OpenRow(size, layout, rows, horizontalSpacingMultiplier);
    int inRow = 0;
    for (const auto& data : sorted) {
        const bool crystal = IsCrystal(data, type);
        const auto& prototype = crystal ? size.crystalCell : size.cell;
        auto node = prototype->Clone(row->NodeRef());
        node->SetActive(true);
        auto cell = node->GetComponent<UIDrop>();
        // The crystal cell keeps its own picture.
        cell->SetData(data, !crystal);
        cells.push_back(cell);
        // A crystal closes the row at once, and the short circuit leaves `inRow` uncounted for it.
        // Other cells close it on reaching `perRow`: with 3, the third cell opens the next row.
        if (crystal || ++inRow >= perRow) {
            row = OpenRow(size, layout, rows, horizontalSpacingMultiplier);
            inRow = 0;
        }
    }
    // Runs after the last cell is in place, so the layout is computed once for the finished tree.
    Stage::LayoutRebuilder::ForceRebuild(layout);
    return cells;
}

void DropInstantiator::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _smallTopPadding, _smallBottomPadding, _smallSpacing, _smallRow, _smallDrop, _smallCrystalDrop);
    FIELDS(fields, _middleTopPadding, _middleBottomPadding, _middleSpacing, _middleRow, _middleDrop,
           _middleCrystalDrop);
    FIELDS(fields, _bigTopPadding, _bigBottomPadding, _bigSpacing, _bigRow, _bigDrop, _bigCrystalDrop);
    FIELDS(fields, _bpTopPadding, _bpBottomPadding, _bpgSpacing, _bpRow, _bpDrop);
}

}  // namespace Quorlin::Game
