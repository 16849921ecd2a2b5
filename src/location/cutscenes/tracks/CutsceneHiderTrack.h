#pragma once

#include "base/Enum.h"
#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "location/cutscenes/CutsceneHider.h"
#include "stage/timeline/TimelineBehaviour.h"
#include "stage/timeline/TimelineClipAsset.h"
#include "stage/timeline/TimelineTrack.h"

namespace Quorlin::Game {

/// One caption clip.
class CutsceneHiderClipData final : public Stage::TimelineBehaviour {
    TIMELINE_BEHAVIOUR(CutsceneHiderClipData)
public:
    EHiderLocale Locale = EHiderLocale::SomeTimeLater;
    void Bind(Core::Fields& fields) override;
};

class CutsceneHiderClip final : public Stage::TimelineClipOf<CutsceneHiderClipData> {
    TIMELINE_CLIP(CutsceneHiderClip)
};

/// Full-screen captions between the scenes of a cutscene.
class CutsceneHiderTrack final : public Stage::TimelineTrack {
    TIMELINE_TRACK(CutsceneHiderTrack)
public:
    std::vector<std::string_view> ClipKinds() const override { return {CutsceneHiderClip::StaticTypeName}; }
    Core::Shared<Stage::TimelineBehaviour> CreateTrackMixer(Stage::TimelineGraph& graph, Stage::Node& owner,
                                                            int inputCount) override;
};

/// Shows a caption while one of the track's clips plays, and hides it once none plays.
class CutsceneHiderMixer final : public Stage::TimelineBehaviour {
    TIMELINE_BEHAVIOUR(CutsceneHiderMixer)
public:
    /// The caption hides by itself after this long even if the clip is longer.
    static constexpr float kAutoHideSeconds = 5.0f;

    void ProcessFrame(Stage::TimelinePlayable& playable, const Stage::TimelineFrame& frame,
                      Core::Object* binding) override;
    void OnPlayableDestroy(Stage::TimelinePlayable& playable) override;
    Core::Ref<CutsceneHider> Shown() const { return _hider; }
    /// A clip plays and its caption was asked for (the caption itself needs the caption service).
    bool IsShowing() const { return _showing; }
    EHiderLocale ShownLocale() const { return _locale; }

private:
    void HideShown();

    Core::Ref<CutsceneHider> _hider;
    bool _showing = false;
    int _shownInput = -1;  // the clip whose caption is shown
    EHiderLocale _locale = EHiderLocale::SomeTimeLater;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::EHiderLocale, SomeTimeLater, FewHoursEarlier, TobeContinued, StillSomeTimeLater, AndStill);
