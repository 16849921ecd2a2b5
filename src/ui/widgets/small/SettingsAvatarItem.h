#pragma once

#include "player/save/AvatarData.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
class Node;
class Sprite;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class AvatarsLibItem;
using Save::EAvatarType;

/// The player's avatar as the settings window shows it: a gender picture or a skin's picture.
class SettingsAvatarItem : public Stage::Component {
    STAGE_COMPONENT(SettingsAvatarItem)

public:
    void Load(Core::Shared<AvatarsLibItem> libItem, EAvatarType avatarType);

    void Bind(Core::Fields& fields) override;

private:
    void ShowPicture(Core::Shared<Stage::Sprite> sprite);

    Core::Ref<Stage::Node> _avatarMale;
    Core::Ref<Stage::Node> _avatarFemale;
    Core::Ref<Stage::Image> _avatarImg;
    Core::Shared<AvatarsLibItem> _libItem;
};

}  // namespace Quorlin::Game
