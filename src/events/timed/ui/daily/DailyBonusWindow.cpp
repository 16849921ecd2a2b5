/*
 * Draws the cycle's days into a fixed set of cells and arranges the window around the advert
 * offer. Loading sets each cell's state and picture first and the layout last, and the cells'
 * animations wait until the window has finished showing. Decor pictures come through callbacks
 * tied to their cell, so they may arrive after loading. The collect hooks and the teardown then
 * stop what the cells are still playing.
 */
#include "events/timed/ui/daily/DailyBonusWindow.h"

#include "events/timed/ui/daily/UiDailyBonusItem.h"
#include "framework/Debug.h"
#include "library/rewards/DropItem.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"
#include "ui/widgets/buttons/TextPriceButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(DailyBonusWindow);

void DailyBonusWindow::Bind(Core::Fields& fields) {
    DailyBonusWindowHelper::Bind(fields);
    FIELDS(fields, _uiBonusItems, _background, _dailyNoAdsSprite, _dailyAdsSprite);
}

bool DailyBonusWindow::Load(Core::Callback<void()> onClose) {
    // On refusal nothing in the cells or the layout has been touched, but `onClose` has already
    // been handed over.
    if (!BeginLoad(std::move(onClose))) return false;
    RefreshItemsStates();
    SetHudReciever();
    SetDesign();
    return true;
}

void DailyBonusWindow::RefreshItemsStates() {
    const int current = CurrentDay();
    Core::Debug::Log("Daily bonus currentDayIndex " + std::to_string(current));
    // The loop indexes _uiBonusItems directly, so the count must not exceed the number of cells
    // passed in.
    const int days = ShownDays(_uiBonusItems.size());
    for (int day = 0; day < days; ++day) {
        const auto& cell = _uiBonusItems[day];
        const Drops* drop = DayDrop(day);
        if (!cell || !drop) continue;
        // Day indexes start at 0 and animation names at 1. With a current day of 2, days 0 and 1
        // are passed, day 2 gets "open3", and later days are closed.
        if (day < current) {
            cell->SetState(UiDailyBonusItem::EState::Passed);
            SetPicture(cell, *drop, false);
        } else if (day == current) {
            cell->SetState(UiDailyBonusItem::EState::Current);
            cell->SetAnimation("open" + std::to_string(day + 1));
            SetPicture(cell, *drop, true);
        } else {
            cell->SetState(UiDailyBonusItem::EState::Closed);
            // A closed day gets no reward picture from here; a decor day alone is hinted at, with
            // its own animation and the skin's card as label.
            if (!drop->decorSkins.empty()) {
                cell->SetAnimation(DecorDayAnimation);
                if (drop->decorSkins.front())
                    SetDecorSprite(drop->decorSkins.front()->id,
                                   DailyBonusContent::SpriteCallback(
                                       cell.Get(), [cell](Core::Shared<Stage::Sprite> s) { cell->SetLabel(s); }));
            }
        }
    }
}

// Shows one reward even if the day holds several; the first match wins, in the order boost, hard
// currency, decor skin, unlimited lives. A day with a boost and 50 hard currency shows the boost.
// When nothing matches, the cell's picture is left alone.
void DailyBonusWindow::SetPicture(const Core::Ref<UiDailyBonusItem>& cell, const Drops& drop, bool today) {
    auto hard = drop.GetMoneyDropByCurrencyId(HardCurrencyId);
    if (!drop.boosts.empty() && drop.boosts.front()) {
        cell->SetImage(drop.boosts.front()->GetPreview());
    } else if (hard && hard->value > 0) {
        cell->SetImage(hard->GetPreview());
    } else if (!drop.decorSkins.empty() && drop.decorSkins.front()) {
        // A cell gone before its picture arrives is skipped: the callback names it.
        SetDecorSprite(drop.decorSkins.front()->id,
                       DailyBonusContent::SpriteCallback(cell.Get(), [cell, today](Core::Shared<Stage::Sprite> s) {
                           cell->SetDecorImage(s);
                           // Today's cell takes the card as its label too; a passed day gets just
                           // the decor image.
                           if (today) cell->SetLabel(s);
                       }));
    } else if (drop.infiniteLives && drop.infiniteLives->value > 0) {
        cell->SetImage(DailyBonusContent::MainUiSprite(InfiniteLivesSprite));
    }
}

void DailyBonusWindow::SetDecorSprite(int decorSkinId, DailyBonusContent::SpriteCallback onLoaded) {
    DailyBonusContent::RequestDecorSprite(decorSkinId, SceneDecorSpriteType::Card, std::move(onLoaded));
}

// Lays the window out with or without the advert button. Both branches start from the remembered
// place, so the method can run again when the offer changes.
void DailyBonusWindow::SetDesign() {
    const bool offer = ReadAdOffer();
    if (_background) _background->SetSprite(offer ? _dailyAdsSprite : _dailyNoAdsSprite);
    if (!_advBtn) return;
    auto& button = _advBtn->GetNode();
    auto rect = button.GetComponent<Stage::RectTransform>();
    // The place is read once, before the first shift. Reading it on each run would take a shifted
    // position as the base: a button at x 120 would go to 5120 and then to 10120.
    if (!_adButtonPlaceKept && rect) {
        _adButtonPlace = rect->AnchoredPosition();
        _adButtonPlaceKept = true;
    }
    if (offer) {
        if (rect) rect->SetAnchoredPosition(_adButtonPlace);
        button.SetAsLastSibling();
        if (_takeBtn) {
            // The take button is inactive while it is being fitted and is switched on again
            // afterwards.
            _takeBtn->GetNode().SetActive(false);
            FitTakeButton(true);
            _takeBtn->GetNode().SetActive(true);
        }
        return;
    }
    FitTakeButton(false);
    // Out of view behind the background: the layout keeps its place.
    if (_background && button.Parent() == _background->GetNode().Parent())
        button.SetSiblingIndex(_background->GetNode().SiblingIndex());
    if (rect) rect->SetAnchoredPosition(_adButtonPlace + glm::vec2(HiddenAdButtonShift, 0.0f));
}

// Starts the animations chosen by RefreshItemsStates, which merely named them while the window was
// loading.
void DailyBonusWindow::OnCompleteShowing() {
    for (const auto& cell : _uiBonusItems)
        if (cell) cell->PlayAnimation();
}

// Gives an empty reference when the current day lies outside the grid or its cell is unset, so
// callers must check the result.
Core::Ref<Stage::Node> DailyBonusWindow::CurrentCellNode() const {
    const int day = CurrentDay();
    if (day < 0 || day >= static_cast<int>(_uiBonusItems.size()) || !_uiBonusItems[day]) return {};
    return _uiBonusItems[day]->NodeRef();
}

// Applies to the whole grid, not just to the cell being collected.
void DailyBonusWindow::BeforeCollect() {
    for (const auto& cell : _uiBonusItems)
        if (cell) cell->DisableImageAndParticles();
}

void DailyBonusWindow::AfterCollectFlight() {
    // Uses the claimed day instead of the current one, since the current day may have moved on
    // once the reward is taken.
    const int day = ClaimedDay();
    if (day >= 0 && day < static_cast<int>(_uiBonusItems.size()) && _uiBonusItems[day])
        _uiBonusItems[day]->KillSequence();
}

// Sequences are stopped before the base class clears up, while the cells are still reachable.
void DailyBonusWindow::ClearOnDestroy(bool destroy) {
    for (const auto& cell : _uiBonusItems)
        if (cell) cell->KillSequence();
    DailyBonusWindowHelper::ClearOnDestroy(destroy);
}

}  // namespace Quorlin::Game
