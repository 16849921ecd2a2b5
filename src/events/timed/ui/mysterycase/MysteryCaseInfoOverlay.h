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

using Core::Ref;

/// The mystery case explained: a title, three steps and the grand prize, one group after the
/// other popping in over a black dimming layer; a tap hides it.
class MysteryCaseInfoOverlay : public GroupRevealOverlay {
    STAGE_COMPONENT(MysteryCaseInfoOverlay)

public:
    /// `onDone`, when given, runs once the overlay has hidden.
    void Load(Core::Callback<void()> onDone);

    void Bind(Core::Fields& fields) override;

private:
    Ref<Stage::CanvasGroup> _canvasGroup;
    std::vector<Ref<Stage::CanvasGroup>> _groups;
    Ref<Stage::Text> _title, _step1, _step2, _step3, _grandPrizeCount, _continueText;
};

}  // namespace Quorlin::Game
