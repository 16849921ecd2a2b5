#include <cctype>

#include "framework/process/SerialProcess.h"
#include "library/core/BundleLibItem.h"
#include "library/records/characters/NpcLibItem.h"
#include "location/characters/SceneCharacter.h"
#include "location/cutscenes/CutscenesController.h"
#include "location/story/QuestTimelines.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "stage/animation/Animator.h"
#include "stage/scene/Node.h"
#include "stage/timeline/Timeline.h"
#include "stage/timeline/TimelineDirector.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Game {

namespace {

constexpr float kDefaultEmotionWait = 0.1f;
constexpr float kOncePlayDuration = 0.5f;

std::string ToLower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void SceneCharacter::PlayEmotion(const std::string& emotion, bool oncePlay, Done onDone) {
    if (playableDirector) {
        playableDirector->Stop();
        playableDirector->SetTimeline(nullptr);
    }
    // Each emotion runs its own steps to their end (the process holds itself while it runs).
    CreateEmotionProcess(emotion, oncePlay)->Execute(std::move(onDone));
}

Core::Shared<Core::Process> SceneCharacter::CreateEmotionProcess(const std::string& emotion, bool oncePlay) {
    // Once a later emotion is asked for, this one's steps touch neither the animator nor the
    // director, or a trigger set late would take the character back from the later emotion.
    const std::uint64_t generation = ++_emotionGeneration;
    auto superseded = [this, generation] { return generation != _emotionGeneration; };
    auto process = Core::MakeShared<Core::SerialProcess>();
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [this, superseded](Core::ProcessDone done) {
        if (superseded() || _lastEmotionHash == _defaultEmotionHash) return done();
        animator->SetTrigger(_defaultEmotionHash);
        Stage::Tween::DelayedCall(
            this, kDefaultEmotionWait, [done] { done(); }, true);
    }));
    process->AddAsyncAction(
        Core::Callback<void(Core::ProcessDone)>(this, [this, emotion, superseded](Core::ProcessDone done) {
            auto assets = GameAssetsController::Instance();
            auto bundle = _npcLibItem ? _npcLibItem->BaseAssetBundle() : nullptr;
            auto factory = assets && bundle ? assets->GetAssetFactory(bundle, false) : nullptr;
            if (superseded() || !factory || !playableDirector) return done();
            QuestTimelines::FindAsync(factory, emotion,
                                      Core::Callback<void(QuestTimelines::Timeline)>(
                                          this, [this, done, superseded](const QuestTimelines::Timeline& timeline) {
                                              if (timeline && !superseded()) PlayEmotionTimeline(timeline);
                                              done();
                                          }));
        }));
    process->AddAsyncAction(
        Core::Callback<void(Core::ProcessDone)>(this, [this, emotion, oncePlay, superseded](Core::ProcessDone done) {
            if (superseded()) return done();
            animator->ResetTrigger(_defaultEmotionHash);
            animator->ResetTrigger(_lastEmotionHash);
            const std::string trigger = ToLower(emotion);
            animator->SetTrigger(trigger);
            _lastEmotionHash = trigger;
            Stage::Tween::DelayedCall(
                this, kOncePlayDuration,
                [this, oncePlay, done, superseded] {
                    if (oncePlay && !superseded()) animator->SetTrigger(_defaultEmotionHash);
                    done();
                },
                true);
        }));
    return process;
}

void SceneCharacter::PlayEmotionTimeline(const std::shared_ptr<Stage::Timeline>& timeline) {
    // One player at a time: the one of the previous emotion stops and goes. It only stops, never
    // disposes, since disposing would destroy the director's object, which is the character's own.
    DeleteCutsceneControllers();
    // An emotion's tracks name parts of the character itself ("Sparkle" shows the node of that name).
    for (const auto& output : timeline->Outputs())
        if (output.track && !playableDirector->HasGenericBinding(*output.track))
            if (auto part = GetNode().FindDeep(output.streamName))
                playableDirector->SetGenericBinding(*output.track, Core::Ref<Core::Object>(part));
    auto player = Core::MakeShared<CutscenesController>(playableDirector);
    player->Activate();
    player->PlayCutscene(timeline, Core::Callback<void()>::Unowned([] {}));
    _cutscenesControllers.push_back(std::move(player));
}

void SceneCharacter::DeleteCutsceneControllers() {
    for (auto& player : _cutscenesControllers)
        if (player) player->Deactivate();
    _cutscenesControllers.clear();
}

}  // namespace Quorlin::Game
