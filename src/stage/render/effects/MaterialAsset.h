#pragma once

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "stage/scene/Component.h"

namespace Quorlin::Stage {

class ShaderMaterial;

/// A material written as a template, so that it travels in a bundle like any other asset:
///
///     <Node name="Decor"><MaterialAsset shader="Custom/Decor" color="#FFFFFF" emission="1"/></Node>
///     <Node name="face"><MaterialAsset shader="Custom/Face" mainTexture="emma/face"
///                                      floats="_LipsAlpha=1" textures="_LipsTex=emma/lips"/></Node>
///
/// Load gives one shared material per template name; renderers that change theirs get a copy.
class MaterialAsset : public Component {
    STAGE_COMPONENT(MaterialAsset)
public:
    /// The shared material of the template `name` ("location_1/Decor"), made on first use; null
    /// (logged) when the template is unknown, has no MaterialAsset on its root or names an unknown
    /// shader. The material of a template in an open bundle is kept by that bundle: it goes when the
    /// bundle is unloaded (or, once nothing holds it, at UnloadUnusedAssets).
    static Core::Shared<ShaderMaterial> Load(std::string_view name);
    /// Forgets the loaded materials of templates from elsewhere (templates changed).
    static void ClearCache();

    /// A new material with this asset's values.
    Core::Shared<ShaderMaterial> Make() const;

    void Bind(Core::Fields& fields) override;

private:
    std::string _shader = "Custom/Decor";
    glm::vec4 _color{1.0f};
    float _emission = 1.0f;
    std::string _mainTexture;
    std::vector<std::string> _floats;    // "name=value"
    std::vector<std::string> _textures;  // "name=sprite"
};

}  // namespace Quorlin::Stage
