/*
 * Dresses one character and sets up its animation, layers and tap tests. Init records the
 * skeleton, the default objects and the default materials; the loading methods then collect skin
 * records and run them through TrySetSkin, which routes a record to an object swap, a material
 * swap or makeup textures. _skinsIds is the shared register of what is worn: 0 means the default,
 * a positive number a skin. Loads finish through callbacks, and SetState follows them so that new
 * objects get the layer, materials and bounds of the current state. Init has to come first,
 * because dressing skips parts that are not registered.
 */
#include "location/characters/SceneCharacter.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "base/Log.h"
#include "framework/process/ConditionalProcess.h"
#include "library/core/BundleLibItem.h"
#include "library/records/characters/NpcBodyPartLibItem.h"
#include "library/records/characters/NpcBodyPartLibrary.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "location/characters/BonePhysicsRemapper.h"
#include "location/characters/CharacterAssets.h"
#include "location/characters/HairColorRenderer.h"
#include "location/characters/MaterialSimplifier.h"
#include "location/characters/SceneCharacterUIView.h"
#include "location/characters/ShoesHeightLocator.h"
#include "player/Player.h"
#include "player/controllers/NpcController.h"
#include "stage/animation/Animator.h"
#include "stage/animation/Clips.h"
#include "stage/cloth/ClothCollider.h"
#include "stage/mesh/SkinnedMeshRenderer.h"
#include "stage/physics/BoxCollider.h"
#include "stage/physics/Physics.h"
#include "stage/physics/Ray.h"
#include "stage/render/effects/MaterialAsset.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/timeline/TimelineDirector.h"

namespace Quorlin::Game {

namespace {

using Lib = NpcBodyPartLibrary;

// What one makeup part writes on the face: the sprites to load with the shader property each goes
// to, and the opacity properties raised to 1 when the makeup is put on.
struct MakeupProperties {
    std::vector<std::pair<const char*, const char*>> textures;  // asset name -> texture property
    std::vector<const char*> alphas;
};

// The table entry for a makeup part, or null for other parts. TrySetMakeup uses the result without
// a check, which holds because TrySetSkin sends it just these three parts; a new makeup part needs
// a case here as well as there.
const MakeupProperties* MakeupOf(int part) {
    static const MakeupProperties lips{{{"lips", "_LipsTex"}}, {"_LipsAlpha"}};
    static const MakeupProperties blush{{{"blush_l", "_LCheekTex"}, {"blush_r", "_RCheekTex"}},
                                        {"_LCheekTexAlpha", "_RCheekTexAlpha"}};
    static const MakeupProperties eyeshadow{{{"eyeshadow_l", "_LEyeTex"}, {"eyeshadow_r", "_REyeTex"}},
                                            {"_LEyeTexAlpha", "_REyeTexAlpha"}};
    switch (part) {
        case Lib::LIPS:
            return &lips;
        case Lib::BLUSH:
            return &blush;
        case Lib::EYESHADOW:
            return &eyeshadow;
        default:
            return nullptr;
    }
}

// Separates parts worn as scene objects from those that are a material or a texture on the body;
// the latter have nothing to instantiate ahead.
bool IsObjectPart(int part) {
    return std::find(SceneCharacter::ObjectParts.begin(), SceneCharacter::ObjectParts.end(), part) !=
           SceneCharacter::ObjectParts.end();
}

// Null for an unset name, which makes Init fall back to the material already on the renderer.
Core::Shared<Stage::ShaderMaterial> LoadMaterialTemplate(const std::string& name) {
    return name.empty() ? nullptr : Stage::MaterialAsset::Load(name);
}

}  // namespace

void SceneCharacter::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, playableDirector, animator, dialogAnimator, dressingAnimator, duringAnimator, uiAnimator,
           makeupHelper, makeupCameraScale, wardrobeCameraScale, trousers, tshirt, shoes, bracelet, dress, coat, hands,
           skinRenderer, defaultFace, leftEyeRenderer, rightEyeRenderer, defaultEyes, hair, brows, glasses, earrings,
           necklace, moustache, beard, extra1, extra2, extra3, boundingBox, rootBone, makeupTapCollider,
           dressingTapCollider);
    // The animator and skin renderer are used without a null check while loading, so they must be
    // bound. Fields left out of this list, such as the eye renderers, the bounding box or the
    // makeup helper, may be absent and are tested before use.
    REQUIRED(fields, animator, skinRenderer, rootBone, makeupTapCollider, dressingTapCollider);
    // The four controllers are state lists written in place, so the packer checks their clips.
    for (const char* controller : {"dialogAnimator", "dressingAnimator", "duringAnimator", "uiAnimator"})
        MarkAsset(fields, controller, Stage::AssetKind::InlineStates);
}

