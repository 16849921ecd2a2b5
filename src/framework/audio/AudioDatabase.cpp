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

AudioDatabase::AudioDatabase(std::string name, std::vector<Shared<Stage::AudioClip>> audioClips, ClipReloader reload)
    : _name(std::move(name)), _audioClips(std::move(audioClips)), _reload(std::move(reload)) {}

Shared<AudioDatabase> AudioDatabase::FromBundle(Stage::Bundle& bundle) {
    std::vector<Shared<Stage::AudioClip>> clips;
    std::vector<std::string> paths;
    for (const auto& path : bundle.Entries()) {
        if (path.rfind(SoundFolder, 0) != 0) continue;
        std::string error;
        auto clip = Stage::BundleAssets::LoadClip(bundle, path, error);
        // The bundle keeps the clips it made; one whose data an earlier database unloaded would play
        // as silence, so it is decoded again.
        if (clip && !clip->IsLoaded()) clip = Reload(bundle, path, clip->Name(), error);
        if (clip) {
            clips.push_back(std::move(clip));
            paths.push_back(path);
        } else {
            Debug::LogError(error);
        }
    }
    auto reload = [source = Ref<Stage::Bundle>(&bundle), paths](std::size_t index,
                                                                const std::string& name) -> Shared<Stage::AudioClip> {
        auto open = source.Lock();
        if (!open) return {};
        std::string error;
        auto clip = Reload(*open, paths[index], name, error);
        if (!clip) Debug::LogError(error);
        return clip;
    };
    return MakeShared<AudioDatabase>(bundle.Name(), std::move(clips), std::move(reload));
}

Shared<Stage::AudioClip> AudioDatabase::GetClip(std::string_view clipName) {
    if (clipName.empty()) return {};
    for (std::size_t i = 0; i < _audioClips.size(); ++i) {
        auto& clip = _audioClips[i];
        if (!clip || clip->Name() != clipName) continue;
        // Unloading frees a clip's samples for good; like a clip whose data loads on demand, it
        // plays again the next time it is asked for.
        if (!clip->IsLoaded() && _reload)
            if (auto fresh = _reload(i, clip->Name())) clip = std::move(fresh);
        return clip;
    }
    return {};
}

void AudioDatabase::Dispose() {
    for (const auto& clip : _audioClips)
        if (clip && clip->IsLoaded()) clip->Unload();
}

}  // namespace Quorlin::Core
