#include "location/cutscenes/tracks/CutsceneHiderTrack.h"

#include "location/cutscenes/CutsceneCaption.h"
#include "stage/timeline/TimelinePlayable.h"
#include "stage/timeline/TimelineRegistry.h"

namespace Quorlin::Game {

TIMELINE_REGISTER_TRACK(CutsceneHiderTrack);
TIMELINE_REGISTER_CLIP(CutsceneHiderClip);

void CutsceneHiderClipData::Bind(Core::Fields& fields) {
    TimelineBehaviour::Bind(fields);
    FIELDS(fields, Locale);
}

Core::Shared<Stage::TimelineBehaviour> CutsceneHiderTrack::CreateTrackMixer(Stage::TimelineGraph& graph,
                                                                            Stage::Node& owner, int inputCount) {
    (void)graph, (void)owner, (void)inputCount;
    return Core::MakeShared<CutsceneHiderMixer>();
}

void CutsceneHiderMixer::ProcessFrame(Stage::TimelinePlayable& playable, const Stage::TimelineFrame& frame,
                                      Core::Object* binding) {
    (void)frame, (void)binding;
    // The first playing clip gives the caption; with several clips on the track, an idle one
    // must not take down the caption of the one that plays.
    const CutsceneHiderClipData* playing = nullptr;
    bool anyPlaying = false;
    for (int i = 0; i < playable.InputCount() && !anyPlaying; ++i) {
        if (playable.Input(i).State() != Stage::TimelinePlayState::Playing) continue;
        anyPlaying = true;
        playing = playable.Input(i).GetBehaviour<CutsceneHiderClipData>();
    }
    if (anyPlaying && !_showing) {
        _locale = playing ? playing->Locale : EHiderLocale::SomeTimeLater;
        _hider = ShowCutsceneCaption(CutsceneHider::LocaleText(_locale), kAutoHideSeconds);
        _showing = true;
    } else if (!anyPlaying && _showing) {
        HideShown();
    }
}

void CutsceneHiderMixer::HideShown() {
    if (_hider) _hider->Hide();
    _hider = {};
    _showing = false;
}

void CutsceneHiderMixer::OnPlayableDestroy(Stage::TimelinePlayable& playable) {
    (void)playable;
    if (_showing) HideShown();
}

}  // namespace Quorlin::Game