// Links a body-part id to the object bound for it. Surface parts such as the face or lips get an
// empty reference, as does an object part this character lacks. A new object part needs a case
// here, a bound field and an entry in ObjectParts, or Init will not register it.
Core::Ref<Stage::Node> SceneCharacter::DefaultField(int bodyPartId) const {
    switch (bodyPartId) {
        case Lib::TSHORT:
            return tshirt;
        case Lib::TROUSERS:
            return trousers;
        case Lib::DRESS:
            return dress;
        case Lib::SHOES:
            return shoes;
        case Lib::HAIR:
            return hair;
        case Lib::BROWS:
            return brows;
        case Lib::GLASSES:
            return glasses;
        case Lib::EARRINGS:
            return earrings;
        case Lib::NECKLACE:
            return necklace;
        case Lib::BRACELET:
            return bracelet;
        case Lib::BEARD:
            return beard;
        case Lib::MOUSTACHE:
            return moustache;
        case Lib::COAT:
            return coat;
        case Lib::HANDS:
            return hands;
        case Lib::EXTRA1:
            return extra1;
        case Lib::EXTRA2:
            return extra2;
        case Lib::EXTRA3:
            return extra3;
        default:
            return {};
    }
}

// ---- Initialisation -------------------------------------------------------------------------

void SceneCharacter::Init() {
    // A repeated call must not register the parts twice or take a worn material for the default
    // one.
    if (_initialized) return;
    _initialized = true;
    if (rootBone) {
        // Walks the skeleton breadth first, so a parent bone stands before its children in _bones.
        // Both lists must be complete before the first Remap below, which hands them to the
        // clothes.
        std::deque<Core::Ref<Stage::Node>> queue{rootBone};
        while (!queue.empty()) {
            auto bone = queue.front();
            queue.pop_front();
            _bones.push_back(bone);
            if (auto collider = bone->GetComponent<Stage::ClothCollider>()) _boneColliders.push_back(collider);
            for (const auto& child : bone->Children()) queue.emplace_back(child);
        }
    }
    for (int part : ObjectParts) {
        auto object = DefaultField(part);
        // A part without a default object stays out of the register. WornSkinId then answers -1
        // for it, and TrySetSkin refuses skins for it with a warning.
        if (!object) continue;
        _defaultSkins[part] = object;
        // An empty entry means the default object is being worn; it goes together with id 0.
        _skins[part] = {};
        _skinsIds.emplace_back(part, 0);
        if (auto remapper = object->GetComponent<BonePhysicsRemapper>()) remapper->Remap(_bones, _boneColliders);
    }
    // Surface parts have no object to test for, so they are registered unconditionally, starting
    // at the default.
    for (int part : SurfaceParts) _skinsIds.emplace_back(part, 0);
    // The defaults are captured before any skin replaces them, since TrySetMaterial puts them back
    // when a default skin is chosen. If the named material is unset or does not load, the one
    // currently on the renderer serves; both eyes share the left eye's.
    _defaultFaceMaterial = LoadMaterialTemplate(defaultFace);
    if (!_defaultFaceMaterial && skinRenderer) _defaultFaceMaterial = skinRenderer->SharedMaterial();
    _defaultEyesMaterial = LoadMaterialTemplate(defaultEyes);
    if (!_defaultEyesMaterial && leftEyeRenderer) _defaultEyesMaterial = leftEyeRenderer->SharedMaterial();
}

// Lets another object's remapper bind to this skeleton. Before Init has run, the lists it passes
// are empty.
void SceneCharacter::Remap(BonePhysicsRemapper& remapper) { remapper.Remap(_bones, _boneColliders); }

// Returns a reference, so callers assign through it. It throws for an unregistered part, whereas
// WornSkinId answers -1; TrySetSkin tests with the latter first, so an unknown part ends in a
// warning and not an exception.
int& SceneCharacter::SkinId(int bodyPartId) {
    for (auto& [part, id] : _skinsIds)
        if (part == bodyPartId) return id;
    throw std::out_of_range("SceneCharacter: body part " + std::to_string(bodyPartId) + " is not registered");
}

// Three kinds of answer: -1 when the part is not registered, 0 for its default, and otherwise the
// skin's id. The id is written when a skin is requested, so it can be ahead of the object or
// material still loading.
int SceneCharacter::WornSkinId(int bodyPartId) const {
    for (const auto& [part, id] : _skinsIds)
        if (part == bodyPartId) return id;
    return -1;
}

// Empty both for an unregistered part and for one that wears its default; callers that want the
// default object then ask DefaultPartObject.
Core::Ref<Stage::Node> SceneCharacter::WornSkinObject(int bodyPartId) const {
    auto found = _skins.find(bodyPartId);
    return found == _skins.end() ? Core::Ref<Stage::Node>() : found->second;
}

Core::Ref<Stage::Node> SceneCharacter::DefaultPartObject(int bodyPartId) const {
    auto found = _defaultSkins.find(bodyPartId);
    return found == _defaultSkins.end() ? Core::Ref<Stage::Node>() : found->second;
}

// ---- Loading --------------------------------------------------------------------------------

void SceneCharacter::Load(int npcId, State state, Done onDone, bool withShadow) {
    // The getter is handed over and not called here, because GetSavedSkins reads _npcLibItem,
    // which LoadWithSkins sets first.
    LoadWithSkins(npcId, state, SkinsGetter(this, &SceneCharacter::GetSavedSkins), std::move(onDone), withShadow);
}

void SceneCharacter::LoadDefault(int npcId, State state, Done onDone, bool withShadow) {
    LoadWithSkins(npcId, state, SkinsGetter(this, &SceneCharacter::GetDefaultSkins), std::move(onDone), withShadow);
}

