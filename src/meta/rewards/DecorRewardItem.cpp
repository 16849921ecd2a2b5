/*
 * Switches one reward cell between its looks by showing and hiding template nodes: SetDefault
 * resets it to loading, and each picture setter then replaces the spinner. The lock is independent
 * of the picture, so the two can arrive in either order.
 */
#include "meta/rewards/DecorRewardItem.h"

#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"

namespace Quorlin::Game {

STAGE_REGISTER(DecorRewardItem);

// Cells are reused, so whatever an earlier reward may have left on is switched off here.
void DecorRewardItem::SetDefault() {
    if (_ico) _ico->SetSprite({});
    SetShown(_icoGO, false);
    SetShown(_lockGO, false);
    SetShown(_loadingGO, true);
    SetShown(_particles, false);
    SetShown(_npcSkinGroup, false);
    if (_npcSkinIco) _npcSkinIco->SetSprite({});
}

void DecorRewardItem::SetLock(const std::string& description) {
    SetShown(_lockGO, true);
    if (_lockDescription) _lockDescription->SetText(description);
}

void DecorRewardItem::SetIco(const Core::Shared<Stage::Sprite>& sprite) {
    // An empty sprite clears the picture but still ends the loading look.
    if (_ico) _ico->SetSprite(sprite ? sprite->Name() : std::string());
    SetShown(_icoGO, true);
    SetShown(_loadingGO, false);
    SetShown(_particles, true);
}

void DecorRewardItem::SetNpcSkinIco(const Core::Shared<Stage::Sprite>& sprite) {
    if (_npcSkinIco) _npcSkinIco->SetSprite(sprite ? sprite->Name() : std::string());
    SetShown(_npcSkinGroup, true);
    SetShown(_loadingGO, false);
    SetShown(_particles, true);
}

bool DecorRewardItem::IsLockShown() const { return _lockGO && _lockGO->ActiveSelf(); }

std::string DecorRewardItem::LockDescription() const { return _lockDescription ? _lockDescription->GetText() : ""; }

// Checks the sprite as well as the node, because SetIco with an empty sprite activates the node
// without a picture.
bool DecorRewardItem::HasIco() const { return _icoGO && _icoGO->ActiveSelf() && _ico && !_ico->Sprite().empty(); }

Core::Ref<Stage::CanvasGroup> DecorRewardItem::IconGroup() const {
    return _iconGroup ? _iconGroup : GetNode().GetComponent<Stage::CanvasGroup>();
}

void DecorRewardItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _ico, _icoGO, _loadingGO, _lockGO, _lockDescription, _particles, _npcSkinGroup, _npcSkinIco,
           _iconGroup);
}

}  // namespace Quorlin::Game
