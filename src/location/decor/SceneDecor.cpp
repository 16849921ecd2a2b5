/*
 * Loads, shows and swaps the variants of one decor object. A variant name leads to a bundle, the
 * shared base bundle for state names or a skin's own, and the bundle's factory makes a hidden
 * child node that is kept in the variant list. Loading and showing are separate:
 * ChangeDecorVariant can only turn on a node that is already there, so LoadDecorVariant has to
 * finish first. RestoreDecor chains the two, with a name taken from the player's saved state or a
 * completed quest.
 */
#include "location/decor/SceneDecor.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "base/text/Utf8.h"
#include "framework/Debug.h"
#include "framework/process/SerialProcess.h"
#include "library/core/BundleLibItem.h"
#include "library/core/BundleLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorLibrary.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "location/decor/DecorCards.h"
#include "location/decor/SceneDecorController.h"
#include "location/decor/SceneDecorShowAnimationController.h"
#include "net/assets/AssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "player/controllers/DecorController.h"
#include "player/controllers/QuestController.h"
#include "player/save/story/QuestData.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(SceneDecor);

namespace {

/// The bundles keep templates as "<folder>/<name>.xml".
constexpr const char* kTemplateSuffix = ".xml";
constexpr const char* kSetupHelper = "Setup_helper";
constexpr int kUiLayer = 5;

// Matches "state" anywhere in the name and in any letter case, so "State_2" counts.
bool IsBaseState(const std::string& name) { return Core::Utf8::ToLower(name).find("state") != std::string::npos; }

// Letter case is ignored because a loaded node gets a capital first letter: the variant "red"
// lives in a node named "Red".
bool SameName(const std::string& a, const std::string& b) { return Core::Utf8::ToLower(a) == Core::Utf8::ToLower(b); }

Core::Ref<DecorController> PlayerDecor() {
    auto player = Player::Instance();
    return player ? player->Decor() : Core::Ref<DecorController>();
}

// Only the letters a to z are raised; a name that starts with any other byte stays as it is.
std::string UpperFirst(std::string name) {
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

}  // namespace

void SceneDecor::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, BundlePathPrefix, ScenePath, AssetPath, SetupPath);
    REQUIRED(fields, ScenePath, AssetPath);
}

void SceneDecor::OnDestroy() { Component::OnDestroy(); }

Core::Shared<BundleLibItem> SceneDecor::BaseBundleLibItem() {
    if (!_recordsResolved) Reload();
    return _baseBundleLibItem;
}

Core::Shared<DecorLibItem> SceneDecor::GetDecorLibItem() {
    if (!_recordsResolved) Reload();
    return _decorLibItem;
}

void SceneDecor::Reload() {
    // Set even if the lookups below find nothing, so the getters do not search again on every
    // call. Init calls Reload directly and so refreshes both records.
    _recordsResolved = true;
    auto bundles = BundleLibrary::Instance();
    _baseBundleLibItem =
        bundles ? bundles->GetBundleByName(BundlePathPrefix + "base", true) : Core::Shared<BundleLibItem>();
    auto decors = DecorLibrary::Instance();
    _decorLibItem = decors ? decors->GetItemByScenePath(ScenePath) : Core::Shared<DecorLibItem>();
}

void SceneDecor::Init() {
    Reload();
    // Variants already placed under the decor (by the scene or a timeline) count as present.
    for (const auto& child : GetNode().Children())
        if (child->Name().find("helper") == std::string::npos && !FindVariant(child->Name()))
            if (DecorCards::IsVariant(*child)) _variants.emplace_back(child.Get());
    // The decor stays hidden until Activate is called.
    Deactivate();
}

void SceneDecor::Activate() { GetNode().SetActive(true); }

void SceneDecor::Deactivate() { GetNode().SetActive(false); }

