/*
 * Plays the part of a quest that belongs to its current state: the before-steps, the variant
 * choice, the setup cutscene or the after-steps. Each handler looks up the quest record and, where
 * there is something to play, creates and registers a cutscene player and starts a step chain or a
 * timeline. The completion callback then disposes that player and moves the quest on, so control
 * passes from state to state through callbacks and not through return values. Content that is
 * missing does not hold a quest back: the handler goes straight to the next state. The handlers
 * share the showing flag, the player list and the quest ids kept in the controller.
 */
#include <memory>

#include "framework/Debug.h"
#include "framework/audio/GameAudioController.h"
#include "framework/process/ParallelProcess.h"
#include "framework/process/SerialProcess.h"
#include "library/core/BundleLibItem.h"
#include "library/records/characters/NpcBodyPartLibItem.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "location/characters/NpcsManager.h"
#include "location/characters/SceneCharacter.h"
#include "location/cutscenes/CutscenesController.h"
#include "location/decor/SceneDecor.h"
#include "location/decor/SceneDecorController.h"
#include "location/decor/panels/HiderController.h"
#include "location/decor/skins/SkinsPanel.h"
#include "location/dressing/DressingScreen.h"
#include "location/screen/LocationScreen.h"
#include "location/story/QuestTimelines.h"
#include "location/story/QuestsCutscenesController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "player/controllers/DecorController.h"
#include "player/save/story/QuestData.h"
#include "shell/screens/ScreenManager.h"

