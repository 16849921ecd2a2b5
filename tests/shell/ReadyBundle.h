#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Object.h"
#include "net/assets/factories/IAssetFactory.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Testing {

/// A bundle that is always ready and holds nothing; a test's own bundle overrides what it serves.
class ReadyBundle : public Core::Object, public IAssetFactory {
public:
    explicit ReadyBundle(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const override { return _name; }
    bool BundleIsLoading() const override { return false; }
    bool BundleIsReady() const override { return true; }
    bool BundleIsError() const override { return false; }
    void HandleOnBundleReady(Handler callback) override { callback(); }
    void HandleOnBundleError(Handler /*callback*/) override {}
    void PreloadAllAssets(Handler onDone) override { onDone(); }
    void PreloadAllAtlases(Handler onDone) override { onDone(); }
    Core::Shared<Core::Object> GetAsset(AssetKind, const std::string&, bool) override { return {}; }
    std::vector<Core::Shared<Stage::Sprite>> GetMultiSprites(const std::string&, bool) override { return {}; }
    void GetAssetAsync(AssetKind, const std::string&, AssetDone callback, bool) override { callback({}); }
    Core::Ref<Stage::Node> InstantiateObject(const std::string&, Core::Ref<Stage::Node>, bool) override { return {}; }
    /// Made at once, as the synchronous form makes it.
    void InstantiateObjectAsync(const std::string& name, Instantiated callback, Core::Ref<Stage::Node> parent,
                                bool nullResultAllowed) override {
        callback(InstantiateObject(name, std::move(parent), nullResultAllowed));
    }

private:
    std::string _name;
};

/// The main UI bundle's window templates as content/ writes them (content/templates/windows), under
/// a bundle name of the test's.
class ContentWindowTemplates : public ReadyBundle {
public:
    explicit ContentWindowTemplates(std::string bundleName) : ReadyBundle(std::move(bundleName)) {}
    Core::Ref<Stage::Node> InstantiateObject(const std::string& name, Core::Ref<Stage::Node> parent, bool) override {
        return Stage::Templates::Instantiate("windows/" + name, std::move(parent));
    }
};

/// A bundle that makes each object from the template a test serves as "test/NAME": named NAME and
/// inactive, as a bundle hands it to the window manager; `made` counts them.
class ServedTemplates : public ReadyBundle {
public:
    explicit ServedTemplates(std::string bundleName) : ReadyBundle(std::move(bundleName)) {}
    Core::Ref<Stage::Node> InstantiateObject(const std::string& name, Core::Ref<Stage::Node> parent, bool) override {
        auto node = Stage::Templates::Instantiate("test/" + name, std::move(parent));
        if (node) {
            node->SetName(name);
            node->SetActive(false);
            ++made;
        }
        return node;
    }

    int made = 0;
};

}  // namespace Quorlin::Game::Testing
