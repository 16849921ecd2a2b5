/*
 * Fills and drives a popup that presents a quest, or a chain of quests as ticked steps, with its
 * picture, price and button. Showing reloads the data first, which also sets the quest controller
 * that the listeners attach to afterwards. Clicks lead to an event for the first unfinished quest
 * or to one of the HUD windows, and the popup reports its end through decline or confirm events
 * rather than acting on the location itself. Payment is returned as a process for the caller to
 * run, while completed ranges are queued and worked off one at a time.
 */
#include "location/cutscenes/QuestPopupPanel.h"

#include <glm/geometric.hpp>

#include "framework/Debug.h"
#include "framework/process/ProcessFactory.h"
#include "framework/process/SequenceProcess.h"
#include "framework/process/SerialProcess.h"
#include "framework/tween/DOVirtualDbg.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "level/views/AnimationCalculateHelper.h"
#include "library/core/BundleLibItem.h"
#include "library/core/BundleLibrary.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "library/records/story/QuestLibItem.h"
#include "meta/windows/settings/MainSettingsWindow.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/downloads/LocalBundlesHelper.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "player/controllers/LiveController.h"
#include "player/controllers/QuestController.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/hud/panels/LivesPanel.h"
#include "shell/hud/panels/SettingsPanel.h"
#include "shell/hud/panels/SoftCurrencyPanel.h"
#include "shell/windows/GameWindowManager.h"
#include "shell/windows/WhenClosed.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/SpriteRegistry.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/PriceGroup.h"
#include "ui/widgets/buttons/SimpleTextButton.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game {

STAGE_REGISTER(QuestPopupPanel);

using D = Core::DebugTweenShortcutExtensions;