void SceneCharacter::LoadWithSkins(int npcId, State state, const SkinsGetter& skinsGetter, Done onDone,
                                   bool withShadow) {
    auto npcs = NpcLibrary::Instance();
    // With no library or an unknown id the item is null: the saved skins then come out empty, and
    // later Reload calls just report done.
    _npcLibItem = npcs ? npcs->GetItem(npcId) : nullptr;
    _currentState = state;
    // Clearing the flag along with the states makes the SetState below install and play the
    // controller again even when its text has not changed.
    animator->SetStates(nullptr);
    _controllerSet = false;
    // Resets the face, so that an expression left from the previous load does not stay on it.
    for (int i = 0, count = skinRenderer->BlendShapeCount(); i < count; ++i) skinRenderer->SetBlendShapeWeight(i, 0.0f);
    auto skins = skinsGetter();
    // The state is applied after the skins are on, because it walks the meshes present at that
    // moment. The default emotion is read after that, since SetState is what starts the
    // controller's default state.
    SetSkins(skins, SkinSetter(this, &SceneCharacter::TrySetSkin), Done(this, [this, onDone, withShadow] {
                 SetState(_currentState);
                 _defaultEmotionHash = std::string(animator->CurrentState());
                 _lastEmotionHash = _defaultEmotionHash;
                 ToggleShadow(withShadow);
                 onDone();
             }));
}

// Loads the same NPC in the same state and keeps the shadow as it is now: a missing or hidden
// shadow stays off. Without an NPC there is nothing to load and the caller is answered at once.
void SceneCharacter::Reload(Done onDone) {
    if (!_npcLibItem) return onDone();
    Load(_npcLibItem->id, _currentState, std::move(onDone),
         GetNode().FindDeep(ShadowName) && GetNode().FindDeep(ShadowName)->ActiveSelf());
}

void SceneCharacter::ReloadDefault(Done onDone) {
    if (!_npcLibItem) return onDone();
    LoadDefault(_npcLibItem->id, _currentState, std::move(onDone),
                GetNode().FindDeep(ShadowName) && GetNode().FindDeep(ShadowName)->ActiveSelf());
}

// Lists the parts whose saved choice differs from what is worn, so a reload touches just those.
// With worn 5 and saved 5 the part is skipped; with worn 5 and saved 0 it gets a default record,
// as does a saved id the library does not know.
SceneCharacter::Skins SceneCharacter::GetSavedSkins() const {
    Skins skins;
    auto player = Player::Instance();
    auto npcController = player ? player->Npc() : Core::Ref<NpcController>();
    if (!npcController || !_npcLibItem) return skins;
    auto library = NpcSkinLibrary::Instance();
    for (const auto& [part, worn] : _skinsIds) {
        const int saved = npcController->GetSkinByPart(_npcLibItem->id, part);
        if (worn == saved) continue;
        auto record = saved != 0 && library ? library->GetItem(saved) : nullptr;
        skins.push_back(record ? record : CreateFakeDefaultSkinLibItem(part));
    }
    return skins;
}

// Lists every registered part, including those already at their default; TrySetSkin answers these
// at once because their worn id is 0.
SceneCharacter::Skins SceneCharacter::GetDefaultSkins() const {
    Skins skins;
    for (const auto& [part, worn] : _skinsIds) skins.push_back(CreateFakeDefaultSkinLibItem(part));
    return skins;
}

// Builds a record that is not in the library and stands for taking a part's skin off. The setters
// look at defaultSkin before they use the bundle, so the record needs no assets. The part is set
// before PostLoad runs.
Core::Shared<NpcSkinLibItem> SceneCharacter::CreateFakeDefaultSkinLibItem(int bodyPartId) {
    auto skin = Core::MakeShared<NpcSkinLibItem>();
    skin->npcBodyPart = bodyPartId;
    skin->defaultSkin = true;
    skin->PostLoad();
    return skin;
}

// Turns each skin into one step of a process and adds an order just where parts depend on each
// other. Null records are dropped. The steps are indexed by part, so if a part came twice, the
// requirements would attach to its later step.
void SceneCharacter::SetSkins(const Skins& skins, const SkinSetter& setter, Done onDone) {
    auto process = Core::MakeShared<Core::ConditionalProcess>();
    std::map<int, Core::Ref<Core::ConditionalProcessItem>> items;
    for (const auto& skin : skins) {
        if (!skin) continue;
        items[skin->npcBodyPart] = process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>::Unowned(
            [setter, skin](Core::ProcessDone done) { setter(skin, Done::Unowned([done] { done(); })); }));
    }
    // Links two parts only when both are in this batch; a hair colour changed alone has nothing to
    // wait for.
    auto require = [&items](int part, int required) {
        auto item = items.find(part);
        auto need = items.find(required);
        if (item != items.end() && need != items.end()) item->second->AddRequirements(need->second);
    };
    // The colour goes on a renderer inside the hair object, so the hair has to be there first.
    // Makeup is written into the face material, so the face comes before lips, blush and
    // eyeshadow.
    require(Lib::HAIR_COLOR, Lib::HAIR);
    for (int makeup : {Lib::LIPS, Lib::BLUSH, Lib::EYESHADOW}) require(makeup, Lib::FACE);
    process->Execute(std::move(onDone));
}

