/*
 * Load shows one goal in either of two states, chosen by the count alone: the complete mark at
 * zero, otherwise the number left. Both nodes are switched on every call, so an item can be loaded
 * again.
 */
#include "level/windows/goals/GoalResultItem.h"

#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(GoalResultItem);

void GoalResultItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _image, _count, _complete);
}

void GoalResultItem::Load(const std::string& spritePath, int countLeft) {
    if (_image) {
        auto assets = GameAssetsController::Instance();
        auto factory = assets ? assets->MainUi() : Core::Shared<IAssetFactory>();
        // Without assets, factory or sprite the image keeps its current picture.
        if (auto sprite = factory ? factory->GetSprite(spritePath, true) : Core::Shared<Stage::Sprite>()) {
            _image->SetSprite(sprite->Name());
            // Must follow SetSprite, as the size comes from the sprite.
            _image->SetNativeSize();
        }
    }
    const bool done = countLeft == 0;
    if (_complete) _complete->SetActive(done);
    if (_count) {
        _count->GetNode().SetActive(!done);
        _count->SetText(std::to_string(countLeft));
    }
}

}  // namespace Quorlin::Game
