#pragma once

#include <string>
#include <vector>

#include "base/fields/Fields.h"
#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {
class BaseButton;
class NpcLibItem;
}  // namespace Quorlin::Game

namespace Quorlin::Game::HUDDebug {

/// Lists the player's characters as buttons; tapping one selects it. The skin list below is
/// cleared for the selected character and filled with nothing yet.
class CharactersSkinsWidget : public HUDWidget {
    STAGE_COMPONENT(CharactersSkinsWidget)

public:
    static constexpr Core::Color kBackground{1, 1, 1, 1};
    static constexpr Core::Color kText{0.5f, 0.5f, 0.5f, 1};
    static constexpr Core::Color kSelectedBackground{0.5f, 0.5f, 0.5f, 1};
    static constexpr Core::Color kSelectedText{0, 0, 0, 1};
    static constexpr Core::Color kEnabledSkin{0, 1, 0, 1};
    static constexpr Core::Color kDisabledSkin{1, 0, 0, 1};

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;

    /// A button of the template's look under the characters' layout, titled and coloured.
    Core::Ref<BaseButton> CreateButton(const std::string& title, Core::Color background, Core::Color text);
    void SelectCharacter(Core::Shared<NpcLibItem> npc, Core::Ref<BaseButton> button);
    void UnselectAllCharButtons();
    void ShowSkinsForCurrentNpc();
    static void SetEnabledSkinButton(const Core::Ref<BaseButton>& button);
    static void SetDisabledSkinButton(const Core::Ref<BaseButton>& button);
    void OnClose(Core::Ref<BaseButton> button = {});

    const Core::Shared<NpcLibItem>& CurrentChar() const { return _currentChar; }
    const std::vector<Core::Ref<BaseButton>>& CharsButtons() const { return _charsButtons; }
    void Bind(Core::Fields& fields) override;

private:
    static void Paint(const Core::Ref<BaseButton>& button, Core::Color background, Core::Color text);

    Core::Ref<Stage::Text> _header;
    Core::Ref<Stage::Node> _charsLayout;
    Core::Ref<Stage::Node> _skinsLayout;
    Core::Ref<BaseButton> _closeButton;
    /// The look every made button copies (kept inactive on the template).
    Core::Ref<Stage::Node> _buttonTemplate;
    std::vector<Core::Ref<BaseButton>> _charsButtons;
    std::vector<Core::Ref<BaseButton>> _skinsButtons;
    Core::Shared<NpcLibItem> _currentChar;
};

}  // namespace Quorlin::Game::HUDDebug
