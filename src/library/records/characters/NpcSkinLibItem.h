#pragma once

#include <string>

#include "base/Callback.h"
#include "library/records/LibLink.h"
#include "library/records/SkinKinds.h"
#include "library/records/SkinLibItem.h"

namespace Quorlin::Stage {
class Sprite;
}

namespace Quorlin::Game {

class BundleLibItem;
class BundleLibrary;
class NpcBodyPartLibItem;
class NpcBodyPartLibrary;
class NpcLibItem;
class NpcLibrary;

/// A skin for one body part of a character (or of any character, `npc` 0). Default, trash and
/// hidden skins never join a character's available skins.
class NpcSkinLibItem : public SkinLibItem {
public:
    std::string systemId;
    std::string name;
    bool defaultSkin = false;
    bool trashSkin = false;
    bool dontShow = false;
    int npcBodyPart = 0;
    int npc = 0;
    int bundle = 0;

    Core::Shared<Game::NpcBodyPartLibItem> NpcBodyPartLibItem() const;
    Core::Shared<Game::NpcLibItem> NpcLibItem() const;
    Core::Shared<BundleLibItem> AssetBundle() const;

    /// A default skin is never owned; otherwise the character has it, paid skins included.
    bool IsOwned() const override;
    bool IsDefault() const override { return defaultSkin; }

    /// Loads the skin's picture of the body part and calls back exactly once: with the picture,
    /// or none when the bundle or the picture cannot be found.
    void GetSpriteForPreview(const std::string& bodyPartName, SceneDecorSpriteType spriteType,
                             Core::Callback<void(Core::Shared<Stage::Sprite>)> onLoaded,
                             bool notLoadingSpriteIsValid) const;

    void PostLoad() override;

    void Bind(Core::Fields& fields) override {
        SkinLibItem::Bind(fields);
        FIELDS(fields, systemId, name, defaultSkin, trashSkin, dontShow, npcBodyPart, npc, bundle);
    }

private:
    LibLink<NpcBodyPartLibrary, Game::NpcBodyPartLibItem> _bodyPart;
    LibLink<NpcLibrary, Game::NpcLibItem> _npc;
    LibLink<BundleLibrary, BundleLibItem> _assetBundle;
};

}  // namespace Quorlin::Game
