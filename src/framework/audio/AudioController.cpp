/*
 * Plays named clips from a list of audio databases and obeys the player's sound and music
 * switches. A play call looks up the component's source, makes a shared one for its class when
 * there is none, puts the clip in it and starts it only if that kind is enabled; music started
 * this way fades in through a Juggler routine. Settings changes and visibility changes update the
 * cached switches and stop or restart the shared sources. Databases can be added before Init, but
 * until Init reads the settings both switches are off and nothing sounds.
 */
#include "framework/audio/AudioController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/InsertionMap.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/audio/AudioDatabase.h"
#include "framework/platform/webview/WebView.h"
#include "framework/settings/BaseSettingsController.h"
#include "framework/settings/ComponentUtility.h"
#include "stage/audio/AudioSource.h"
#include "stage/scene/Node.h"

namespace Quorlin::Core {

namespace {

/// Owns the controller's subscriptions, which need an object to name.
class Listener : public Object {
public:
    void OnSettingsChanged() { AudioController::CheckSoundState(); }
    void OnVisibility(bool visible) { AudioController::OnVisibilityChanged(visible); }
};

struct State {
    std::vector<Shared<AudioDatabase>> audioDatabaseCatalog;
    InsertionMap<std::string, ExtendedAudioSource> sharedAudioSources;
    Ref<Stage::Node> sharedSourcesGo;
    bool isInitialized = false;
    Ref<BaseSettingsController> playerSettings;
    bool soundsEnabled = false;
    bool musicsEnabled = false;
    std::vector<JugglerRoutine> fadeIns;
    std::vector<JugglerRoutine> fadeOuts;
    // Both subscriptions name this object as their owner, so it has to live as long as they do.
    Shared<Listener> listener = MakeShared<Listener>();
    Callback<void(bool)> visibilityCallback;
};

State& S() {
    static State state;
    return state;
}

std::string ClassName(const Stage::Component& component) { return std::string(component.TypeName()); }

Stage::AudioGroup GroupOf(EType type) {
    return type == EType::Music ? Stage::AudioGroup::Music : Stage::AudioGroup::Sound;
}

// Volume drops to 0 before Play so the clip does not start loud. The target is tested before each
// step: if the step were 0.1 and the target 0.25, the volume would go 0.1, 0.2, 0.3 and end there.
// A target of 0 ends at once with the source playing silently.
Routine FadeIn(Ref<Stage::AudioSource> source, float targetVolume) {
    if (!source) co_return;
    source->SetVolume(0);
    source->Play();
    for (int step = 0; step < AudioController::FadeSteps; ++step) {
        // The source is tested again after each wait, since it may have been destroyed in the
        // meantime.
        if (!source || source->Volume() >= targetVolume) co_return;
        source->SetVolume(source->Volume() + AudioController::FadeStepVolume);
        co_await WaitSeconds{AudioController::FadeStepSeconds};
    }
}

// Volume is clamped at 0, and the source is stopped only after all FadeSteps, even if it fell
// silent earlier.
Routine FadeOut(Ref<Stage::AudioSource> source) {
    for (int step = 0; step < AudioController::FadeSteps; ++step) {
        if (!source) co_return;
        source->SetVolume(std::max(0.0f, source->Volume() - AudioController::FadeStepVolume));
        co_await WaitSeconds{AudioController::FadeStepSeconds};
    }
    if (source) source->Stop();
}

// The hub must be started, or StartCoroutine throws; once it is destroyed there is no handle to
// store. Handles of finished fades stay listed until StopFades clears them.
void StartFade(Routine routine, std::vector<JugglerRoutine>& handles) {
    if (auto handle = Juggler::StartCoroutine(std::move(routine))) handles.push_back(*handle);
}

void StopFades(std::vector<JugglerRoutine>& handles) {
    for (auto handle : handles) Juggler::StopCoroutine(handle);
    handles.clear();
}

// Shared sources are keyed by class name, so all instances of one class use the same one, and it
// wins over an AudioSource on the component's own node.
Ref<Stage::AudioSource> FindAudioSource(const Stage::Component& component) {
    if (auto* shared = S().sharedAudioSources.Find(ClassName(component)); shared && shared->audioSource)
        return shared->audioSource;
    return component.GetNode().GetComponent<Stage::AudioSource>();
}

// Databases are searched in the order they were added, so the earliest one wins when two hold the
// same clip name.
Shared<Stage::AudioClip> GetClipFromAudiobase(std::string_view clipName) {
    for (const auto& database : S().audioDatabaseCatalog)
        if (auto clip = database->GetClip(clipName)) return clip;
    QZ_LOG_WARNING_FORMAT("Can't find clipName={0} in audiobaseCatalog", clipName);
    return {};
}

Ref<Stage::Node> SharedSourcesGo() {
    auto& state = S();
    // Made on first use, and again if the node has gone since.
    if (!state.sharedSourcesGo)
        state.sharedSourcesGo = ComponentUtility::CreateDontDestroyable(AudioController::SharedSourcesName);
    return state.sharedSourcesGo;
}

// The new source must be in the map before PlayClip is called again: that call then finds it and
// plays, instead of coming back here to create another.
void CreateSharedAudioSource(Stage::Component& component, std::string_view clipName, float volume, bool loop,
                             EType type) {
    auto className = ClassName(component);
    auto node = Stage::Node::Create(className + AudioController::SharedSourceSuffix, SharedSourcesGo());
    auto source = node->AddComponent<Stage::AudioSource>();
    source->SetPlayOnAwake(false);
    S().sharedAudioSources.Insert(className, ExtendedAudioSource{source, type});
    AudioController::PlayClip(component, clipName, volume, loop, type);
}

// Reaches only sources in the shared map. One on a component's own node, or one a caller passes
// in, is not touched by the global stop and restart calls.
template <class F>
void ForSharedSources(EType type, F&& action) {
    for (auto& [name, shared] : S().sharedAudioSources)
        if (shared.type == type && shared.audioSource) action(shared.audioSource);
}

bool CatalogueReady(std::string_view clipName) {
    if (!S().audioDatabaseCatalog.empty()) return true;
    (void)clipName;  // only the switch-on builds log it
    QZ_LOG_WARNING(std::string("Audio database not loaded, try playClip: ") + std::string(clipName));
    return false;
}

// Reads the cached switches, not the settings, because hiding the page turns them off without
// changing the player's choice.
bool KindEnabled(EType type) { return type == EType::Music ? S().musicsEnabled : S().soundsEnabled; }

}  // namespace

// The settings reference must not be null. The switches are read before the music decision, and
// the visibility callback is kept in the state so that Dispose can unregister the same one.
void AudioController::Init(Ref<BaseSettingsController> settings) {
    auto& state = S();
    if (state.isInitialized) {
        QZ_LOG_WARNING("AudioController already initialized");
        return;
    }
    state.playerSettings = std::move(settings);
    state.soundsEnabled = state.playerSettings->IsSoundsEnabled();
    state.musicsEnabled = state.playerSettings->IsMusicEnabled();
    state.playerSettings->OnChanged.Add(state.listener.Get(), &Listener::OnSettingsChanged);
    state.visibilityCallback = Callback<void(bool)>(state.listener.Get(), &Listener::OnVisibility);
    WebView::WebGl::RegisterVisibilityCallback(state.visibilityCallback);
    if (state.musicsEnabled) PlayMusic();
    state.isInitialized = true;
}

void AudioController::Dispose() {
    auto& state = S();
    if (!state.isInitialized) {
        Debug::LogError("AudioController not initialized!");
        return;
    }
    // Playback and fades in both directions end before the databases are disposed, so no shared
    // source is still playing one of their clips.
    StopSounds();
    StopMusic(true);
    for (auto& database : state.audioDatabaseCatalog) database->Dispose();
    state.audioDatabaseCatalog.clear();
    WebView::WebGl::UnregisterVisibilityCallback(state.visibilityCallback);
    state.visibilityCallback.Reset();
    if (state.playerSettings)
        state.playerSettings->OnChanged.Remove(state.listener.Get(), &Listener::OnSettingsChanged);
    state.playerSettings = {};
    state.isInitialized = false;
}

bool AudioController::IsInitialized() { return S().isInitialized; }

void AudioController::AddDatabase(Shared<AudioDatabase> database) {
    auto& catalog = S().audioDatabaseCatalog;
    if (!database) {
        Debug::LogError("Can't add AudioDatabase, target AudioDatabase is null");
        return;
    }
    // Compares object identity, not names: two databases with the same name may both be added, and
    // FindAudiobase returns the first.
    if (std::find(catalog.begin(), catalog.end(), database) != catalog.end()) {
        QZ_LOG_WARNING("Can't add AudioDatabase, target AudioDatabase is exists");
        return;
    }
    catalog.push_back(std::move(database));
}

void AudioController::RemoveDatabase(std::string_view name) {
    // This local reference keeps the database alive through Dispose and gives erase the value to
    // match.
    auto database = FindAudiobase(name);
    if (!database) return;
    database->Dispose();
    std::erase(S().audioDatabaseCatalog, database);
}

Shared<AudioDatabase> AudioController::FindAudiobase(std::string_view name) {
    for (const auto& database : S().audioDatabaseCatalog)
        if (database->Name() == name) return database;
    QZ_LOG_WARNING_FORMAT("Can't find Audiobase with name={0}", name);
    return {};
}

void AudioController::PlayClip(Stage::Component& component, std::string_view clipName, float volume, bool loop,
                               EType type) {
    if (!CatalogueReady(clipName)) return;
    auto source = FindAudioSource(component);
    if (!source) {
        QZ_LOG_FORMAT("Can't play audio clip {0}, AudioSource not found, create shared source", clipName);
        CreateSharedAudioSource(component, clipName, volume, loop, type);
        return;
    }
    auto clip = GetClipFromAudiobase(clipName);
    // Volume, group and clip are set even when the kind is switched off, so a shared music source
    // is ready for PlayMusic to start later. An unknown clip name hands the source an empty clip.
    source->SetVolume(volume);
    source->SetLoop(loop);
    source->SetGroup(GroupOf(type));
    source->SetClip(std::move(clip));
    if (type == EType::Music) {
        if (S().musicsEnabled) StartFade(FadeIn(source, volume), S().fadeIns);
    } else if (S().soundsEnabled) {
        source->Play();
    }
}

// Unlike the component form, this starts music at full requested volume without a fade, and a null
// source is an error rather than a reason to create one.
void AudioController::PlayClip(Ref<Stage::AudioSource> source, std::string_view clipName, float volume, bool loop,
                               EType type, float pitch) {
    if (!CatalogueReady(clipName)) return;
    if (!source) {
        Debug::LogErrorFormat("Can't play audio clip {0}, AudioSource is null", clipName);
        return;
    }
    source->SetVolume(volume);
    source->SetLoop(loop);
    source->SetGroup(GroupOf(type));
    source->SetClip(GetClipFromAudiobase(clipName));
    source->SetPitch(pitch);
    if (KindEnabled(type)) source->Play();
}

void AudioController::StopClip(Stage::Component& component) {
    if (auto source = FindAudioSource(component)) {
        source->Stop();
        return;
    }
    QZ_LOG_WARNING_FORMAT("Can't stop audio source on monoBehaviour {0}, AudioSource not found", component.Name());
}

void AudioController::StopClip(Ref<Stage::AudioSource> source) {
    if (!source) {
        QZ_LOG_WARNING("Can't stop audio source, AudioSource not found");
        return;
    }
    source->Stop();
}

bool AudioController::UnloadClip(Stage::Component& component, bool destroyAudioSource) {
    bool unloaded = false;
    auto source = FindAudioSource(component);
    if (source && source->Clip()) {
        auto clip = source->Clip();
        clip->Unload();
        // The result is true only if the clip reports itself unloaded afterwards; otherwise the
        // source keeps it. Removing the shared source below does not depend on this result.
        unloaded = !clip->IsLoaded();
        if (unloaded) source->SetClip({});
    } else {
        QZ_LOG_WARNING_FORMAT("Can't unload audio clip on monoBehaviour {0}, AudioSource not found", component.Name());
    }
    if (destroyAudioSource) DestroySharedAudioSource(component);
    return unloaded;
}

void AudioController::DestroySharedAudioSource(Stage::Component& component) {
    auto className = ClassName(component);
    auto* shared = S().sharedAudioSources.Find(className);
    if (!shared) {
        QZ_LOG_WARNING_FORMAT("Can't destroy SharedAudioSource={0} AudioSource not found", className);
        return;
    }
    // The node was created for this source alone, so it goes as a whole. With the entry erased
    // too, the next PlayClip for the class can build a new one.
    if (shared->audioSource) shared->audioSource->GetNode().Destroy();
    S().sharedAudioSources.erase(className);
}

void AudioController::PlayMusic() {
    auto& state = S();
    // A fade-out left running would pull the volume down against the new fade-in and stop the
    // source at its end.
    StopFades(state.fadeOuts);
    ForSharedSources(EType::Music, [&](const Ref<Stage::AudioSource>& source) {
        source->Stop();
        // Fades up to MusicVolume, whatever volume the clip was first played with.
        StartFade(FadeIn(source, MusicVolume), state.fadeIns);
    });
}

// Fade-ins are cancelled first, or they would raise the volume again. A forced stop also cancels
// fade-outs and silences the sources at once; otherwise each one fades and stops later.
void AudioController::StopMusic(bool forced) {
    auto& state = S();
    StopFades(state.fadeIns);
    if (forced) StopFades(state.fadeOuts);
    ForSharedSources(EType::Music, [&](const Ref<Stage::AudioSource>& source) {
        if (forced) {
            source->SetVolume(0);
            source->Stop();
        } else {
            StartFade(FadeOut(source), state.fadeOuts);
        }
    });
}

void AudioController::StopSounds() {
    ForSharedSources(EType::Sound, [](const Ref<Stage::AudioSource>& source) { source->Stop(); });
}

// Acts only when a setting differs from its cached switch, unless checkInnerState forces it.
// Switching sounds on just sets the flag, so stopped sounds stay silent until played again,
// whereas music restarts at once.
void AudioController::CheckSoundState(bool checkInnerState) {
    auto& state = S();
    if (!state.playerSettings) return;
    bool sounds = state.playerSettings->IsSoundsEnabled();
    if (sounds != state.soundsEnabled || checkInnerState) {
        state.soundsEnabled = sounds;
        if (!sounds) StopSounds();
    }
    bool music = state.playerSettings->IsMusicEnabled();
    if (music != state.musicsEnabled || checkInnerState) {
        state.musicsEnabled = music;
        if (music)
            PlayMusic();
        else
            StopMusic(false);
    }
}

void AudioController::CheckSoundState() { CheckSoundState(false); }

void AudioController::OnVisibilityChanged(bool visible) {
    if (visible) {
        CheckSoundState(true);
        return;
    }
    // Clears the cached switches but not the settings: a clip requested while hidden is prepared
    // but not started, and the forced check on return reads the player's choice back. Music stops
    // without a fade, so silence does not wait for further steps.
    S().soundsEnabled = false;
    S().musicsEnabled = false;
    StopMusic(true);
    StopSounds();
}

Ref<Stage::AudioSource> AudioController::SharedSource(std::string_view className) {
    auto* shared = S().sharedAudioSources.Find(std::string(className));
    return shared ? shared->audioSource : Ref<Stage::AudioSource>();
}

void AudioController::ResetForTests() {
    auto& state = S();
    // Must come before the state is replaced, because the listener is the key for finding its
    // subscriptions.
    if (state.playerSettings) state.playerSettings->OnChanged.RemoveAll(state.listener.Get());
    state = State();
}

}  // namespace Quorlin::Core
