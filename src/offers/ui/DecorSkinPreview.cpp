#include "offers/ui/DecorSkinPreview.h"

#include <utility>

#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Game {

bool DecorSkinPreview::Load(int decorSkinId, Core::Callback<void(Core::Shared<Stage::Sprite>)> onLoaded) {
    auto library = DecorSkinLibrary::Instance();
    auto skin = library ? library->GetItem(decorSkinId) : Core::Shared<DecorSkinLibItem>();
    auto decor = skin ? skin->Decor() : Core::Shared<DecorLibItem>();
    if (!decor) return false;
    // A picture still on its way in a bundle being downloaded is not an error.
    decor->GetSpriteForPreview(skin->systemId, SceneDecorSpriteType::Preview, std::move(onLoaded), true);
    return true;
}

}  // namespace Quorlin::Game
