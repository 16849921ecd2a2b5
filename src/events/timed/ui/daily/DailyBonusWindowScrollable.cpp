/*
 * Shows the cycle as a scrolling row of cells, one for each day, on top of the claim and ad logic
 * of the base. Load fills the cells and lays out the row, AnimateShow then centres it on today and
 * fades the cells in, and OnUpdate keeps the countdown on tomorrow's cell running. A cell's index
 * in `_uiBonusItems` is its day index, counted from 0, and every lookup relies on that. The cells
 * survive between visits, so Load refreshes their states each time.
 */
#include "events/timed/ui/daily/DailyBonusWindowScrollable.h"

#include <algorithm>
#include <stdexcept>

#include "events/timed/ui/daily/DailyBonusContent.h"
#include "framework/Debug.h"
#include "framework/game/TimeUtil.h"
#include "library/records/events/DailyLibrary.h"
#include "player/Player.h"
#include "player/controllers/DailyBonusController.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"
#include "ui/widgets/buttons/TextPriceButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(DailyBonusWindowScrollable);

void DailyBonusWindowScrollable::Bind(Core::Fields& fields) {
    DailyBonusWindowHelper::Bind(fields);
    FIELDS(fields, _uiBonusPrefab, _boxGroup, _subTitle, _background, _itemsScrollView);
}

bool DailyBonusWindowScrollable::Load(Core::Callback<void()> onClose) {
    if (!BeginLoad(std::move(onClose))) return false;
    if (_subTitle) _subTitle->SetText(Locale().dailyBonus.subTitle);
    RefreshItemsStates();
    SetHudReciever();
    SetDesign();
    // Makes the next OnUpdate refresh the countdown at once instead of finishing an old wait.
    _skipFrameCount = 0;
    return true;
}

// Does nothing once cells exist, so their number stays that of the first visit; ShownDays logs it
// if the cycle's length differs later. A clone without the cell component leaves an empty entry,
// which keeps the indices equal to the days and is why users of the list test each entry.
void DailyBonusWindowScrollable::CreateItems() {
    if (!_uiBonusItems.empty() || !_uiBonusPrefab || !_boxGroup || !_dailyBonusController) return;
    for (int day = 0; day < _dailyBonusController->DaysAmount(); ++day) {
        auto node = _uiBonusPrefab->GetNode().Clone(_boxGroup->NodeRef());
        node->SetName("day" + std::to_string(day + 1));
        node->SetActive(true);
        _uiBonusItems.push_back(node->GetComponent<UiDailyBonusItemScrollable>());
    }
}

void DailyBonusWindowScrollable::RefreshItemsStates() {
    Core::Debug::Log("Daily bonus currentDayIndex " + std::to_string(CurrentDay()));
    CreateItems();
    const int days = ShownDays(_uiBonusItems.size());
    for (int day = 0; day < days; ++day) PrepareItem(day);
    // The layout is rebuilt now, after the cells got their content, because MoveToCurrentDay reads
    // the row's width and the cell's position.
    if (_boxGroup) Stage::LayoutRebuilder::ForceRebuild(_boxGroup->GetNode());
}

// The order of the tests decides. With today 3 in a cycle of 15, day 2 is Passed, 3 Current, 4
// Next, 5 to 13 Closed and 14 Last. With today 13, day 14 is Next and no cell is Last.
DailyBonusWindowScrollable::EState DailyBonusWindowScrollable::GetDailyItemState(int day, int current, int days) {
    if (day < current) return EState::Passed;
    if (day == current) return EState::Current;
    if (day == current + 1) return EState::Next;
    if (day == days - 1) return EState::Last;
    return EState::Closed;
}

// The controller is used without a test because ShownDays returns 0 without one, so the loop never
// gets here. For today the DayDrop call also records the decor skin for the claim.
void DailyBonusWindowScrollable::PrepareItem(int day) {
    const auto& cell = _uiBonusItems[day];
    const Drops* drop = DayDrop(day);
    if (!cell || !drop) return;
    const EState state = GetDailyItemState(day, CurrentDay(), _dailyBonusController->DaysAmount());
    if (auto text = cell->DayText()) text->SetText(GetDateTitle(state, day));
    cell->SetDrop(*drop);
    ApplyState(cell, state);
}

std::string DailyBonusWindowScrollable::GetDateTitle(EState state, int day) const {
    const auto& texts = DailyBonusContent::DailyTexts();
    switch (state) {
        case EState::Current:
            return texts.todayTitle;
        case EState::Next:
            return texts.tomorrowTitle;
        default:
            // Day indices start at 0 and titles at 1, so index 4 is titled with 5.
            return texts.dayTitle + " " + std::to_string(day + 1);
    }
}

void DailyBonusWindowScrollable::ApplyState(const Core::Ref<UiDailyBonusItemScrollable>& cell, EState state) {
    cell->SetState(state);
    if (state == EState::Next) cell->SetTime(GetNextBonusTime());
    if (state == EState::Current) cell->EnableTutorialElement();
}

std::string DailyBonusWindowScrollable::GetNextBonusTime() {
    using Clock = Core::Utils::TimeUtil;
    const std::int64_t localSeconds = Clock::Local().milliseconds / 1000;
    // The second modulo brings a negative remainder into range: -1 becomes 86399, the last second
    // of the day. At 23:00:00 the result is 82800, which leaves 3599 seconds; at 23:59:59 it
    // leaves 0.
    const std::int64_t ofDay =
        ((localSeconds % Clock::SECONDS_PER_DAY) + Clock::SECONDS_PER_DAY) % Clock::SECONDS_PER_DAY;
    const int left = static_cast<int>(Clock::SECONDS_PER_DAY - 1 - ofDay);
    return DailyBonusContent::DailyTexts().nextBonusTime + " " + Utils::TimeUtil::SecondsToTimeString(left);
}

