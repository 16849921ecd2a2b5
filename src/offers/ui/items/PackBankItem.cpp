/*
 * Draws a bank pack with one of two sets of parts, chosen by the screen's orientation.
 * `TrySetContents` makes that choice once, and the two `SetInfo` calls run it first because the
 * design, title, strip and price all live in the chosen set. They then store the record before
 * calling `SetTitle` and `SetDropInfo`, which read it from `_bankItem`. The number of boosts
 * decides the strip and the drops background, and in the vertical layout the pack's height too.
 */
#include "offers/ui/items/PackBankItem.h"

#include "framework/screen/ScreenUtil.h"
#include "library/records/shop/BankLibItem.h"
#include "offers/ui/items/BankItemParts.h"
#include "offers/ui/items/BankItemStartLevelBoostsGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutElement.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(PackBankItemContents);
STAGE_REGISTER(PackBankItem);

void PackBankItemContents::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, groupObject, packTitle, currencyLabel, buyButton, designImages, titleBg, firstBg, normalBg, dropsBg,
           fewLevelBoostsGroup, manyBoostsGroup);
    Stage::MarkAsset(fields, "firstBg", Stage::AssetKind::Sprite);
    Stage::MarkAsset(fields, "normalBg", Stage::AssetKind::Sprite);
}

void PackBankItem::Bind(Core::Fields& fields) {
    BaseBankItem::Bind(fields);
    FIELDS(fields, _stampTitle, _fewDropRewardBgYSize, _manyDropRewardBgYSize, _itemBg, _layoutElement, _verticalXSize,
           _verticalFewDropYSize, _verticalManyDropYSize, _verticalContents, _horizontalXSize, _horizontalYSize,
           _horizontalContents);
}

void PackBankItem::OnCreated() { TrySetContents(); }

Core::Ref<PackBankItemContents> PackBankItem::CurrentContents() {
    TrySetContents();
    return _contents;
}

void PackBankItem::TrySetContents() {
    // The flag is set before anything is looked up, so the choice stands from the first call on,
    // even when the chosen contents are absent. Later calls return here and add no further
    // listener to the buy button.
    if (_contentsAreSet) return;
    _contentsAreSet = true;
    const bool vertical = Core::ScreenUtil::IsVertical();
    auto other = vertical ? _horizontalContents : _verticalContents;
    _contents = vertical ? _verticalContents : _horizontalContents;
    // The unused group is hidden unless both orientations share one node, which has to stay on for
    // the chosen contents. Without chosen contents the other group is hidden all the same.
    if (other && other->groupObject && (!_contents || other->groupObject.Get() != _contents->groupObject.Get()))
        other->groupObject->SetActive(false);
    if (!_contents) return;
    if (_contents->groupObject) _contents->groupObject->SetActive(true);
    if (auto button = _contents->buyButton) {
        button->RemoveClickListener(this, &PackBankItem::OnBuyButton);
        button->AddClickListener(this, &PackBankItem::OnBuyButton);
    }
}

void PackBankItem::OnDestroy() {
    if (_contents && _contents->buyButton) _contents->buyButton->RemoveClickListener(this, &PackBankItem::OnBuyButton);
    OnBuyClick.Clear();
    BaseBankItem::OnDestroy();
}

// The event carries the record, so a tap with no record set raises nothing.
void PackBankItem::OnBuyButton(Core::Ref<BaseButton>) {
    if (_bankItem) OnBuyClick.Raise(_bankItem);
}

void PackBankItem::SetTitle(bool first) {
    if (!_contents) return;
    if (_contents->titleBg) {
        // An empty sprite name keeps the title background already shown.
        const auto& sprite = first ? _contents->firstBg : _contents->normalBg;
        if (!sprite.empty()) _contents->titleBg->SetSprite(sprite);
    }
    if (_contents->packTitle && _bankItem) _contents->packTitle->SetText(_bankItem->title);
}

void PackBankItem::SetInfo(const Core::Shared<BankLibItem>& record, int position, const std::string& price, int rank) {
    TrySetContents();
    // Stored ahead of the title and the drops: filled earlier, they would show the previous
    // record.
    _bankItem = record;
    _shownDesign =
        BankItemParts::ShowDesign(_contents ? _contents->designImages : Core::Ref<Stage::Node>(), rank, &_particles);
    SetTitle(position == 0);
    SetDropInfo();
    if (_contents && _contents->buyButton) _contents->buyButton->SetText(price);
}