namespace Quorlin::Game {

namespace {

// Gives an empty pointer when the library has no instance, so callers must test the result before
// they use the record.
Core::Shared<QuestLibItem> StateQuestRecord(int questId) {
    auto library = QuestLibrary::Instance();
    return library ? library->GetItem(questId) : Core::Shared<QuestLibItem>();
}

Core::Ref<BaseScreen> CurrentScreen() {
    auto screens = ScreenManager::Instance();
    return screens ? screens->CurrentScreen() : Core::Ref<BaseScreen>();
}

// The cast doubles as the test of which screen is up: callers take an empty result to mean that
// another screen, or none, is showing. Callbacks ask again when they run, because the screen may
// have changed since they were made.
Core::Ref<DressingScreen> CurrentDressingScreen() { return Core::RefCast<DressingScreen>(CurrentScreen()); }
Core::Ref<LocationScreen> CurrentLocationScreen() { return Core::RefCast<LocationScreen>(CurrentScreen()); }

// A missing decor is logged and returned as an empty reference. The setup cutscene then skips to
// After, while the variant choice passes the empty reference on to its listeners.
Core::Ref<SceneDecor> FindSceneDecor(const std::string& scenePath) {
    auto decor = SceneDecorController::Instance();
    auto found = decor ? decor->FindDecor(scenePath) : Core::Ref<SceneDecor>();
    if (!found) Core::Debug::LogWarningFormat("Can't find SceneDecor component by path={0}", scenePath);
    return found;
}

void HideCutsceneHider() {
    if (auto hider = HiderController::Instance()) hider->Hide();
}

void PlayAllNpcs() {
    if (auto npcs = NpcsManager::Instance()) npcs->PlayAll();
}

}  // namespace

// Runs the before-steps as one chain and leaves the move to During to FinishBeforeContent. A quest
// without before-steps goes to During at once. Players left from an After state are disposed only
// once the new content has been started, or the state set.
void QuestsCutscenesController::Play_StateBefore_Cutscenes(const QuestItemPair& pair) {
    Core::Debug::Log("PlayQuestBeforeCutscene: quest: " + std::to_string(pair.QuestId));
    auto quest = StateQuestRecord(pair.QuestId);
    if (!quest) {
        Core::Debug::LogFormat("PlayQuestBeforeCutscene: quest: {0} not found", pair.QuestId);
        return;
    }
    bool chainRunning = false;
    if (!quest->before.empty()) {
        // Another quest's before-content plays: this one keeps its state and plays at the next restore.
        if (HasPlayerForState(State::Before)) return;
        auto player = CreatePlayer(*quest, State::Before);
        RegisterPlayer(player, State::Before);
        auto chain =
            CreateStepsForQuestState(player, QuestFactory(*quest), quest->before, BEFORE_CUTSCENE_PREFIX, false);
        // Shared on the heap because the callback may run inside RunChain or long after this
        // method has returned; a reference to a local would dangle in the second case.
        auto finished = std::make_shared<bool>(false);
        // The callback holds a reference it has to lock, so it does not keep the player alive and
        // can tell when the player is already gone.
        Core::Ref<CutscenesController> watched = player;
        // Must be set before RunChain. A chain that ends at once clears the mark inside that call,
        // and setting it afterwards would leave the quest marked as playing.
        _beforeContentQuestId = quest->id;
        RunChain(chain, Core::Callback<void()>(this, [this, quest, watched, finished] {
                     *finished = true;
                     // Clears the mark only if it still names this quest, so a late callback
                     // cannot wipe the mark of another one.
                     if (_beforeContentQuestId == quest->id) _beforeContentQuestId = 0;
                     _isCutsceneShowing = false;
                     OnShowAllCutscenesDone.Raise();
                     FinishBeforeContent(quest, watched);
                 }));
        // If the callback already ran inside RunChain, finished is true and chainRunning becomes
        // false, so the start event below is not raised. If steps are still playing, it becomes
        // true.
        chainRunning = !*finished;
    } else {
        SetQuestState(quest, State::During);
        PlayAllNpcs();
    }
    DisposePlayersForState(State::After);
    // Raised only while the chain still runs: a chain that ended at once (its timelines missing)
    // has already said that all is done, and a late start would leave the curtain up for good.
    if (chainRunning) {
        _isCutsceneShowing = true;
        OnShowCutscenesStarted.Raise(_currentState);
    }
    DestroyPreviousQuestFactory();
}

// Reads the quest's state afresh, since it may have changed during the conversation. Still Before:
// the quest moves to During and the method ends. Already SelectVariant, for example: that state is
// kept, the before-player is disposed, and the variant choice is played from here.
void QuestsCutscenesController::FinishBeforeContent(const Core::Shared<QuestLibItem>& quest,
                                                    const Core::Ref<CutscenesController>& player) {
    auto pair = FindCurrentPair(quest->id);
    // A quest that is no longer current has no data item and counts as not moved on; SetQuestState
    // then leaves it alone.
    const bool movedOn = pair.QuestDataItem && pair.QuestDataItem->state != State::Before;
    if (!movedOn) SetQuestState(quest, State::During);
    if (auto owned = player.Lock()) DisposePlayer(owned);
    PlayAllNpcs();
    if (!movedOn) return;
    // The state the quest reached while its conversation was on has waited: it plays now, as a
    // state change does.
    _isSkipCutsceneState = false;
    // Set before playing, because the After handler copies this id into _prevQuestId.
    _currentQuestId = quest->id;
    PlayQuestCutscene(pair);
}

// Offers the player a choice and waits: the quest reaches SetVariant from the callback of the
// choice. A quest with decor chooses on the location screen, one with makeup on the dressing
// screen. If the needed screen is not up, the quest stays in this state, to be played again at a
// later restore.
void QuestsCutscenesController::Play_StateSelectVariant(const QuestItemPair& pair) {
    Core::Debug::Log("PlayQuestSelectVariant: quest: " + std::to_string(pair.QuestId));
    HideCutsceneHider();
    auto quest = StateQuestRecord(pair.QuestId);
    if (!quest) return;
    if (auto decor = quest->DecorItem()) {
        auto skins = DecorSkinLibrary::Instance();
        auto player = Player::Instance();
        auto decorController = player ? player->Decor() : Core::Ref<DecorController>();
        if (skins && decorController) {
            // The default skins are added before the choice is set up on the screen.
            for (const auto& skin : skins->EnumerateDefaultSkinsForDecor(decor->id))
                decorController->AddSkin(decor->scenePath, skin->systemId);
            auto skinsPanel = SkinsPanel::Instance();
            // When the panel exists and reports that no ads can be shown, the skins marked as
            // available through ads are added outright. Without a panel they are not.
            if (skinsPanel && !skinsPanel->CanShowAds(false)) {
                for (const auto& skin : skins->EnumerateItemsForDecor(decor->id))
                    if (skin->IsAvailableAds()) decorController->AddSkin(decor->scenePath, skin->systemId);
            }
        }
        auto sceneDecor = FindSceneDecor(decor->scenePath);
        if (auto screen = CurrentLocationScreen()) {
            Core::Ref<LocationScreen> watchedScreen = screen;
            screen->SetupQuestDecor(decor,
                                    Core::Callback<void(std::string)>(
                                        this,
                                        [this, quest](const std::string& variant) {
                                            // The variant has to be stored before the state
                                            // changes, because the SetVariant handler reads
                                            // selectedVariantName from the quest's data.
                                            if (_playerQuestController)
                                                _playerQuestController->SetQuestSelectedVariant(*quest, variant);
                                            SetQuestState(quest, State::SetVariant);
                                        }),
                                    Core::Callback<void()>(this, [watchedScreen] {
                                        if (watchedScreen) watchedScreen->SwitchToDefaultState();
                                    }));
        }
        // Raised even when the decor was not found, so listeners must expect an empty reference.
        OnPlayStateSelectVariant.Raise(sceneDecor);
        return;
    }
    // With neither decor nor makeup there is nothing to choose.
    if (quest->makeup.empty()) return SetQuestState(quest, State::SetVariant);
    // Prepares the makeup skins in parallel, so that the choice below opens after every one of
    // them has reported back.
    auto warmUp = Core::MakeShared<Core::ParallelProcess>();
    auto npcSkins = NpcSkinLibrary::Instance();
    for (int skinId : quest->makeup) {
        auto skin = npcSkins ? npcSkins->GetItem(skinId) : Core::Shared<NpcSkinLibItem>();
        if (!skin || !skin->AssetBundle()) continue;
        warmUp->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [skin](Core::ProcessDone done) {
            auto screen = CurrentDressingScreen();
            // done has to be called here too: an action that never reports would keep the parallel
            // process from ending, and the quest would stay in this state.
            if (!screen) return done();
            screen->PreInstantiateSkin(skin, Core::Callback<void(Core::Ref<Stage::Node>)>::Unowned(
                                                 [done](Core::Ref<Stage::Node>) { done(); }));
        }));
    }
    RunChain(warmUp, Core::Callback<void()>(this, [this, quest] {
                 // A single makeup item leaves no choice, so the quest moves on directly. With two
                 // or more, the items are shown and the callback moves it on.
                 if (quest->makeup.size() == 1) return SetQuestState(quest, State::SetVariant);
                 auto screen = CurrentDressingScreen();
                 if (!screen) return;
                 screen->CharacterPlayEmotion(DressingScreen::DEFAULT_EMOTION);
                 screen->ShowQuestItems(
                     quest, Core::Callback<void()>(this, [this, quest] { SetQuestState(quest, State::SetVariant); }));
             }));
}

