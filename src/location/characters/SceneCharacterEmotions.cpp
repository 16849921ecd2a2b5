#include <cctype>

#include "framework/process/SerialProcess.h"
#include "location/characters/SceneCharacter.h"
#include "stage/animation/Animator.h"
#include "stage/scene/Node.h"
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
    if (_emotionProcess) _emotionProcess->KillIfIncomplete();
    _emotionProcess = CreateEmotionProcess(emotion, oncePlay);
    _emotionProcess->Execute(std::move(onDone));
}

Core::Shared<Core::Process> SceneCharacter::CreateEmotionProcess(const std::string& emotion, bool oncePlay) {
    auto process = Core::MakeShared<Core::SerialProcess>();
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [this](Core::ProcessDone done) {
        if (_lastEmotionHash == _defaultEmotionHash) return done();
        animator->SetTrigger(_defaultEmotionHash);
        Stage::Tween::DelayedCall(this, kDefaultEmotionWait, [done] { done(); }, true);
    }));
    // TODO(location): the emotion timeline named `emotion` from the character's base bundle, played
    // by a CutscenesController on playableDirector and kept in _cutscenesControllers.
    process->AddAsyncAction(
        Core::Callback<void(Core::ProcessDone)>(this, [this, emotion, oncePlay](Core::ProcessDone done) {
            animator->ResetTrigger(_defaultEmotionHash);
            animator->ResetTrigger(_lastEmotionHash);
            const std::string trigger = ToLower(emotion);
            animator->SetTrigger(trigger);
            _lastEmotionHash = trigger;
            Stage::Tween::DelayedCall(
                this, kOncePlayDuration,
                [this, oncePlay, done] {
                    if (oncePlay) animator->SetTrigger(_defaultEmotionHash);
                    done();
                },
                true);
        }));
    return process;
}

void SceneCharacter::DeleteCutsceneControllers() { _cutscenesControllers.clear(); }

}  // namespace Quorlin::Game
