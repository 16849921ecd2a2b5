#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Ref.h"
#include "library/records/SkinKinds.h"
#include "stage/physics/Ray.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core {
class Process;
}
namespace Quorlin::Stage {
class Animator;
struct AnimatorStates;
class BoxCollider;
class ClothCollider;
class MeshRenderer;
class Node;
class ShaderMaterial;
class SkinnedMeshRenderer;
class Timeline;
class Sprite;
class TimelineDirector;
struct Ray;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BonePhysicsRemapper;
class CutscenesController;
class MaterialSimplifier;
class NpcBodyPartLibItem;
class NpcLibItem;
class NpcSkinLibItem;
class SceneCharacterUIView;

/// The root of every story character: the skin worn on each body part (clothes, hair, make-up,
/// face, hair and eye colour), try-on copies of skins, the animator controller of the setting it
/// is shown in, emotions, the character's shadow and the tap hit test. The NPC store makes it,
/// calls `Init` once and lends it; owners load it for their setting and dress it.
class SceneCharacter : public Stage::Component {
    STAGE_COMPONENT(SceneCharacter)
public:
    /// The setting the character is shown in; it picks the animator controller and the layer.
    enum class State { Dialog = 0, Dressing = 1, During = 2, UI = 3 };

    using Skins = std::vector<Core::Shared<NpcSkinLibItem>>;
    using Done = Core::Callback<void()>;
    using SkinSetter = Core::Callback<void(Core::Shared<NpcSkinLibItem> skin, Done onDone)>;
    using SkinsGetter = Core::Callback<Skins()>;

    static constexpr int DefaultLayer = 0;
    static constexpr int UICharacterLayer = 19;
    static constexpr const char* TempPostfix = "_temp";
    static constexpr const char* ShadowName = "char_shadow";
    static constexpr int RaycastBufferSize = 100;
    /// The object parts in the order they are registered.
    static constexpr std::array<int, 17> ObjectParts{1, 2, 4, 11, 3, 15, 5, 6, 8, 9, 10, 14, 13, 19, 21, 22, 23};
    /// The make-up and material parts, registered after the object parts.
    static constexpr std::array<int, 6> SurfaceParts{7, 12, 17, 16, 24, 18};

    // Loading; each calls back when done.
    void Load(int npcId, State state, Done onDone, bool withShadow);
    void LoadDefault(int npcId, State state, Done onDone, bool withShadow);
    void LoadWithSkins(int npcId, State state, const SkinsGetter& skinsGetter, Done onDone, bool withShadow);
    /// Applies the saved skins again, for the same NPC and state.
    void Reload(Done onDone = {});
    /// Puts the defaults on again.
    void ReloadDefault(Done onDone = {});
    /// Applies skins (at most one per body part) with a setter: hair colour after hair, lips,
    /// blush and eyeshadow after the face; the rest side by side.
    static void SetSkins(const Skins& skins, const SkinSetter& setter, Done onDone);

    // Dressing.
    /// Puts a skin on without saving, then re-applies the current state.
    void TryOnSkin(Core::Shared<NpcSkinLibItem> skin, Done onDone);
    /// Saves the skin as the NPC's choice, then tries it on.
    void SetSkin(Core::Shared<NpcSkinLibItem> skin, Done onDone);
    /// The per-part dispatch behind trying on, saving and loading.
    void TrySetSkin(Core::Shared<NpcSkinLibItem> skin, Done onDone);
    /// A default skin record made on the spot for a part.
    static Core::Shared<NpcSkinLibItem> CreateFakeDefaultSkinLibItem(int bodyPartId);
    /// Whether any registered part wears something other than the player's saved choice.
    bool IsChanged() const;
    /// A warm-up copy of a skin for previews (inactive); none for a part without an object.
    void PreInstantiateSkin(Core::Shared<NpcSkinLibItem> skin, Core::Callback<void(Core::Ref<Stage::Node>)> onDone);
    void DeleteTempSkins();

