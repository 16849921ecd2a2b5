/*
 * Runs the game-cycle overlay, which has a horizontal and a vertical layout and uses the one that
 * fits the screen. Load takes the layout and fills its items and texts, and must come before
 * PrepareForAnimation and the show, which work on those items. The show brings in the main item,
 * then the items one after another, each calling ShowNextItem through OnShow until the list is
 * used up. While the overlay is not hiding, OnLateUpdate watches for a turned screen and swaps the
 * layout. The two buttons hide the overlay and lead on to a level or to the quests.
 */
#include "tutorial/MetaTutorialOverlay.h"

#include "base/text/Format.h"
#include "framework/log/Syslog.h"
#include "framework/screen/ScreenUtil.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/core/LocaleLibrary.h"
#include "player/Player.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/QuestController.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "tutorial/GameCycleItemView.h"
#include "tutorial/MetaTutorialOverlayContent.h"
#include "ui/widgets/BaseButton.h"
#include "ui/windows/Window.h"

namespace Quorlin::Game {

STAGE_REGISTER(MetaTutorialOverlay);

namespace {

using Tweens = Core::DebugTweenShortcutExtensions;

// The main item swings into place: scale 0.5 to 1.1 in 0.2, down to 0.95 in 0.15, then to 1 in
// another 0.15, which ends at 0.5.
constexpr float kMainItemStartScale = 0.5f;
constexpr float kMainItemGrow = 0.2f;
constexpr float kMainItemOvershoot = 1.1f;
constexpr float kMainItemSettle = 0.15f;
constexpr float kMainItemUndershoot = 0.95f;

}  // namespace

void MetaTutorialOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    FIELDS(fields, _horContent, _verContent);
    REQUIRED(fields, _horContent, _verContent);
}

// Worked out from the screen at every call, so it can differ from _takenContent, the layout whose
// items are in use. That difference is how a turn is noticed.
Core::Ref<MetaTutorialOverlayContent> MetaTutorialOverlay::Content() const {
    return Core::ScreenUtil::IsVertical() ? _verContent : _horContent;
}

void MetaTutorialOverlay::TakeContent() {
    // The layout is taken again when the screen has turned since the last showing: the items
    // that animate belong to the layout whose buttons take the taps.
    auto content = Content();
    // The flag lets the first call through even when there is no layout, where both sides of the
    // comparison would be null.
    if (_isInitialized && content.Get() == _takenContent.Get()) return;
    _isInitialized = true;
    _takenContent = content;
    // Just the layout in use stays active, so the other one neither shows nor takes taps.
    if (_verContent) _verContent->GetNode().SetActive(content.Get() == _verContent.Get());
    if (_horContent) _horContent->GetNode().SetActive(content.Get() == _horContent.Get());
    if (!content) return;
    _beatLevels = content->beatLevels;
    _completeTasks = content->completeTasks;
    _makeupDressupRenovate = content->makeupDressupRenovate;
    _mainItem = content->mainItem;
    _levelNumber = content->levelNumber;
}

void MetaTutorialOverlay::Load(bool fromQuest) {
    TakeContent();
    // Shown again before it went (a screen switch cut its hide short), or on a layout turned since:
    // the buttons shown now take taps, the play button included after an earlier tap.
    if (GetNode().ActiveInHierarchy()) ListenToButtons();
    _isActive = true;
    _fromQuest = fromQuest;
    _showDone = false;
    _hiding = false;
    FillTexts();
}

void MetaTutorialOverlay::FillTexts() {
    // The order of showing. The last entry has a second role: the end of its hide ends the hide of
    // the whole overlay.
    _items = {_makeupDressupRenovate, _beatLevels, _completeTasks};
    // The last item gets the callback too: its call finds no item left and so ends the show.
    for (const auto& item : _items)
        if (item) item->OnShow = [this] { ShowNextItem(); };
    auto library = LocaleLibrary::Instance();
    if (library && library->Locale()) {
        const auto& texts = library->Locale()->overlays.metaTutorial;
        if (_beatLevels) _beatLevels->SetTooltip(texts.beatLevels);
        if (_completeTasks) _completeTasks->SetTooltip(texts.completeTasks);
        if (_makeupDressupRenovate) _makeupDressupRenovate->SetTooltip(texts.makeupDressupRenovate);
    }
    auto player = Player::Instance();
    auto levels = player ? player->Levels() : Core::Ref<LevelController>();
    // Without a player or its levels the number stays empty, and the texts are still set.
    const std::string number = levels ? std::to_string(levels->CurrentLevelOrder()) : std::string();
    if (_levelNumber) _levelNumber->SetText(number);
    SetButtonLabels(number);
}

