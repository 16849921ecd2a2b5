#pragma once

#include "base/Fields.h"
#include "base/Ref.h"
#include "location/cutscenes/CutsceneHider.h"
#include "location/cutscenes/tracks/MixerInput.h"

namespace Quorlin::Game {

/// One caption clip.
struct CutsceneHiderClipData {
    EHiderLocale Locale = EHiderLocale::SomeTimeLater;
    void Bind(Core::Fields& fields);
};

/// Shows a full-screen caption while one of its clips plays, and hides it once none does.
class CutsceneHiderMixer {
public:
    static constexpr float kAutoHideSeconds = 5.0f;

    void ProcessFrame(MixerInputs<CutsceneHiderClipData> inputs);
    void OnPlayableDestroy();
    Core::Ref<CutsceneHider> Shown() const { return _hider; }

private:
    Core::Ref<CutsceneHider> _hider;
};

}  // namespace Quorlin::Game