// ---- Dressing -------------------------------------------------------------------------------

void SceneCharacter::TryOnSkin(Core::Shared<NpcSkinLibItem> skin, Done onDone) {
    // SetState runs again for the sake of the new object: it needs the layer, the simplified or
    // full materials and the mesh bounds. The controller is unchanged, so the animation is not
    // restarted.
    TrySetSkin(std::move(skin), Done(this, [this, onDone] {
                   SetState(_currentState);
                   onDone();
               }));
}

// Saves the choice first and then shows it. Without a player or an NPC nothing is saved, but the
// skin is still tried on. The id is read before the record is moved away.
void SceneCharacter::SetSkin(Core::Shared<NpcSkinLibItem> skin, Done onDone) {
    if (auto player = Player::Instance())
        if (auto npcs = player->Npc(); npcs && _npcLibItem) npcs->SetSkin(_npcLibItem->id, skin->id);
    TryOnSkin(std::move(skin), std::move(onDone));
}

void SceneCharacter::TrySetSkin(Core::Shared<NpcSkinLibItem> skin, Done onDone) {
    const int part = skin->npcBodyPart;
    const int worn = WornSkinId(part);
    // Past this check the part is known to be registered, so the SkinId calls for it further down
    // do not throw.
    if (worn < 0) {
        Core::Log::Warning("SceneCharacter: body part {} of skin {} is not on this character", part, skin->id);
        return onDone();
    }
    // Two ways of being done already: the very same skin, or a default record for a part at 0. The
    // second test does not depend on the id a default record carries.
    if (worn == skin->id || (skin->defaultSkin && worn == 0)) return onDone();
    switch (part) {
        case Lib::HAIR:
            return TrySetHair(skin, std::move(onDone));
        case Lib::LIPS:
        case Lib::BLUSH:
        case Lib::EYESHADOW:
            return TrySetMakeup(skin, std::move(onDone));
        case Lib::HAIR_COLOR:
            return TrySetMaterial(skin, GetHairColorRenderer(), _defaultHairMaterial, "hair_color", std::move(onDone));
        case Lib::FACE:
            return TrySetMaterial(skin, skinRenderer, _defaultFaceMaterial, "face", std::move(onDone));
        case Lib::EYE_COLOR:
            return TrySetEyeColor(skin, std::move(onDone));
        default:
            return TrySetSkinPart(skin, std::move(onDone));
    }
}

bool SceneCharacter::IsChanged() const {
    auto player = Player::Instance();
    auto npcController = player ? player->Npc() : Core::Ref<NpcController>();
    // With no player or no NPC there is no saved choice to compare with, so nothing counts as
    // changed.
    if (!npcController || !_npcLibItem) return false;
    // Every registered part counts, also one whose saved choice is its default: a skin only tried
    // on it has to come off as well.
    for (const auto& [part, worn] : _skinsIds)
        if (worn != npcController->GetSkinByPart(_npcLibItem->id, part)) return true;
    return false;
}

void SceneCharacter::TrySetSkinPart(const Core::Shared<NpcSkinLibItem>& skin, Done onDone) {
    auto part = skin->NpcBodyPartLibItem();
    if (!part) {
        Core::Log::Warning("SceneCharacter: no body-part record {} for skin {}", skin->npcBodyPart, skin->id);
        return onDone();
    }
    if (skin->defaultSkin) return SetDefaultSkin(*part, std::move(onDone));
    const int partId = part->id;
    // The old id is kept for two uses: to restore the register if the template is missing, and to
    // tell WearSkinObject whether an earlier skin object must go.
    const int oldId = SkinId(partId);
    // Written before the object arrives. Until then TrySetSkin treats the skin as worn, and
    // SetDefaultConflicts, which looks for id 0, leaves this part's default object hidden.
    SkinId(partId) = skin->id;
    // The new object is placed beside the default one, under the same parent.
    auto defaultObject = DefaultPartObject(partId);
    auto parent = defaultObject ? defaultObject->Parent() : NodeRef();
    InstantiateSkin(skin, part->name, parent,
                    Core::Callback<void(Core::Ref<Stage::Node>)>(
                        this, [this, partId, oldId, part, onDone, skinId = skin->id](Core::Ref<Stage::Node> object) {
                            if (!object) {
                                // A skin whose template is missing leaves the part as it was.
                                Core::Log::Warning("SceneCharacter: skin {} has no template \"{}\" in its bundle",
                                                   skinId, part->name);
                                SkinId(partId) = oldId;
                                return onDone();
                            }
                            WearSkinObject(partId, oldId, part, object, onDone);
                        }));
}

