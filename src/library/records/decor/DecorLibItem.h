#pragma once

#include <memory>
#include <string>

#include "base/Callback.h"
#include "library/core/frame/BaseLibItem.h"
#include "library/records/SkinKinds.h"

namespace Quorlin::Stage {
class Sprite;
}

namespace Quorlin::Game {

class LocationLibItem;

/// A decor object of a room, whose variants the player picks; its scene path keys the player's
/// decor state.
class DecorLibItem : public BaseLibItem {
public:
    static constexpr const char* ASSET_FOLDER = "Assets/Artdes/";

    std::string scenePath;
    int room = 0;
    std::string name;
    std::string animation;
    float zoom = 0;

    /// The location of the decor's room; absent when the room or its location is missing.
    Core::Shared<LocationLibItem> Location() const;
    /// The folder of its pictures inside its art bundles.
    std::string AssetPath() const { return ASSET_FOLDER + scenePath; }

    /// Loads the picture of one of its variants and calls back exactly once: with the picture,
    /// or none when the variant, its bundle or the picture cannot be found.
    void GetSpriteForPreview(const std::string& state, SceneDecorSpriteType spriteType,
                             Core::Callback<void(Core::Shared<Stage::Sprite>)> onLoaded,
                             bool notLoadingSpriteIsValid) const;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, scenePath, room, name, animation, zoom);
    }

private:
    mutable bool _locationResolved = false;
    mutable std::weak_ptr<LocationLibItem> _location;
};

}  // namespace Quorlin::Game