// Picks the variant in this order: the player's saved state, then the variant chosen in a
// completed quest for this decor, then the default state.
std::string SceneDecor::GetStateToLoad() {
    auto decor = PlayerDecor();
    std::string state = decor ? decor->GetState(ScenePath) : std::string();
    if (state.empty()) state = SceneDecorController::DEFAULT_STATE;
    auto record = GetDecorLibItem();
    auto skins = DecorSkinLibrary::Instance();
    // A saved name that is neither a base state nor a known skin of this decor is dropped and
    // treated as no choice.
    if (!IsBaseState(state) && !(record && skins && skins->GetItem(record->id, state))) state.clear();
    // The default state also goes through the quest check, so a completed quest replaces it.
    if (state.empty() || state == SceneDecorController::DEFAULT_STATE) {
        auto quests = QuestLibrary::Instance();
        auto quest = quests ? quests->GetQuestByDecorPath(ScenePath) : Core::Shared<QuestLibItem>();
        auto player = Player::Instance();
        auto progress = player ? player->Quests() : Core::Ref<QuestController>();
        auto completed = quest && progress ? progress->FindCompletedQuest(quest->id) : Core::Shared<Save::QuestItem>();
        if (!completed || !record) return SceneDecorController::DEFAULT_STATE;
        std::string chosen = completed->selectedVariantName;
        // A quest completed without a recorded choice falls back to the default variant, which
        // still has to exist among the skins.
        if (chosen.empty()) chosen = SceneDecorController::DEFAULT_VAR_STATE;
        if (skins && skins->GetItem(record->id, chosen)) {
            // Written back to the player's decor, so the next call finds it as the saved state.
            if (decor) decor->SetState(ScenePath, chosen);
            return chosen;
        }
        Core::Debug::LogError("SceneDecorController -> RestoreDefaultDecor: saved decor variant: " + chosen +
                              " not found in  available decor " + ScenePath + " states!");
        // This fallback is not saved, so the next call makes the same checks again.
        return SceneDecorController::DEFAULT_VAR_STATE;
    }
    return state;
}

void SceneDecor::RestoreDecor(Core::Callback<void()> onDone) {
    const std::string state = GetStateToLoad();
    // The state is worked out once and captured, so the variant that was loaded is the one shown.
    // If loading fails this still runs: no node is found, all variants end up hidden, and onDone
    // is called.
    LoadDecorVariant(state, true, true, Core::Callback<void()>(this, [this, state, onDone] {
                         ChangeDecorVariant(state, true, false);
                         onDone();
                     }));
}

Core::Shared<BundleLibItem> SceneDecor::GetBundle(const std::string& variantName) {
    auto record = GetDecorLibItem();
    Core::Shared<BundleLibItem> bundle = IsBaseState(variantName) ? BaseBundleLibItem()
                                         : record ? DecorSkinLibrary::FindBundleById(record->id, variantName)
                                                  : Core::Shared<BundleLibItem>();
    // Returns null after logging when nothing is found; the two messages separate a skin without a
    // bundle from a decor without a record.
    if (bundle) return bundle;
    if (record)
        Core::Debug::LogErrorFormat("Нет бандла у скина декора {0}/{1}. (decor id={2})", ScenePath, variantName,
                                    record->id);
    else
        Core::Debug::LogError("Нет декора в админке для " + ScenePath + ". Нужен для варианта " + variantName);
    return {};
}

Core::Ref<Stage::Node> SceneDecor::FindVariant(const std::string& variantName) const {
    for (const auto& variant : _variants)
        if (variant && SameName(variant->Name(), variantName)) return variant;
    return {};
}

// Queues up to three steps in strict order: make the node, release the factory, report. The report
// is queued even when the variant is present or has no bundle, so onDone does not depend on a
// load.
void SceneDecor::LoadDecorVariant(const std::string& variantName, bool needHandleError, bool unloadFactory,
                                  Core::Callback<void()> onDone) {
    auto process = Core::MakeShared<Core::SerialProcess>();
    // The variant is looked for first, so that a node placed by hand does not cause a missing
    // bundle error here.
    auto bundle = FindVariant(variantName) ? Core::Shared<BundleLibItem>() : GetBundle(variantName);
    const bool present = static_cast<bool>(FindVariant(variantName));
    if (!present && bundle)
        process->AddAsyncAction(Core::Callback<void(Core::Callback<void()>)>(
            this, [this, bundle, variantName, needHandleError](Core::Callback<void()> done) {
                InstantiateVariant(bundle, variantName, needHandleError, std::move(done));
            }));
    // "tate_" matches both "State_" and "state_". Base states share one bundle, so its factory is
    // kept for the others.
    if (unloadFactory && variantName.find("tate_") == std::string::npos)
        process->AddSyncAction(
            Core::Callback<void()>(this, [this, variantName] { ReleaseFactory(GetBundle(variantName), variantName); }));
    process->AddSyncAction(Core::Callback<void()>(this, [onDone] { onDone(); }));
    process->Execute();
}

