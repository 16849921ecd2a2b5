#pragma once

#include <string>
#include <vector>

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class Dropdown;
}

namespace Quorlin::Game {
class BaseButton;
class DialogLibItem;
class NpcLibItem;
}  // namespace Quorlin::Game

namespace Quorlin::Game::HUDDebug {

/// Plays a two-phrase test dialogue between any two characters, each phrase with a chosen
/// emotion, on the location screen: a check of the characters' dialogue animations.
class CharDialogAnimationWidget : public HUDWidget {
    STAGE_COMPONENT(CharDialogAnimationWidget)

public:
    static constexpr const char* kEmotionJoin = " с эмоцией ";

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;

    void OnLeftCharChanged(int index);
    void OnRightCharChanged(int index);
    void OnFirstCharChanged(int index);
    void OnSecondCharChanged(int index);
    void OnApply(Core::Ref<BaseButton> button = {});
    void OnClose(Core::Ref<BaseButton> button = {});

    /// The test dialogue the lists describe: the two members, then the two phrases.
    Core::Shared<DialogLibItem> BuildDialogue() const;

    const Core::Shared<NpcLibItem>& LeftNpc() const { return _leftNpc; }
    const Core::Shared<NpcLibItem>& RightNpc() const { return _rightNpc; }
    const Core::Shared<NpcLibItem>& FirstNpc() const { return _firstNpc; }
    const Core::Shared<NpcLibItem>& SecondNpc() const { return _secondNpc; }
    void Bind(Core::Fields& fields) override;

private:
    /// The member the speaker list's entry stands for: 0 the left one, any other the right one.
    Core::Shared<NpcLibItem> Speaker(int index) const;
    Core::Shared<NpcLibItem> NpcByOption(const Core::Ref<Stage::Dropdown>& list, int index) const;

    Core::Ref<BaseButton> _startBtn;
    Core::Ref<BaseButton> _closeBtn;
    Core::Ref<Stage::Dropdown> _leftChar;
    Core::Ref<Stage::Dropdown> _rightChar;
    Core::Ref<Stage::Dropdown> _firstChar;
    Core::Ref<Stage::Dropdown> _firstEmotion;
    Core::Ref<Stage::Dropdown> _secondChar;
    Core::Ref<Stage::Dropdown> _secondEmotion;
    std::vector<Core::Shared<NpcLibItem>> _npcList;
    Core::Shared<NpcLibItem> _leftNpc;
    Core::Shared<NpcLibItem> _rightNpc;
    Core::Shared<NpcLibItem> _firstNpc;
    Core::Shared<NpcLibItem> _secondNpc;
};

}  // namespace Quorlin::Game::HUDDebug
