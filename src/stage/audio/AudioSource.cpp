/*
 * Plays clips through OpenAL and at the same time keeps a timeline of its own on the audio clock,
 * so position and end are known without a device too. The timeline is an offset plus the time
 * since `_startedAt`, multiplied by the pitch; changes of pitch, position or state set a new
 * starting point. Setters store their value and call Apply, which passes the settings on if a
 * device source exists. One-shots use separate voices that are kept for reuse.
 */
#include "stage/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <AL/al.h>

#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {
namespace {

// Stays above zero because OpenAL needs a positive pitch and the timeline would otherwise stand
// still.
constexpr float MinPitch = 0.01f;
constexpr float MaxPitch = 4.0f;

/// Every live source, so group switches reach them all. Main thread only.
std::vector<AudioSource*>& LiveSources() {
    static std::vector<AudioSource*> sources;
    return sources;
}

/// Sources the device plays; ids made for an earlier device are dropped, not deleted.
struct DeviceIds {
    static bool Valid(unsigned id, unsigned generation) {
        return id != 0 && Audio::IsOpen() && generation == Audio::Generation();
    }
};

}  // namespace

STAGE_REGISTER(AudioSource);

// The list holds plain pointers, so the destructor must take this one out before RefreshAll could
// follow it.
AudioSource::AudioSource() { LiveSources().push_back(this); }

AudioSource::~AudioSource() {
    Release();
    std::erase(LiveSources(), this);
}

void AudioSource::SetClip(Shared<AudioClip> clip) {
    Stop();
    _audioClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    if (_state == State::Playing) {  // keep the timeline continuous across the change
        // The time so far is fixed at the old pitch. Started at 10 with pitch 1 and set to 2 at
        // 14, the source stands at 4 + 1 * 2 = 6 at 15; without the new start it would jump to 10.
        // `_pitch` must change after this, as Elapsed uses it.
        _offset = Elapsed();
        _startedAt = Audio::Now();
    }
    _pitch = std::clamp(pitch, MinPitch, MaxPitch);
    Apply();
}

void AudioSource::SetLoop(bool loop) {
    if (_state == State::Playing && !loop && _audioClip) {
        // Ending a loop continues from where the current pass is.
        double length = _audioClip->Length();
        if (length > 0) {
            // Elapsed counts all passes: 7 seconds into a looping clip of 3 seconds become 1,
            // leaving 2 to play. Left at 7, the clip would count as finished at once.
            _offset = std::fmod(Elapsed(), length);
            _startedAt = Audio::Now();
        }
    }
    _loop = loop;
    Apply();
}

void AudioSource::SetGroup(AudioGroup group) {
    _group = group;
    Apply();
}

void AudioSource::SetSpatial(bool spatial) {
    _spatial = spatial;
    Apply();
}

void AudioSource::SetPosition(glm::vec3 position) {
    _position = position;
    Apply();
}

double AudioSource::Elapsed() const {
    if (_state == State::Paused) return _offset;
    if (_state == State::Stopped) return 0;
    // Not limited to the clip's length; callers wrap or clamp it.
    return _offset + (Audio::Now() - _startedAt) * _pitch;
}

// `_state` stays Playing when a clip runs out, so the end is found here: from OpenAL when there is
// a device source, otherwise by comparing the timeline with the length.
bool AudioSource::IsPlaying() const {
    if (_state != State::Playing || !_audioClip) return false;
    if (DeviceIds::Valid(_source, _generation)) {
        ALint state = 0;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }
    return _loop ? _audioClip->Length() > 0 : Elapsed() < _audioClip->Length();
}

void AudioSource::SetTime(double seconds) {
    if (!_audioClip || _state == State::Stopped) return;
    double length = _audioClip->Length();
    seconds = std::max(0.0, seconds);
    // For a clip of 3 seconds, 7 becomes 1 when looping and 3 otherwise. An empty clip skips this,
    // since fmod by zero gives no number.
    if (length > 0) seconds = _loop ? std::fmod(seconds, length) : std::min(seconds, length);
    _offset = seconds;
    _startedAt = Audio::Now();
    if (DeviceIds::Valid(_source, _generation)) alSourcef(_source, AL_SEC_OFFSET, static_cast<float>(seconds));
}

double AudioSource::Time() const {
    if (!_audioClip || _audioClip->Length() <= 0) return 0;
    double elapsed = Elapsed();
    if (_loop) return std::fmod(elapsed, _audioClip->Length());
    return std::min(elapsed, _audioClip->Length());
}

unsigned AudioSource::DeviceSource() {
    // An id from a closed device fails this test and is replaced by a new source.
    if (DeviceIds::Valid(_source, _generation)) return _source;
    _source = 0;
    if (!Audio::EnsureDevice()) return 0;
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    _source = id;
    _generation = Audio::Generation();
    return _source;
}

