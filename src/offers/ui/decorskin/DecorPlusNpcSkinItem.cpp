/*
 * Shows a small picture of a decor skin or a character skin, with a text bubble for its name. Both
 * Load overloads set the bubble, switch to a waiting icon and request a sprite, and both requests
 * end in OnPicture. Of the picture, the download icon and the loader icon, one is meant to be
 * visible at a time, and ShowLoadingIcon and HideLoadingIcon keep it so.
 */
#include "offers/ui/decorskin/DecorPlusNpcSkinItem.h"

#include "framework/online/InternetChecker.h"
#include "library/core/BundleLibItem.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/downloads/AssetsManager.h"
#include "net/assets/factories/IAssetFactory.h"
#include "offers/ui/DecorSkinPreview.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"

namespace Quorlin::Game {

STAGE_REGISTER(DecorPlusNpcSkinItem);

namespace {
constexpr const char* SmallPreviewPrefix = "preview_small_";

}  // namespace

void DecorPlusNpcSkinItem::Bind(Core::Fields& fields) {
    BaseButton::Bind(fields);
    FIELDS(fields, _image, _downloadIcon, _loaderIcon, _textBubble, _descriptionBubbleText);
}

// The bubble names the skin as the player reads it: a record's title is the designers' name.
void DecorPlusNpcSkinItem::Load(int decorSkinId) {
    auto library = DecorSkinLibrary::Instance();
    auto skin = library ? library->GetItem(decorSkinId) : Core::Shared<DecorSkinLibItem>();
    HideTextBubble();
    if (_descriptionBubbleText) _descriptionBubbleText->SetText(skin ? skin->systemName : std::string());
    // Comes before the request, because a picture delivered at once would otherwise be hidden
    // again behind the waiting icon.
    ShowLoadingIcon();
    DecorSkinPreview::Load(decorSkinId,
                           Core::Callback<void(Core::Shared<Stage::Sprite>)>(this, &DecorPlusNpcSkinItem::OnPicture));
}

// A null skin empties the bubble text and yields no bundle, so the method returns with the waiting
// icon on. Past that test the skin is known to be set, which the sprite name below depends on.
void DecorPlusNpcSkinItem::Load(const Core::Shared<NpcSkinLibItem>& skin) {
    HideTextBubble();
    if (_descriptionBubbleText) _descriptionBubbleText->SetText(skin ? skin->name : std::string());
    ShowLoadingIcon();
    auto bundle = skin ? skin->AssetBundle() : Core::Shared<BundleLibItem>();
    auto assets = GameAssetsController::Instance();
    if (!bundle || !assets) return;  // without a bundle the loading icon stays
    auto factory = assets->GetAssetFactory(bundle);
    if (!factory) return;
    // The sprite's name is the prefix and the skin's systemId: an id of "fox" asks for
    // "preview_small_fox".
    factory->GetSpriteAsync(SmallPreviewPrefix + skin->systemId,
                            Core::Callback<void(Core::Shared<Stage::Sprite>)>(this, &DecorPlusNpcSkinItem::OnPicture));
}

// An empty sprite counts as a failed load. The waiting state is then worked out afresh, so a
// connection lost since the request changes the loader icon to the download icon.
void DecorPlusNpcSkinItem::OnPicture(Core::Shared<Stage::Sprite> sprite) {
    if (!_image) return;
    if (!sprite) return ShowLoadingIcon();
    _image->SetSprite(sprite->Name());
    HideLoadingIcon();
}

// Hides the picture and picks the icon by whether loading can go on. Paused downloads or no
// connection give the download icon, even if just one of them holds; otherwise the loader icon
// shows. The choice is made at the call and isn't updated when the connection changes later.
void DecorPlusNpcSkinItem::ShowLoadingIcon() {
    SetShown(_image ? Core::Ref<Stage::Node>(&_image->GetNode()) : Core::Ref<Stage::Node>(), false);
    auto downloads = AssetsManager::Instance();
    const bool waiting = (downloads && downloads->DownloadIsPaused) || !Core::InternetChecker::IsConnectionAvailable();
    SetShown(_downloadIcon, waiting);
    SetShown(_loaderIcon, !waiting);
}

// The picture's node is reached through the image component, so an unbound image gives an empty
// reference in place of a null access.
void DecorPlusNpcSkinItem::HideLoadingIcon() {
    SetShown(_image ? Core::Ref<Stage::Node>(&_image->GetNode()) : Core::Ref<Stage::Node>(), true);
    SetShown(_downloadIcon, false);
    SetShown(_loaderIcon, false);
}

void DecorPlusNpcSkinItem::ShowTextBubble() { SetShown(_textBubble, true); }

// Both Load overloads call this first, so a bubble opened for the previous skin doesn't stay up
// with the new one's name.
void DecorPlusNpcSkinItem::HideTextBubble() { SetShown(_textBubble, false); }

// Reads the node's own active flag, so it can be true while a parent is hidden; an unbound bubble
// counts as not shown.
bool DecorPlusNpcSkinItem::BubbleShown() const { return _textBubble && _textBubble->ActiveSelf(); }

}  // namespace Quorlin::Game