    // Presentation.
    void SetState(State state);
    /// Plays an emotion: the default first, then its timeline (when the bundle has one) and its
    /// trigger. An emotion that a later one replaces before its end leaves the character to the
    /// later one, and still calls back once the wait it was in is over.
    void PlayEmotion(const std::string& emotion, bool oncePlay, Done onDone = {});
    void ToggleShadow(bool visible);
    /// Whether the ray hits the tap collider of the dressing type within `maxDistance`.
    bool IsHitBy(const Stage::Ray& ray, float maxDistance, DressingType dressingType);
    float ShoesHeight() const;
    float MakeupCameraYPosition() const;
    float MakeupCameraScale() const { return makeupCameraScale; }
    float WardrobeCameraScale() const { return wardrobeCameraScale; }
    const Core::Shared<NpcLibItem>& LibItem() const { return _npcLibItem; }
    State CurrentState() const { return _currentState; }
    /// A UI copy of the character with a view that plays its emotions.
    Core::Ref<SceneCharacterUIView> CreateView();
    /// Stops and forgets every emotion-timeline player.
    void DeleteCutsceneControllers();

    /// Once, right after instantiation (later calls do nothing).
    void Init();
    bool IsInitialized() const { return _initialized; }
    /// Lets a remapper that remaps by itself bind onto this character's skeleton.
    void Remap(BonePhysicsRemapper& remapper);

    /// The id worn on a registered part (0 for its default); -1 for a part not registered.
    int WornSkinId(int bodyPartId) const;
    /// The skin object worn on an object part, or none while its default is worn.
    Core::Ref<Stage::Node> WornSkinObject(int bodyPartId) const;
    Core::Ref<Stage::Node> DefaultPartObject(int bodyPartId) const;

    void Bind(Core::Fields& fields) override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    // Template fields, in declaration order.
    Core::Ref<Stage::TimelineDirector> playableDirector;
    Core::Ref<Stage::Animator> animator;
    /// The animator controllers: state lists written in place ("state idle mira/Idle; ...").
    std::string dialogAnimator;
    std::string dressingAnimator;
    std::string duringAnimator;
    std::string uiAnimator;
    Core::Ref<Stage::Node> makeupHelper;
    float makeupCameraScale = 1.0f;
    float wardrobeCameraScale = 1.0f;
    Core::Ref<Stage::Node> trousers;
    Core::Ref<Stage::Node> tshirt;
    Core::Ref<Stage::Node> shoes;
    Core::Ref<Stage::Node> bracelet;
    Core::Ref<Stage::Node> dress;
    Core::Ref<Stage::Node> coat;
    Core::Ref<Stage::Node> hands;
    Core::Ref<Stage::SkinnedMeshRenderer> skinRenderer;
    /// The material template of the body and face ("emma/Face"); the renderer's own when empty.
    std::string defaultFace;
    Core::Ref<Stage::MeshRenderer> leftEyeRenderer;
    Core::Ref<Stage::MeshRenderer> rightEyeRenderer;
    std::string defaultEyes;
    Core::Ref<Stage::Node> hair;
    Core::Ref<Stage::Node> brows;
    Core::Ref<Stage::Node> glasses;
    Core::Ref<Stage::Node> earrings;
    Core::Ref<Stage::Node> necklace;
    Core::Ref<Stage::Node> moustache;
    Core::Ref<Stage::Node> beard;
    Core::Ref<Stage::Node> extra1;
    Core::Ref<Stage::Node> extra2;
    Core::Ref<Stage::Node> extra3;
    Core::Ref<Stage::BoxCollider> boundingBox;
    Core::Ref<Stage::Node> rootBone;
    Core::Ref<Stage::BoxCollider> makeupTapCollider;
    Core::Ref<Stage::BoxCollider> dressingTapCollider;

private:
    Skins GetSavedSkins() const;
    Skins GetDefaultSkins() const;
    Core::Ref<Stage::Node> DefaultField(int bodyPartId) const;

