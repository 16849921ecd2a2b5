#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "stage/audio/Audio.h"
#include "stage/audio/AudioClip.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {

/// Plays a clip: volume, pitch, loop, an optional place in space, and a group whose switch
/// silences it. Works the same without a sound device, following the audio clock.
class AudioSource : public Component {
    STAGE_COMPONENT(AudioSource)

public:
    AudioSource();
    ~AudioSource() override;

    const Shared<AudioClip>& Clip() const { return _audioClip; }
    /// Sets the clip; a playing source stops.
    void SetClip(Shared<AudioClip> clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    AudioGroup Group() const { return _group; }
    void SetGroup(AudioGroup group);
    /// Spatial sources are heard from their position (their node's, when on one); others play
    /// straight to the listener.
    bool Spatial() const { return _spatial; }
    void SetSpatial(bool spatial);
    glm::vec3 Position() const { return _position; }
    void SetPosition(glm::vec3 position);

    void Play();
    void Stop();
    void Pause();
    /// Continues after Pause; does nothing otherwise.
    void Resume();
    bool IsPlaying() const;
    bool IsPaused() const { return _state == State::Paused; }
    /// Seconds into the clip.
    double Time() const;
    /// Moves a playing or paused source to `seconds` into its clip (clamped, or wrapped when it
    /// loops); a stopped source ignores it.
    void SetTime(double seconds);
    /// Plays a clip once over whatever this source plays, at volume times `volumeScale`.
    void PlayOneShot(Shared<AudioClip> clip, float volumeScale = 1);

    /// Starts playing each time the source is enabled (off by default).
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    /// Template fields: clip (a name the clip finder knows), volume, pitch, loop, group, spatial,
    /// playOnAwake.
    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Applies group and master volume changes to every source (called by Audio).
    static void RefreshAll();

private:
    enum class State { Stopped, Playing, Paused };
    void Apply();
    void Release();
    unsigned DeviceSource();
    double Elapsed() const;

    Shared<AudioClip> _audioClip;
    std::string _clip;  // a clip name, as templates give it
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    AudioGroup _group = AudioGroup::Sound;
    bool _spatial = false;
    bool _playOnAwake = false;
    glm::vec3 _position{0.0f};
    State _state = State::Stopped;
    double _startedAt = 0;  // audio clock when playing last began
    double _offset = 0;     // clip seconds played before that
    unsigned _source = 0;
    unsigned _generation = 0;  // of the device that made _source and the one-shot voices
    std::vector<unsigned> _oneShots;
    std::vector<Shared<AudioClip>> _oneShotClips;
};

}  // namespace Quorlin::Stage