void SceneDecor::InstantiateVariant(const Core::Shared<BundleLibItem>& bundle, const std::string& variantName,
                                    bool needHandleError, Core::Callback<void()> onDone) {
    auto assets = AssetsController::Instance();
    // The callback runs here too, otherwise the queue that waits for it would stall.
    if (!assets) return onDone();
    auto factory = assets->GetAssetFactory(bundle);
    auto finished = Core::MakeShared<bool>(false);
    auto finish = [finished, onDone] {
        // Both the ready and the error handler end here; the shared flag lets the queue's step
        // complete only once.
        if (*finished) return;
        *finished = true;
        onDone();
    };
    const std::string asset = AssetPath + "/" + variantName + kTemplateSuffix;
    factory->HandleOnBundleReady(IAssetFactory::Handler(this, [this, factory, asset, variantName, finish] {
        InstantiateWithArt(factory, asset, NodeRef(), [this, variantName, finish](Core::Ref<Stage::Node> instance) {
            if (instance) {
                // Hidden at first, so a loaded variant does not show beside the current one before
                // ChangeDecorVariant picks it.
                instance->SetActive(false);
                // FindVariant searches by node name, so the node must carry the variant's name:
                // "winter" becomes "Winter" and still matches.
                instance->SetName(UpperFirst(variantName));
                _variants.push_back(instance);
            }
            finish();
        });
    }));
    factory->HandleOnBundleError(IAssetFactory::Handler(this, [bundle, needHandleError, finish] {
        // Restoring asks for this and leaves a mark in the shared error flag; InstantiateVariants
        // does not, and passes over the failure. Either way the queue goes on.
        if (needHandleError) {
            Core::Debug::LogWarning("LoadDecorVariant ALERT: decor. bundle: " + bundle->title);
            SceneDecorController::HasErrorOnRestoreDecor = true;
        }
        finish();
    }));
}

void SceneDecor::InstantiateWithArt(const Core::Shared<IAssetFactory>& factory, const std::string& asset,
                                    Core::Ref<Stage::Node> parent,
                                    const std::function<void(Core::Ref<Stage::Node>)>& onInstantiated) {
    // A variant's cards name their pictures when they are made: the bundle's atlases come first.
    factory->PreloadAllAtlases(IAssetFactory::Handler(this, [factory, asset, parent, onInstantiated] {
        onInstantiated(factory->InstantiateObject(asset, parent, true));
    }));
}

void SceneDecor::ReleaseFactory(const Core::Shared<BundleLibItem>& bundle, const std::string& variantName) {
    (void)variantName;
    auto assets = AssetsController::Instance();
    // GetBundle may have found nothing, so a null bundle is accepted and ignored.
    if (!bundle || !assets) return;
    try {
        if (auto factory = assets->TryGetFactoryInCache(bundle)) assets->DestroyAssetFactory(factory, false);
    } catch (const std::exception&) {
        // The objects made from it stay; a factory that cannot go now goes with the next clean-up.
    }
}

// Loads the skins the player owns, then the paid ones on offer that are not owned yet.
void SceneDecor::InstantiateVariants(Core::Callback<void()> onDone) {
    std::vector<std::string> names;
    std::vector<std::string> ownedLower;
    if (auto decor = PlayerDecor()) {
        for (const auto& skin : decor->GetSkins(ScenePath)) {
            names.push_back(skin);
            ownedLower.push_back(Core::Utf8::ToLower(skin));
        }
    }
    auto record = GetDecorLibItem();
    auto skins = DecorSkinLibrary::Instance();
    if (record && skins) {
        for (const auto& skin : skins->EnumerateAvailablePaidSkinsForDecor(record->id)) {
            auto lower = Core::Utf8::ToLower(skin->systemId);
            // Compared in lower case: an owned "Gold" and a library "GOLD" both become "gold", so
            // the skin is loaded once.
            if (std::find(ownedLower.begin(), ownedLower.end(), lower) != ownedLower.end()) continue;
            if (std::find(names.begin(), names.end(), lower) != names.end()) continue;
            names.push_back(lower);
        }
    }
    auto process = Core::MakeShared<Core::SerialProcess>();
    for (const auto& name : names) {
        // Checked when the queue is built; LoadDecorVariant looks again when its turn comes.
        if (FindVariant(name)) continue;
        // The loads run one after another, keep their factories and do not raise the restore error
        // flag.
        process->AddAsyncAction(Core::Callback<void(Core::Callback<void()>)>(
            this,
            [this, name](Core::Callback<void()> done) { LoadDecorVariant(name, false, false, std::move(done)); }));
    }
    process->Execute(std::move(onDone));
}