void MetaTutorialOverlay::SetButtonLabels(const std::string& levelNumber) {
    auto library = LocaleLibrary::Instance();
    auto content = Content();
    if (!library || !library->Locale() || !content) return;
    const auto& locale = *library->Locale();
    const std::string& level = locale.panels.levelInfo.title;
    // A title of "Level" and the number 12 give "Level 12"; an empty title gives "12" without a
    // leading space.
    SetButtonLabel(content->levelBtn, level.empty() ? levelNumber : level + " " + levelNumber);
    SetButtonLabel(content->questBtn, locale.windows.quest.questBtn);
}

void MetaTutorialOverlay::PrepareForAnimation(float delay) {
    Overlay::PrepareForAnimation(delay);
    for (const auto& item : _items)
        if (item) item->Prepare();
}

void MetaTutorialOverlay::AnimateShowChildren() {
    _appearingSeq.Kill();
    _appearingSeq = AnimateMainItem();
    // Placed on the main item's sequence, so killing _appearingSeq covers this start as well.
    // Without a main item that sequence is empty and the items still come at FirstItemAt.
    _appearingSeq.InsertCallback(FirstItemAt, [this] {
        // ShowNextItem counts up before it reads, so -1 makes it begin with item 0.
        _currentItemIndex = -1;
        ShowNextItem();
    });
}

Stage::Sequence MetaTutorialOverlay::AnimateMainItem() {
    Stage::Sequence sequence(this);
    if (!_mainItem) return sequence;
    auto node = Core::Ref<Stage::Node>(&_mainItem->GetNode());
    _mainItem->SetAlpha(0.0f);
    node->SetLocalScale(glm::vec3(kMainItemStartScale));
    sequence.Insert(0, Tweens::DOFadeDbg(_mainItem, "MetaTutorialOverlay::AnimateMainItem(1)", 1.0f, kMainItemGrow)
                           .SetEase(Stage::Ease::OutSine));
    sequence.Insert(
        0, Tweens::DOScaleDbg(node, "MetaTutorialOverlay::AnimateMainItem(2)", kMainItemOvershoot, kMainItemGrow)
               .SetEase(Stage::Ease::OutSine));
    sequence.Insert(kMainItemGrow, Tweens::DOScaleDbg(node, "MetaTutorialOverlay::AnimateMainItem(3)",
                                                      kMainItemUndershoot, kMainItemSettle)
                                       .SetEase(Stage::Ease::InOutSine));
    sequence.Insert(kMainItemGrow + kMainItemSettle,
                    Tweens::DOScaleDbg(node, "MetaTutorialOverlay::AnimateMainItem(4)", 1.0f, kMainItemSettle)
                        .SetEase(Stage::Ease::InSine));
    return sequence;
}

// With three items the index goes 0, 1, 2, and the fourth call reaches 3 and reports the show
// done. That call comes from the last item's hand-on, when its arrow is still growing.
void MetaTutorialOverlay::ShowNextItem() {
    ++_currentItemIndex;
    if (_currentItemIndex < static_cast<int>(_items.size())) {
        if (auto item = _items[static_cast<std::size_t>(_currentItemIndex)]) item->Show();
        return;
    }
    _appearingSeq = {};
    _showDone = true;
    OnAnimateShowDone();
}

void MetaTutorialOverlay::OnLateUpdate() {
    // No swap during a hide: it would kill the item sequences, and the end of the hide is reported
    // from one of them.
    if (!_isInitialized || _hiding) return;
    if (Content().Get() == _takenContent.Get()) return;
    TakeTurnedContent();
}

