/*
 * Plays the sound of a timeline track's active clip through an audio source. Each clip's settings
 * are copied into a behaviour, and the track's mixer compares the active input with the one it
 * last started, touching the source only when they differ. The source comes from the binding, or
 * is created on the owner node for an unbound track and destroyed with the playable.
 */
#include "stage/timeline/AudioTrack.h"

#include "stage/audio/Audio.h"
#include "stage/audio/AudioSource.h"
#include "stage/scene/Node.h"
#include "stage/timeline/TimelinePlayable.h"
#include "stage/timeline/TimelineRegistry.h"

namespace Quorlin::Stage {

namespace {

/// The sound of one clip.
class AudioClipBehaviour final : public TimelineBehaviour {
    TIMELINE_BEHAVIOUR(AudioClipBehaviour)
public:
    std::string sound;
    float volume = 1;
    bool loop = false;
};

/// A source entered this far into a clip is moved to the clip's place instead of starting it over.
constexpr double JoinLateSeconds = 0.05;

/// Plays the active clip's sound while the director plays; stops it when the clip or the graph ends.
class AudioMixer final : public TimelineBehaviour {
    TIMELINE_BEHAVIOUR(AudioMixer)
public:
    Core::Ref<Node> owner;

    void ProcessFrame(TimelinePlayable& mixer, const TimelineFrame& frame, Core::Object* binding) override {
        int active = -1;
        // If clips overlap, the one with the lowest input index wins.
        for (int i = 0; i < mixer.InputCount() && active < 0; ++i)
            if (mixer.InputWeight(i) > 0) active = i;
        // A pause counts as having no active clip: the sound stops, and on resuming it is started
        // again and moved to its place.
        if (!frame.playing) active = -1;
        if (active == _playing) return;
        auto source = Source(binding);
        // _playing is still unchanged here, so the next frame tries again to find a source.
        if (!source) return;
        if (_playing >= 0) source->Stop();
        // Set before the sound is looked up, so a clip whose sound is missing is not searched for
        // again every frame.
        _playing = active;
        if (active < 0) return;
        auto& input = mixer.Input(active);
        auto* data = input.GetBehaviour<AudioClipBehaviour>();
        auto clip = data ? Audio::FindClip(data->sound) : Core::Shared<AudioClip>();
        if (!clip) return;
        source->SetClip(clip);
        source->SetVolume(data->volume);
        source->SetLoop(data->loop);
        source->Play();
        // A clip entered at 0.016 s plays from its start, while one entered at 2 s by a jump is
        // moved to 2 s.
        if (input.Time() > JoinLateSeconds) source->SetTime(input.Time());
    }

    void OnGraphStop(TimelinePlayable&) override {
        // A source this mixer is not playing on is left alone, as something else may be using it.
        if (_playing >= 0)
            if (auto* source = _source.Get()) source->Stop();
        _playing = -1;
    }

    void OnPlayableDestroy(TimelinePlayable&) override {
        // Destroys only the source made here; a bound one belongs to its node.
        if (auto* own = _own.Get()) own->Destroy();
    }

private:
    // Resolves the source in order: the bound source itself, one on the bound node, then for an
    // unbound track one made on the owner the first time it is needed. The result is kept in
    // _source because OnGraphStop gets no binding.
    Core::Ref<AudioSource> Source(Core::Object* binding) {
        if (auto* bound = dynamic_cast<AudioSource*>(binding)) return _source = Core::Ref<AudioSource>(bound);
        if (auto* node = TimelineTrack::BoundNode(binding))
            if (auto found = node->GetComponent<AudioSource>()) return _source = found;
        if (binding) return {};  // bound to something that plays no sound
        if (!_own && owner) _own = owner->AddComponent<AudioSource>();
        return _source = _own;
    }

    Core::Ref<AudioSource> _source;
    Core::Ref<AudioSource> _own;  // made for an unbound track, gone with the graph
    int _playing = -1;
};

}  // namespace

std::vector<std::string_view> AudioTrack::ClipKinds() const { return {AudioTrackClip::StaticTypeName}; }

Core::Shared<TimelineBehaviour> AudioTrack::CreateTrackMixer(TimelineGraph&, Node& owner, int) {
    auto mixer = Core::MakeShared<AudioMixer>();
    mixer->owner = Core::Ref<Node>(&owner);
    return mixer;
}

void AudioTrackClip::Bind(Core::Fields& fields) {
    TimelineClipAsset::Bind(fields);
    FIELDS(fields, sound, volume, loop);
}

Core::Shared<TimelineBehaviour> AudioTrackClip::CreatePlayable(TimelineGraph&, Node&) {
    auto behaviour = Core::MakeShared<AudioClipBehaviour>();
    behaviour->sound = sound;
    behaviour->volume = volume;
    behaviour->loop = loop;
    return behaviour;
}

}  // namespace Quorlin::Stage
