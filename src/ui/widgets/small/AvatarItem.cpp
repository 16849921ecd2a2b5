/*
 * Draws one entry of the avatar list and passes a click on it to the player. Load switches the
 * parts on and off by avatar type; for a skin it goes through LoadSkinPicture, whose sprite
 * arrives in ShowPicture, and the earlier look stays until then. Load also marks the entry when it
 * matches the saved avatar, and OnSelect sends the type and record id that Load stored.
 * LoadSkinPicture is static and takes its owner as a parameter, so other widgets can use it as
 * well.
 */
#include "ui/widgets/small/AvatarItem.h"

#include <algorithm>
#include <cctype>

#include "library/records/characters/AvatarsLibItem.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "net/assets/AssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/widgets/effects/UIGrayscaleShader.h"

namespace Quorlin::Game {

STAGE_REGISTER(AvatarItem);

namespace {
constexpr const char* kPreviewPrefix = "preview_small_";

// Gives null when there is no library instance, so callers must test the result before they use
// it.
Core::Shared<NpcSkinLibItem> SkinOf(const AvatarsLibItem& libItem) {
    auto skins = NpcSkinLibrary::Instance();
    return skins ? skins->GetItem(libItem.skin) : nullptr;
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void SetShown(const Core::Ref<Stage::Image>& image, bool active) {
    if (image) image->GetNode().SetActive(active);
}
}  // namespace

bool AvatarItem::HasSkinPicture(const AvatarsLibItem& libItem) {
    auto skin = SkinOf(libItem);
    return skin && skin->AssetBundle();
}

void AvatarItem::LoadSkinPicture(Stage::Component& owner, const AvatarsLibItem& libItem,
                                 Core::Callback<void(Core::Shared<Stage::Sprite>)> onPicture) {
    auto skin = SkinOf(libItem);
    auto assets = AssetsController::Instance();
    // Each early return here leaves onPicture uncalled, so a caller cannot wait for it to learn of
    // a failure.
    if (!skin || !skin->AssetBundle() || !assets) return;
    auto factory = assets->GetAssetFactory(skin->AssetBundle());
    if (!factory) return;
    // A systemId of "Fox" asks for the sprite "preview_small_fox".
    const std::string name = kPreviewPrefix + Lower(skin->systemId);
    // The handler can run after this function has returned, so it captures the factory, the name
    // and the callback by value.
    factory->HandleOnBundleReady(
        IAssetFactory::Handler(&owner, [factory, name, onPicture] { factory->GetSpriteAsync(name, onPicture, true); }));
}

void AvatarItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _border, _selectIco, _selectBtn, _fbBtn, _avatarMale, _avatarFemale, _avatarImg,
           _avatarImgGrayscale);
}

void AvatarItem::OnCreated() {
    if (_selectBtn) _selectBtn->OnClick.Add(this, &AvatarItem::OnSelect);
}

void AvatarItem::OnDestroy() {
    // Mirrors the Add in OnCreated, so the button keeps no handler to a destroyed item.
    if (_selectBtn) _selectBtn->OnClick.Remove(this, &AvatarItem::OnSelect);
}

void AvatarItem::Load(Core::Shared<AvatarsLibItem> libItem, EAvatarType avatarType) {
    _avatarType = avatarType;
    switch (avatarType) {
        case EAvatarType::Male:
        case EAvatarType::Female:
            ShowGender(avatarType == EAvatarType::Male);
            break;
        case EAvatarType::Facebook:
            SetShown(_border, false);
            SetShown(_avatarMale, false);
            SetShown(_avatarFemale, false);
            SetShown(_avatarImg, false);
            SetShown(_fbBtn, true);
            break;
        case EAvatarType::Image:
            _libItem = libItem;
            if (_libItem && HasSkinPicture(*_libItem)) {
                // Undoes an earlier grey-out; if the shader was not loaded yet, this call also
                // gives the image its grey-out material.
                if (_avatarImgGrayscale) _avatarImgGrayscale->SetAmount(0);
                if (_selectBtn) _selectBtn->SetInteractable(true);
                LoadSkinPicture(*this, *_libItem,
                                Core::Callback<void(Core::Shared<Stage::Sprite>)>(this, &AvatarItem::ShowPicture));
            }
            break;
    }
    auto player = Player::Instance();
    const auto& data = player ? player->GetData() : nullptr;
    const auto& avatar = data ? data->avatarData : nullptr;
    // Type and id must both match: a saved Image avatar with id 7 marks an Image entry whose
    // record has id 7, and no entry of another type.
    const bool selected =
        _libItem && avatar && avatar->avatarType == _avatarType && avatar->avatarLibItemId == _libItem->id;
    if (_selectIco) _selectIco->SetEnabled(selected);
}

void AvatarItem::ShowGender(bool male) {
    SetShown(_border, true);
    SetShown(_fbBtn, false);
    SetShown(male ? _avatarFemale : _avatarMale, false);
    SetShown(_avatarImg, false);
    SetShown(male ? _avatarMale : _avatarFemale, true);
}

void AvatarItem::ShowPicture(Core::Shared<Stage::Sprite> sprite) {
    // Returns before anything is hidden, so a null sprite leaves the current look in place.
    if (!sprite || !_avatarImg) return;
    SetShown(_border, true);
    SetShown(_fbBtn, false);
    SetShown(_avatarMale, false);
    SetShown(_avatarFemale, false);
    SetShown(_avatarImg, true);
    _avatarImg->SetSprite(sprite->Name());
}

void AvatarItem::OnSelect() {
    if (!_libItem) return;
    if (auto player = Player::Instance()) player->SetAvatar(static_cast<std::int32_t>(_avatarType), _libItem->id);
}

}  // namespace Quorlin::Game
