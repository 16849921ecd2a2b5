/*
 * Holds the one sound device of the process together with the volumes, mutes, clock and callbacks
 * that the audio code shares. The device opens lazily through EnsureDevice, and settings made
 * earlier are stored and take effect once it is open. Each opening raises a generation number,
 * which clips and sources compare with their own before they use a device id. Changes to a group
 * are pushed to the live sources through AudioSource::RefreshAll.
 */
#include "stage/audio/Audio.h"

#include <algorithm>

#include <AL/al.h>
#include <AL/alc.h>

#include "base/Log.h"
#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioSource.h"
#include "stage/scene/Time.h"

namespace Quorlin::Stage {
namespace {

struct AudioState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set by the first attempt, so a machine without sound is not asked again, and warned about,
    // on every call.
    bool tried = false;
    bool enabled = true;
    float master = 1;
    float groupVolume[2] = {1, 1};
    bool muted[2] = {false, false};
    double (*clock)() = nullptr;
    // Zero until the first opening, which makes it 1.
    unsigned generation = 0;
    Audio::ClipFinder finder;
    Audio::PlayRecorder recorder;

    ~AudioState() {  // at exit: hand the device back
        if (!context) return;
        // OpenAL does not destroy a context that is still current, so it is released first.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
};

AudioState& GetAudio() {
    static AudioState state;
    return state;
}

int Index(AudioGroup group) { return group == AudioGroup::Music ? 1 : 0; }

}  // namespace

bool Audio::EnsureDevice() {
    auto& s = GetAudio();
    // Once an attempt was made or the device is disabled, this only reports whether a context
    // exists.
    if (s.context || s.tried || !s.enabled) return s.context != nullptr;
    s.tried = true;
    s.device = alcOpenDevice(nullptr);
    if (s.device) s.context = alcCreateContext(s.device, nullptr);
    if (!s.context || !alcMakeContextCurrent(s.context)) {
        if (s.context) alcDestroyContext(s.context);
        if (s.device) alcCloseDevice(s.device);
        // Both are cleared because a non-null `context` is what the rest of the code takes to mean
        // an open device.
        s.context = nullptr;
        s.device = nullptr;
        Core::Log::Warning("no sound device: the game runs silent");
        return false;
    }
    // A master volume set while no device was open was only stored, so it is applied now.
    alListenerf(AL_GAIN, s.master);
    ++s.generation;
    return true;
}

bool Audio::IsOpen() { return GetAudio().context != nullptr; }

unsigned Audio::Generation() { return GetAudio().generation; }

bool Audio::IsSilent() { return !EnsureDevice(); }

void Audio::SetDeviceEnabled(bool enabled) {
    auto& s = GetAudio();
    // Shutdown comes first because it sets `tried`; clearing that afterwards lets the next use
    // open the device again.
    if (!enabled) Shutdown();
    s.enabled = enabled;
    s.tried = false;
}

float Audio::MasterVolume() { return GetAudio().master; }

void Audio::SetMasterVolume(float volume) {
    auto& s = GetAudio();
    s.master = std::clamp(volume, 0.0f, 1.0f);
    if (s.context) alListenerf(AL_GAIN, s.master);
}

bool Audio::IsMuted(AudioGroup group) { return GetAudio().muted[Index(group)]; }

void Audio::SetMuted(AudioGroup group, bool muted) {
    GetAudio().muted[Index(group)] = muted;
    // Sources hold their gain on the device, so they must be told to compute it anew.
    AudioSource::RefreshAll();
}

float Audio::GroupVolume(AudioGroup group) { return GetAudio().groupVolume[Index(group)]; }

void Audio::SetGroupVolume(AudioGroup group, float volume) {
    GetAudio().groupVolume[Index(group)] = std::clamp(volume, 0.0f, 1.0f);
    AudioSource::RefreshAll();
}

float Audio::GroupGain(AudioGroup group) {
    auto& s = GetAudio();
    // Muting leaves the stored volume alone: a group at 0.4 gives 0 while muted and 0.4 again
    // afterwards.
    return s.muted[Index(group)] ? 0.0f : s.groupVolume[Index(group)];
}

void Audio::SetListenerPosition(glm::vec3 position) {
    // The position is not stored here, so one given in silent mode is not applied when a device
    // opens later.
    if (EnsureDevice()) alListener3f(AL_POSITION, position.x, position.y, position.z);
}

void Audio::SetClipFinder(ClipFinder finder) { GetAudio().finder = std::move(finder); }

void Audio::SetPlayRecorder(PlayRecorder recorder) { GetAudio().recorder = std::move(recorder); }

void Audio::RecordPlay(std::string_view clip, float volume) {
    if (auto& recorder = GetAudio().recorder) recorder(clip, volume);
}

Core::Shared<AudioClip> Audio::FindClip(std::string_view name) {
    auto& finder = GetAudio().finder;
    if (!finder) {
        Core::Log::Warning("no clip finder for '{}'", name);
        return nullptr;
    }
    auto clip = finder(name);
    if (!clip) Core::Log::Warning("no audio clip '{}'", name);
    return clip;
}

void Audio::SetClock(double (*clock)()) { GetAudio().clock = clock; }

double Audio::Now() {
    auto clock = GetAudio().clock;
    return clock ? clock() : Time::RealNow();
}

void Audio::Shutdown() {
    auto& s = GetAudio();
    if (!s.context) return;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(s.context);
    alcCloseDevice(s.device);
    s.context = nullptr;
    s.device = nullptr;
    s.tried = true;  // stays silent until SetDeviceEnabled(true)
}

}  // namespace Quorlin::Stage
