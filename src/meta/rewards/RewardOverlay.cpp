/*
 * Runs reward showings one at a time, as a chain of callbacks. Loading credits the set where
 * asked, resets the state and requests the cell data; showing plays the transition. The two may
 * finish in either order, and the showing goes on when both are there. Taps then drive the rest:
 * the present opens if there is one, the cells fly off, and closing runs the caller's callback and
 * brings up the next queued set. A serial number raised for each showing lets late answers be
 * recognised and dropped.
 */
#include "meta/rewards/RewardOverlay.h"

#include <algorithm>

#include "framework/Debug.h"
#include "framework/audio/GameAudioController.h"
#include "framework/log/TestMachineQuestWidget.h"
#include "framework/screen/ScreenUtil.h"
#include "library/core/LocaleLibrary.h"
#include "meta/windows/quest/QuestWindow.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "shell/flights/DropInstantiator.h"
#include "shell/flights/RewardOverlayPresent.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/transitions/RewardTransition.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {

STAGE_REGISTER(RewardOverlay);

namespace {

std::string TapToOpenText() {
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? library->Locale()->overlays.reward.tapToOpen : std::string();
}

void SetAnchoredY(const Ref<Stage::Node>& node, float y) {
    if (!node) return;
    if (auto rect = node->GetComponent<Stage::RectTransform>())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

}  // namespace

void RewardOverlay::Load(const Drops& drops, Core::Callback<void()> onDone, DropManagement dropManagement,
                         const std::string& title, bool setNpcSkins, bool setDecorSkins, bool showPresent) {
    Showing showing{drops, std::move(onDone), dropManagement, title, setNpcSkins, setDecorSkins, showPresent};
    if (!_isShowing) return Begin(std::move(showing));
    // A showing is under way (a caller that does not wait): the reward is credited now so nothing
    // is lost, and it is shown when the current one has closed.
    if (showing.dropManagement == DropManagement::All) {
        LogDrops(showing.drops);
        Credit(showing.drops, setNpcSkins, setDecorSkins);
        // `Begin` credits and logs only in mode All, so the change to Fake keeps the queued set
        // from being counted twice. The flights still apply the landed parts, since
        // `ApplyLandedPart` turns away mode None but not Fake.
        showing.dropManagement = DropManagement::Fake;
    }
    // `LogDrops` above has read the tags by now; left in place they would mark a later plain
    // `Load` as logged.
    _placeTag.clear();
    _logType.clear();
    _status.clear();
    _queue.push_back(std::move(showing));
    // The overlay is already up, so the `Show` that a caller makes after this `Load` has to pass
    // without restarting the transition.
    _skipNextShow = true;
}

void RewardOverlay::LoadWithLogs(const Drops& drops, const std::string& placeTag, const std::string& logType,
                                 const std::string& status, Core::Callback<void()> onDone,
                                 DropManagement dropManagement, const std::string& title, bool setNpcSkins,
                                 bool setDecorSkins, bool showPresent) {
    // The tags must be set before `Load`, which logs with them and clears them before it returns.
    _placeTag = placeTag;
    _logType = logType;
    _status = status;
    Load(drops, std::move(onDone), dropManagement, title, setNpcSkins, setDecorSkins, showPresent);
}

bool RewardOverlay::QuestWindowIsOpen() {
    return IsQuestWindowOpen ? IsQuestWindowOpen() : static_cast<bool>(QuestWindow::CurrentInstance());
}

Ref<Stage::Node> RewardOverlay::SoftPosition() const {
    return QuestWindowIsOpen() ? _defaultHealthPosition : _defaultSoftPosition;
}

Ref<Stage::Node> RewardOverlay::HardPosition() const {
    return QuestWindowIsOpen() ? _defaultHealthPosition : _defaultHardPosition;
}

void RewardOverlay::Begin(Showing showing) {
    _isShowing = true;
    // Captured by the cell request below; an answer whose serial differs from `_serial` belongs to
    // a showing that has been replaced.
    const int serial = ++_serial;
    PrepareShowing(showing);
    if (auto* transition = GetRewardTransition()) {
        transition->SetPresentEnabled(showing.showPresent);
        transition->SetOnCompleteShowing(Core::Callback<void()>(this, &RewardOverlay::OnTransitionShown));
    }
    _showPresent = showing.showPresent;
    // A reused present starts wrapped again, whatever its last opening left.
    if (_present && _present->Animator()) _present->Animator()->Play(PresentStill, 0, 0);
    _onDone = std::move(showing.onDone);
    // Remove before Add keeps a single subscription when the overlay is reused, so `OnClosed` runs
    // once per hide.
    OnHideDone.Remove(this, &RewardOverlay::OnClosed);
    OnHideDone.Add(this, &RewardOverlay::OnClosed);
    if (auto hider = Hider()) {
        hider->OnHiderClick.Remove(this, &RewardOverlay::OnHideTriggered);
        hider->OnHiderClick.Add(this, &RewardOverlay::OnHideTriggered);
    }
    if (auto prompt = Prompt()) {
        _descriptionTween.Kill();
        Core::Color color = prompt->Color();
        color.a = 0;
        prompt->SetColor(color);
        _description->SetText(TapToOpenText());
    }
    _isUnpacked = _isInteractionAllowed = false;
    // Both flags go down before the data is requested, so an answer given during the request
    // itself still counts.
    _cellsReady = _transitionShown = false;
    _dropManagement = showing.dropManagement;
    if (_dropManagement == DropManagement::All) {
        LogDrops(showing.drops);
        Credit(showing.drops, showing.setNpcSkins, showing.setDecorSkins);
    }
    // The tags belong to this showing only.
    _placeTag.clear();
    _logType.clear();
    _status.clear();
    showing.drops.ToUIDrops(Core::Callback<void(std::vector<UIDropData>)>(
        this, [this, serial](const std::vector<UIDropData>& rows) { OnCellData(serial, rows); }));
}

void RewardOverlay::Credit(const Drops& drops, bool setNpcSkins, bool setDecorSkins) {
    drops.ApplyRealDrops(setDecorSkins, setNpcSkins);
}

void RewardOverlay::LogDrops(const Drops& drops) {
    if (_logType.empty()) return;
    GameAnalyticsController::LogEvent(
        DropChangedMetaData(_placeTag, _logType, 0, _status, EBroadcastChannel::Default, drops));
}

void RewardOverlay::PrepareShowing(const Showing& showing) {
    LayOut();
    if (_title) _title->SetText(showing.title);
}

std::string RewardOverlay::Tag(const char* step) const { return std::string(TypeName()) + ":" + step; }

// The strip is only ever widened: at 800 wide in a parent of 1200 it becomes 1200, at 1500 it
// stays. Title, prompt and present then take the values for the current orientation.
void RewardOverlay::LayOut() {
    if (_background && _backgroundParent) {
        auto strip = _background->GetComponent<Stage::RectTransform>();
        auto parent = _backgroundParent->GetComponent<Stage::RectTransform>();
        if (strip && parent && strip->Size().x < parent->Size().x)
            strip->SetSizeWithCurrentAnchors(0, parent->Size().x);
    }
    const bool vertical = Core::ScreenUtil::IsVertical();
    if (_title) {
        SetAnchoredY(_title->NodeRef(), vertical ? _verticalTitleY : _horizontalTitleY);
        _title->GetNode().SetLocalScale(glm::vec3(vertical ? _verticalTitleScale : _horizontalTitleScale));
    }
    if (_description) SetAnchoredY(_description->NodeRef(), vertical ? _verticalDescriptionY : _horizontalDescriptionY);
    if (_presentContainer)
        _presentContainer->SetLocalScale(glm::vec3(vertical ? _verticalPresentScale : _horizontalPresentScale));
}

void RewardOverlay::OnCellData(int serial, const std::vector<UIDropData>& rows) {
    // Data of an earlier showing, or data that came after this showing went on without it.
    if (serial != _serial || !_isShowing || _cellsReady) return;
    BuildCells(rows);
    _cellsReady = true;
    TryGoOnAfterShow();
}

void RewardOverlay::BuildCells(const std::vector<UIDropData>& rows) {
    _drops.clear();
    if (!_dropInstantiator || !_dropLayout) return;
    // Destinations are fixed here, not at take-off: with the quest window open now, hard and soft
    // currency go to the health anchor even if the window closes before the flight.
    const RewardAnchors anchors{_defaultHealthPosition, HardPosition(), SoftPosition(), _defaultPlayPosition,
                                _defaultWardrobePosition};
    // Portrait screens get rows of two cells, landscape screens two rows.
    const bool vertical = Core::ScreenUtil::IsVertical();
    auto cells = _dropInstantiator->InstantiateDrops(rows, _dropLayout, vertical ? DropsPerRow : DropsPerColumn,
                                                     _rows.rows, 1.0f, false, !vertical);
    _rows.list = _dropLayout;
    _drops = RewardPresenter::TrackCells(cells, anchors);
}

void RewardOverlay::Show() {
    if (_skipNextShow) {
        _skipNextShow = false;
        return;
    }
    Overlay::Show();
    // `OnTransitionShown` is normally called by the transition; without one it is called here, or
    // taps would never be allowed.
    if (!GetRewardTransition()) {
        Core::Debug::LogError("RewardOverlay: no reward transition");
        OnTransitionShown();
    }
}

void RewardOverlay::OnTransitionShown() {
    if (auto* transition = GetRewardTransition()) transition->SetOnCompleteShowing({});
    _transitionShown = true;
    // The wait is counted from the end of the transition, not from the load. The serial keeps this
    // timer from acting on a later showing.
    if (!_cellsReady) {
        const int serial = _serial;
        Stage::Tween::DelayedCall(this, CellDataTimeout, [this, serial] { OnCellDataLate(serial); });
    }
    TryGoOnAfterShow();
}

void RewardOverlay::OnCellDataLate(int serial) {
    if (serial != _serial || !_isShowing || _cellsReady) return;
    Core::Debug::LogWarning("RewardOverlay: the reward cells did not come; the overlay goes on without them");
    // Setting the flag also makes `OnCellData` reject the rows if they come after all; cells built
    // then would turn up in the middle of the taps.
    _cellsReady = true;
    TryGoOnAfterShow();
}

// Called when the data arrives, when it is given up and when the transition ends; the call that
// finds both flags set gets through. Clearing `_transitionShown` then lets it through once per
// showing.
void RewardOverlay::TryGoOnAfterShow() {
    if (!_transitionShown || !_cellsReady) return;
    _transitionShown = false;
    _descriptionTween.onLoopStart = {};
    if (ReportsToTestMachine())
        _descriptionTween.onLoopStart = [] {
            if (auto& testMachine = Core::TestMachineQuestWidget::Context()) testMachine->EndChapter();
        };
    auto allowTaps = [this] {
        _descriptionTween.Toggle(Prompt(), this);
        _isInteractionAllowed = true;
    };
    // A wrapped present can be tapped at once, while its cells are still at scale zero. Plain
    // cells pop in first, and only then are taps allowed.
    if (_showPresent) return allowTaps();
    _appearSequence =
        RewardPresenter::PopIn(this, _drops, Core::Callback<void()>(this, allowTaps), Tag("PopIn").c_str());
}

// With a present the first tap unpacks and the second flies; without one the first tap flies.
// Clearing the flag before either step drops taps made during the animations; `OnUnpacked` sets it
// again.
void RewardOverlay::OnHideTriggered() {
    if (!_isInteractionAllowed) return;
    _isInteractionAllowed = false;
    _descriptionTween.Toggle(Prompt(), this);
    if (_showPresent && !_isUnpacked) {
        _isUnpacked = true;
        return Unpack();
    }
    Fly();
}

void RewardOverlay::Unpack() {
    auto animator = _present ? _present->Animator() : Ref<Stage::Animator>();
    // With no animator there is no opening event to wait for, so the cells are sent out directly.
    if (!animator) return OnPresentStartOpening();
    _present->OnStartOpening.Remove(this, &RewardOverlay::OnPresentStartOpening);
    _present->OnStartOpening.Add(this, &RewardOverlay::OnPresentStartOpening);
    _present->OnOpened.Remove(this, &RewardOverlay::OnPresentOpened);
    _present->OnOpened.Add(this, &RewardOverlay::OnPresentOpened);
    animator->SetTrigger(Open);
}

void RewardOverlay::OnPresentStartOpening() {
    if (_present) _present->OnStartOpening.Remove(this, &RewardOverlay::OnPresentStartOpening);
    Core::GameAudioController::PlaySound(*this, OpenSound, OpenSoundVolume);
    // An empty set, as after the data timeout, has nothing to animate; going on at once lets the
    // next tap close the overlay.
    if (_drops.empty()) return OnUnpacked();
    _sequence = Stage::Sequence(this);
    InsertUnpacking(_sequence);
    _sequence.OnComplete([this] { OnUnpacked(); });
}

void RewardOverlay::InsertUnpacking(Stage::Sequence& sequence) {
    // Missing markers have fallbacks: no support point puts the bend at the height of the appear
    // point, and no appear point means the world origin.
    const glm::vec3 appear = _dropAppearPosition ? _dropAppearPosition->Position() : glm::vec3(0.0f);
    const glm::vec3 support = _dropSupportPosition ? _dropSupportPosition->Position() : appear;
    RewardPresenter::InsertUnpacking(sequence, 0, _drops, _rows, appear, support, Tag("Unpack").c_str());
}

void RewardOverlay::OnPresentOpened() {
    if (!_present) return;
    _present->OnOpened.Remove(this, &RewardOverlay::OnPresentOpened);
    _present->GetNode().SetActive(false);
}

void RewardOverlay::OnUnpacked() {
    _descriptionTween.Toggle(Prompt(), this);
    _isInteractionAllowed = true;
    if (!ReportsToTestMachine()) return;
    if (auto& testMachine = Core::TestMachineQuestWidget::Context()) testMachine->TryTakeReward();
}

void RewardOverlay::Fly() {
    _sequence = RewardPresenter::Flight(this, _drops, _rows, _trail, _dropManagement,
                                        Core::Callback<void()>(this, &RewardOverlay::OnFlightDone), Tag("Fly").c_str());
    // The transition's hide runs beside the flights; the overlay closes when both have ended.
    Overlay::Hide();
}

// The flights are over, but the hide may not be: a reward transition is told and settles the end,
// otherwise the hide is finished here.
void RewardOverlay::OnFlightDone() {
    if (auto* transition = GetRewardTransition()) return transition->CompleteOverlay();
    OnAnimateHideDone();
}

void RewardOverlay::OnClosed(Ref<Overlay> /*overlay*/) {
    OnHideDone.Remove(this, &RewardOverlay::OnClosed);
    if (auto hider = Hider()) hider->OnHiderClick.Remove(this, &RewardOverlay::OnHideTriggered);
    _descriptionTween.Kill();
    _rows.Clear();
    _drops.clear();
    OnShowingClosed();
    // The showing counts as over before `done` runs, so a `Load` made inside the callback begins
    // at once instead of being queued. The callback is moved out first because that `Begin` writes
    // `_onDone`.
    _isShowing = false;
    auto done = std::move(_onDone);
    _onDone = {};
    if (done) done();
    ShowNextQueued();
}

void RewardOverlay::ShowNextQueued() {
    if (_queue.empty()) return;
    // After the hub has put the overlay away for this showing.
    Stage::Tween::DelayedCall(this, 0.0f, [this] {
        // `done` may have begun a new showing in the meantime; the queue then waits until that one
        // closes and `OnClosed` comes back to it.
        if (_isShowing || _queue.empty()) return;
        Showing next = std::move(_queue.front());
        _queue.pop_front();
        // The queued `Load` may have left the flag set, and it would swallow the `Show` for this
        // showing.
        _skipNextShow = false;
        Begin(std::move(next));
        if (auto hub = GameUIController::Instance()) return hub->ShowOverlay(Ref<Overlay>(this));
        PrepareForAnimation(0);
        GetNode().SetActive(true);
        Show();
    });
}

RewardTransition* RewardOverlay::GetRewardTransition() const {
    // Gives null when the transition is unset or of another kind; each caller tests for it.
    return dynamic_cast<RewardTransition*>(_overlayTransition.Get());
}

Ref<Stage::Graphic> RewardOverlay::Prompt() const {
    return _description ? Ref<Stage::Graphic>(_description) : Ref<Stage::Graphic>();
}

// The tweens call back into this object, so they are stopped before it goes. Queued showings are
// dropped without running their `onDone`.
void RewardOverlay::PerformDispose() {
    _descriptionTween.Kill();
    _appearSequence.Kill();
    _sequence.Kill();
    _queue.clear();
}

void RewardOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    FIELDS(fields, _background, _backgroundParent, _present, _presentContainer, _title, _description, _dropLayout,
           _dropInstantiator, _dropAppearPosition, _dropSupportPosition, _defaultHealthPosition, _defaultHardPosition,
           _defaultSoftPosition, _defaultPlayPosition, _defaultWardrobePosition, _trail);
    FIELDS(fields, _verticalTitleY, _verticalTitleScale, _verticalDescriptionY, _verticalPresentScale,
           _horizontalTitleY, _horizontalTitleScale, _horizontalDescriptionY, _horizontalPresentScale);
}

}  // namespace Quorlin::Game
