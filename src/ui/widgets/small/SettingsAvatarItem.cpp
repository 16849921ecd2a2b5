/*
 * Shows the player's avatar as one of two gender pictures or a skin's picture. Load switches the
 * gender pictures at once, but a skin's sprite is fetched through AvatarItem::LoadSkinPicture and
 * shown by ShowPicture when it arrives.
 */
#include "ui/widgets/small/SettingsAvatarItem.h"

#include "library/records/characters/AvatarsLibItem.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/small/AvatarItem.h"

namespace Quorlin::Game {

STAGE_REGISTER(SettingsAvatarItem);

void SettingsAvatarItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _avatarMale, _avatarFemale, _avatarImg);
}

void SettingsAvatarItem::Load(Core::Shared<AvatarsLibItem> libItem, EAvatarType avatarType) {
    // Goes through GetNode because it takes components; showNode below does the same for
    // references that are nodes already.
    auto show = [](const auto& ref, bool active) {
        if (ref) ref->GetNode().SetActive(active);
    };
    auto showNode = [](const Core::Ref<Stage::Node>& node, bool active) {
        if (node) node->SetActive(active);
    };
    switch (avatarType) {
        case EAvatarType::Male:
        case EAvatarType::Female: {
            const bool male = avatarType == EAvatarType::Male;
            showNode(male ? _avatarFemale : _avatarMale, false);
            show(_avatarImg, false);
            showNode(male ? _avatarMale : _avatarFemale, true);
            break;
        }
        // There is no picture for this type here, so all three are hidden.
        case EAvatarType::Facebook:
            showNode(_avatarMale, false);
            showNode(_avatarFemale, false);
            show(_avatarImg, false);
            break;
        case EAvatarType::Image:
            // Nothing is hidden yet: the previous picture stays until the sprite arrives, and
            // remains if the record, its skin or the bundle is missing.
            _libItem = libItem;
            if (_libItem)
                AvatarItem::LoadSkinPicture(
                    *this, *_libItem,
                    Core::Callback<void(Core::Shared<Stage::Sprite>)>(this, &SettingsAvatarItem::ShowPicture));
            break;
    }
}

void SettingsAvatarItem::ShowPicture(Core::Shared<Stage::Sprite> sprite) {
    // The gender pictures are hidden further down, so a null sprite does not leave the widget
    // empty.
    if (!sprite || !_avatarImg) return;
    _avatarImg->GetNode().SetActive(true);
    _avatarImg->SetSprite(sprite->Name());
    if (_avatarMale) _avatarMale->SetActive(false);
    if (_avatarFemale) _avatarFemale->SetActive(false);
}

}  // namespace Quorlin::Game