// Swaps the arrived object in and clears the parts that cannot be worn with it. The register must
// already hold the new id for partId, while _skins still holds the old object, which is destroyed
// here before its entry is overwritten.
void SceneCharacter::WearSkinObject(int partId, int oldId, const Core::Shared<NpcBodyPartLibItem>& part,
                                    Core::Ref<Stage::Node> object, Done onDone) {
    if (auto defaultObject = DefaultPartObject(partId)) defaultObject->SetActive(false);
    object->SetActive(true);
    // With an old id of 0 the default was worn, and that object is hidden above but kept for
    // later.
    if (oldId != 0) DestroySkinObject(WornSkinObject(partId));
    auto bodyParts = NpcBodyPartLibrary::Instance();
    for (int conflict : part->conflictsWith) {
        const int conflictId = WornSkinId(conflict);
        // A conflicting skin is destroyed and its part set back to 0, yet its default object stays
        // hidden because it would clash as well. If the part was at its default already, that
        // object is hidden now.
        if (conflictId > 0) {
            DestroySkinObject(WornSkinObject(conflict));
            _skins[conflict] = {};
            SkinId(conflict) = 0;
        } else if (auto conflictDefault = DefaultPartObject(conflict)) {
            conflictDefault->SetActive(false);
        }
        // Taking a conflicting part off may free others. Say a T-shirt conflicts with the dress,
        // and the dress with T-shirt and trousers: putting on T-shirt 7 removes the dress, then
        // trousers at 0 show their default again, while the T-shirt, already at 7, keeps its
        // default hidden.
        if (auto record = bodyParts ? bodyParts->GetItem(conflict) : nullptr) SetDefaultConflicts(*record);
    }
    _skins[partId] = object;
    onDone();
}

// Takes a skin off: the defaults it had displaced return, its object is destroyed, and the part's
// own default object is shown. No asset is loaded, so onDone runs before this returns.
void SceneCharacter::SetDefaultSkin(const NpcBodyPartLibItem& part, Done onDone) {
    SetDefaultConflicts(part);
    if (auto worn = WornSkinObject(part.id)) DestroySkinObject(worn);
    _skins[part.id] = {};
    SkinId(part.id) = 0;
    if (auto defaultObject = DefaultPartObject(part.id)) defaultObject->SetActive(true);
    onDone();
}

// Shows the default objects of the conflicting parts that stand at 0. Parts wearing a skin and
// unregistered parts (-1) are left alone.
void SceneCharacter::SetDefaultConflicts(const NpcBodyPartLibItem& part) {
    for (int conflict : part.conflictsWith)
        if (WornSkinId(conflict) == 0)
            if (auto defaultObject = DefaultPartObject(conflict)) defaultObject->SetActive(true);
}

// Changes the hair object, then notes the new hair's own material as the default colour before any
// colour covers it, so that a default hair colour can bring it back later.
void SceneCharacter::TrySetHair(const Core::Shared<NpcSkinLibItem>& skin, Done onDone) {
    TrySetSkinPart(skin, Done(this, [this, onDone] {
                       auto colorRenderer = GetHairColorRenderer();
                       _defaultHairMaterial = colorRenderer ? colorRenderer->GetMaterial() : nullptr;
                       const int colorId = WornSkinId(Lib::HAIR_COLOR);
                       auto library = NpcSkinLibrary::Instance();
                       auto color = colorId > 0 && library ? library->GetItem(colorId) : nullptr;
                       if (!color) return onDone();
                       // The colour is put on the new hair again, so a chosen colour survives a change of hair.
                       TrySetMaterial(color, colorRenderer, _defaultHairMaterial, "hair_color", onDone);
                   }));
}

void SceneCharacter::TrySetMakeup(const Core::Shared<NpcSkinLibItem>& skin, Done onDone) {
    const auto* makeup = MakeupOf(skin->npcBodyPart);
    auto material = skinRenderer->GetMaterial();
    if (skin->defaultSkin) {
        // Empties the properties and forgets the sprites too; otherwise ReapplyMakeup would bring
        // the makeup back with the next face.
        for (const auto& [asset, property] : makeup->textures) {
            material->SetTexture(property, nullptr);
            _makeupTextures.erase(property);
        }
        SkinId(skin->npcBodyPart) = 0;
        return onDone();
    }
    for (const char* alpha : makeup->alphas) skinRenderer->GetPropertyBlock().SetFloat(alpha, 1.0f);
    SkinId(skin->npcBodyPart) = skin->id;
    // Counts arrivals across the sprite callbacks, which share it because this method may have
    // returned by then. Blush needs 2: the first sprite makes it 1 and nothing happens, the second
    // makes it 2 and onDone runs. A missing sprite counts too, so the caller is still answered.
    auto arrived = std::make_shared<std::size_t>(0);
    const std::size_t needed = makeup->textures.size();
    for (const auto& [asset, property] : makeup->textures) {
        std::string propertyName = property;
        CharacterAssets::LoadSprite(
            *skin, asset,
            Core::Callback<void(Core::Shared<Stage::Sprite>)>(
                this, [this, propertyName, arrived, needed, onDone](Core::Shared<Stage::Sprite> sprite) {
                    // A missing texture clears its property.
                    skinRenderer->GetMaterial()->SetTexture(propertyName, sprite);
                    // Remembered for ReapplyMakeup, which puts these sprites on a face material
                    // set later.
                    if (sprite)
                        _makeupTextures[propertyName] = sprite;
                    else
                        _makeupTextures.erase(propertyName);
                    if (++*arrived == needed) onDone();
                }));
    }
}

