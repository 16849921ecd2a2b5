/*
 * Fills one reward cell from a drop item. The public setters follow one path: activate the node,
 * set the picture, then show the count or hide it. As each setter decides the label's visibility
 * itself, a cell can be filled again with another kind of reward.
 */
#include "events/timed/ui/daily/BaseDropItem.h"

#include <string>

#include "framework/game/TimeUtil.h"
#include "library/rewards/DropItem.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(BaseDropItem);
STAGE_REGISTER(DailyBonusBoostItem);

void BaseDropItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _image, _count);
}

Core::Ref<Stage::RectTransform> BaseDropItem::RectTransform() const {
    return GetNode().GetComponent<Stage::RectTransform>();
}

void BaseDropItem::Activate() {
    if (!GetNode().ActiveSelf()) GetNode().SetActive(true);
}

void BaseDropItem::ShowPicture(const Core::Shared<Stage::Sprite>& sprite) {
    // The image takes the sprite by name. Without a sprite the previous picture stays.
    if (_image && sprite) _image->SetSprite(sprite->Name());
}

// Turns the label's node on as well, since SetBoost may have switched it off earlier.
void BaseDropItem::ShowCount(const std::string& text) {
    if (!_count) return;
    _count->SetText(text);
    _count->GetNode().SetActive(true);
}

void BaseDropItem::SetBoost(const BoostDropItem& item) {
    Activate();
    ShowPicture(item.GetPreview());
    // This overload has no amount to show, so the label is hidden lest it keep the count of a
    // previous reward.
    if (_count) _count->GetNode().SetActive(false);
}

void BaseDropItem::SetCurrency(const MoneyDropItem& item) {
    Activate();
    ShowPicture(item.GetPreview());
    ShowCount(std::to_string(item.value));
}

void BaseDropItem::SetInfiniteLives(const InfiniteLivesDropItem& item) {
    Activate();
    ShowPicture(item.GetPreview());
    ShowCount(Utils::TimeUtil::GetHoursOrMinutesText(item.value));
}

void BaseDropItem::SetBoostSprite(const Core::Shared<Stage::Sprite>& sprite, int count) {
    Activate();
    ShowPicture(sprite);
    ShowCount(std::to_string(count));
}

}  // namespace Quorlin::Game
