#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "library/records/SkinKinds.h"
#include "player/controllers/EconomyPorts.h"
#include "stage/canvas/PointerEventData.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class BundleLibItem;
class IAssetFactory;
class DecorLibItem;

/// One renovatable decor object of a location's rooms (a sofa, a rug, a fountain). It shows one
/// variant at a time: a base state ("State_1", ...) from its base bundle or a skin ("Var_1", ...)
/// from the skin's bundle, each a child object named after it. It knows which variant the save
/// asks for, loads the variants the player may try, and greets a new variant with a bounce and a
/// glow. Its collider reports presses to the decor controller.
class SceneDecor : public Stage::Component,
                   public Stage::PointerDownHandler,
                   public Stage::PointerUpHandler,
                   public ISceneDecor {
    STAGE_COMPONENT(SceneDecor)
public:
    using SceneDecorSpriteType = Game::SceneDecorSpriteType;
    /// The decor and the press position in screen pixels.
    using PointerEvent = Core::Event<Core::Ref<SceneDecor>, glm::vec2>;

    PointerEvent OnPointerDownEvent;
    PointerEvent OnPointerUpEvent;

    /// Set in the scene: prefix of the bundle titles, identity (the decor record's scene path and
    /// the save's key), folder of the variant templates and of the set-up timelines.
    std::string BundlePathPrefix;
    std::string ScenePath;
    std::string AssetPath;
    std::string SetupPath;

    /// The base bundle record titled `BundlePathPrefix` + "base", or none.
    Core::Shared<BundleLibItem> BaseBundleLibItem();
    /// The decor record at `ScenePath`, or none.
    Core::Shared<DecorLibItem> GetDecorLibItem();

    /// Hides the decor until the controller activates it.
    void Init();
    void Activate();
    void Deactivate();

    const std::string& CurrentVariantName() const { return _currentVariantName; }
    bool IsLocked() const { return _isLocked; }
    const std::vector<Core::Ref<Stage::Node>>& Variants() const { return _variants; }

    /// The variant the save asks for (a known skin, a base state, or the decor quest's choice).
    std::string GetStateToLoad();
    /// Loads the saved variant (bundle errors handled, skin bundles released) and shows it.
    void RestoreDecor(Core::Callback<void()> onDone);
    /// Makes sure the variant's object exists, then calls back; what is shown does not change.
    void LoadDecorVariant(const std::string& variantName, bool needHandleError, bool unloadFactory,
                          Core::Callback<void()> onDone) override;
    /// Loads every variant the player may try in the skins panel: owned skins, then paid ones.
    void InstantiateVariants(Core::Callback<void()> onDone);
    /// Shows one variant (nothing when it is shown already, letter case ignored).
    void ChangeDecorVariant(const std::string& variantName, bool enableSelected, bool showAnim) override;
    void HideAllVariants();
    /// The accepted variant: shown, bounced, the glow stopped.
    void ShowSetAnim();
    void ShowHighlight();
    void ShowHighlight(const std::string& variantName);
    void HideHighlight();
    Core::Ref<Stage::Node> GetVariantForHighlight() const;
    /// Destroys every variant object but the current one.
    void FreeUnusedResources();
    /// Adopts (and saves) the variant that a timeline switched on.
    void UpdateCurrentVariant();
    /// Unlocks the decor once the player owns one of its skins.
    void TryUnlock();
    /// World point of a decor object: its "Setup_helper", else the middle of its renderers.
    glm::vec3 GetPosition(Core::Ref<Stage::Node> go = {}) const;
    /// Where to put `go` so that its centre lands on `point`.
    glm::vec3 GetCenterBoundsPosition(Core::Ref<Stage::Node> go, glm::vec3 point) const;
    /// Instantiates a skin's small preview model ("_prv") under a UI node.
    void GetDecorForPreview(int skinLibItemId, Core::Ref<Stage::Node> decorTransform, Core::Callback<void()> onDone);
    /// Resolves the decor record anew after the library reloaded.
    void Reload();

    /// The collider under a finger went down or up.
    void OnPointerDown(Stage::PointerEventData& data) override;
    void OnPointerUp(Stage::PointerEventData& data) override;

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

private:
    Core::Shared<BundleLibItem> GetBundle(const std::string& variantName);
    Core::Ref<Stage::Node> FindVariant(const std::string& variantName) const;
    void InstantiateVariant(const Core::Shared<BundleLibItem>& bundle, const std::string& variantName,
                            bool needHandleError, Core::Callback<void()> onDone);
    void ReleaseFactory(const Core::Shared<BundleLibItem>& bundle, const std::string& variantName);
    void InstantiateWithArt(const Core::Shared<IAssetFactory>& factory, const std::string& asset,
                            Core::Ref<Stage::Node> parent,
                            const std::function<void(Core::Ref<Stage::Node>)>& onInstantiated);

    std::vector<Core::Ref<Stage::Node>> _variants;
    std::string _currentVariantName;
    bool _isLocked = true;
    bool _recordsResolved = false;
    Core::Shared<BundleLibItem> _baseBundleLibItem;
    Core::Shared<DecorLibItem> _decorLibItem;
};

}  // namespace Quorlin::Game