// Puts a material on one renderer for the face, the eyes or the hair colour. The receiver may be
// empty: the id is recorded and onDone runs all the same, so a process waiting for this part does
// not stall.
void SceneCharacter::TrySetMaterial(const Core::Shared<NpcSkinLibItem>& skin, Core::Ref<Stage::MeshRenderer> receiver,
                                    Core::Shared<Stage::ShaderMaterial> defaultMaterial, const std::string& assetName,
                                    Done onDone) {
    const int part = skin->npcBodyPart;
    const bool face = part == Lib::FACE;
    if (skin->defaultSkin) {
        if (receiver) {
            receiver->SetSharedMaterial(defaultMaterial);
            if (face) ReapplyMakeup();
        }
        SkinId(part) = 0;
        return onDone();
    }
    SkinId(part) = skin->id;
    if (!receiver && part == Lib::HAIR_COLOR)
        Core::Log::Warning("Trying to set not-default hair color to a hair var without hair color renderer");
    CharacterAssets::LoadMaterial(
        *skin, assetName,
        Core::Callback<void(Core::Shared<Stage::ShaderMaterial>)>(
            this, [this, receiver, face, onDone](Core::Shared<Stage::ShaderMaterial> material) {
                // If no material came, the renderer keeps the one it has, and the caller is still
                // answered.
                if (material && receiver) {
                    receiver->SetSharedMaterial(material);
                    if (face) ReapplyMakeup();
                }
                onDone();
            }));
}

void SceneCharacter::ReapplyMakeup() {
    // A new face material would drop the worn lips, blush and eyeshadow: they go on again.
    if (_makeupTextures.empty()) return;
    auto material = skinRenderer->GetMaterial();
    for (const auto& [property, sprite] : _makeupTextures) material->SetTexture(property, sprite);
}

// One skin dresses two renderers, so onDone waits until the count has gone from 2 to 0. Both calls
// go straight to TrySetMaterial: through TrySetSkin the second would find the id already recorded
// and skip the right eye.
void SceneCharacter::TrySetEyeColor(const Core::Shared<NpcSkinLibItem>& skin, Done onDone) {
    auto remaining = std::make_shared<int>(2);
    auto one = Done(this, [remaining, onDone] {
        if (--*remaining == 0) onDone();
    });
    TrySetMaterial(skin, leftEyeRenderer, _defaultEyesMaterial, "eye_color", one);
    TrySetMaterial(skin, rightEyeRenderer, _defaultEyesMaterial, "eye_color", one);
}

// Looks inside the worn hair object, so the default hair, which has no entry there, gives no
// renderer, as does a hair without the component.
Core::Ref<Stage::MeshRenderer> SceneCharacter::GetHairColorRenderer() const {
    auto worn = WornSkinObject(Lib::HAIR);
    if (!worn) return {};
    auto colorRenderer = worn->GetComponentInChildren<HairColorRenderer>(true);
    return colorRenderer ? colorRenderer->Renderer() : Core::Ref<Stage::MeshRenderer>();
}

// Prefers a copy that PreInstantiateSkin made for the same bundle and loads one otherwise. Either
// way the object is registered and inactive when handed over; WearSkinObject switches it on. An
// empty object means the load failed.
void SceneCharacter::InstantiateSkin(const Core::Shared<NpcSkinLibItem>& skin, const std::string& templateName,
                                     Core::Ref<Stage::Node> parent,
                                     Core::Callback<void(Core::Ref<Stage::Node>)> onDone) {
    const int bundleId = skin->bundle;
    for (auto it = _tempSkins.begin(); it != _tempSkins.end(); ++it) {
        if (it->first != bundleId || !it->second) continue;
        auto object = it->second;
        // The copy leaves the temporary list because it is about to be worn; if it stayed,
        // DeleteTempSkins would destroy it. The loop returns right after, so the erased iterator
        // is not used again.
        _tempSkins.erase(it);
        auto name = object->Name();
        // Removes the marker added to temporary copies: a copy named \"Hat\" plus the postfix
        // becomes \"Hat\" again.
        const std::string suffix = TempPostfix;
        if (name.ends_with(suffix)) object->SetName(name.substr(0, name.size() - suffix.size()));
        object->SetActive(false);
        return onDone(object);
    }
    CharacterAssets::InstantiateSkin(
        *skin, templateName, parent,
        Core::Callback<void(Core::Ref<Stage::Node>)>(this, [this, onDone](Core::Ref<Stage::Node> object) {
            if (object) RegisterSkinObject(object);
            onDone(object);
        }));
}

namespace {

/// Drops the entries of the object and of every object that is gone.
template <class Entries>
void ForgetSkinObject(Entries& entries, const Core::Ref<Stage::Node>& object) {
    std::erase_if(entries, [&object](const auto& entry) { return !entry.first || entry.first == object; });
}

}  // namespace

