/*
 * Fills a reward cell from a display record and hands out the picture's node and rectangle. Each
 * bound part may be missing, in which case its step is skipped.
 */
#include "shell/flights/UIDrop.h"

#include "library/rewards/DropItem.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(UIDrop);

UIDrop::Data UIDrop::CreateBPCurrencyData(int earnedTickets, const SpriteGetter& spriteGetter) {
    Data data;
    // An empty getter gives a record without a picture; `SetData` then switches the image off.
    data.Sprite = spriteGetter ? spriteGetter(BP_CURRENCY_SPRITE) : Shared<Stage::Sprite>();
    data.Label = std::string(Data::MultiplierStart) + std::to_string(earnedTickets);
    data.Weight = 0;
    return data;
}

// Ticket records carry no drop item, so the pointer is tested before its type.
bool UIDrop::IsSkinDrop(const Data& data) { return data.DropItem && data.DropItem->type == DropItem::WARDROBE_SKIN; }

void UIDrop::SetData(const Data& data, bool setImage) {
    _data = data;
    if (_label) _label->SetText(data.Label);
    // With `setImage` false the cell keeps whatever picture it had, although the record is
    // replaced.
    if (setImage && _image) {
        _image->SetSprite(data.Sprite ? data.Sprite->Name() : std::string());
        _image->SetEnabled(static_cast<bool>(data.Sprite));
    }
    // A reused cell may still show its unlimited part, so that is hidden and the label's node is
    // switched on again.
    if (_unlimitedContent) {
        _unlimitedContent->SetActive(false);
        if (_label) _label->GetNode().SetActive(true);
    }
}

Ref<Stage::RectTransform> UIDrop::ImageRect() const {
    return _image ? _image->GetNode().GetComponent<Stage::RectTransform>() : Ref<Stage::RectTransform>();
}

Ref<Stage::Node> UIDrop::ImageTransform() const { return _image ? _image->NodeRef() : Ref<Stage::Node>(); }

void UIDrop::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _image, _label, _unlimitedContent, _unlimitedLabel);
}

}  // namespace Quorlin::Game
