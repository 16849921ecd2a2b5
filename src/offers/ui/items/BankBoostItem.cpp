/*
 * Fills the boost slots of bank packs and offers with a picture, a count or an unlimited boost's
 * time. Callers can get a picture name from UiSpriteOf and pass it to SetSprite; template fields
 * that are not bound are skipped.
 */
#include "offers/ui/items/BankBoostItem.h"

#include "library/records/level/BoostLibrary.h"
#include "net/assets/GameAssetsController.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(BankBoostItem);
STAGE_REGISTER(BankBoostItemOld);
STAGE_REGISTER(BoostItemInfo);

namespace {
// An empty name keeps the picture already shown, so the empty result of UiSpriteOf can be passed
// straight in.
void ShowSprite(const Core::Ref<Stage::Image>& image, const std::string& sprite) {
    if (image && !sprite.empty()) image->SetSprite(sprite);
}
}  // namespace

void BankBoostItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _image, _countLabel);
}

// The library is asked before the assets, so an unknown id never reaches the sprite lookup.
std::string BankBoostItem::UiSpriteOf(int boostId) {
    auto boosts = BoostLibrary::Instance();
    auto assets = GameAssetsController::Instance();
    if (!boosts || !boosts->GetItem(boostId) || !assets) return {};
    auto sprite = assets->GetUiBoostSprite(boostId, true);
    return sprite ? sprite->Name() : std::string();
}

void BankBoostItem::SetSprite(const std::string& sprite) { ShowSprite(_image, sprite); }

// The prefix goes straight before the number: "x" and 3 give "x3".
void BankBoostItem::SetText(int value, const std::string& prefix) {
    if (_countLabel) _countLabel->SetText(prefix + std::to_string(value));
}

void BankBoostItemOld::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _image, _x2Image, _countLabel, _oldCountLabel);
}

void BankBoostItemOld::SetSprite(const std::string& sprite) { ShowSprite(_image, sprite); }

void BankBoostItemOld::SetText(int value) {
    if (_countLabel) _countLabel->SetText("x" + std::to_string(value));
    if (_x2Image) _x2Image->SetActive(false);
    if (_oldCountLabel) _oldCountLabel->GetNode().SetActive(false);
}

void BoostItemInfo::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, UnlGroup, Timer, Label);
}

void BoostItemInfo::SetUnlimitedGroup(const std::string& text) {
    if (Label) Label->SetActive(false);
    if (UnlGroup) UnlGroup->SetActive(true);
    if (Timer) Timer->SetText(text);
}

// The timer keeps its last text, hidden only if it sits inside the unlimited group.
void BoostItemInfo::SetDefault() {
    if (Label) Label->SetActive(true);
    if (UnlGroup) UnlGroup->SetActive(false);
}

}  // namespace Quorlin::Game
