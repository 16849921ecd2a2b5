// The quest window's rows at work: a click checks the quest's bundles and preloads them, the start
// pays and animates, and the quest is completed here or handed to the screen where it plays; a
// range completed here (or last time) flies the next range's rows in and raises the prize bar.
#include "base/text/Format.h"
#include "framework/Debug.h"
#include "framework/app/AppContent.h"
#include "framework/log/TestMachineQuestWidget.h"
#include "framework/process/SerialProcess.h"
#include "framework/screen/ScreenUtil.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/core/BundleLibItem.h"
#include "library/core/BundleLibrary.h"
#include "library/records/SkinKinds.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "library/rewards/Price.h"
#include "location/dressing/DressingScreen.h"
#include "location/screen/LocationScreen.h"
#include "meta/windows/quest/QuestChapterView.h"
#include "meta/windows/quest/QuestItem.h"
#include "meta/windows/quest/QuestWindow.h"
#include "meta/windows/quest/RangeItem.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/downloads/LocalBundlesHelper.h"
#include "player/Player.h"
#include "player/controllers/PriceController.h"
#include "player/controllers/QuestController.h"
#include "player/save/story/QuestData.h"
#include "shell/flights/FlyAnimationHelper.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/menu/MenuPanel.h"
#include "shell/hud/panels/SoftCurrencyPanel.h"
#include "shell/screens/ScreenManager.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/GridLayoutGroup.h"
#include "stage/scene/Node.h"
#include "tutorial/MetaTutorialOverlay.h"
#include "ui/screens/MainScreenType.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/Progressbar.h"