// The collect button is hidden while the offer is read and its width set, then shown at its final
// size. The same offer result decides both the ad button's visibility and that width.
void DailyBonusWindowScrollable::SetDesign() {
    if (_takeBtn) _takeBtn->GetNode().SetActive(false);
    const bool offer = ReadAdOffer();
    if (_advBtn) _advBtn->GetNode().SetActive(offer);
    FitTakeButton(offer);
    if (_takeBtn) _takeBtn->GetNode().SetActive(true);
}

// `h` is how far the row can move from its middle to either side. A row of 3000 in a view of 1920
// gives 540: a cell at 0 scrolls to 0.5, one at 270 to 0.75, and one at 1400 is clamped to 540 and
// gives 1.
float DailyBonusWindowScrollable::CentredScrollPosition(float rowWidth, float viewWidth, float cellX) {
    const float h = (rowWidth - viewWidth) * 0.5f;
    // Also keeps the clamp bounds in order and the division away from zero.
    if (h <= 0.0f) return 0.5f;
    const float x = std::clamp(cellX, -h, h);
    return (h + x) / (2.0f * h);
}

void DailyBonusWindowScrollable::MoveToCurrentDay() {
    auto cell = CurrentCellNode();
    if (!_boxGroup || !_itemsScrollView || !cell) return;
    // The row's own x of the cell, from the row's middle whatever the row's pivot.
    const float width = _boxGroup->Size().x;
    // With a pivot of 0 and a width of 3000, a cell at 1500 gives 0, the row's middle; with a
    // pivot of 0.5 nothing is subtracted.
    const float x = cell->LocalPosition().x - (0.5f - _boxGroup->Pivot().x) * width;
    auto viewport = _itemsScrollView->Viewport();
    const float view = viewport && viewport->Size().x > 0.0f ? viewport->Size().x : ViewWidth;
    _itemsScrollView->SetHorizontalNormalizedPosition(CentredScrollPosition(width, view, x));
}

void DailyBonusWindowScrollable::AnimateShow(Core::Callback<void()> onDone) {
    DailyBonusWindowHelper::AnimateShow(std::move(onDone));
    MoveToCurrentDay();
    // Stops a fade left from an earlier show before a new one is built. Cell `i` starts at 0.2 +
    // 0.05 * i, so the first starts at 0.2 and the fifteenth at 0.9.
    _itemsSequence.Kill();
    _itemsSequence = Stage::Sequence(this);
    for (std::size_t i = 0; i < _uiBonusItems.size(); ++i)
        if (_uiBonusItems[i])
            if (auto fade = _uiBonusItems[i]->PlayAnimation())
                _itemsSequence.Insert(FadeInStart + FadeInStep * static_cast<float>(i), fade);
}

void DailyBonusWindowScrollable::OnUpdate() {
    // After a refresh the counter is 59, so the next 59 updates are skipped and the 60th refreshes
    // again. On the cycle's last day there is no cell for tomorrow and nothing is written.
    if (--_skipFrameCount >= 0 || !_dailyBonusController) return;
    const int next = CurrentDay() + 1;
    if (next >= static_cast<int>(_uiBonusItems.size())) return;
    _skipFrameCount = UPDATE_SKIP_FRAME_COUNT;
    if (_uiBonusItems[next]) _uiBonusItems[next]->SetTime(GetNextBonusTime());
}

// An empty result makes MoveToCurrentDay leave the scroll alone, but makes the claim in
// OnCloseClick throw.
Core::Ref<Stage::Node> DailyBonusWindowScrollable::CurrentCellNode() const {
    const int day = CurrentDay();
    if (day < 0 || day >= static_cast<int>(_uiBonusItems.size()) || !_uiBonusItems[day]) return {};
    return _uiBonusItems[day]->NodeRef();
}

void DailyBonusWindowScrollable::BeforeClose() { _itemsSequence.Kill(); }

void DailyBonusWindowScrollable::ClearOnDestroy(bool destroy) {
    _itemsSequence.Kill();
    DailyBonusWindowHelper::ClearOnDestroy(destroy);
}

// Makes the same checks as a claim in the window and throws before anything is granted. There is
// no cell to fly from, so the position is 0, 0 and the completion callback does nothing.
void DailyBonusWindowScrollable::PickupDailyBonusSilent() {
    Core::Debug::Log("PickupDailyBonusSilent");
    auto player = Player::Instance();
    if (!player) throw std::runtime_error("Player.Instance is null!");
    auto library = DailyLibrary::Instance();
    if (!library) throw std::runtime_error("DailyLibrary.Instance is null!");
    auto bonus = player->DailyBonus();
    if (!bonus) throw std::runtime_error("dailyBonus is null!");
    // An id of 0 or less counts as no running cycle. The id is read again below, so the record
    // found is that of the cycle just started.
    if (bonus->CurrentLibItem() <= 0)
        if (auto first = library->GetHighPriorityItemWithTargeting()) bonus->UpdateDailyBonusData(*first);
    auto record = library->GetItem(bonus->CurrentLibItem());
    if (!record) throw std::runtime_error("dailyLibItem is null!");
    const int day = bonus->CurrentDayIndex();
    if (day < 0 || day >= static_cast<int>(record->days.size())) throw std::runtime_error("day is null!");
    player->PickupDailyBonus(Drops(record->days[day].dayDrop), 0.0f, 0.0f, Core::Callback<void()>::Unowned([] {}),
                             false);
}

}  // namespace Quorlin::Game
