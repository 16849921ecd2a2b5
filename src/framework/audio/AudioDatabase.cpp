#include "framework/audio/AudioDatabase.h"

#include "framework/Debug.h"
#include "stage/assets/Bundle.h"
#include "stage/assets/BundleAssets.h"
#include "stage/audio/AudioClip.h"

namespace Quorlin::Core {

namespace {

constexpr std::string_view SoundFolder = "sounds/";

Shared<Stage::AudioClip> Reload(Stage::Bundle& bundle, const std::string& path, const std::string& name,
                                std::string& error) {
    auto bytes = bundle.ReadBytes(path, error);
    if (!bytes) return {};
    return Stage::AudioClip::Decode(*bytes, name, error);
}

}  // namespace

AudioDatabase::AudioDatabase(std::string name, std::vector<Shared<Stage::AudioClip>> audioClips)
    : _name(std::move(name)), _audioClips(std::move(audioClips)) {}

Shared<AudioDatabase> AudioDatabase::FromBundle(Stage::Bundle& bundle) {
    std::vector<Shared<Stage::AudioClip>> clips;
    for (const auto& path : bundle.Entries()) {
        if (path.rfind(SoundFolder, 0) != 0) continue;
        std::string error;
        auto clip = Stage::BundleAssets::LoadClip(bundle, path, error);
        // The bundle keeps the clips it made; one whose data an earlier database unloaded would play
        // as silence, so it is decoded again.
        if (clip && !clip->IsLoaded()) clip = Reload(bundle, path, clip->Name(), error);
        if (clip)
            clips.push_back(std::move(clip));
        else
            Debug::LogError(error);
    }
    return MakeShared<AudioDatabase>(bundle.Name(), std::move(clips));
}

Shared<Stage::AudioClip> AudioDatabase::GetClip(std::string_view clipName) const {
    if (clipName.empty()) return {};
    for (const auto& clip : _audioClips)
        if (clip && clip->Name() == clipName) return clip;
    return {};
}

void AudioDatabase::Dispose() {
    for (const auto& clip : _audioClips)
        if (clip && clip->IsLoaded()) clip->Unload();
}

}  // namespace Quorlin::Core