void PackBankItem::SetInfo(const Core::Shared<BankLibItem>& record, const std::string& price) {
    TrySetContents();
    _bankItem = record;
    // The first-purchase pack collects no particles: the switches leave it as it is.
    _shownDesign =
        BankItemParts::ShowDesign(_contents ? _contents->designImages : Core::Ref<Stage::Node>(), 0, nullptr);
    // Drops what an earlier fill as a row slot collected, so `SetParticleActive` no longer touches
    // those nodes.
    _particles.clear();
    SetTitle(true);
    SetDropInfo();
    if (_contents && _contents->buyButton) _contents->buyButton->SetText(price);
}

void PackBankItem::SetDropInfo() {
    // Without a record or contents nothing changes: strips, sizes and the currency label keep
    // their last state.
    if (!_bankItem || !_contents) return;
    int boosts = 0;
    // Boost entries are counted, not the amounts they carry: three entries with a count of 5 each
    // make 3, which is still the few kind, while a fourth entry makes the pack the many kind.
    for (const auto& drop : _bankItem->drop)
        if (const auto& entries = drop.GetBoosts()) boosts += static_cast<int>(entries->size());
    const int currency = BankItemParts::CurrencySum(_bankItem->drop);
    const bool many = boosts > FewBoostsMax;
    const bool vertical = Core::ScreenUtil::IsVertical();
    // Only the vertical layout grows with the boosts. With the default sizes, 3 boosts give 960 by
    // 440 and 4 give 960 by 560, while the horizontal layout stays at 520 by 760.
    const float height = vertical ? (many ? _verticalManyDropYSize : _verticalFewDropYSize) : _horizontalYSize;
    SetSize(vertical ? _verticalXSize : _horizontalXSize, height);
    auto shown = many ? _contents->manyBoostsGroup : _contents->fewLevelBoostsGroup;
    auto hidden = many ? _contents->fewLevelBoostsGroup : _contents->manyBoostsGroup;
    // Hiding comes before showing, so a strip set for both kinds ends up visible.
    if (hidden) hidden->GetNode().SetActive(false);
    if (shown) {
        shown->GetNode().SetActive(true);
        // The strip applies its own limit to the spacing: a pack of 4 or 5 boosts uses the many
        // strip but still gets its tighter spacing.
        shown->Load(_bankItem->drop, many);
    }
    if (auto bg = _contents->dropsBg) {
        auto size = bg->SizeDelta();
        size.y = many ? _manyDropRewardBgYSize : _fewDropRewardBgYSize;
        bg->SetSizeDelta(size);
    }
    if (_contents->currencyLabel) _contents->currencyLabel->SetText(std::to_string(currency));
}

// The background and the layout element get the same size, so the room the layout is asked for
// matches what is drawn.
void PackBankItem::SetSize(float width, float height) {
    if (_itemBg) _itemBg->SetSizeDelta({width, height});
    if (_layoutElement) {
        _layoutElement->SetPreferredWidth(width);
        _layoutElement->SetPreferredHeight(height);
    }
}

void PackBankItem::SetStampTitle(const std::string& text) {
    if (_stampTitle) _stampTitle->SetText(text);
}

std::int32_t PackBankItem::ItemId() const { return _bankItem ? _bankItem->id : 0; }

void PackBankItem::Lock() {
    if (_contents && _contents->buyButton) _contents->buyButton->Lock();
}

void PackBankItem::Unlock() {
    if (_contents && _contents->buyButton) _contents->buyButton->Unlock();
}

Core::Ref<Stage::Node> PackBankItem::ItemTransform() const { return Core::Ref<Stage::Node>(&GetNode()); }

void PackBankItem::SetAnimActive(bool active) {
    // The node is switched only when its state differs from the one asked for.
    if (auto content = Content(); content && content->ActiveSelf() != active) content->SetActive(active);
}

void PackBankItem::SetParticleActive(bool active) {
    for (const auto& particle : _particles)
        if (particle) particle->SetActive(active);
}

}  // namespace Quorlin::Game