// Prepares a new skin object: ties its physics to this skeleton, notes the meshes that must follow
// the face and the material simplifier that SetState toggles, and leaves it hidden until it is
// worn.
void SceneCharacter::RegisterSkinObject(Core::Ref<Stage::Node> object) {
    if (auto remapper = object->GetComponent<BonePhysicsRemapper>()) remapper->Remap(_bones, _boneColliders);
    // Old entries go first, so an object registered again is not listed twice.
    ForgetSkinObject(_skinsWithBlendShapes, object);
    ForgetSkinObject(_materialSimplifiers, object);
    std::vector<Core::Ref<Stage::SkinnedMeshRenderer>> withShapes;
    for (auto& mesh : object->GetComponentsInChildren<Stage::SkinnedMeshRenderer>(false))
        if (mesh->BlendShapeCount() > 0) withShapes.push_back(mesh);
    if (!withShapes.empty()) _skinsWithBlendShapes.emplace_back(object, std::move(withShapes));
    if (auto simplifier = object->GetComponent<MaterialSimplifier>())
        _materialSimplifiers.emplace_back(object, simplifier);
    object->SetActive(false);
}

// Accepts an empty reference. The object leaves both lists before it goes, so SetState and
// CopyFacialExpressions no longer reach it, and it is hidden before Destroy is called.
void SceneCharacter::DestroySkinObject(Core::Ref<Stage::Node> object) {
    if (!object) return;
    ForgetSkinObject(_materialSimplifiers, object);
    ForgetSkinObject(_skinsWithBlendShapes, object);
    object->SetActive(false);
    object->Destroy();
}

// Makes a hidden copy of a skin ahead of time, so that InstantiateSkin can take it without
// loading. The register and the visible clothes do not change. Surface parts, and parts this
// character lacks, get an empty answer; a default skin gets the default object itself.
void SceneCharacter::PreInstantiateSkin(Core::Shared<NpcSkinLibItem> skin,
                                        Core::Callback<void(Core::Ref<Stage::Node>)> onDone) {
    const int partId = skin->npcBodyPart;
    auto defaultObject = IsObjectPart(partId) ? DefaultPartObject(partId) : Core::Ref<Stage::Node>();
    if (!defaultObject) return onDone({});
    if (skin->defaultSkin) return onDone(defaultObject);
    for (auto& [bundleId, object] : _tempSkins)
        if (bundleId == skin->bundle && object) return onDone(object);
    auto part = skin->NpcBodyPartLibItem();
    if (!part) return onDone({});
    // A second request while the copy is on its way waits for the same copy.
    auto& waiters = _tempSkinWaiters[skin->bundle];
    waiters.push_back(std::move(onDone));
    // Just the first waiter for a bundle starts the load; with two requests the size is 2 on the
    // second, which returns here and is answered with the first.
    if (waiters.size() > 1) return;
    CharacterAssets::InstantiateSkin(
        *skin, part->name, defaultObject->Parent(),
        Core::Callback<void(Core::Ref<Stage::Node>)>(this, [this, skin](Core::Ref<Stage::Node> object) {
            // The waiters are taken out and their entry erased before any of them is called, so a
            // callback that asks for the same bundle again does not join a list already being
            // served.
            auto waiting = std::move(_tempSkinWaiters[skin->bundle]);
            _tempSkinWaiters.erase(skin->bundle);
            if (object) {
                RegisterSkinObject(object);
                if (!object->Name().ends_with(TempPostfix)) object->SetName(object->Name() + TempPostfix);
                _tempSkins.emplace_back(skin->bundle, object);
                // Gives the copy the current layer, materials and bounds now, as taking it from
                // the list later involves no setup of its own.
                SetState(_currentState);
            }
            for (auto& done : waiting) done(object);
        }));
}

// Destroys the copies nobody put on; those being worn left the list in InstantiateSkin.
void SceneCharacter::DeleteTempSkins() {
    for (auto& [bundleId, object] : _tempSkins) DestroySkinObject(object);
    _tempSkins.clear();
}

// ---- Presentation ---------------------------------------------------------------------------

std::shared_ptr<const Stage::AnimatorStates> SceneCharacter::ControllerStates(const std::string& controller) {
    if (controller.empty()) return nullptr;
    auto& parsed = _controllers[controller];
    if (!parsed) {
        std::vector<Stage::TemplateError> errors;
        parsed = std::make_shared<Stage::AnimatorStates>(
            Stage::AnimatorStates::Parse(controller, GetNode().Name() + "/SceneCharacter", &errors));
        for (auto& error : errors) Core::Log::Error("{}:{}: {}", error.file, error.line, error.reason);
    }
    return parsed;
}

