#pragma once

#include <string_view>

#include "base/Ref.h"

namespace Quorlin::Stage {
class AudioSource;
class Component;
}  // namespace Quorlin::Stage

namespace Quorlin::Core {

class AudioDatabase;
class BaseSettingsController;

/// What a clip is played as: sounds stop when sounds are switched off, music fades.
enum class EType { Sound = 0, Music = 1 };

/// A shared audio source and the kind it plays.
struct ExtendedAudioSource {
    Ref<Stage::AudioSource> audioSource;
    EType type = EType::Sound;
};

/// Plays named clips from the loaded audio databases and follows the player's sound and music
/// switches. A component without an audio source of its own plays on a source shared by all
/// components of its class, kept under "SharedAudioSources" across scene loads. Process-wide.
class AudioController {
public:
    static constexpr float MusicVolume = 0.7f;
    static constexpr int FadeSteps = 10;
    static constexpr float FadeStepVolume = 0.1f;
    static constexpr float FadeStepSeconds = 0.1f;
    static constexpr const char* SharedSourcesName = "SharedAudioSources";
    static constexpr const char* SharedSourceSuffix = "_AudioSource";

    static void Init(Ref<BaseSettingsController> settings);
    static void Dispose();
    static bool IsInitialized();

    static void AddDatabase(Shared<AudioDatabase> database);
    static void RemoveDatabase(std::string_view name);
    static Shared<AudioDatabase> FindAudiobase(std::string_view name);

    /// Plays on the component's shared source, else its own source, else a new shared source.
    static void PlayClip(Stage::Component& component, std::string_view clipName, float volume, bool loop, EType type);
    /// Plays at once (music too, without a fade) when the kind is switched on.
    static void PlayClip(Ref<Stage::AudioSource> source, std::string_view clipName, float volume, bool loop, EType type,
                         float pitch);
    static void StopClip(Stage::Component& component);
    static void StopClip(Ref<Stage::AudioSource> source);
    /// Frees the clip's audio data on the component's source; with `destroyAudioSource` the
    /// shared source of its class goes as well.
    static bool UnloadClip(Stage::Component& component, bool destroyAudioSource);
    static void DestroySharedAudioSource(Stage::Component& component);

    /// Fades every shared music source in from silence to MusicVolume.
    static void PlayMusic();
    /// Fades every shared music source out; forced silences and stops them at once.
    static void StopMusic(bool forced);
    /// Stops every shared sound source at once.
    static void StopSounds();
    static void CheckSoundState(bool checkInnerState);
    /// The settings listener.
    static void CheckSoundState();
    /// The page-visibility hook of a browser build.
    static void OnVisibilityChanged(bool visible);

    /// The shared source of a component class, by the class's name; none when there is none.
    static Ref<Stage::AudioSource> SharedSource(std::string_view className);
    /// Forgets the shared sources and the databases without logging (tests).
    static void ResetForTests();
};

}  // namespace Quorlin::Core
