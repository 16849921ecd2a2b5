/*
 * Shows one collected reward as a picture and a label, and keeps the data behind them so that the
 * label can be brought up to date later than the picture.
 */
#include "events/timed/ui/wheel/FortuneWhellClampDropItem.h"

#include "library/rewards/DropItem.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(FortuneWhellClampDropItem);

void FortuneWhellClampDropItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _image, _label);
}

// The data is stored first because SetCount reads it. With `setCount` false the old label stays
// until SetCount is called.
void FortuneWhellClampDropItem::SetData(const UIDropData& data, bool setImage, bool setCount) {
    _data = data;
    if (setCount) SetCount();
    if (setImage && _image) {
        _image->SetSprite(data.Sprite ? data.Sprite->Name() : std::string());
        // Without a sprite the image is disabled, so no earlier picture stays on show.
        _image->SetEnabled(static_cast<bool>(data.Sprite));
    }
}

void FortuneWhellClampDropItem::SetCount() {
    if (_label) _label->SetText(_data.Label);
}

void FortuneWhellClampDropItem::DestroyAll(std::vector<Core::Ref<FortuneWhellClampDropItem>>& cells) {
    for (auto& cell : cells)
        if (cell) cell->GetNode().Destroy();
    cells.clear();
}

// Compares type and id, not the object or its amount; false when either side has no reward.
bool FortuneWhellClampDropItem::Holds(const Game::DropItem* item) const {
    return item && _data.DropItem && _data.DropItem->type == item->type && _data.DropItem->id == item->id;
}

}  // namespace Quorlin::Game
