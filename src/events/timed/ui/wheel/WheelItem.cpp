/*
 * Draws one piece of the wheel from its reward section. Load puts up the configured sprite at once
 * for an empty section; otherwise it asks the section's drop for display rows, and ShowRow draws
 * the first. The chance and the emptiness are read from the section itself, so they are right
 * before any row arrives.
 */
#include "events/timed/ui/wheel/WheelItem.h"

#include <utility>
#include <vector>

#include "events/timed/WheelOfFortuneEventController.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(WheelItem);

void WheelItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _image, _count, _emptySprite);
    Stage::MarkAsset(fields, "emptySprite", Stage::AssetKind::Sprite);
}

void WheelItem::Load(Core::Shared<Game::WhellRewardItem> reward) {
    _whellRewardItem = std::move(reward);
    _data = UIDropData();
    // If Load runs twice before rows arrive, the serial goes from 1 to 2 and the first callback,
    // still holding 1, is ignored. Raising it before the empty test also keeps a late row off an
    // empty piece.
    const int serial = ++_loadSerial;
    if (IsEmpty()) {
        if (_count) _count->GetNode().SetActive(false);
        if (_image) {
            _image->SetSprite(_emptySprite);
            _image->SetEnabled(true);
        }
        return;
    }
    if (_count) _count->GetNode().SetActive(true);
    _whellRewardItem->Drop->ToUIDrops(
        Core::Callback<void(std::vector<UIDropData>)>(this, [this, serial](std::vector<UIDropData> rows) {
            if (serial == _loadSerial && !rows.empty()) ShowRow(rows.front());
        }));
}

void WheelItem::ShowRow(const UIDropData& row) {
    _data = row;
    if (_image) {
        _image->SetSprite(row.Sprite ? row.Sprite->Name() : std::string());
        _image->SetEnabled(static_cast<bool>(row.Sprite));
    }
    if (_count) _count->SetText(row.Label);
}

bool WheelItem::IsEmpty() const { return !_whellRewardItem || _whellRewardItem->IsEmpty(); }

float WheelItem::Chance() const { return _whellRewardItem ? _whellRewardItem->Weight : 0.0f; }

glm::vec3 WheelItem::Position() const { return _image ? _image->GetNode().Position() : GetNode().Position(); }

}  // namespace Quorlin::Game
