/*
 * Reads arrow positions per dressing type for portrait and landscape, then places the two buttons
 * from them. Bind has to run before Load, which picks the list for the current orientation and
 * uses the first entry of the wanted type. Nothing here follows a later rotation, so Load has to
 * be called again for that.
 */
#include "location/decor/panels/RotatePanel.h"

#include "framework/screen/ScreenUtil.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(RotatePanel);

void RotatePanel::PositionByType::Bind(Core::Fields& fields) { FIELDS(fields, type, position); }

void RotatePanel::Bind(Core::Fields& fields) {
    BottomSidePanel::Bind(fields);
    FIELDS(fields, LeftRotateBtn, RightRotateBtn, CanvasGroup);
    REQUIRED(fields, LeftRotateBtn, RightRotateBtn);
    std::vector<float> vertical, horizontal;
    Core::Field(fields, "verticalPositions", vertical);
    Core::Field(fields, "horizontalPositions", horizontal);
    // A template without the key leaves the positions as they were instead of emptying them.
    if (fields.Reading() && fields.Has("verticalPositions")) _verticalPositions = FromNumbers(vertical);
    if (fields.Reading() && fields.Has("horizontalPositions")) _horizontalPositions = FromNumbers(horizontal);
    // The panel fades as a whole: without a group named, its own.
    if (fields.Reading() && !CanvasGroup && NodeRef()) CanvasGroup = GetNode().GetComponent<Stage::CanvasGroup>();
}

std::vector<RotatePanel::PositionByType> RotatePanel::FromNumbers(const std::vector<float>& numbers) {
    std::vector<PositionByType> positions;
    // The type is the pair's index: {120, 40, 90, 30} gives type 0 at (120, 40) and type 1 at (90,
    // 30). A lone last number is ignored, and testing `at + 1` avoids a subtraction that would
    // wrap on an empty list.
    for (std::size_t at = 0; at + 1 < numbers.size(); at += 2)
        positions.push_back({static_cast<DressingType>(positions.size()), {numbers[at], numbers[at + 1]}});
    return positions;
}

void RotatePanel::Load(DressingType dressingType) {
    const auto& positions = Core::ScreenUtil::IsVertical() ? _verticalPositions : _horizontalPositions;
    for (const auto& entry : positions) {
        // With no entry for the type the arrows stay where they are.
        if (entry.type != dressingType) continue;
        if (auto left = LeftRotateBtn ? LeftRotateBtn->GetNode().GetComponent<Stage::RectTransform>() : nullptr)
            left->SetAnchoredPosition({-entry.position.x, entry.position.y});
        if (auto right = RightRotateBtn ? RightRotateBtn->GetNode().GetComponent<Stage::RectTransform>() : nullptr)
            right->SetAnchoredPosition(entry.position);
        return;
    }
}

}  // namespace Quorlin::Game