// Finds the setup timeline and plays it. A quest with decor looks in the bundle of the chosen skin
// and goes on to After; one without looks in its own bundle for a fixed name and goes on through
// SetNextState.
void QuestsCutscenesController::Play_StateSetVariant_Cutscene(const QuestItemPair& pair) {
    Core::Debug::Log("PlayQuestSetVariantCutscene: quest: " + std::to_string(pair.QuestId));
    auto quest = StateQuestRecord(pair.QuestId);
    if (!quest || !pair.QuestDataItem) return;
    if (auto decor = quest->DecorItem()) {
        const std::string variant = pair.QuestDataItem->selectedVariantName;
        // The last character of the variant picks the cutscene: "sofa_2" gives "Setup_2". The test
        // for empty keeps size() - 1 from wrapping around on an empty string.
        const std::string cutsceneName =
            std::string(SETUP_CUTSCENE_PREFIX) + (variant.empty() ? std::string() : variant.substr(variant.size() - 1));
        _isCutsceneShowing = true;
        OnShowCutscenesStarted.Raise(_currentState);
        std::string lower = variant;
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char can hold for non-ASCII bytes.
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (variant.find("showroom") != std::string::npos || lower.find("paid") != std::string::npos) {
            Core::Debug::Log("Showroom variant selected");
            return SetQuestState(quest, State::After);
        }
        auto sceneDecor = FindSceneDecor(decor->scenePath);
        auto bundle =
            variant.empty() ? Core::Shared<BundleLibItem>() : DecorSkinLibrary::FindBundleById(decor->id, variant);
        auto factory = bundle ? QuestTimelines::Factory(bundle) : Core::Shared<IAssetFactory>();
        // No scene decor, no variant or no skin bundle: nothing names the setup timeline, so it is
        // missing like any other, and the quest goes on.
        if (!sceneDecor || variant.empty() || !factory) {
            Core::Debug::LogFormat(
                "Play_StateSetVariant_Cutscene -> CreateAssetAsync -> Cutscene:{0} not found, setup animation not "
                "showing in Decor.id:{1}",
                cutsceneName, decor->id);
            return SetQuestState(quest, State::After);
        }
        // The choice glided the camera to the decor; a set-up resumed at the next start has to put it there.
        if (auto screen = CurrentLocationScreen()) screen->JumpToQuestDecor(sceneDecor);
        // With SetupPath "a/b" and cutscene name "Setup_2" this gives "a/b/Setup_2.playable".
        const std::string path = sceneDecor->SetupPath + "/" + cutsceneName + ".playable";
        QuestTimelines::FindAsync(factory, path,
                                  Core::Callback<void(std::shared_ptr<Stage::Timeline>)>(
                                      this, [this, pair, quest, cutsceneName,
                                             decorId = decor->id](const std::shared_ptr<Stage::Timeline>& timeline) {
                                          if (!timeline) {
                                              Core::Debug::LogFormat(
                                                  "Play_StateSetVariant_Cutscene -> CreateAssetAsync -> "
                                                  "Cutscene:{0} not found, setup animation not showing in "
                                                  "Decor.id:{1}",
                                                  cutsceneName, decorId);
                                              return SetQuestState(quest, State::After);
                                          }
                                          PlaySetupCutscene(pair, quest, timeline, cutsceneName);
                                      }));
        return;
    }
    auto factory = QuestFactory(*quest);
    if (!factory) {
        OnShowCutscenesStarted.Raise(_currentState);
        return SetNextState(quest);
    }
    // The timeline is looked up inside the callback because the bundle has to be ready before it
    // can be searched.
    factory->HandleOnBundleReady(Core::Callback<void()>(this, [this, quest, factory] {
        auto timeline = QuestTimelines::Find(factory, SETUP_TIMELINE_NAME);
        if (!timeline) return SetNextState(quest);
        _isCutsceneShowing = true;
        OnShowCutscenesStarted.Raise(_currentState);
        auto screen = CurrentDressingScreen();
        if (screen) screen->CharacterPlayEmotion(DressingScreen::DEFAULT_EMOTION);
        // Created now but registered in start, so the player is not listed among the controllers
        // while the skin is still being prepared. Until then the captured pointer keeps it alive.
        auto player = CreatePlayer(*quest, State::SetVariant);
        auto start = Core::Callback<void()>(this, [this, quest, player, timeline] {
            RegisterPlayer(player, State::SetVariant);
            QuestStepData step;
            step.backgroundCutscene = timeline;
            Core::Ref<CutscenesController> watched = player;
            ShowCutscene(player, step, Core::Callback<void()>(this, [this, quest, watched] {
                             if (auto owned = watched.Lock()) DisposePlayer(owned);
                             SetNextState(quest);
                         }));
        });
        auto npcSkins = NpcSkinLibrary::Instance();
        // The condition groups as (one item && library) ? skin : empty. With several makeup items
        // the skin is empty and the cutscene starts without waiting.
        auto skin = quest->makeup.size() == 1 && npcSkins ? npcSkins->GetItem(quest->makeup.front())
                                                          : Core::Shared<NpcSkinLibItem>();
        if (screen && skin) {
            if (auto character = screen->Character()) Core::GameAudioController::PlaySound(*character, "sparkle_shine");
            // The cutscene starts from this callback, once the request for the skin has been
            // answered.
            screen->PreInstantiateSkin(
                skin, Core::Callback<void(Core::Ref<Stage::Node>)>(this, [start](Core::Ref<Stage::Node>) { start(); }));
        } else {
            start();
        }
    }));
}

