/*
 * Resolves the location of a decor object and loads pictures of its variants. The location is
 * reached through the room record and remembered after the first request. A picture request first
 * finds the variant's bundle through the decor skin library, then loads a path built from the
 * scene path, state and sprite type.
 */
#include "library/records/decor/DecorLibItem.h"

#include "framework/Debug.h"
#include "library/core/BundleLibItem.h"
#include "library/records/RecordSprites.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/story/LocationLibrary.h"
#include "library/records/story/RoomLibrary.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Game {

namespace {

std::string SpriteSuffix(SceneDecorSpriteType spriteType) {
    switch (spriteType) {
        case SceneDecorSpriteType::Preview:
            return "_preview.png";
        case SceneDecorSpriteType::Card:
            return "_card.png";
    }
    // Other sprite types add no suffix, so the picture name is the bare state.
    return {};
}

}  // namespace

Core::Shared<LocationLibItem> DecorLibItem::Location() const {
    if (!_locationResolved) {
        // A missing room gives no location, like any other link to a missing record.
        auto rooms = RoomLibrary::Instance();
        auto locations = LocationLibrary::Instance();
        auto roomItem = rooms ? rooms->GetItem(room) : Core::Shared<RoomLibItem>();
        if (roomItem && locations) _location = locations->GetItem(roomItem->location).Std();
        // Set even when nothing was found, so later calls return the remembered result, absent
        // included, without a new lookup.
        _locationResolved = true;
    }
    // The weak pointer does not keep the location alive; once the record is released, this gives
    // absent.
    return Core::Shared<LocationLibItem>(_location.lock());
}

void DecorLibItem::GetSpriteForPreview(const std::string& state, SceneDecorSpriteType spriteType,
                                       Core::Callback<void(Core::Shared<Stage::Sprite>)> onLoaded,
                                       bool notLoadingSpriteIsValid) const {
    auto bundle = DecorSkinLibrary::FindBundleById(id, state);
    if (!bundle) {
        Core::Debug::LogError("No bundle found for object with systemId: " + state);
        onLoaded({});  // answered as a failed bundle is, so no caller waits for ever
        return;
    }
    // The id and state are copied into the lambda, so it does not depend on this record or the
    // caller's string staying alive.
    int decorId = id;
    auto onMissing = [decorId, state, notLoadingSpriteIsValid] {
        if (notLoadingSpriteIsValid)
            QZ_LOG_WARNING_FORMAT("Sprite for decor with decorLibItemId {0} and systemId {1} -  is loading", decorId,
                                  state);
        else
            Core::Debug::LogErrorFormat("No sprite for decor with decorLibItemId {0} and systemId {1}", decorId, state);
    };
    // With scene path "hall/sofa", state "red" and Card, the name becomes
    // "Assets/Artdes/hall/sofa/red_card.png".
    RecordSprites::Load(*bundle, AssetPath() + "/" + state + SpriteSuffix(spriteType), onMissing, std::move(onLoaded));
}

}  // namespace Quorlin::Game
