#pragma once

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/records/SkinKinds.h"
#include "stage/tween/Tween.h"
#include "ui/panels/BasePanel.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class BodyPartPanelElement;
class NpcLibItem;

/// The row of body-part buttons of the dressing screens: only the parts of the screen's kind for
/// which the player owns a skin of the shown character, popped in one after another. A picked
/// part is reported and the panel hides; a tap on empty space deselects all.
class BodyPartsPanel : public BasePanel {
    STAGE_COMPONENT(BodyPartsPanel)
public:
    static constexpr float ElementStep = 0.02f;
    static constexpr float HideTail = 0.5f;

    /// One editor-set record: the button and its parents for portrait and landscape.
    struct BodyPart {
        Core::Ref<BodyPartPanelElement> button;
        Core::Ref<Stage::Node> verticalParent;
        Core::Ref<Stage::Node> horizontalParent;
    };
    /// The records in panel order, with their body-part id and kind.
    static constexpr std::array<std::pair<int, DressingType>, 19> PartOrder{{
        {1, DressingType::Wardrobe},  {2, DressingType::Wardrobe}, {3, DressingType::Wardrobe},
        {19, DressingType::Wardrobe}, {4, DressingType::Wardrobe}, {11, DressingType::Wardrobe},
        {15, DressingType::Wardrobe}, {5, DressingType::Makeup},   {6, DressingType::Makeup},
        {7, DressingType::Makeup},    {8, DressingType::Makeup},   {9, DressingType::Makeup},
        {10, DressingType::Makeup},   {12, DressingType::Makeup},  {17, DressingType::Makeup},
        {16, DressingType::Makeup},   {24, DressingType::Makeup},  {13, DressingType::Makeup},
        {14, DressingType::Makeup},
    }};

    BodyPartsPanel();

    /// `onSpaceTap` may be empty: a tap on empty space then only deselects.
    void Load(const NpcLibItem& npc, Core::Callback<void(int)> onPartClick, Core::Callback<void()> onSpaceTap,
              DressingType dressingType);
    /// Enables the parts the player now owns skins for.
    void UpdateParts(const NpcLibItem& npc);
    void UnselectAllItems();
    bool HasEnabledParts() const;
    /// The elements of the current kind, in panel order.
    std::vector<Core::Ref<BodyPartPanelElement>> CurrentElements() const;
    Core::Ref<BodyPartPanelElement> Element(int bodyPartId) const;
    DressingType CurrentDressingType() const { return _dressingType; }
    /// A tap that went down outside the interface.
    void OnSpaceTap();

    void Bind(Core::Fields& fields) override;
    void OnUpdate() override;

protected:
    void PerformInit() override;
    void PerformBeforeShow() override;
    void PerformBeforeHide() override;

private:
    void AddBodyPart(int bodyPartId, DressingType type, const BodyPart& record);
    void OnPartClick(Core::Ref<BodyPartPanelElement> element);

    std::array<BodyPart, 19> _records;
    std::vector<std::pair<int, std::pair<Core::Ref<BodyPartPanelElement>, DressingType>>> _bodyParts;
    Core::Callback<void(int)> _onPartClick;
    Core::Callback<void()> _onSpaceTap;
    DressingType _dressingType = DressingType::Wardrobe;
    bool _listenTaps = false;
};

}  // namespace Quorlin::Game