    void TrySetSkinPart(const Core::Shared<NpcSkinLibItem>& skin, Done onDone);
    void SetDefaultSkin(const NpcBodyPartLibItem& part, Done onDone);
    void SetDefaultConflicts(const NpcBodyPartLibItem& part);
    void WearSkinObject(int partId, int oldId, const Core::Shared<NpcBodyPartLibItem>& part,
                        Core::Ref<Stage::Node> object, Done onDone);
    void TrySetHair(const Core::Shared<NpcSkinLibItem>& skin, Done onDone);
    void TrySetMakeup(const Core::Shared<NpcSkinLibItem>& skin, Done onDone);
    void TrySetMaterial(const Core::Shared<NpcSkinLibItem>& skin, Core::Ref<Stage::MeshRenderer> receiver,
                        Core::Shared<Stage::ShaderMaterial> defaultMaterial, const std::string& assetName, Done onDone);
    void TrySetEyeColor(const Core::Shared<NpcSkinLibItem>& skin, Done onDone);
    void ReapplyMakeup();
    Core::Ref<Stage::MeshRenderer> GetHairColorRenderer() const;
    void InstantiateSkin(const Core::Shared<NpcSkinLibItem>& skin, const std::string& templateName,
                         Core::Ref<Stage::Node> parent, Core::Callback<void(Core::Ref<Stage::Node>)> onDone);
    void RegisterSkinObject(Core::Ref<Stage::Node> object);
    void DestroySkinObject(Core::Ref<Stage::Node> object);
    void CopyFacialExpressions();
    Core::Shared<Core::Process> CreateEmotionProcess(const std::string& emotion, bool oncePlay);
    void PlayEmotionTimeline(const std::shared_ptr<Stage::Timeline>& timeline);
    std::shared_ptr<const Stage::AnimatorStates> ControllerStates(const std::string& controller);

    std::map<int, Core::Ref<Stage::Node>> _defaultSkins;
    std::map<int, Core::Ref<Stage::Node>> _skins;
    /// Registered part -> worn skin id (0: the default), in registration order.
    std::vector<std::pair<int, int>> _skinsIds;
    /// Per worn skin object: its material simplifier, and its meshes that follow the face's blend
    /// shapes. Entries of objects that are gone are dropped at the next registration.
    std::vector<std::pair<Core::Ref<Stage::Node>, Core::Ref<MaterialSimplifier>>> _materialSimplifiers;
    std::vector<std::pair<Core::Ref<Stage::Node>, std::vector<Core::Ref<Stage::SkinnedMeshRenderer>>>>
        _skinsWithBlendShapes;
    Core::Shared<Stage::ShaderMaterial> _defaultHairMaterial;
    Core::Shared<Stage::ShaderMaterial> _defaultFaceMaterial;
    Core::Shared<Stage::ShaderMaterial> _defaultEyesMaterial;
    /// The make-up textures worn, by shader property, put on again over a new face material.
    std::map<std::string, Core::Shared<Stage::Sprite>> _makeupTextures;
    bool _initialized = false;
    Core::Shared<NpcLibItem> _npcLibItem;
    State _currentState = State::Dialog;
    std::string _lastEmotionHash;
    std::string _defaultEmotionHash;
    std::vector<Core::Ref<Stage::Node>> _bones;
    std::vector<Core::Ref<Stage::ClothCollider>> _boneColliders;
    std::vector<std::pair<int, Core::Ref<Stage::Node>>> _tempSkins;
    /// Bundle id of a preview copy on its way, to everyone waiting for it.
    std::map<int, std::vector<Core::Callback<void(Core::Ref<Stage::Node>)>>> _tempSkinWaiters;
    std::vector<Core::Shared<CutscenesController>> _cutscenesControllers;
    std::array<Stage::RaycastHit, RaycastBufferSize> _raycasts{};  ///< the hit test's buffer, kept between taps
    std::uint64_t _emotionGeneration = 0;  ///< counts the emotions asked for: the last one owns the character
    std::string _currentController;
    std::map<std::string, std::shared_ptr<const Stage::AnimatorStates>> _controllers;
    bool _controllerSet = false;

    int& SkinId(int bodyPartId);
    friend class SceneCharacterTestAccess;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::SceneCharacter::State, Dialog, Dressing, During, UI);