void SceneDecor::ChangeDecorVariant(const std::string& variantName, bool enableSelected, bool showAnim) {
    // Asking for the current name again does nothing, whatever the other two arguments say.
    if (!_currentVariantName.empty() && SameName(_currentVariantName, variantName)) return;
    // Recorded before the node is looked up, so the name becomes current even if the variant is
    // not loaded or not to be shown.
    _currentVariantName = variantName;
    TryUnlock();
    HideAllVariants();
    // The name is now current but everything is hidden; ShowSetAnim can reveal the variant later.
    if (!enableSelected) return;
    auto variant = FindVariant(variantName);
    if (!variant) return;
    variant->SetActive(true);
    auto& animations = SceneDecorShowAnimationController::Instance();
    if (showAnim) {
        animations.TryAnimateShow(GetDecorLibItem().Get(), variant);
        animations.AnimateHighlighting(variant);
    } else {
        // A silent change also ends animations still running from an earlier one.
        animations.Kill();
    }
}

void SceneDecor::HideAllVariants() {
    for (const auto& variant : _variants)
        if (variant) variant->SetActive(false);
}

// Reveals the current variant with its show animation and no highlight, for example after
// ChangeDecorVariant was told not to enable it.
void SceneDecor::ShowSetAnim() {
    auto variant = GetVariantForHighlight();
    if (!variant) return;
    variant->SetActive(true);
    auto& animations = SceneDecorShowAnimationController::Instance();
    animations.TryAnimateShow(GetDecorLibItem().Get(), variant);
    animations.StopHighlighting();
}

void SceneDecor::ShowHighlight() {
    if (auto variant = GetVariantForHighlight())
        SceneDecorShowAnimationController::Instance().AnimateHighlighting(variant);
}

void SceneDecor::ShowHighlight(const std::string& variantName) {
    if (auto variant = FindVariant(variantName))
        SceneDecorShowAnimationController::Instance().AnimateHighlighting(variant);
}

void SceneDecor::HideHighlight() { SceneDecorShowAnimationController::Instance().StopHighlighting(); }

Core::Ref<Stage::Node> SceneDecor::GetVariantForHighlight() const { return FindVariant(_currentVariantName); }

// Destroys every variant except the current one and drops references to nodes already gone. With
// Red, Blue and a second Red while Red is current, only the first Red stays.
void SceneDecor::FreeUnusedResources() {
    std::vector<Core::Ref<Stage::Node>> kept;
    for (const auto& variant : _variants) {
        if (!variant) continue;
        if (SameName(variant->Name(), _currentVariantName) && kept.empty()) {
            kept.push_back(variant);
            continue;
        }
        variant->Destroy();
    }
    // Replaced after the loop, since the loop still walks the old list.
    _variants = std::move(kept);
}

// Adopts a variant that was switched on from outside: the first active child whose name differs
// from the current one becomes current, is saved to the player's decor and joins the list if new.
// Without such a child nothing changes.
void SceneDecor::UpdateCurrentVariant() {
    for (const auto& child : GetNode().Children()) {
        if (child->Name().find("helper") != std::string::npos) continue;
        if (!child->ActiveSelf() || child->Name() == _currentVariantName) continue;
        _currentVariantName = child->Name();
        if (auto decor = PlayerDecor()) decor->SetState(ScenePath, _currentVariantName);
        if (!FindVariant(child->Name())) _variants.emplace_back(child.Get());
        return;
    }
}

void SceneDecor::TryUnlock() {
    // The lock only opens here: owning one skin of this decor is enough, and later calls return at
    // once.
    if (!_isLocked) return;
    auto decor = PlayerDecor();
    if (decor && !decor->GetSkins(ScenePath).empty()) _isLocked = false;
}