namespace Quorlin::Game {

namespace {

using Tweens = Core::DebugTweenShortcutExtensions;
using EQuestType = QuestLibItem::EQuestType;
using Save::QuestState;

// Timing example: the third row (index 2) starts 2 * 0.08 = 0.16 into the flight, passes its place
// by 40 at 0.51 and is back on it at 0.66.
constexpr float kRowLift = 40.0f;
constexpr float kRowFlyIn = 0.35f;
constexpr float kRowSettle = 0.15f;
constexpr float kRowStagger = 0.08f;
constexpr float kRowsStart = 0.25f;
// AnimatePrize also starts the button's swing at this time, right after the bar has filled. The
// two opening button tweens there use a literal 0.25f, so a change here has to be carried over to
// them.
constexpr float kPrizeRise = 0.25f;

Core::Ref<PriceController> Prices() {
    auto player = Player::Instance();
    return player ? player->Price() : Core::Ref<PriceController>();
}

void SelectMenuScene(MainScreenType type) {
    if (auto menu = MenuPanel::Instance()) menu->SetSelectedSceneType(type);
}

// Falls back to zero when the canvas or its rect is missing. AnimateQuestsFlight then starts each
// row on its own place and only the overshoot is left to see.
glm::vec2 UiCanvasSize() {
    auto* content = Core::AppContent::Instance();
    if (!content || !content->UiCanvas) return {0.0f, 0.0f};
    auto rect = content->UiCanvas->GetNode().GetComponent<Stage::RectTransform>();
    return rect ? rect->Size() : glm::vec2(0.0f);
}

}  // namespace

// Nothing is paid here: the price is looked at in StartQuest, once the preload has ended. While
// the tutorial overlay is active the click is dropped.
void QuestWindow::OnItemClick(Core::Shared<QuestLibItem> quest) {
    if (MetaTutorialOverlay::IsActive() || !quest) return;
    if (IsAlreadyPaid(*quest)) {
        // The row of a quest completed in place may still stand (the last quest of a chapter).
        Core::Debug::LogWarning(Core::Format("QuestWindow: quest {0} is already paid", quest->id));
        return;
    }
    // An outdated bundle ends the click in the download window. The quest is not remembered, so
    // starting it takes another click. Without a current range not even the window opens.
    if (CheckNeedUpdateBundlesForQuest(*quest)) {
        if (!_controller || !_controller->CurrentRange()) return;
        GameWindowManager::OpenBundlesDownloadWindow(false);
        if (auto& testMachine = Core::TestMachineQuestWidget::Context()) testMachine->DownloadBundles();
        return;
    }
    auto assets = GameAssetsController::Instance();
    // Held until the preload's callback, so a second click cannot start another preload meanwhile.
    LockInteraction();
    auto serial = Core::MakeShared<Core::SerialProcess>();
    if (assets) serial->AddItem(assets->PreloadAssetsForQuest(quest, {}));
    // Stored before Execute: if the callback ran inside that call, a later assignment would put
    // the finished process back after the callback had cleared it.
    _process = serial;
    serial->Execute(Core::Callback<void()>(this, [this, quest] {
        _process = nullptr;
        AllowInteraction();
        StartQuest(quest);
    }));
}

// Without a controller nothing counts as paid. OnItemClick asks before the preload and StartQuest
// asks again after it, because the state may have changed in between.
bool QuestWindow::IsAlreadyPaid(const QuestLibItem& quest) const {
    if (!_controller) return false;
    if (_controller->IsQuestComplete(quest.id)) return true;
    // Paid quests move past During and wait there for their story to end.
    const auto current = _controller->FindQuest(quest.id);
    // Relies on the numeric order of QuestState: a state added after During counts as paid, one
    // placed before it does not.
    return current.QuestDataItem &&
           static_cast<int>(current.QuestDataItem->state) > static_cast<int>(QuestState::During);
}

// Gathers the bundles the quest may need into one list and answers true at the first outdated one.
// Entries may be null, since a quest or chapter can lack a bundle; the last loop skips them.
bool QuestWindow::CheckNeedUpdateBundlesForQuest(const QuestLibItem& quest) const {
    std::vector<Core::Shared<BundleLibItem>> bundles{quest.GetBundleLibItem()};
    if (auto chapters = QuestChapterLibrary::Instance())
        if (auto chapter = chapters->GetByQuest(&quest)) bundles.push_back(chapter->AssetBundle());
    auto decor = quest.DecorItem();
    auto skins = DecorSkinLibrary::Instance();
    auto bundleLibrary = BundleLibrary::Instance();
    if (decor && skins && bundleLibrary)
        for (const auto& skin : skins->EnumerateDefaultSkinsForDecor(decor->id))
            if (skin) bundles.push_back(bundleLibrary->GetItem(skin->bundleId));
    // The quest that finishes a chapter also needs the next chapter's bundle, which is therefore
    // checked before the quest can start.
    if (_controller && _controller->IsQuestGonnaCompleteChapter(quest))
        if (auto next = _controller->FindNextChapter()) bundles.push_back(next->AssetBundle());
    for (const auto& bundle : bundles)
        if (bundle && LocalBundlesHelper::CheckLocalBundleNeedUpdate(bundle)) return true;
    return false;
}

// Repeats the click's checks because the preload ran in between. The price is only checked here;
// the payment is made through TryCompleteQuest or left to the screen that takes the quest over.
void QuestWindow::StartQuest(const Core::Shared<QuestLibItem>& quest) {
    if (MetaTutorialOverlay::IsActive() || !quest) return;
    if (IsAlreadyPaid(*quest)) return;
    auto prices = Prices();
    if (!prices || !prices->CheckCanPayPrice(quest->GetPrice())) {
        if (auto hud = GameUIController::Instance()) hud->ShowMetaTutorialOverlay(true, "QuestWindow:StartQuest");
        return;
    }
    AnimateStartQuest(FindQuestItem(quest->id), quest);
}

// Chains the coin flight, the row's own animation and the completion. A missing row or a zero soft
// price only shortens the chain: the closing callback is appended in every case, so the lock is
// released and the quest goes on.
void QuestWindow::AnimateStartQuest(const Core::Ref<QuestItem>& row, const Core::Shared<QuestLibItem>& quest) {
    LockInteraction();
    _startSequence = Stage::Sequence(this);
    const int soft = quest->GetPrice().GetSoft();
    auto receiver = _softCurrencyPanel ? _softCurrencyPanel->HUDReceiver() : Core::Ref<Stage::Node>();
    auto from = receiver ? receiver->GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
    // Coins fly from the currency panel to the row's price icon, so both ends must exist and there
    // must be soft currency to show.
    if (soft != 0 && _flyAnimationHelper && from && row)
        _startSequence.Append(_flyAnimationHelper->AnimateFlyingMoney(Core::Ref<Stage::Node>(&GetNode()), from,
                                                                      row->PriceIcon(), CoinFlightTime, CoinFlightDelay,
                                                                      soft, false, {}));
    if (row) _startSequence.Append(row->AnimateStart({}));
    _startSequence.AppendCallback([this, quest] {
        // Unlocks before going on, because completing the quest may start the range animation,
        // which takes a lock of its own.
        AllowInteraction();
        SetCompletedItem(quest);
    });
}

// Decides whether this quest closes its range, and must do so before the quest is completed, while
// it still counts as open. In a range of four with three done, open is 1 and the range id is
// remembered; with two done, open is 2 and nothing is. The last quest of a chapter is left out.
void QuestWindow::SetCompletedItem(const Core::Shared<QuestLibItem>& quest) {
    const bool lastInChapter = _controller && _controller->IsQuestGonnaCompleteChapter(*quest);
    auto range = _controller ? _controller->CurrentRange() : nullptr;
    if (range && !lastInChapter) {
        int open = 0;
        for (const auto& entry : range->Quests())
            if (!_controller->IsQuestComplete(entry.questId)) ++open;
        if (open == 1 && range->CheckContainsQuest(quest->id)) _completedRangeId = range->id;
    }
    // The answer is passed on instead of being asked again, since completing the quest can change
    // what the controller reports.
    StartQuestLogic(quest, lastInChapter);
}

// Either hands the quest to another screen together with a completion callback, or completes it
// right here. A repeated start of the same id is logged but not stopped.
void QuestWindow::StartQuestLogic(const Core::Shared<QuestLibItem>& quest, bool lastInChapter) {
    if (quest->id == _lastStartedQuestDebug)
        Core::Debug::LogError(Core::Format("Trying to start a quest (id: {0}) that was already started", quest->id));
    _lastStartedQuestDebug = quest->id;
    auto player = Player::Instance();
    if (!player) return;
    const EQuestType type = quest->GetQuestType(true);
    auto chapter = _controller ? _controller->CurrentChapter() : nullptr;
    auto npc = chapter ? chapter->Npc() : nullptr;
    // Stays 0 when there is no chapter or the chapter has no npc. The id is stored in the player
    // before any screen switch below.
    const int npcId = npc ? npc->id : 0;
    player->CurrentNpcId = npcId;
    auto screens = ScreenManager::Instance();
    auto hud = GameUIController::Instance();
    const auto onQuestComplete = Core::Callback<void(int)>(this, &QuestWindow::OnQuestComplete);

    if (type == EQuestType::Decorating) {
        auto location = screens ? screens->CurrentLocationScreen() : Core::Ref<LocationScreen>();
        // A decorating quest is completed in place only when the location on screen is the npc's
        // own. With no location screen or no npc it goes through the switch instead.
        const bool onItsLocation = location && npc && location->CurrentLocationId() == npc->location;
        if (!onItsLocation) {
            if (hud) hud->SwitchToEmpty();
            Close();
            if (screens) screens->SwitchToLocationScreen(npcId, quest, onQuestComplete, {}, true);
            SelectMenuScene(MainScreenType::Location);
            return;
        }
    } else if (type == EQuestType::Wardrobe || type == EQuestType::Makeup) {
        // Set before the switch, so the dressing screen can already read it when it opens.
        DressingScreen::IsCalledFromQuest = true;
        if (hud) hud->SwitchToEmpty();
        Close();
        const DressingType dressing = type == EQuestType::Wardrobe ? DressingType::Wardrobe : DressingType::Makeup;
        if (screens) screens->SwitchToDressingScreen(dressing, npcId, quest, onQuestComplete, {});
        SelectMenuScene(MainScreenTypeUtil::FromDressingType(dressing));
        return;
    }

    // Reached by decorating quests already on their location, by Empty ones and by any other type
    // without a screen of its own. A result of -1 means the quest was not completed: the
    // remembered range is dropped, or the next opening would celebrate a range that is still open.
    if (player->TryCompleteQuest(quest) == -1) {
        _completedRangeId.reset();
        Close();
        if (auto prices = Prices()) prices->ShowCantPayPrice(quest->GetPrice(), {});
        return;
    }
    if (auto dressingScreen = screens ? screens->CurrentDressingScreen() : Core::Ref<DressingScreen>())
        dressingScreen->HidePanels();
    // An Empty quest keeps the window open and refreshes its rows. After the last quest of a
    // chapter the rows are not reloaded, so the paid row can stay and be clicked again;
    // IsAlreadyPaid turns that click away.
    if (type == EQuestType::Empty) {
        player->ExecuteLastQuestProcess();
        if (!lastInChapter) LiveReload();
        return;
    }
    if (hud) hud->SwitchToEmpty();
    Close();
}

// Called by the screen that took the quest over. On -1 the range remembered in SetCompletedItem is
// forgotten; any other id leaves it for the next opening to animate.
void QuestWindow::OnQuestComplete(int transactionId) {
    if (transactionId == -1) _completedRangeId.reset();
}

// Rebuilds the rows without closing the window, then plays the range animation if one is due.
void QuestWindow::LiveReload() {
    DestroyRows();
    const bool rangeDone = static_cast<bool>(CompletedRangeToShow());
    // Hides the new rows while they load, so they are not seen at rest before flying in.
    // AnimateQuestsFlight makes the group visible again.
    if (rangeDone && _questsGroup) _questsGroup->SetAlpha(0.0f);
    LoadQuests("LiveReload", [this, rangeDone] {
        TryAnimateNewRange([rangeDone] {
            // A quest done in the window without a range's reward: the next one may be picked.
            if (auto hud = GameUIController::Instance(); hud && !rangeDone) hud->TellTestMachineQuestWindowReady();
        });
    });
}

// Runs onDone in both cases: at once when there is nothing to show, otherwise at the end of the
// animation.
void QuestWindow::TryAnimateNewRange(std::function<void()> onDone) {
    // A range still in progress keeps its completion for the opening after it is done.
    const auto completed = CompletedRangeToShow();
    // Cleared before playing, so one completed range is animated once.
    if (completed) _completedRangeId.reset();
    if (!completed) {
        if (onDone) onDone();
        return;
    }
    LockInteraction();
    // The grid is off while the tweens move the rows it lays out, and the last callback turns it
    // on again.
    if (_questsGrid) _questsGrid->SetEnabled(false);
    _sequence.Kill();
    _sequence = Stage::Sequence(this);
    // Only the first current marker is advanced. The types are tested first because
    // RangeItem::TransitionTo throws on any change other than Inactive to Current or Current to
    // Completed.
    for (std::size_t i = 0; i < _ranges.size(); ++i) {
        if (!_ranges[i] || _ranges[i]->Type() != RangeMarkerType::Current) continue;
        _sequence.Insert(0, _ranges[i]->TransitionTo(RangeMarkerType::Completed));
        // The strip may end with the completed range: then no marker becomes current.
        if (i + 1 < _ranges.size() && _ranges[i + 1] && _ranges[i + 1]->Type() == RangeMarkerType::Inactive)
            _sequence.Insert(0, _ranges[i + 1]->TransitionTo(RangeMarkerType::Current));
        break;
    }
    // The flight starts at 0.25 while the markers change from 0. The prize is appended, so it
    // waits for the longest of them: with three rows the flight ends at 0.25 + 0.66 = 0.91.
    _sequence.Insert(kRowsStart, AnimateQuestsFlight());
    const QuestChapterView view = ChapterView();
    _sequence.Append(AnimatePrize(view.GetCompletedQuestsPart(*completed), view.GetCompletedQuestsPart(std::nullopt)));
    _sequence.AppendCallback([this, done = std::move(onDone)] {
        if (_questsGrid) _questsGrid->SetEnabled(true);
        AllowInteraction();
        if (done) done();
    });
}

// Moves the rows off their places at once, while the sequence is being built, and returns the
// tweens that bring them back. The rows must already have their final positions when this is
// called.
Stage::Sequence QuestWindow::AnimateQuestsFlight() {
    Stage::Sequence flight(this);
    const bool vertical = Core::ScreenUtil::IsVertical();
    const glm::vec2 direction = vertical ? glm::vec2(0.0f, 1.0f) : glm::vec2(-1.0f, 0.0f);
    const glm::vec2 canvas = UiCanvasSize();
    for (std::size_t i = 0; i < _quests.size(); ++i) {
        auto rect = _quests[i] ? _quests[i]->GetNode().GetComponent<Stage::RectTransform>() : nullptr;
        if (!rect) continue;
        const glm::vec2 place = rect->AnchoredPosition();
        // Starts each row one canvas size away, against the direction of travel: below its place
        // on a vertical screen, to the right of it on a horizontal one.
        rect->SetAnchoredPosition(place - direction * glm::vec2(canvas.x, canvas.y));
        const float at = static_cast<float>(i) * kRowStagger;
        flight.Insert(at, Tweens::DOAnchorPosDbg(rect, Core::Format("QuestWindow:TryAnimateNewRange(Quest_{0})(1)", i),
                                                 place + direction * kRowLift, kRowFlyIn));
        // Begins exactly when the fly-in ends and takes back the overshoot of kRowLift.
        flight.Insert(at + kRowFlyIn,
                      Tweens::DOAnchorPosDbg(rect, Core::Format("QuestWindow:TryAnimateNewRange(Quest_{0})(2)", i),
                                             place, kRowSettle));
    }
    // Shown only after the loop, when every row with a rect has been moved to its starting point.
    if (_questsGroup) _questsGroup->SetAlpha(1.0f);
    return flight;
}

// Fills the bar and shakes the prize button. The swing and the pulse both start at 0.25 and last
// 1.08 (0.53 + 0.28 + 0.27 and 0.59 + 0.17 + 0.32), so with a button the whole runs 1.33.
Stage::Sequence QuestWindow::AnimatePrize(float from, float to) {
    Stage::Sequence prize(this);
    // Shared by the tween's getter and setter, and kept on the heap because both run after this
    // method has returned.
    auto progress = std::make_shared<float>(from);
    prize.Insert(0, Stage::Tween::To(
                        this, [progress] { return *progress; },
                        [this, progress](float value) {
                            *progress = value;
                            ShowProgress(value);
                        },
                        to, kPrizeRise)
                        .SetEase(Stage::Ease::Linear));
    auto button = _prizeButton ? Core::Ref<Stage::Node>(&_prizeButton->GetNode()) : Core::Ref<Stage::Node>();
    // Without a button only the bar and the effect play.
    if (button) {
        prize.Insert(0, Tweens::DOLocalRotateDbg(button, "QuestWindow:TryAnimateNewRange(1)", {0, 0, 3}, 0.25f));
        prize.Insert(0, Tweens::DOScaleDbg(button, "QuestWindow:TryAnimateNewRange(2)", 1.07f, 0.25f));
        Stage::Sequence rotation(this);
        rotation.Append(Tweens::DOLocalRotateDbg(button, "QuestWindow:TryAnimateNewRange(3)", {0, 0, -5.85f}, 0.53f))
            .Append(Tweens::DOLocalRotateDbg(button, "QuestWindow:TryAnimateNewRange(4)", {0, 0, 0.27f}, 0.28f))
            .Append(Tweens::DOLocalRotateDbg(button, "QuestWindow:TryAnimateNewRange(5)", {0, 0, 0}, 0.27f));
        Stage::Sequence scale(this);
        scale.Append(Tweens::DOScaleDbg(button, "QuestWindow:TryAnimateNewRange(6)", 1.2f, 0.59f))
            .Append(Tweens::DOScaleDbg(button, "QuestWindow:TryAnimateNewRange(7)", 0.93f, 0.17f))
            .Append(Tweens::DOScaleDbg(button, "QuestWindow:TryAnimateNewRange(8)", 1.0f, 0.32f));
        prize.Insert(kPrizeRise, rotation);
        prize.Insert(kPrizeRise, scale);
    }
    prize.InsertCallback(0, [this] {
        if (_prizeEffect) _prizeEffect->SetActive(true);
    });
    // Appended last, so the effect stays on until the longest tween has ended.
    prize.AppendCallback([this] {
        if (_prizeEffect) _prizeEffect->SetActive(false);
    });
    return prize;
}

}  // namespace Quorlin::Game
