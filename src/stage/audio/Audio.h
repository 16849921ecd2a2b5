#pragma once

#include <functional>
#include <string_view>

#include <glm/vec3.hpp>

#include "base/Enum.h"
#include "base/Ref.h"

namespace Quorlin::Stage {

class AudioClip;

/// The two kinds of sound the player can switch off separately.
enum class AudioGroup { Sound, Music };

/// The sound device, the listener and the group switches. The device opens on first use; when
/// it cannot open the game goes on in silent mode, where sources keep their state and timing.
class Audio {
public:
    /// Whether sound is going nowhere (no device, or disabled).
    static bool IsSilent();
    /// Turns the device off for good before first use (tests, `--mute`); true reopens it.
    static void SetDeviceEnabled(bool enabled);

    static float MasterVolume();
    static void SetMasterVolume(float volume);
    static bool IsMuted(AudioGroup group);
    static void SetMuted(AudioGroup group, bool muted);
    static float GroupVolume(AudioGroup group);
    static void SetGroupVolume(AudioGroup group, float volume);
    static void SetListenerPosition(glm::vec3 position);

    /// The clock that silent playback follows, in seconds; null restores the stage's real-time
    /// clock (Time::RealNow), which the driver steps.
    static void SetClock(double (*clock)());
    static double Now();

    /// Finds clips by name for sources set up by templates (the assets code installs one that
    /// looks in the open bundles).
    using ClipFinder = std::function<Core::Shared<AudioClip>(std::string_view name)>;
    static void SetClipFinder(ClipFinder finder);
    static Core::Shared<AudioClip> FindClip(std::string_view name);

    /// Hears every clip a source starts, by name, with the source's volume (the driver checks
    /// what a scenario sounds like, also in silent mode); null stops it.
    using PlayRecorder = std::function<void(std::string_view clip, float volume)>;
    static void SetPlayRecorder(PlayRecorder recorder);
    /// For the sources: tells the recorder, when there is one.
    static void RecordPlay(std::string_view clip, float volume);

    /// Closes the device (at exit; tests). Sources and clips made before become silent.
    static void Shutdown();

    /// For the audio code: opens the device when needed; false in silent mode.
    static bool EnsureDevice();
    /// Whether the device is open now (never opens it).
    static bool IsOpen();
    /// Counts device openings, so ids made for a closed device are never used again.
    static unsigned Generation();
    /// The gain a source of that group gets on top of its own volume.
    static float GroupGain(AudioGroup group);
};

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::AudioGroup, Sound, Music);
