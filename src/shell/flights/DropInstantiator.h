#pragma once

#include <vector>

#include "base/Enum.h"
#include "base/Ref.h"
#include "shell/flights/UIDrop.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class HorizontalLayoutGroup;
class Node;
class VerticalLayoutGroup;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// Lays a reward set out as rows of cells whose size class follows the number of items: big for
/// a few, middle, small for many, and the battle-pass style. Hard currency has a cell of its own
/// that stands alone in its row.
class DropInstantiator : public Stage::Component {
    STAGE_COMPONENT(DropInstantiator)

public:
    enum class DropType { Small = 0, Middle = 1, Big = 2, Bp = 3 };

    /// Cells of the records laid out in `dropLayout`, in placing order; the rows made are handed
    /// back through `rows`. `dropsPerRowOrColumn` is the cells per row, or with
    /// `constrainRowsCount` the number of rows.
    std::vector<Ref<UIDrop>> InstantiateDrops(const std::vector<UIDrop::Data>& dropDatas,
                                              Ref<Stage::VerticalLayoutGroup> dropLayout, int dropsPerRowOrColumn,
                                              std::vector<Ref<Stage::HorizontalLayoutGroup>>& rows,
                                              float horizontalSpacingMultiplier, bool fromBp, bool constrainRowsCount);

    /// The size class of a sorted record list.
    static DropType GetDropType(const std::vector<UIDrop::Data>& sorted, bool fromBp);
    /// Cells per row for that class.
    static int CalculateDropsPerRow(const std::vector<UIDrop::Data>& sorted, DropType type, int dropsPerRowOrColumn,
                                    bool constrainRowsCount);
    static bool IsCrystal(const UIDrop::Data& data, DropType type);

    void Bind(Core::Fields& fields) override;

private:
    struct SizeClass {
        float topPadding = 0, bottomPadding = 0, spacing = 0;
        Ref<Stage::Node> row, cell, crystalCell;
    };
    SizeClass ClassOf(DropType type) const;
    Ref<Stage::HorizontalLayoutGroup> OpenRow(const SizeClass& size, Stage::Node& layout,
                                              std::vector<Ref<Stage::HorizontalLayoutGroup>>& rows,
                                              float multiplier) const;

    float _smallTopPadding = 0, _smallBottomPadding = 0, _smallSpacing = 0;
    Ref<Stage::Node> _smallRow, _smallDrop, _smallCrystalDrop;
    float _middleTopPadding = 0, _middleBottomPadding = 0, _middleSpacing = 0;
    Ref<Stage::Node> _middleRow, _middleDrop, _middleCrystalDrop;
    float _bigTopPadding = 0, _bigBottomPadding = 0, _bigSpacing = 0;
    Ref<Stage::Node> _bigRow, _bigDrop, _bigCrystalDrop;
    float _bpTopPadding = 0, _bpBottomPadding = 0, _bpgSpacing = 0;
    Ref<Stage::Node> _bpRow, _bpDrop;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::DropInstantiator::DropType, Small, Middle, Big, Bp);
