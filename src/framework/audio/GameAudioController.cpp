/*
 * Forwards play and stop requests to AudioController and keeps one piece of state of its own, the
 * deferred music request, which PlayDeferredMusic reads and StopMusic clears.
 */
#include "framework/audio/GameAudioController.h"

#include "stage/scene/Component.h"

namespace Quorlin::Core {

std::optional<MusicData> GameAudioController::_deferredMusic;

void GameAudioController::PlaySound(Stage::Component& component, std::string_view clipName, float volume, bool loop,
                                    EType type) {
    AudioController::PlayClip(component, clipName, volume, loop, type);
}

void GameAudioController::PlaySound(Ref<Stage::AudioSource> source, std::string_view clipName, float volume, bool loop,
                                    EType type, float pitch) {
    AudioController::PlayClip(std::move(source), clipName, volume, loop, type, pitch);
}

void GameAudioController::StopMusic(bool forced) {
    // Dropped first, so a later PlayDeferredMusic returns without starting anything after a stop.
    _deferredMusic.reset();
    AudioController::StopMusic(forced);
}

void GameAudioController::PlayDeferredMusic() {
    // The request holds only a Ref to its component, so the component is tested before Lock() is
    // dereferenced.
    if (!_deferredMusic || !_deferredMusic->monoBehaviour) return;
    auto music = *_deferredMusic;
    AudioController::PlayClip(*music.monoBehaviour.Lock(), music.clipName, music.volume, true, EType::Music);
}

void GameAudioController::StopAudio() {
    // Goes through this class's StopMusic, so the deferred request is dropped too.
    StopMusic(true);
    AudioController::StopSounds();
}

}  // namespace Quorlin::Core
