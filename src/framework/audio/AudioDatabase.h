#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class AudioClip;
class Bundle;
}  // namespace Quorlin::Stage

namespace Quorlin::Core {

/// A named set of audio clips that the audio controller looks clips up in by name.
class AudioDatabase : public Object {
public:
    /// Makes the clip at an index again once its audio data was unloaded; none when it cannot.
    using ClipReloader = std::function<Shared<Stage::AudioClip>(std::size_t index, const std::string& name)>;

    AudioDatabase(std::string name, std::vector<Shared<Stage::AudioClip>> audioClips, ClipReloader reload = {});

    /// Every sound of a bundle, under the bundle's name; a sound that does not decode is logged and
    /// left out. While the bundle is open, a clip whose data was unloaded is decoded again when
    /// next asked for.
    static Shared<AudioDatabase> FromBundle(Stage::Bundle& bundle);

    /// The asset's name.
    const std::string& Name() const { return _name; }
    const std::vector<Shared<Stage::AudioClip>>& AudioClips() const { return _audioClips; }
    /// The first clip of that name, its data loaded again when it was unloaded and the database
    /// can; none for an empty name.
    Shared<Stage::AudioClip> GetClip(std::string_view clipName);
    /// Unloads the audio data of its clips that hold any.
    void Dispose();

private:
    std::string _name;
    std::vector<Shared<Stage::AudioClip>> _audioClips;
    ClipReloader _reload;
};

}  // namespace Quorlin::Core
