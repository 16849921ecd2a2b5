/*
 * Registers the speech-bubble track and its two clip kinds, and binds the clips' fields for
 * loading.
 */
#include "location/cutscenes/tracks/CharBubbleClips.h"

#include "stage/scene/Component.h"
#include "stage/timeline/TimelineRegistry.h"

namespace Quorlin::Game {

TIMELINE_REGISTER_TRACK(CharBubbleTrack);
TIMELINE_REGISTER_CLIP(CharBubbleIconClip);
TIMELINE_REGISTER_CLIP(CharBubbleTextClip);

void CharBubbleIconClipData::Bind(Core::Fields& fields) {
    TimelineBehaviour::Bind(fields);
    FIELDS(fields, icon, SpawnSide);
    // The string names an object template, hence the asset mark; the name passed here must match
    // the bound field.
    Stage::MarkAsset(fields, "icon", Stage::AssetKind::Template);
}

void CharBubbleTextClipData::Bind(Core::Fields& fields) {
    TimelineBehaviour::Bind(fields);
    FIELDS(fields, SpawnSide);
}

}  // namespace Quorlin::Game
