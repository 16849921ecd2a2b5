#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui/overlays/GroupRevealOverlay.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The money box explained in three steps, one group after the other popping in; a tap hides
/// it. Portrait and landscape each have a layout of their own.
class MoneyBoxInfoOverlay : public GroupRevealOverlay {
    STAGE_COMPONENT(MoneyBoxInfoOverlay)

public:
    /// `onHidden` runs once the overlay has hidden.
    void Load(Core::Callback<void()> onHidden);

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::CanvasGroup> _canvasGroup;
    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Text> _continueText;
    Core::Ref<Stage::Node> _verticalContent;
    std::vector<Core::Ref<Stage::CanvasGroup>> _verticalGroups;
    /// The three step labels of a layout, in order.
    std::vector<Core::Ref<Stage::Text>> _verticalSteps;
    Core::Ref<Stage::Node> _horizontalContent;
    std::vector<Core::Ref<Stage::CanvasGroup>> _horizontalGroups;
    std::vector<Core::Ref<Stage::Text>> _horizontalSteps;

    std::vector<Core::Ref<Stage::Text>> _steps;
};

}  // namespace Quorlin::Game
