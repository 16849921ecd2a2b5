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
    FIELDS(fields, LeftRotateBtn, RightRotateBtn, CanvasGroup, _verticalPositions, _horizontalPositions);
    REQUIRED(fields, LeftRotateBtn, RightRotateBtn);
}

void RotatePanel::Load(DressingType dressingType) {
    const auto& positions = Core::ScreenUtil::IsVertical() ? _verticalPositions : _horizontalPositions;
    for (const auto& entry : positions) {
        if (entry.type != dressingType) continue;
        if (auto left = LeftRotateBtn ? LeftRotateBtn->GetNode().GetComponent<Stage::RectTransform>() : nullptr)
            left->SetAnchoredPosition({-entry.position.x, entry.position.y});
        if (auto right = RightRotateBtn ? RightRotateBtn->GetNode().GetComponent<Stage::RectTransform>() : nullptr)
            right->SetAnchoredPosition(entry.position);
        return;
    }
}

}  // namespace Quorlin::Game
