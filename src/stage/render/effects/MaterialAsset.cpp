#include "stage/render/effects/MaterialAsset.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "base/Log.h"
#include "stage/assets/Assets.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Stage {

STAGE_REGISTER(MaterialAsset);

namespace MaterialAssetLocal {

std::map<std::string, Core::Shared<ShaderMaterial>, std::less<>>& Loaded() {
    static std::map<std::string, Core::Shared<ShaderMaterial>, std::less<>> loaded;
    return loaded;
}

/// "name=value" split at the first '='; false when there is none or the name is empty.
bool SplitPair(std::string_view item, std::string_view& name, std::string_view& value) {
    const auto at = item.find('=');
    if (at == std::string_view::npos || at == 0) return false;
    name = item.substr(0, at);
    value = item.substr(at + 1);
    return true;
}

constexpr const char* MaterialKeyPrefix = "material:";

/// The entry a bundle keeps the template `name` in, as the template reader looks it up.
std::string TemplateEntry(std::string_view name) {
    std::string entry(name);
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    const bool hasExtension = entry.size() >= 4 && std::equal(entry.end() - 4, entry.end(), ".xml",
                                                              [&](char a, char b) { return lower(a) == b; });
    if (!hasExtension) entry += ".xml";
    return entry;
}

}  // namespace MaterialAssetLocal
using namespace MaterialAssetLocal;

void MaterialAsset::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _shader, _emission, _mainTexture, _floats, _textures);
    fields.Vector("color", &_color.x, 4, true);
    MarkAsset(fields, "mainTexture", AssetKind::Sprite);
    if (fields.Reading()) {
        if (!ShaderMaterial::ShaderExists(_shader)) fields.Error("shader", "no shader of that name");
        for (const auto& item : _floats) {
            std::string_view name, value;
            float number = 0;
            if (!SplitPair(item, name, value) ||
                std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc())
                fields.Error("floats", "items are name=number");
        }
        for (const auto& item : _textures) {
            std::string_view name, value;
            if (!SplitPair(item, name, value)) fields.Error("textures", "items are name=sprite");
        }
    }
}

Core::Shared<ShaderMaterial> MaterialAsset::Make() const {
    auto material = ShaderMaterial::Create(_shader);
    if (!material) {
        Core::Log::Error("MaterialAsset {}: no shader named \"{}\"", Name(), _shader);
        return {};
    }
    material->SetColor(_color);
    material->SetFloat(ShaderMaterial::EmissionProperty, _emission);
    if (!_mainTexture.empty()) material->SetTextureName(ShaderMaterial::MainTexProperty, _mainTexture);
    for (const auto& item : _floats) {
        std::string_view name, value;
        float number = 0;
        if (SplitPair(item, name, value) &&
            std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc())
            material->SetFloat(name, number);
    }
    for (const auto& item : _textures) {
        std::string_view name, value;
        if (SplitPair(item, name, value)) material->SetTextureName(name, value);
    }
    return material;
}

Core::Shared<ShaderMaterial> MaterialAsset::Load(std::string_view name) {
    auto make = [name]() -> Core::Shared<ShaderMaterial> {
        auto asset = Templates::Instantiate<MaterialAsset>(name);
        if (!asset) return {};  // the templates said why
        auto material = asset->Make();
        // The instance was only read: it never draws and goes at the end of the frame.
        asset->GetNode().Destroy();
        return material;
    };
    // A material from a bundle's templates is kept by that bundle, and goes when it is unloaded
    // with the textures it shows; one opened again makes it anew from its own atlas.
    if (auto bundle = Assets::Holder(TemplateEntry(name), "templates")) {
        const std::string key = std::string(MaterialKeyPrefix) + std::string(name);
        // Made outside the bundle's cache lock: the template's components may load from the bundle.
        Core::Shared<ShaderMaterial> made = bundle->HasCached(key) ? Core::Shared<ShaderMaterial>() : make();
        return bundle->Cached<ShaderMaterial>(key, [&made] { return made; });
    }
    auto& loaded = Loaded();
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    auto material = make();
    if (material) loaded.emplace(std::string(name), material);
    return material;
}

void MaterialAsset::ClearCache() { Loaded().clear(); }

}  // namespace Quorlin::Stage
