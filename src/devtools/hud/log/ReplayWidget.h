#pragma once

#include <string>

#include "base/fields/Fields.h"
#include "devtools/hud/core/HUDWidget.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class InputField;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Engines {
class Replay;
}

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// The replay tool: reads the replay of the level being played, copies and pastes replay codes,
/// checks and decodes them, and plays one from a main screen on the level and page of its fields.
class ReplayWidget : public HUDWidget {
    STAGE_COMPONENT(ReplayWidget)

public:
    /// The message kinds: colour and how long the message stays, in real seconds.
    struct MessageKind {
        Core::Color color;
        float seconds;
    };
    static constexpr MessageKind kError{{1, 0.5f, 0.5f, 1}, 3};
    static constexpr MessageKind kHint{{0.5f, 0.5f, 1, 1}, 1};
    static constexpr MessageKind kReplayInfo{{1, 0.92156863f, 0.015686275f, 1}, 10};
    /// The level fields' text while they were filled from a replay, and once the user edits them.
    static constexpr Core::Color kAutoDetectColor{0, 0, 0.6f, 1};
    static constexpr Core::Color kManualColor{0, 0, 0, 1};

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

    bool AutoDetectLevelMode() const { return _autoDetectLevelMode; }

private:
    void OnGetReplay(Core::Ref<BaseButton> button);
    void OnExecuteReplay(Core::Ref<BaseButton> button);
    void OnCopyCode(Core::Ref<BaseButton> button);
    void OnPasteCode(Core::Ref<BaseButton> button);
    void OnCheckCode(Core::Ref<BaseButton> button);
    void OnCancel(Core::Ref<BaseButton> button);
    void OnLevelFieldEdited(const std::string& text);

    /// The code field's replay, or none after showing why it is not one.
    Core::Shared<Engines::Replay> ReadCode();
    void CheckCode();
    void AutoDetectLevel(const Engines::Replay& replay);
    void UpdateFieldColor();
    void ShowMessage(const std::string& text, const MessageKind& kind);
    void HideMessage();

    Core::Ref<BaseButton> _getReplayBtn;
    Core::Ref<BaseButton> _executeReplayBtn;
    Core::Ref<BaseButton> _copyCodeBtn;
    Core::Ref<BaseButton> _pasteCodeBtn;
    Core::Ref<BaseButton> _checkCodeBtn;
    Core::Ref<BaseButton> _cancelBtn;
    Core::Ref<Stage::InputField> _codeInputField;
    Core::Ref<Stage::InputField> _levelIdInputField;
    /// The page counts from 1.
    Core::Ref<Stage::InputField> _levelPageInputField;
    Core::Ref<Stage::Text> _messageText;
    /// Hides the message shown when it runs out.
    Stage::Tween _messageTimerRoutine;
    /// The level fields were filled from a replay.
    bool _autoDetectLevelMode = true;
    /// Set while the widget fills the level fields itself.
    bool _skipLevelIdInputFieldEvents = false;
};

}  // namespace Quorlin::Game::HUDDebug
