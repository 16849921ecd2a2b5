#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/tween/Tween.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class SimpleTextButton;

/// Explains in three steps what keys are for, with a play button that starts the level. Kept
/// ready; no opener shows it.
class NotEnoughKeysWindow : public Window {
    STAGE_COMPONENT(NotEnoughKeysWindow)

public:
    static constexpr float ANIM_DURATION = 0.4f;
    static constexpr float HALF_ANIM_DURATION = 0.2f;
    static constexpr float QUARTER_ANIM_DURATION = 0.1f;

    void Load(Core::Callback<void()> onDone);
    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void OnCompleteShowing() override;

private:
    void OnPlayClick(Core::Ref<BaseButton> button);
    void OnClosedWindow(Core::Ref<BaseWindow> window);

    Core::Ref<Stage::Text> _description1;
    Core::Ref<Stage::Text> _description2;
    Core::Ref<Stage::Text> _description3;
    Core::Ref<SimpleTextButton> _playButton;
    std::vector<Core::Ref<Stage::Node>> _slides;
    std::vector<Core::Ref<Stage::Node>> _arrows;
    Core::Callback<void()> _onDone;
    Stage::Sequence _sequence;
};

}  // namespace Quorlin::Game