void MetaTutorialOverlay::TakeTurnedContent() {
    // Must come before the new layout is taken, because FillTexts replaces _items and the old
    // items could no longer be reached to be killed.
    ClearAnimation();
    TakeContent();
    FillTexts();
    ListenToButtons();
    // The new layout's main item has not run the opening animation, so it is put straight into its
    // end state.
    if (_mainItem) {
        _mainItem->SetAlpha(1.0f);
        _mainItem->GetNode().SetLocalScale(glm::vec3(1.0f));
    }
    for (const auto& item : _items)
        if (item) item->ShowAtOnce();
    // A turn after the show has ended only swaps the layout; the end is not reported a second
    // time.
    if (_showDone) return;
    // Turned during the show: the layout comes up whole, and a tap beside it hides it from now on.
    _appearingSeq = {};
    _showDone = true;
    OnAnimateShowDone();
}

void MetaTutorialOverlay::AnimateHideChildren() {
    _hiding = true;
    _appearingSeq.Kill();
    // All items start hiding together and take equally long, so the last one can speak for the
    // rest. If it is null, nothing would report the end, so that is done at once.
    auto last = _items.back();
    if (!last) {
        OnAnimateHideDone();
        return;
    }
    last->OnHide = [this] { OnAnimateHideDone(); };
    for (const auto& item : _items)
        if (item) item->Hide();
}

void MetaTutorialOverlay::ClearAnimation() {
    _appearingSeq.Kill();
    for (const auto& item : _items)
        if (item) item->Kill();
}

void MetaTutorialOverlay::OnEnable() {
    Overlay::OnEnable();
    // Covers a Load made while the node was inactive, which adds no listeners itself.
    ListenToButtons();
}

void MetaTutorialOverlay::OnDisable() {
    _isActive = false;
    StopListening();
    Overlay::OnDisable();
}

void MetaTutorialOverlay::ListenToButtons() {
    // Removing first keeps one listener per button, however often Load, OnEnable and a turn come
    // here.
    StopListening();
    if (auto content = Content()) {
        if (content->levelBtn) content->levelBtn->AddClickListener(this, &MetaTutorialOverlay::OnLevelBtnClick);
        if (content->questBtn) content->questBtn->AddClickListener(this, &MetaTutorialOverlay::OnQuestBtnClick);
    }
}

void MetaTutorialOverlay::StopListening() {
    // Both layouts are gone through, since the screen may have turned after the listeners were
    // added.
    for (const auto& content : {_horContent, _verContent}) {
        if (!content) continue;
        if (content->levelBtn) content->levelBtn->RemoveClickListener(this, &MetaTutorialOverlay::OnLevelBtnClick);
        if (content->questBtn) content->questBtn->RemoveClickListener(this, &MetaTutorialOverlay::OnQuestBtnClick);
    }
}

void MetaTutorialOverlay::OnLevelBtnClick(Core::Ref<BaseButton> button) {
    Core::Syslog::LogInfo(Core::Format("MetaTutorialOverlay: OnLevelBtnClick, id={0}", _tempId));
    // Further taps during the hide do nothing.
    if (button) button->RemoveClickListener(this, &MetaTutorialOverlay::OnLevelBtnClick);
    Hide();
    if (auto hud = GameUIController::Instance()) hud->TryStartLevel("MetaTutorialOverlay : OnLevelBtnClick", false);
}

void MetaTutorialOverlay::OnQuestBtnClick(Core::Ref<BaseButton>) {
    Hide();
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : Core::Ref<QuestController>();
    // With no active chapter and no current quests there is nothing to open, so the chapters-end
    // alert comes instead, even when the overlay was opened from the quests.
    if (!quests || (!quests->HasActiveQuestChapter() && quests->CurrentQuests().empty())) {
        GameWindowManager::OpenChaptersEndAlert({}, true);
        return;
    }
    // Opened from the quests, the overlay only hides and opens no quest window of its own.
    if (!_fromQuest) GameWindowManager::OpenQuestWindow({}, true);
}

}  // namespace Quorlin::Game