// Applies a state to the character as it is dressed now, so it is called again after each dressing
// or loading. During is the exception among the states: it uses the default layer and switches the
// material simplifiers on.
void SceneCharacter::SetState(State state) {
    const std::string* controller = &dialogAnimator;
    int layer = UICharacterLayer;
    switch (state) {
        case State::Dialog:
            controller = &dialogAnimator;
            break;
        case State::Dressing:
            controller = &dressingAnimator;
            break;
        case State::During:
            controller = &duringAnimator;
            layer = DefaultLayer;
            break;
        case State::UI:
            controller = &uiAnimator;
            break;
    }
    GetNode().SetLayer(layer, true);
    for (auto& [object, simplifier] : _materialSimplifiers)
        if (simplifier) simplifier->ToggleMaterials(state == State::During);
    // An unchanged controller is left running, so trying on clothes does not reset the current
    // animation. The flag covers the first call and the one after a load, when the animator holds
    // no states.
    if (!_controllerSet || _currentController != *controller) {
        _controllerSet = true;
        _currentController = *controller;
        auto states = ControllerStates(*controller);
        animator->SetStates(states);
        if (states && !states->defaultState.empty()) animator->Play(states->defaultState);
    }
    if (boundingBox) {
        // Gives the meshes one common box around the origin. The size is halved, so a box 2 high
        // yields 1. Skins that arrive later need it too, one reason for repeating SetState after
        // dressing.
        const Stage::Bounds bounds{glm::vec3(0.0f), boundingBox->Size() * 0.5f};
        for (auto& mesh : GetNode().GetComponentsInChildren<Stage::SkinnedMeshRenderer>(true))
            mesh->SetLocalBounds(bounds);
    }
}

void SceneCharacter::ToggleShadow(bool visible) {
    if (auto shadow = GetNode().FindDeep(ShadowName)) shadow->SetActive(visible);
}

// True when the collider of the chosen dressing screen is among the ray's hits, even if something
// else was hit nearer. A type other than the two handled here throws.
bool SceneCharacter::IsHitBy(const Stage::Ray& ray, float maxDistance, DressingType dressingType) {
    Core::Ref<Stage::BoxCollider> collider;
    switch (dressingType) {
        case DressingType::Wardrobe:
            collider = dressingTapCollider;
            break;
        case DressingType::Makeup:
            collider = makeupTapCollider;
            break;
        default:
            throw std::out_of_range("dressingType");
    }
    const int count =
        Stage::Physics::RaycastNonAlloc(ray, _raycasts, maxDistance, Stage::Physics::DefaultRaycastLayers);
    bool hit = false;
    // The first test keeps an empty hit from matching an empty collider.
    for (int i = 0; i < count; ++i) hit = hit || (_raycasts[i].collider && _raycasts[i].collider == collider);
    // The buffer holds no hit past the call: the colliders it names may go before the next tap.
    for (int i = 0; i < count; ++i) _raycasts[i] = {};
    return hit;
}

// Uses the worn shoes or, failing them, the default pair. If the object or its locator is missing,
// the error is logged and 0 is returned, so the caller gets a usable height.
float SceneCharacter::ShoesHeight() const {
    auto worn = WornSkinObject(Lib::SHOES);
    auto object = worn ? worn : DefaultPartObject(Lib::SHOES);
    auto locator = object ? object->GetComponent<ShoesHeightLocator>() : Core::Ref<ShoesHeightLocator>();
    if (!locator) {
        // The maximum turns the -1 of an unregistered part into 0 for the message.
        Core::Log::Error(
            "Компонент ShoeHeightLocator не установлен, id скина: {} -> нужно пофиксить префаб обуви в "
            "артдесе (3D)",
            std::max(0, WornSkinId(Lib::SHOES)));
        return 0.0f;
    }
    return locator->ShoeHeight();
}

// The helper is an optional field; without it the camera height is 0.
float SceneCharacter::MakeupCameraYPosition() const { return makeupHelper ? makeupHelper->Position().y : 0.0f; }

void SceneCharacter::OnLateUpdate() { CopyFacialExpressions(); }

// Carries the face's blend-shape weights over to the worn meshes that have shapes, so that they
// follow the expression. Shapes are matched by name, because the same shape may have another index
// in another mesh. Without such meshes the pass costs nothing.
void SceneCharacter::CopyFacialExpressions() {
    if (_skinsWithBlendShapes.empty() || !skinRenderer) return;
    const int count = skinRenderer->BlendShapeCount();
    for (int i = 0; i < count; ++i) {
        const std::string name(skinRenderer->GetBlendShapeName(i));
        const float weight = skinRenderer->GetBlendShapeWeight(i);
        for (auto& [object, meshes] : _skinsWithBlendShapes)
            for (auto& mesh : meshes)
                if (mesh) mesh->TrySetBlendShapeWeight(name, weight);
    }
}

// Clones the node as it is dressed now and turns the copy into a UI view. The NPC and state are
// set on the copy before SetState. Empty when the node cannot be cloned or the clone has no
// character component.
Core::Ref<SceneCharacterUIView> SceneCharacter::CreateView() {
    auto copy = GetNode().Clone();
    if (!copy) return {};
    auto character = copy->GetComponent<SceneCharacter>();
    if (!character) return {};
    character->_npcLibItem = _npcLibItem;
    character->_currentState = State::UI;
    character->SetState(State::UI);
    auto view = copy->AddComponent<SceneCharacterUIView>();
    // The view plays emotions through this callback, which names the copy's character, so the
    // original's animation is not touched.
    view->Init(SceneCharacterUIView::EmotionPlayer(
        character.Get(), [character](const std::string& emotion, bool oncePlay, Core::Callback<void()> onDone) {
            character->PlayEmotion(emotion, oncePlay, std::move(onDone));
        }));
    return view;
}

void SceneCharacter::OnDestroy() {
    DeleteCutsceneControllers();
    Component::OnDestroy();
}

STAGE_REGISTER(SceneCharacter);

}  // namespace Quorlin::Game
