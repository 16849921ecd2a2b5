#pragma once

#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

class BaseButton;
class SimpleTextButton;

/// Shown instead of the lives window while infinite lives run: the time left and a play button.
/// It closes itself when the infinite lives end.
class LivesUnlimitedWindow : public Window {
    STAGE_COMPONENT(LivesUnlimitedWindow)

public:
    void Load();

    Core::Ref<SimpleTextButton> PlayButton() const { return _playButton; }

    void Bind(Core::Fields& fields) override;

protected:
    void ReloadContent() override;
    void ClearOnDestroy(bool restart) override;
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void UpdateTimer();
    void OnPlayClick(Core::Ref<BaseButton> button);

    Core::Ref<SimpleTextButton> _playButton;
    Core::Ref<Stage::Text> _timerDescription;
    Core::Ref<Stage::Text> _timer;
    bool _timerSubscribed = false;
};

}  // namespace Quorlin::Game
