/*
 * Shows one skin's preview picture: Load asks the skin for a sprite, and Show puts it on the icon
 * when it arrives.
 */
#include "offers/ui/npcskin/NpcSkinOfferPanelItem.h"

#include "library/records/characters/NpcBodyPartLibItem.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(NpcSkinOfferPanelItem);

void NpcSkinOfferPanelItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _decorIcon);
}

void NpcSkinOfferPanelItem::Load(const Core::Shared<NpcSkinLibItem>& skin) {
    // A tile without a skin asks for nothing and keeps its clear icon.
    if (!skin) return;
    auto bodyPart = skin->NpcBodyPartLibItem();
    skin->GetSpriteForPreview(bodyPart ? bodyPart->name : std::string(), SceneDecorSpriteType::Preview,
                              Core::Callback<void(Core::Shared<Stage::Sprite>)>(this, &NpcSkinOfferPanelItem::Show),
                              true);
}

void NpcSkinOfferPanelItem::Show(Core::Shared<Stage::Sprite> sprite) {
    // The sprite may come back empty. Returning before the colour is set keeps the icon clear,
    // where a coloured image without a picture would show as a plain block.
    if (!_decorIcon || !sprite) return;
    _decorIcon->SetSprite(sprite->Name());
    _decorIcon->SetColor(Core::Color{});  // the icon stays clear until its picture is there
}

}  // namespace Quorlin::Game
