#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Ref.h"
#include "framework/audio/AudioController.h"

namespace Quorlin::Core {

/// A music request kept for later.
struct MusicData {
    Ref<Stage::Component> monoBehaviour;
    std::string clipName;
    float volume = 1;
};

/// The game's face of the audio controller: buttons, panels, screens and transitions play their
/// sounds through it.
class GameAudioController {
public:
    static void PlaySound(Stage::Component& component, std::string_view clipName, float volume = 1, bool loop = false,
                          EType type = EType::Sound);
    static void PlaySound(Ref<Stage::AudioSource> source, std::string_view clipName, float volume, bool loop,
                          EType type, float pitch);
    /// Forgets the deferred music too.
    static void StopMusic(bool forced);
    /// Plays the deferred music, looped, when there is one. Nothing in the game defers music yet.
    static void PlayDeferredMusic();
    static void StopAudio();

private:
    static std::optional<MusicData> _deferredMusic;
};

}  // namespace Quorlin::Core
