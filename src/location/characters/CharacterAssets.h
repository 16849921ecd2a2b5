#pragma once

#include <functional>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
class ShaderMaterial;
class Sprite;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BundleLibItem;
class NpcSkinLibItem;

/// The assets of a character's bundles: skin templates, make-up textures and materials from a
/// skin's own bundle. Every request allows a
/// missing asset (and a bundle that fails): the callback then gets none.
class CharacterAssets {
public:
    using NodeDone = Core::Callback<void(Core::Ref<Stage::Node>)>;
    using SpriteDone = Core::Callback<void(Core::Shared<Stage::Sprite>)>;
    using MaterialDone = Core::Callback<void(Core::Shared<Stage::ShaderMaterial>)>;

    /// A new instance of the skin bundle's template under `parent`, inactive.
    static void InstantiateSkin(const NpcSkinLibItem& skin, const std::string& templateName,
                                Core::Ref<Stage::Node> parent, NodeDone onDone);
    static void LoadSprite(const NpcSkinLibItem& skin, const std::string& name, SpriteDone onDone);
    /// A material template of the skin's bundle.
    static void LoadMaterial(const NpcSkinLibItem& skin, const std::string& name, MaterialDone onDone);
    /// "templates/mira_skin_110/face.xml" -> "mira_skin_110/face".
    static std::string TemplateNameOf(const std::string& path);

    /// Where the assets come from in place of the skins' bundles (tests); an empty function
    /// leaves that kind to the bundles.
    struct Source {
        std::function<void(const NpcSkinLibItem&, const std::string&, Core::Ref<Stage::Node>, NodeDone)> instantiate;
        std::function<void(const NpcSkinLibItem&, const std::string&, SpriteDone)> sprite;
        std::function<void(const NpcSkinLibItem&, const std::string&, MaterialDone)> material;
    };
    static void SetSource(Source source);
};

}  // namespace Quorlin::Game
