#pragma once

#include <string_view>

#include "framework/audio/AudioController.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core {

/// The app object's music shortcuts.
class AppAudio : public Stage::Component {
    STAGE_COMPONENT(AppAudio)

public:
    static constexpr const char* MainBgm = "map_background";

    void PlayClip(std::string_view clipName, float volume, bool loop, EType type);
    /// The clip as looped music.
    void PlayBgm(std::string_view clipName, float volume);
    /// "map_background" as looped music at full volume.
    void PlayMainBgm();
};

}  // namespace Quorlin::Core
