#pragma once

#include "base/Callback.h"
#include "player/save/AvatarData.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Button;
class Image;
class Node;
class Sprite;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class AvatarsLibItem;
using Save::EAvatarType;
class UIGrayscaleShader;

/// An avatar of the avatar list: a gender picture, the social-network button or a character
/// skin's picture; its select button makes it the player's avatar.
class AvatarItem : public Stage::Component {
    STAGE_COMPONENT(AvatarItem)

public:
    void Load(Core::Shared<AvatarsLibItem> libItem, EAvatarType avatarType);

    /// Fetches the small preview of the record's skin ("preview_small_" + the skin's system id)
    /// once its bundle is ready; nothing when the skin or its bundle is missing.
    static void LoadSkinPicture(Stage::Component& owner, const AvatarsLibItem& libItem,
                                Core::Callback<void(Core::Shared<Stage::Sprite>)> onPicture);
    /// Whether the record's skin has a content bundle to take a picture from.
    static bool HasSkinPicture(const AvatarsLibItem& libItem);

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;

private:
    void OnSelect();
    void ShowGender(bool male);
    void ShowPicture(Core::Shared<Stage::Sprite> sprite);

    Core::Ref<Stage::Image> _border;
    Core::Ref<Stage::Image> _selectIco;
    Core::Ref<Stage::Button> _selectBtn;
    Core::Ref<Stage::Node> _fbBtn;
    Core::Ref<Stage::Node> _avatarMale;
    Core::Ref<Stage::Node> _avatarFemale;
    Core::Ref<Stage::Image> _avatarImg;
    Core::Ref<UIGrayscaleShader> _avatarImgGrayscale;
    Core::Shared<AvatarsLibItem> _libItem;
    EAvatarType _avatarType = EAvatarType::Male;
};

}  // namespace Quorlin::Game