// The setup cutscene of a quest with decor. Its player is disposed before the state changes,
// because After may register a player of its own during that call.
void QuestsCutscenesController::PlaySetupCutscene(const QuestItemPair& pair, Core::Shared<QuestLibItem> quest,
                                                  std::shared_ptr<Stage::Timeline> timeline,
                                                  const std::string& cutsceneName) {
    (void)pair;
    (void)cutsceneName;
    auto player = CreatePlayer(*quest, State::SetVariant);
    RegisterPlayer(player, State::SetVariant);
    QuestStepData step;
    step.backgroundCutscene = std::move(timeline);
    Core::Ref<CutscenesController> watched = player;
    ShowCutscene(player, step, Core::Callback<void()>(this, [this, quest, watched] {
                     if (auto owned = watched.Lock()) DisposePlayer(owned);
                     SetQuestState(quest, State::After);
                     HideCutsceneHider();
                 }));
}

// Ends the setup of a quest without decor. The item display and the body part animation run on the
// dressing screen only when the current range is not Decorating; a missing range counts as not
// Decorating. After is set without waiting for either of them.
void QuestsCutscenesController::SetNextState(Core::Shared<QuestLibItem> quest) {
    auto screen = CurrentDressingScreen();
    auto range = _playerQuestController ? _playerQuestController->CurrentRange() : Core::Shared<QuestRangeLibItem>();
    if (screen && (!range || range->Type() != QuestRangeLibItem::EQuestType::Decorating)) {
        // A single item was not shown during the variant choice, so it is shown now and the
        // animation follows. Several items were already shown there, so the animation starts
        // directly.
        if (quest->makeup.size() == 1) {
            screen->ShowQuestItems(quest,
                                   Core::Callback<void()>(this, [this, quest] { PlayBodyPartAnimation(quest); }));
        } else {
            PlayBodyPartAnimation(quest);
        }
        if (screen->Character()) screen->Character()->DeleteTempSkins();
    }
    SetQuestState(quest, State::After);
}