void AudioSource::Apply() {
    // Without a device source the values simply wait in the fields until Play creates one and
    // applies them.
    if (!DeviceIds::Valid(_source, _generation)) return;
    alSourcef(_source, AL_GAIN, _volume * Audio::GroupGain(_group));
    alSourcef(_source, AL_PITCH, _pitch);
    alSourcei(_source, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
    // A source that is not spatial sits at the origin relative to the listener, so moving the
    // listener does not change it.
    alSourcei(_source, AL_SOURCE_RELATIVE, _spatial ? AL_FALSE : AL_TRUE);
    glm::vec3 at = _spatial ? _position : glm::vec3(0.0f);
    alSource3f(_source, AL_POSITION, at.x, at.y, at.z);
}

void AudioSource::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _clip, _volume, _pitch, _loop, _group, _spatial, _playOnAwake);
    MarkAsset(fields, "clip", AssetKind::Sound);  // a sound, though the key reads like an animation clip
}

void AudioSource::OnCreated() {
    if (!_audioClip && !_clip.empty()) _audioClip = Audio::FindClip(_clip);
}

void AudioSource::Play() {
    // Looks again if OnCreated found nothing, for instance because the clip was not available yet.
    if (!_audioClip && !_clip.empty()) _audioClip = Audio::FindClip(_clip);
    if (!_audioClip) return;
    // Recorded before the device is touched, so silent runs report the same plays.
    Audio::RecordPlay(_audioClip->Name(), _volume);
    _state = State::Playing;
    _offset = 0;
    _startedAt = Audio::Now();
    if (unsigned source = DeviceSource()) {
        // OpenAL refuses a new buffer on a playing or paused source, so it is stopped first. Apply
        // then runs before the start, so that the first samples already have the right gain and
        // pitch.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(_audioClip->DeviceBuffer()));
        Apply();
        alSourcePlay(source);
    }
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _offset = 0;
    if (DeviceIds::Valid(_source, _generation)) alSourceStop(_source);
}

void AudioSource::Pause() {
    // Asks IsPlaying rather than `_state`, so a clip that has run out does not become paused.
    if (!IsPlaying()) return;
    // Must be read before the state changes, because Elapsed returns the old `_offset` once
    // paused.
    _offset = Elapsed();
    _state = State::Paused;
    if (DeviceIds::Valid(_source, _generation)) alSourcePause(_source);
}

void AudioSource::Resume() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    // Counting starts afresh, so the time spent paused is left out.
    _startedAt = Audio::Now();
    if (DeviceIds::Valid(_source, _generation)) alSourcePlay(_source);
}

void AudioSource::PlayOneShot(Shared<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    Audio::RecordPlay(clip->Name(), _volume * volumeScale);
    if (!Audio::EnsureDevice()) return;
    // Reuse a finished one-shot voice before making another.
    ALuint voice = 0;
    // `_oneShots` and `_oneShotClips` run in parallel: entry i of the second is the clip given to
    // voice i.
    for (std::size_t i = 0; i < _oneShots.size(); ++i) {
        ALint state = 0;
        alGetSourcei(_oneShots[i], AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            voice = _oneShots[i];
            _oneShotClips[i] = clip;
            break;
        }
    }
    if (!voice) {
        alGetError();
        alGenSources(1, &voice);
        if (alGetError() != AL_NO_ERROR) return;
        _oneShots.push_back(voice);
        // Keeping the clip here stops its destructor from deleting the buffer while the voice
        // plays it.
        _oneShotClips.push_back(clip);
    }
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(clip->DeviceBuffer()));
    // The clamp comes before the group gain: volume 0.5 with scale 3 is held at 1, and a group at
    // 0.4 then gives 0.4.
    alSourcef(voice, AL_GAIN, std::clamp(_volume * volumeScale, 0.0f, 1.0f) * Audio::GroupGain(_group));
    alSourcef(voice, AL_PITCH, _pitch);
    alSourcei(voice, AL_SOURCE_RELATIVE, _spatial ? AL_FALSE : AL_TRUE);
    glm::vec3 at = _spatial ? _position : glm::vec3(0.0f);
    alSource3f(voice, AL_POSITION, at.x, at.y, at.z);
    alSourcePlay(voice);
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnLateUpdate() {
    if (!_spatial) return;
    // On a node, the node's position replaces whatever SetPosition was given, at each late update.
    if (auto node = NodeRef()) SetPosition(node->Position());
}

void AudioSource::OnDisable() {
    // Voices are stopped below but stay in the list, so a later PlayOneShot can reuse them.
    Stop();
    for (auto voice : _oneShots) {
        if (Audio::IsOpen() && _generation == Audio::Generation()) alSourceStop(voice);
    }
}

void AudioSource::OnDestroy() { Release(); }

// Runs from both OnDestroy and the destructor; the second call finds no ids left and deletes
// nothing.
void AudioSource::Release() {
    _state = State::Stopped;
    bool live = Audio::IsOpen() && _generation == Audio::Generation();
    if (_source && live) alDeleteSources(1, &_source);
    if (!_oneShots.empty() && live) alDeleteSources(static_cast<ALsizei>(_oneShots.size()), _oneShots.data());
    _source = 0;
    _oneShots.clear();
    // Clips are let go after their voices, since OpenAL does not delete a buffer that is still
    // attached to a source.
    _oneShotClips.clear();
}

void AudioSource::RefreshAll() {
    for (auto* source : LiveSources()) source->Apply();
}

}  // namespace Quorlin::Stage
