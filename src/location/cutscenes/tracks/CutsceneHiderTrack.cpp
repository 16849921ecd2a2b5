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
    // must not take down the caption of the one that plays, and a clip that starts as the one
    // before it ends shows its own text.
    int first = -1;
    for (int i = 0; i < playable.InputCount() && first < 0; ++i)
        if (playable.Input(i).State() == Stage::TimelinePlayState::Playing) first = i;
    if (_showing && first != _shownInput) HideShown();
    if (first >= 0 && !_showing) {
        const auto* playing = playable.Input(first).GetBehaviour<CutsceneHiderClipData>();
        _locale = playing ? playing->Locale : EHiderLocale::SomeTimeLater;
        _hider = ShowCutsceneCaption(CutsceneHider::LocaleText(_locale), kAutoHideSeconds);
        _showing = true;
        _shownInput = first;
    }
}

void CutsceneHiderMixer::HideShown() {
    if (_hider) _hider->Hide();
    _hider = {};
    _showing = false;
    _shownInput = -1;
}

void CutsceneHiderMixer::OnPlayableDestroy(Stage::TimelinePlayable& playable) {
    (void)playable;
    if (_showing) HideShown();
}

}  // namespace Quorlin::Game
