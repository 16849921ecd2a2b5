/*
 * Forwards a component's clip requests to GameAudioController, each shortcut fixing more
 * arguments: PlayBgm adds looping and the music kind, PlayMainBgm also the clip and volume 1.
 */
#include "framework/audio/AppAudio.h"

#include "framework/audio/GameAudioController.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Core {

void AppAudio::PlayClip(std::string_view clipName, float volume, bool loop, EType type) {
    GameAudioController::PlaySound(*this, clipName, volume, loop, type);
}

void AppAudio::PlayBgm(std::string_view clipName, float volume) { PlayClip(clipName, volume, true, EType::Music); }

void AppAudio::PlayMainBgm() { PlayBgm(MainBgm, 1); }

STAGE_REGISTER(AppAudio);

}  // namespace Quorlin::Core
