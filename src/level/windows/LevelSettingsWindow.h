#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class IconButton;
class IconChangeButton;

/// The settings inside a level: sound and music toggles and the way out of the level, opened
/// over the level's settings button.
class LevelSettingsWindow : public Window {
    STAGE_COMPONENT(LevelSettingsWindow)

public:
    static constexpr const char* TemplateVertical = "LevelSettingsWindow";
    static constexpr const char* TemplateHorizontal = "LevelSettingsWindowHor";

    void Load(Core::Callback<void()> onClose);
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void PlaceButtonsOverSettingsPanel();
    void OnMusicClick(Core::Ref<BaseButton> button);
    void OnSoundClick(Core::Ref<BaseButton> button);
    void OnExitSettingClick(Core::Ref<BaseButton> button);
    void OnClose(Core::Ref<BaseWindow> window);

    Core::Ref<IconButton> _exitLevelButton;
    Core::Ref<IconChangeButton> _soundBtn;
    Core::Ref<IconChangeButton> _musicBtn;
    Core::Ref<Stage::Node> _buttons;
    Core::Callback<void()> _onClose;
};

}  // namespace Quorlin::Game
