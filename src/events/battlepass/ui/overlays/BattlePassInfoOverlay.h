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

/// The battle pass explained: a title, three steps and the gold pass, revealed group by group; a
/// tap on the dimmer closes it once its content has faded in.
class BattlePassInfoOverlay : public GroupRevealOverlay {
    STAGE_COMPONENT(BattlePassInfoOverlay)

public:
    /// `callback`, when given, runs once the overlay has hidden.
    void Load(Core::Callback<void()> callback);

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::CanvasGroup> _canvasGroup;
    std::vector<Core::Ref<Stage::CanvasGroup>> _groups;
    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Text> _step1;
    Core::Ref<Stage::Text> _step2;
    Core::Ref<Stage::Text> _step3;
    Core::Ref<Stage::Text> _goldPassLabel;
    Core::Ref<Stage::Text> _goldPassDescriptionLabel;
    Core::Ref<Stage::Text> _continueText;
};

}  // namespace Quorlin::Game
