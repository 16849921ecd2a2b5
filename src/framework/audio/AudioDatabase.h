#pragma once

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
    AudioDatabase(std::string name, std::vector<Shared<Stage::AudioClip>> audioClips);

    /// Every sound of a bundle, under the bundle's name; a sound that does not decode is logged and
    /// left out.
    static Shared<AudioDatabase> FromBundle(Stage::Bundle& bundle);

    /// The asset's name.
    const std::string& Name() const { return _name; }
    const std::vector<Shared<Stage::AudioClip>>& AudioClips() const { return _audioClips; }
    /// The first clip of that name; none for an empty name.
    Shared<Stage::AudioClip> GetClip(std::string_view clipName) const;
    /// Unloads the audio data of its clips that hold any.
    void Dispose();

private:
    std::string _name;
    std::vector<Shared<Stage::AudioClip>> _audioClips;
};

}  // namespace Quorlin::Core