glm::vec3 SceneDecor::GetPosition(Core::Ref<Stage::Node> go) const {
    const Stage::Node& root = go ? *go : GetNode();
    // A set-up helper, where there is one, decides the position and the drawn nodes are not looked
    // at.
    if (auto helper = root.FindDeep(kSetupHelper)) return helper->Position();
    auto renderers = DecorCards::Renderers(root);
    // Nothing drawn gives minus infinity in all three coordinates, so callers that do arithmetic
    // with the result must expect it.
    if (renderers.empty()) return glm::vec3(-std::numeric_limits<float>::infinity());
    glm::vec3 result = renderers.front()->Position();
    // Each step halves the distance to the next node, so later nodes weigh more: x values 0, 4 and
    // 8 give 2 and then 5.
    for (std::size_t i = 1; i < renderers.size(); ++i) result = (result + renderers[i]->Position()) * 0.5f;
    return result;
}

// Gives the position at which the object's centre, not its pivot, falls on the point. With the
// pivot at x 10, the collider centre at 12 and the point at 100 the result is 98, and the centre
// then lies at 100. Without a collider GetPosition stands in for the centre.
glm::vec3 SceneDecor::GetCenterBoundsPosition(Core::Ref<Stage::Node> go, glm::vec3 point) const {
    if (!go) return point;
    if (auto centre = DecorCards::ColliderCentre(*go)) return point + (go->Position() - *centre);
    return point + (go->Position() - GetPosition(go));
}

// Makes a preview of a skin under the given node. The instance is not added to the variant list,
// so FreeUnusedResources does not remove it and its parent's owner has to. Each path, failures
// included, ends in onDone.
void SceneDecor::GetDecorForPreview(int skinLibItemId, Core::Ref<Stage::Node> decorTransform,
                                    Core::Callback<void()> onDone) {
    auto skins = DecorSkinLibrary::Instance();
    auto skin = skins ? skins->GetItem(skinLibItemId) : Core::Shared<DecorSkinLibItem>();
    auto bundles = BundleLibrary::Instance();
    auto bundle = skin && bundles ? bundles->GetItem(skin->bundleId) : Core::Shared<BundleLibItem>();
    auto assets = AssetsController::Instance();
    if (!skin || !bundle || !assets) {
        Core::Debug::LogWarningFormat("Decor with skinLibItemId {0} is null", skinLibItemId);
        return onDone();
    }
    auto factory = assets->GetAssetFactory(bundle);
    // Previews have their own template beside the full one: the skin "gold" uses "gold_prv.xml".
    const std::string asset = AssetPath + "/" + skin->systemId + "_prv" + kTemplateSuffix;
    const std::string name = bundle->title + "/" + skin->systemId;
    factory->HandleOnBundleReady(IAssetFactory::Handler(this, [this, factory, asset, name, decorTransform,
                                                               skinLibItemId, onDone] {
        InstantiateWithArt(factory, asset, decorTransform,
                           [this, name, decorTransform, skinLibItemId, onDone](Core::Ref<Stage::Node> instance) {
                               if (instance && decorTransform) {
                                   instance->SetName(name);
                                   // The offset is measured on the instance where it stands now,
                                   // so it must already be made and parented.
                                   instance->SetPosition(GetCenterBoundsPosition(instance, decorTransform->Position()));
                                   instance->SetLayer(kUiLayer, true);
                               } else {
                                   Core::Debug::LogWarningFormat("Decor with skinLibItemId {0} is null", skinLibItemId);
                               }
                               onDone();
                           });
    }));
    factory->HandleOnBundleError(IAssetFactory::Handler(this, [onDone] { onDone(); }));
}

// Reports where the press began, while OnPointerUp reports the pointer's position at release.
void SceneDecor::OnPointerDown(Stage::PointerEventData& data) {
    OnPointerDownEvent.Raise(Core::Ref<SceneDecor>(this), data.pressPosition);
}

void SceneDecor::OnPointerUp(Stage::PointerEventData& data) {
    OnPointerUpEvent.Raise(Core::Ref<SceneDecor>(this), data.position);
}

}  // namespace Quorlin::Game