namespace {

constexpr const char* QuestIconPrefix = "ico_quest_";
// Used both as the owner key in the sprite registry and as the prefix of the sprite names.
// PerformDispose removes sprites by this owner, so SetIcon must register under the same string.
constexpr const char* IconOwner = "QuestPopupPanel";
constexpr const char* BankPlaceTag = "lives_window";
constexpr const char* FirstVariant = "var_1";
// Fraction of the flight's length handed to the helper that picks the point from which the curve's
// control point is derived; a 500-unit flight passes 200.
constexpr float KeySupportShare = 0.4f;
constexpr int KeyPathResolution = 10;
const glm::vec3 KeyLandedScale{0.5f, 0.5f, 0.0f};

// Falls back to an empty title while the locale library or its locale isn't there yet.
std::string CompleteButtonText() {
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? library->Locale()->windows.quest.completeBtn : std::string();
}

// A missing controller or quest counts as not complete, so without player data every step shows as
// open.
bool IsComplete(const Core::Ref<QuestController>& controller, const Core::Shared<QuestLibItem>& quest) {
    return controller && quest && controller->IsQuestComplete(quest->id);
}

// A null quest costs 0, which also means that no keys fly for it in ShowComplete.
int SoftPrice(const Core::Shared<QuestLibItem>& quest) { return quest ? quest->GetPrice().GetSoft() : 0; }

// True (and logged) when the bundle is neither cached nor shipped.
bool NeedsUpdate(const Core::Shared<BundleLibItem>& bundle) {
    if (!bundle || !LocalBundlesHelper::CheckLocalBundleNeedUpdate(bundle)) return false;
    Core::Debug::Log("need update " + bundle->GetFileNameFromUrl());
    return true;
}

// The world position of `from` in the local frame of `node`'s parent.
glm::vec3 InParentOf(const Stage::Node& node, const Stage::Node& from) {
    // Going through world space lets nodes from different branches of the scene be compared. The
    // result fits SetLocalPosition on `node`; without a parent, local and world coordinates are
    // the same.
    const glm::vec3 world = from.Position();
    auto parent = node.Parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

}  // namespace

QuestPopupPanel::QuestPopupPanel() = default;

void QuestPopupPanel::Bind(Core::Fields& fields) {
    OverlayPanel::Bind(fields);
    FIELDS(fields, _hardCurrencyPanel, _livesPanel, _softCurrencyPanel, _settingsPanel, _preview, _description,
           _checkbox, _stepsLayoutGroup, _checkboxContainer, _checkboxCounter, _softPrice, _completeButton,
           _completeButtonTitle, _key, _tapAnywhereElse);
}

// ---- show and hide ----

void QuestPopupPanel::PerformBeforeShow() {
    OverlayPanel::PerformBeforeShow();
    _questCompleted = false;
    if (_softPrice) _softPrice->IdleAnimation();
    LoadQuestData();
}

void QuestPopupPanel::PerformAfterShow() {
    OverlayPanel::PerformAfterShow();
    ShowHudPanels();
    AttachListeners();
}

// OnItemClick is removed separately because SetQuestInfo adds it while loading, outside the
// AttachListeners and DetachListeners pair.
void QuestPopupPanel::PerformBeforeHide() {
    OverlayPanel::PerformBeforeHide();
    HideHudPanels();
    DetachListeners();
    OnButtonClick.Remove(this, &QuestPopupPanel::OnItemClick);
}

void QuestPopupPanel::PerformAfterHide() {
    OverlayPanel::PerformAfterHide();
    // Runs only once the popup is fully hidden, so the player's pending quest process doesn't play
    // underneath it.
    if (auto player = Player::Instance()) player->ExecuteLastQuestProcess();
}

void QuestPopupPanel::PerformDispose() {
    // The listeners go first, while the HUD panels they're attached to still exist.
    DetachListeners();
    DisposeHudPanels();
    // The quest pictures were registered for this panel alone.
    Stage::SpriteRegistry::Instance().RemoveOwner(IconOwner);
    OverlayPanel::PerformDispose();
}

// Doesn't hide the panel itself: it disposes the HUD copies and raises one event, and whoever
// listens takes the popup down.
void QuestPopupPanel::Close() {
    DisposeHudPanels();
    if (_questCompleted)
        OnQuestConfirmed.Raise();
    else
        OnDecline.Raise();
}

// The wait is started before Close raises its event, so the callback is already pending when
// listeners react. It fires when the state reaches Hided, not when Close returns.
void QuestPopupPanel::ClosePanel(Core::Callback<void()> callback) {
    StartRoutine(WaitHidden(std::move(callback)));
    Close();
}

// Checks the state once per frame. If the panel is already hidden, the loop is skipped and the
// callback runs without waiting for a frame.
Core::Routine QuestPopupPanel::WaitHidden(Core::Callback<void()> callback) {
    while (State() != PanelState::Hided) co_await Core::WaitFrame{};
    if (callback) callback();
}

void QuestPopupPanel::ShowHudPanels() {
    if (_hardCurrencyPanel) _hardCurrencyPanel->Show();
    if (_livesPanel) _livesPanel->Show();
    if (_softCurrencyPanel) _softCurrencyPanel->Show();
    if (_settingsPanel) _settingsPanel->Show();
}

void QuestPopupPanel::HideHudPanels() {
    if (_hardCurrencyPanel) _hardCurrencyPanel->Hide();
    if (_livesPanel) _livesPanel->Hide();
    if (_softCurrencyPanel) _softCurrencyPanel->Hide();
    if (_settingsPanel) _settingsPanel->Hide();
}

void QuestPopupPanel::DisposeHudPanels() {
    const auto dispose = [](const auto& panel) {
        // Both Close and PerformDispose come through here, so a panel that was already disposed,
        // or never initialized, has to be skipped.
        if (panel && panel->IsInitialized() && !panel->IsDisposed()) panel->Dispose();
    };
    dispose(_hardCurrencyPanel);
    dispose(_livesPanel);
    dispose(_softCurrencyPanel);
    dispose(_settingsPanel);
}

// ---- listeners ----

void QuestPopupPanel::AttachListeners() {
    // The flag makes repeated calls harmless: without it a second attach would register the
    // handlers twice and one click would act twice. Anything added here needs its counterpart in
    // DetachListeners.
    if (_listenersAttached) return;
    _listenersAttached = true;
    if (_questController) _questController->OnRangeComplete.Add(this, &QuestPopupPanel::RangeComplete);
    if (_hardCurrencyPanel) _hardCurrencyPanel->AddClickListener(this, &QuestPopupPanel::OnHardCurrencyClick);
    if (_livesPanel) _livesPanel->AddClickListener(this, &QuestPopupPanel::OnLivesClick);
    if (_settingsPanel) _settingsPanel->AddClickListener(this, &QuestPopupPanel::OnSettingsClick);
    if (_softCurrencyPanel) _softCurrencyPanel->AddClickListener(this, &QuestPopupPanel::OnSoftCurrencyClick);
    if (_completeButton) _completeButton->AddClickListener(this, &QuestPopupPanel::OnCompleteClick);
    if (_tapAnywhereElse) _tapAnywhereElse->OnClick.Add(this, &QuestPopupPanel::Close);
}

void QuestPopupPanel::DetachListeners() {
    if (!_listenersAttached) return;
    _listenersAttached = false;
    // Removes from the controller held now, so _questController mustn't be replaced between
    // attaching and detaching. RunProcesses keeps to this by detaching before a reload can run.
    if (_questController) _questController->OnRangeComplete.Remove(this, &QuestPopupPanel::RangeComplete);
    if (_hardCurrencyPanel) _hardCurrencyPanel->RemoveClickListener(this, &QuestPopupPanel::OnHardCurrencyClick);
    if (_livesPanel) _livesPanel->RemoveClickListener(this, &QuestPopupPanel::OnLivesClick);
    if (_settingsPanel) _settingsPanel->RemoveClickListener(this, &QuestPopupPanel::OnSettingsClick);
    if (_softCurrencyPanel) _softCurrencyPanel->RemoveClickListener(this, &QuestPopupPanel::OnSoftCurrencyClick);
    if (_completeButton) _completeButton->RemoveClickListener(this, &QuestPopupPanel::OnCompleteClick);
    if (_tapAnywhereElse) _tapAnywhereElse->OnClick.Remove(this, &QuestPopupPanel::Close);
}

// ---- the HUD counters over the popup ----

void QuestPopupPanel::OnHardCurrencyClick(Core::Ref<BaseButton>) {
    // Detaching first stops further clicks from opening more windows while the popup hides.
    DetachListeners();
    Hide();
    // The decline is held back until the bank is done: it is raised by the callback handed to the
    // window or by the window's close event, not by the click.
    auto decline =
        Core::Callback<void(Core::Ref<BaseWindow>)>(this, [this](Core::Ref<BaseWindow>) { OnDecline.Raise(); });
    auto bank = GameWindowManager::OpenBankWindow(false, BankPlaceTag, "", decline, false);
    if (bank) bank->OnClosed.Add(this, [this](Core::Ref<BaseWindow>) { OnDecline.Raise(); });
}

// Unlike the bank and settings clicks, this one closes the popup straight away instead of waiting
// for the opened window to close. With no player or lives controller, the buy window is the one
// opened.
void QuestPopupPanel::OnLivesClick(Core::Ref<BaseButton>) {
    DetachListeners();
    auto player = Player::Instance();
    auto lives = player ? player->Lives() : Core::Ref<LiveController>();
    if (lives && lives->IsInfinite())
        GameWindowManager::OpenLivesUnlimitedWindow(true);
    else
        GameWindowManager::OpenLivesBuyWindow({}, true);
    Close();
}

void QuestPopupPanel::OnSettingsClick(Core::Ref<BaseButton>) {
    Hide();
    DetachListeners();
    auto settings = GameWindowManager::OpenMainSettingsWindow(true);
    // With no window there will be no close event to wait for, so the decline is raised at once;
    // otherwise listeners would never learn that the popup is finished.
    if (!settings) {
        OnDecline.Raise();
        return;
    }
    RunOnceWhenClosed(settings, Core::Callback<void()>(this, [this] { OnDecline.Raise(); }));
}

// The overlay is requested before Close, and the popup then ends with its usual event.
void QuestPopupPanel::OnSoftCurrencyClick() {
    DetachListeners();
    if (auto hud = GameUIController::Instance()) hud->ShowMetaTutorialOverlay(false, "QuestPopupPanel");
    Close();
}

// ---- the quest shown ----

void QuestPopupPanel::ClearCheckBoxes() {
    // The list holds the animators of the cloned boxes, so their nodes have to be destroyed too;
    // emptying the list alone would leave the clones in the container.
    for (auto& box : _checkBoxes)
        if (box) box->GetNode().Destroy();
    _checkBoxes.clear();
    _completeCheckboxes = 0;
}

void QuestPopupPanel::ReloadRange() { LoadQuestData(); }

// Looks up everything afresh: player, controller, chapter, bundle, then factory, where a missing
// link leaves the later ones null. Texts and price are still set without a factory, and only the
// picture is skipped.
void QuestPopupPanel::LoadQuestData() {
    ClearCheckBoxes();
    auto player = Player::Instance();
    _questController = player ? player->Quests() : Core::Ref<QuestController>();
    _currentChapter = _questController ? _questController->CurrentChapter() : Core::Shared<QuestChapterLibItem>();
    auto assets = GameAssetsController::Instance();
    auto bundle = _currentChapter ? _currentChapter->AssetBundle() : Core::Shared<BundleLibItem>();
    _chapterFactory = assets && bundle ? assets->GetAssetFactory(bundle) : Core::Shared<IAssetFactory>();
    // Each entry overwrites the previous one's fields, so with several entries _currentQuest and
    // _questId end up as those of the last.
    for (const auto& entry : _quests) SetQuestInfo(entry);
}

void QuestPopupPanel::SetQuestInfo(const QuestEntry& entry) {
    _checkBoxes.clear();
    _currentQuest = entry.lib;
    _questId = _currentQuest ? _currentQuest->id : 0;
    // Hides the whole steps row, since a quest starts out as a single one. SetMerged turns the row
    // on again, which is why it must come after the loading.
    if (_stepsLayoutGroup && _stepsLayoutGroup->GetNode().Parent())
        _stepsLayoutGroup->GetNode().Parent()->SetActive(false);
    if (_description) _description->SetText(_currentQuest ? _currentQuest->title : std::string());
    if (_softPrice) _softPrice->SetCurrency(SoftPrice(_currentQuest));
    if (_completeButtonTitle) _completeButtonTitle->SetText(CompleteButtonText());
    if (_chapterFactory) {
        // The picture is chosen by the place in the chapter, not by the quest id: order 7 asks for
        // "ico_quest_7".
        const std::string name = QuestIconPrefix + std::to_string(entry.order);
        _chapterFactory->GetTexture2DAsync(
            name,
            IAssetFactory::TypedDone<Stage::Texture>(
                this,
                [this, name](Core::Shared<Stage::Texture> texture) {
                    if (!texture) {
                        Core::Debug::LogError("Sprite you are trying to create returns null");
                        return;
                    }
                    // The sprite covers the whole texture with its pivot in the centre, and its
                    // name is the owner, a slash and the icon name, such as
                    // "QuestPopupPanel/ico_quest_7".
                    SetIcon(Core::MakeShared<Stage::Sprite>(
                        std::string(IconOwner) + "/" + name, texture,
                        Stage::Rect{0, 0, float(texture->Width()), float(texture->Height())}, glm::vec2(0.5f, 0.5f)));
                }),
            true);
    }
    // Removing before adding keeps a single subscription although this runs once per entry and
    // again on each reload. A doubled handler would answer one click twice.
    OnButtonClick.Remove(this, &QuestPopupPanel::OnItemClick);
    OnButtonClick.Add(this, &QuestPopupPanel::OnItemClick);
}

// The image is given only the sprite's name, so the sprite has to be in the registry before
// SetSprite. A null sprite leaves the current picture in place.
void QuestPopupPanel::SetIcon(Core::Shared<Stage::Sprite> sprite) {
    if (!_preview || !sprite) return;
    Stage::SpriteRegistry::Instance().Add(sprite, IconOwner);
    _preview->SetSprite(sprite->Name());
}

void QuestPopupPanel::SetMerged(std::vector<Core::Shared<QuestLibItem>> mergeQuests) {
    ClearCheckBoxes();
    _mergeQuests = std::move(mergeQuests);
    // The shown quest is the first step of the chain but isn't part of _mergeQuests, hence the
    // separate check here and the + 1 in the total.
    int done = IsComplete(_questController, _currentQuest) ? 1 : 0;
    for (const auto& quest : _mergeQuests) done += IsComplete(_questController, quest) ? 1 : 0;
    const int total = static_cast<int>(_mergeQuests.size()) + 1;
    if (_checkboxCounter) _checkboxCounter->SetText(std::to_string(done) + "/" + std::to_string(total));
    if (_stepsLayoutGroup && _stepsLayoutGroup->GetNode().Parent())
        _stepsLayoutGroup->GetNode().Parent()->SetActive(true);
    // The price of the merged quest at done - 1; with every step done the last one's stays.
    auto priced = _currentQuest;
    // For a chain finished in order, index done - 1 is the next open step. With three merged
    // quests and done = 2, the counter reads "2/4" and the price is that of _mergeQuests[1]; with
    // done = 4, index 3 is capped to 2. The empty check matters because size() - 1 would wrap
    // around on an empty list.
    if (done > 0 && !_mergeQuests.empty())
        priced = _mergeQuests[std::min<std::size_t>(static_cast<std::size_t>(done - 1), _mergeQuests.size() - 1)];
    if (_softPrice) _softPrice->SetCurrency(SoftPrice(priced));
    if (!_checkbox || !_checkboxContainer) return;
    for (int i = 0; i < total; ++i) {
        auto box = _checkbox->Clone(_checkboxContainer->NodeRef());
        box->SetActive(true);
        auto animator = box->GetComponent<Stage::Animator>();
        if (!animator) continue;
        // Ticked boxes are laid out first, so _completeCheckboxes doubles as the index of the
        // first open box. ShowComplete relies on that to find the box to tick.
        if (i < done) {
            animator->Play("Showed");
            ++_completeCheckboxes;
        } else {
            animator->Play("Hide");
        }
        _checkBoxes.push_back(animator);
    }
}

// ---- the complete button ----

void QuestPopupPanel::OnCompleteClick(Core::Ref<BaseButton>) { DispatchOnClick(); }

// Picks the first unfinished quest in chain order, starting with the shown one. If that one and
// _mergeQuests[0] are done, the event carries _mergeQuests[1]; when all are done, nothing is
// raised.
void QuestPopupPanel::DispatchOnClick() {
    if (_currentQuest && !IsComplete(_questController, _currentQuest)) {
        OnButtonClick.Raise(_currentQuest);
        return;
    }
    for (const auto& quest : _mergeQuests) {
        if (IsComplete(_questController, quest)) continue;
        OnButtonClick.Raise(quest);
        return;
    }
}

void QuestPopupPanel::OnItemClick(Core::Shared<QuestLibItem> quest) {
    // Ignores clicks from the moment one is accepted until its process has finished.
    if (_isItemPressed || !quest) return;
    _isItemPressed = true;
    auto serial = Core::MakeShared<Core::SerialProcess>();
    serial->AddSyncAction(Core::Callback<void()>(this, [quest] { CheckNeedUpdateBundlesForQuest(*quest); }));
    // Stored before Execute so that the reset in the completion callback comes last even if the
    // process finishes immediately.
    _itemProcess = serial;
    serial->Execute(Core::Callback<void()>(this, [this] {
        _itemProcess.Reset();
        _isItemPressed = false;
    }));
}

// Looks at the quest itself and the quests directly following it, but no further down the chain.
bool QuestPopupPanel::CheckNeedUpdateBundlesForQuest(const QuestLibItem& quest) {
    auto check = [](const QuestLibItem& item) {
        bool need = false;
        if (auto chapters = QuestChapterLibrary::Instance())
            if (auto chapter = chapters->GetByQuest(item.id)) need |= NeedsUpdate(chapter->AssetBundle());
        need |= NeedsUpdate(item.GetBundleLibItem());
        auto decor = item.DecorItem();
        auto skins = DecorSkinLibrary::Instance();
        auto bundles = BundleLibrary::Instance();
        // The decor's bundle is found through its first skin variant; if the decor, a library or
        // that skin is missing, this part adds nothing.
        if (decor && skins && bundles)
            if (auto skin = skins->GetItem(decor->id, FirstVariant))
                need |= NeedsUpdate(bundles->GetItem(skin->bundleId));
        return need;
    };
    bool need = check(quest);
    auto player = Player::Instance();
    if (auto quests = player ? player->Quests() : Core::Ref<QuestController>())
        for (const auto& next : quests->GetNextQuests({quest.id}))
            if (next) need |= check(*next);
    return need;
}

void QuestPopupPanel::LoadBundles(const Core::Shared<QuestLibItem>& quest, Core::Callback<void()> callback) {
    auto serial = Core::MakeShared<Core::SerialProcess>();
    if (auto assets = GameAssetsController::Instance()) serial->AddItem(assets->PreloadAssetsForQuest(quest, {}));
    serial->Execute(std::move(callback));
}

void QuestPopupPanel::OpenBundlesDownloadWindow() { GameWindowManager::OpenBundlesDownloadWindow(false); }

// ---- the paying animation ----

Core::Shared<Core::Process> QuestPopupPanel::ShowComplete() {
    // Builds the timeline without playing it; the caller runs the returned process. One key flies
    // per unit of the quest's soft price, a new one starting every 0.3 s.
    Stage::Sequence sequence(this);
    const int keys = SoftPrice(_currentQuest);
    for (int i = 0; i < keys; ++i)
        sequence.Insert(KeyFlightInterval * static_cast<float>(i), ShowKeyFly(i == keys - 1));
    Stage::Sequence step(this);
    // Taken while building, whereas the delayed calls below read the checkbox members when they
    // fire.
    const int count = static_cast<int>(_checkBoxes.size());
    if (HasCheckBoxes()) {
        step.Insert(
            0,
            Core::DOVirtualDbg::DelayedCall(this, "QuestPopupPanel::ShowHideAfterComplete", CheckboxShowDelay, [this] {
                if (_completeCheckboxes < static_cast<int>(_checkBoxes.size()) && _checkBoxes[_completeCheckboxes])
                    _checkBoxes[_completeCheckboxes]->Play("Show");
            }));
        step.Insert(0, Core::DOVirtualDbg::DelayedCall(
                           this, "QuestPopupPanel::ShowHideAfterComplete(2)", CounterUpdateDelay, [this] {
                               // _completeCheckboxes isn't raised by the animation, so the text
                               // adds the new step itself: 2 done of 4 becomes "3/4".
                               if (_checkboxCounter)
                                   _checkboxCounter->SetText(std::to_string(_completeCheckboxes + 1) + "/" +
                                                             std::to_string(_checkBoxes.size()));
                           }));
    }
    // The empty call only stretches the timeline to 1.2 s, so the finished state stays visible
    // when there are no steps or the last one has just been ticked.
    if (!HasCheckBoxes() || count == _completeCheckboxes + 1)
        step.Insert(
            0, Core::DOVirtualDbg::DelayedCall(this, "QuestPopupPanel::ShowHideAfterComplete(3)", LastStepHold, [] {}));
    // Timed so that the tick meets the last landing. With 3 keys the last starts at 0.6 s and
    // lands at 1.5 s; the step starts at 1.2 s and its box plays 0.3 s later, also at 1.5 s.
    sequence.Insert(KeyFlightInterval * static_cast<float>(keys + 1), step);
    return Core::MakeShared<Core::SequenceProcess>(sequence);
}

Stage::Sequence QuestPopupPanel::ShowKeyFly(bool last) {
    Stage::Sequence flight(this);
    // Added before the early return below, so the price still plays its completion when no key can
    // be flown.
    if (last)
        flight.InsertCallback(KeyFlightDuration, [this] {
            if (_softPrice) _softPrice->CompletionAnimation();
        });
    auto receiver = _softCurrencyPanel ? _softCurrencyPanel->HUDReceiver() : Core::Ref<Stage::Node>();
    auto icon = _softPrice ? _softPrice->CurrencyIcon() : Core::Ref<Stage::Image>();
    if (!_key || !receiver || !icon) return flight;
    // Made now, shown when its flight starts. Its path is worked out then, from where the counter
    // and the price stand at that moment: the paying may wait behind other steps while they move.
    auto key = _key->Clone(NodeRef());
    key->SetActive(false);
    // The nodes are checked again because they may have been destroyed between building the
    // sequence and reaching this point.
    flight.InsertCallback(0, [key, receiver, icon] {
        if (!key || !receiver || !icon) return;
        key->SetActive(true);
        const glm::vec3 start = InParentOf(*key, *receiver);
        const glm::vec3 end = InParentOf(*key, icon->GetNode());
        key->SetLocalPosition(start);
        const float distance = glm::length(end - start);
        const glm::vec3 onLine =
            AnimationCalculateHelper::CalculatePointOnLine(start, end, KeySupportShare * distance, true);
        const glm::vec3 control = AnimationCalculateHelper::GetBezierSupportPoint(start, end, onLine);
        std::vector<glm::vec3> path;
        // Samples the inner part of the curve; the start is where the key already stands and the
        // exact end is appended after the loop. The samples keep the start's depth, so the key
        // takes on the target's z only on the last stretch.
        for (const float t : {0.2f, 0.4f, 0.6f, 0.8f}) {
            glm::vec3 point = AnimationCalculateHelper::CalculateBezierPoint(t, start, control, end);
            point.z = start.z;
            path.push_back(point);
        }
        path.push_back(end);
        D::DOLocalPathDbg(key, "QuestPopupPanel::ShowKeyFly", path, KeyFlightDuration, Stage::PathType::CatmullRom,
                          KeyPathResolution);
    });
    // Starts at 0.3 s and takes 0.6 s, so the key reaches half size exactly as it lands at 0.9 s.
    flight.Insert(KeyShrinkDelay,
                  D::DOScaleDbg(key, "QuestPopupPanel::ShowKeyFly(2)", KeyLandedScale, KeyShrinkDuration));
    // Destroying the key ends whatever of its tweens still runs.
    flight.InsertCallback(KeyFlightDuration, [key] {
        if (key) key->Destroy();
    });
    return flight;
}

// ---- a range completed while the popup is up ----

void QuestPopupPanel::RangeComplete(Core::Shared<QuestRangeLibItem>, Core::Shared<QuestRangeLibItem> next) {
    _processes.push_back(Core::ProcessFactory::CreateEmpty());
    if (next)
        _processes.push_back(
            Core::ProcessFactory::FromSyncAction(Core::Callback<void()>(this, &QuestPopupPanel::ReloadRange)));
    RunProcesses();
}

// Works through the queue one process at a time. A range completed while a process is running is
// just appended and picked up later by the completion callback.
void QuestPopupPanel::RunProcesses() {
    if (_currentProcess) return;
    if (_processes.empty()) {
        if (_currentTransaction != -1) AttachListeners();
        return;
    }
    DetachListeners();
    _currentProcess = _processes.front();
    _currentProcess->Execute(Core::Callback<void()>(this, [this] {
        // The finished process is dropped and _currentProcess cleared before the next call;
        // otherwise its first check would see a running process and the queue would stall.
        _processes.pop_front();
        _currentProcess.Reset();
        RunProcesses();
    }));
}

}  // namespace Quorlin::Game