// Uses the first makeup item to find the body part, even when there are several; the check for
// empty is what makes front() valid.
void QuestsCutscenesController::PlayBodyPartAnimation(Core::Shared<QuestLibItem> quest) {
    if (quest->makeup.empty()) return;
    auto npcSkins = NpcSkinLibrary::Instance();
    auto skin = npcSkins ? npcSkins->GetItem(quest->makeup.front()) : Core::Shared<NpcSkinLibItem>();
    auto bodyPart = skin ? skin->NpcBodyPartLibItem() : Core::Shared<NpcBodyPartLibItem>();
    auto screen = CurrentDressingScreen();
    if (!bodyPart || !screen) return;
    // The screen may be gone by the time the animation ends, so the callback tests this reference
    // before it returns the character to its idle emotion.
    Core::Ref<DressingScreen> watched = screen;
    screen->ShowBodyPartAnimation(*bodyPart, Core::Callback<void()>(this, [watched] {
        if (watched) watched->CharacterPlayIdleEmotion();
    }));
}

// Plays the after-steps and then hands the quest to completion. With no after-steps it completes
// at once, and no start event is raised.
void QuestsCutscenesController::Play_StateAfter_Cutscenes(const QuestItemPair& pair) {
    Core::Debug::Log("PlayQuestAfterCutscene: quest: " + std::to_string(pair.QuestId));
    _prevQuestId = _currentQuestId;
    auto quest = StateQuestRecord(pair.QuestId);
    if (!quest) return;
    if (quest->after.empty()) return CompleteQuest(quest);
    auto player = CreatePlayer(*quest, State::After);
    RegisterPlayer(player, State::After);
    // The flag and the event come before RunChain, so listeners hear of the start before any
    // completion, even if the chain ends inside that call.
    _isCutsceneShowing = true;
    OnShowCutscenesStarted.Raise(_currentState);
    auto chain = CreateStepsForQuestState(player, QuestFactory(*quest), quest->after, AFTER_CUTSCENE_PREFIX, false);
    Core::Ref<CutscenesController> watched = player;
    RunChain(chain, Core::Callback<void()>(this, [this, quest, watched] {
                 // The player is released first, so it is no longer registered when completion
                 // brings on whatever follows.
                 if (auto owned = watched.Lock()) DisposePlayer(owned);
                 CompleteQuest(quest);
             }));
}

}  // namespace Quorlin::Game
