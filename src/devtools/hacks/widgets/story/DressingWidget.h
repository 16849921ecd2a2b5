#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class InputField;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {
class BaseButton;
class NpcSkinLibItem;
}  // namespace Quorlin::Game

namespace Quorlin::Game::HUDDebug {

/// Tries skin sets, the default clothes, the trash clothes or a typed list of skins on the
/// characters shown in the scene, without touching the save; reload shows the saved skins again.
class DressingWidget : public HUDWidget {
    STAGE_COMPONENT(DressingWidget)

public:
    using Skins = std::vector<Core::Shared<NpcSkinLibItem>>;

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;

    void OnCharacterIdChanged(const std::string& text);
    void EquipSet(const std::string& setName);
    void EquipDefault(Core::Callback<void()> onDone);
    void EquipTrash();
    void ApplyCustomSkins();
    void ReloadCharacter();

    /// The distinct, non-empty set names of the character's skins, in library order.
    static std::vector<std::string> SetNames(int npcId);
    /// The skin records of a list such as "12, 13"; none when a part is not a number or no skin.
    static std::optional<Skins> ParseSkinList(std::string_view text);

    std::int32_t CurrentId() const { return _currentId; }
    void Bind(Core::Fields& fields) override;

private:
    void CreateSetButton(const std::string& setName);
    /// The current character's skins that pass `keep`, in library order.
    template <class Keep>
    Skins CurrentSkins(Keep keep) const;
    /// The default clothes first, then the skins on top.
    void EquipOverDefault(Skins skins);

    Core::Ref<Stage::InputField> _characterIdField;
    Core::Ref<Stage::Node> _invalidIdText;
    Core::Ref<BaseButton> _reloadBtn;
    Core::Ref<BaseButton> _defaultBtn;
    Core::Ref<BaseButton> _trashBtn;
    Core::Ref<Stage::Node> _setsContent;
    Core::Ref<Stage::InputField> _customSkinsField;
    Core::Ref<BaseButton> _applyCustomSkinsBtn;
    Core::Ref<Stage::Node> _invalidSkinsText;
    /// Closes the widget through its node, so that the node's toggle follows.
    Core::Ref<BaseButton> _closeBtn;
    std::int32_t _currentId = 0;
};

}  // namespace Quorlin::Game::HUDDebug
