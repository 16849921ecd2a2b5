/*
 * Keeps one character instance per NPC id and type and lends it to owners in turn. A request finds
 * or instantiates the instance, loads it once, then gives the caller a handler whose get and
 * release work on the owner list. The front of that list is the current owner; those behind it get
 * the character back as the ones before them let go. While `LoadCurrentCharacters` runs, other
 * requests queue up and are repeated after it. Much of the work ends in callbacks, so steps that
 * follow a wait look the entry up again by key.
 */
#include "location/characters/NpcsStorage.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "base/Log.h"
#include "framework/Debug.h"
#include "framework/process/ParallelProcess.h"
#include "library/core/BundleLibItem.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "location/characters/SceneCharacter.h"
#include "location/characters/SceneCharacterUIView.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "player/controllers/QuestController.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

NpcsStorage* g_npcsStorage = nullptr;

// Owns the storage from `Create` to `Dispose`; `g_npcsStorage` only points at it, so `Instance`
// gives none outside that time.
Core::Shared<NpcsStorage>& NpcsStorageSlot() {
    static Core::Shared<NpcsStorage> slot;
    return slot;
}

}  // namespace

// Without an `onGet` the handler starts as already got, which is what lets `Release` work at once
// on a character that was taken beforehand.
NpcsStorage::NpcHandler::NpcHandler(Core::Ref<SceneCharacter> character, Core::Callback<void()> onGet,
                                    Core::Callback<void()> onRelease)
    : _character(std::move(character)), _onGet(std::move(onGet)), _got(!_onGet), _onRelease(std::move(onRelease)) {}

void NpcsStorage::NpcHandler::Get() {
    if (_got) return;
    _got = true;
    // The callback is moved out first, so whatever it captured is let go after its single call.
    auto onGet = std::move(_onGet);
    _onGet = {};
    onGet();
}

void NpcsStorage::NpcHandler::Release() {
    // A release before the get does nothing and does not use the handler up: a later `Get` still
    // takes the character, and a later `Release` still gives it back.
    if (!_got || _released) return;
    // Set before the call, so a release made from inside the callback is ignored.
    _released = true;
    _onRelease();
}

Core::Shared<NpcsStorage> NpcsStorage::Create() {
    if (!NpcsStorageSlot()) NpcsStorageSlot() = Core::MakeShared<NpcsStorage>();
    return NpcsStorageSlot();
}

Core::Ref<NpcsStorage> NpcsStorage::Instance() {
    return g_npcsStorage ? Core::Ref<NpcsStorage>(g_npcsStorage) : nullptr;
}

NpcsStorage::NpcsStorage() { g_npcsStorage = this; }

NpcsStorage::~NpcsStorage() {
    if (g_npcsStorage == this) g_npcsStorage = nullptr;
}

// The player's current chapter decides; without a player, quests or a current chapter, the first
// chapter in order stands in. The result is 0 when there is no chapter at all.
int NpcsStorage::CurrentChapterNpcId() {
    Core::Shared<QuestChapterLibItem> chapter;
    if (auto player = Player::Instance())
        if (auto quests = player->Quests()) chapter = quests->CurrentChapter();
    if (!chapter)
        if (auto chapters = QuestChapterLibrary::Instance()) chapter = chapters->GetByOrder(0);
    return chapter ? chapter->npc : 0;
}

void NpcsStorage::LoadCurrentChapterCharacters() {
    const int npcId = CurrentChapterNpcId();
    if (npcId == 0) return;
    LoadCurrentCharacters(npcId, {});
}

// Works only on the atlases of the character's base bundle: no instance is made and the storage's
// entries stay untouched.
void NpcsStorage::PreloadCurrentChapterArtAhead() {
    auto npcs = NpcLibrary::Instance();
    auto npc = npcs ? npcs->GetItem(CurrentChapterNpcId()) : nullptr;
    auto assets = GameAssetsController::Instance();
    if (npc && assets) assets->PreloadShippedAtlasesAhead(npc->BaseAssetBundle());
}

// Finds or makes the instance, loads it if needed, and then lends it. `onDone` gets null when
// there is no character to lend. The owner enters the list only through the handler's get step,
// which runs here at once unless `delayedGet` is set.
void NpcsStorage::GetSceneCharacter(int npcId, NpcType type, Core::Ref<Stage::Node> parent, Core::Ref<INpcOwner> owner,
                                    HandlerDone onDone, bool delayedGet) {
    auto found = StoredDone(this, [this, npcId, type, parent, owner, onDone, delayedGet](StoredCharacter* stored) {
        if (!stored || !stored->Character) return onDone(nullptr);
        auto lend = Core::Callback<void()>(this, [this, npcId, type, parent, owner, onDone, delayedGet] {
            // Looked up again because a load may lie between the request and this point, and the
            // entry can be erased or replaced in that time.
            auto* entry = const_cast<StoredCharacter*>(Find(npcId, type));
            if (!entry || !entry->Character) return onDone(nullptr);
            entry->Loaded = true;
            auto get = Core::Callback<void()>(
                this, [this, npcId, type, owner, parent] { TakeCharacter(npcId, type, owner, parent); });
            auto release =
                Core::Callback<void()>(this, [this, npcId, type, owner] { ReleaseSceneCharacter(npcId, type, owner); });
            Core::Shared<NpcHandler> handler;
            // A delayed handler takes the character when its user calls `Get`. Otherwise the
            // character is already under `parent` when `onDone` runs, and the handler only has the
            // release left to do.
            if (delayedGet) {
                handler = Core::MakeShared<NpcHandler>(entry->Character, get, release);
            } else {
                get();
                handler = Core::MakeShared<NpcHandler>(entry->Character, Core::Callback<void()>(), release);
            }
            onDone(handler);
        });
        if (stored->Loaded) return lend();
        // One load per instance: requests that come while it runs are lent after it, in order.
        stored->OnLoaded.push_back(std::move(lend));
        // The request is already in the list, so the load in progress will answer it.
        if (stored->Loading) return;
        stored->Loading = true;
        // Every type other than `UI` is loaded in the dialog state.
        const auto state = type == NpcType::UI ? SceneCharacter::State::UI : SceneCharacter::State::Dialog;
        auto character = stored->Character;
        character->Load(npcId, state,
                        Core::Callback<void()>(this,
                                               [this, npcId, type, character] {
                                                   auto* entry = const_cast<StoredCharacter*>(Find(npcId, type));
                                                   // The result is ignored when the entry is gone or
                                                   // now holds another instance, so a late load cannot
                                                   // mark the wrong character as loaded.
                                                   if (!entry || entry->Character != character) return;
                                                   entry->Loading = false;
                                                   entry->Loaded = true;
                                                   // The flags are set and the list is moved out before
                                                   // the requests run: one that asks for the same
                                                   // character again is then lent it directly and does
                                                   // not change the list being walked.
                                                   auto waiting = std::move(entry->OnLoaded);
                                                   entry->OnLoaded.clear();
                                                   for (auto& request : waiting) request();
                                               }),
                        false);
    });
    FindOrInstantiateCharacter(npcId, type, found, false);
}

// Answers at once from a stored entry whose character still exists, or else joins or starts an
// instantiation. The answer is a null pointer when the character cannot be made.
void NpcsStorage::FindOrInstantiateCharacter(int npcId, NpcType type, StoredDone onDone, bool ignoreLoading) {
    // `LoadCurrentCharacters` sets the flag before making its own request, so it passes
    // `ignoreLoading`; without that, its request would wait for itself. Queued requests start
    // again from the top, since the entries may have changed by then.
    if (_loadingCharacters && !ignoreLoading) {
        _onCharactersLoaded.push_back(Core::Callback<void()>(
            this, [this, npcId, type, onDone] { FindOrInstantiateCharacter(npcId, type, onDone, false); }));
        return;
    }
    auto found = _charactersByIdAndType.find({npcId, type});
    if (found != _charactersByIdAndType.end() && found->second.Character) {
        onDone(&found->second);
        return;
    }
    // A request that finds an instantiation of the same character in flight waits for it, so two
    // first requests share one instance.
    auto& waiting = _instantiating[{npcId, type}];
    waiting.push_back(std::move(onDone));
    // The first request makes the size 1 and goes on to instantiate; a second makes it 2 and
    // returns, to be answered together with the first.
    if (waiting.size() > 1) return;
    try {
        InstantiateCharacter(npcId, type, StoredDone(this, [this, npcId, type](StoredCharacter* stored) {
                                 FinishInstantiating({npcId, type}, stored);
                             }));
    } catch (const std::exception& error) {
        Core::Log::Error("NpcsStorage: the character {} cannot be made: {}", npcId, error.what());
        // `InstantiateTemplate` throws when the record or the controller is missing. Without this
        // call the key would stay in `_instantiating`, and later requests would wait on an
        // instantiation that never started.
        FinishInstantiating({npcId, type}, nullptr);
    }
}

void NpcsStorage::FinishInstantiating(const Key& key, StoredCharacter* stored) {
    auto found = _instantiating.find(key);
    // An answer for a key that has already been finished or dropped by `Dispose` has nobody left
    // to tell.
    if (found == _instantiating.end()) return;
    auto callbacks = std::move(found->second);
    // Erased before the callbacks run, so one that asks for the same character again starts a new
    // list instead of joining this finished one.
    _instantiating.erase(found);
    for (auto& callback : callbacks) {
        // Each waiter reads the entry again: an earlier one may have replaced it.
        auto* entry = stored ? const_cast<StoredCharacter*>(Find(key.first, key.second)) : nullptr;
        callback(entry ? entry : stored);
    }
}

void NpcsStorage::InstantiateCharacter(int npcId, NpcType type, StoredDone onDone) {
    auto placed = PlacedDone(this, [this, npcId, type, onDone](Core::Ref<Stage::Node> instance) {
        if (!instance) {
            Core::Log::Error("NpcsStorage: the character {} has no template \"{}\"", npcId, TemplateName);
            onDone(nullptr);
            return;
        }
        instance->SetActive(false);
        auto character = instance->GetComponent<SceneCharacter>();
        if (!character) {
            Core::Log::Error("NpcsStorage: the template of character {} has no SceneCharacter", npcId);
            // Nothing else refers to this instance yet, so it is destroyed here rather than left
            // in the scene.
            instance->Destroy();
            onDone(nullptr);
            return;
        }
        auto& entry = _charactersByIdAndType[{npcId, type}];
        // An entry holds one instance, so a different one still stored under the key is destroyed
        // before it is overwritten.
        if (entry.Character && entry.Character != character) entry.Character->GetNode().Destroy();
        // The whole entry is replaced, so owners and waiting requests of an earlier instance do
        // not carry over to this one.
        entry = StoredCharacter{character, {}, false};
        character->Init();
        onDone(&entry);
    });
    InstantiateTemplate(npcId, placed);
}

// Throws when the character record or the asset controller is missing;
// `FindOrInstantiateCharacter` catches that and answers its waiters with null.
void NpcsStorage::InstantiateTemplate(int npcId, PlacedDone onPlaced) {
    auto npcs = NpcLibrary::Instance();
    auto npc = npcs ? npcs->GetItem(npcId) : nullptr;
    if (!npc) throw std::runtime_error("NpcsStorage: no character record " + std::to_string(npcId));
    auto assets = GameAssetsController::Instance();
    if (!assets) throw std::runtime_error("NpcsStorage: no asset controller");
    auto factory = assets->GetAssetFactory(npc->BaseAssetBundle(), false);
    // The character's sprites are drawn by name, so the bundle's atlases come in first.
    factory->HandleOnBundleReady(Core::Callback<void()>(this, [this, factory, onPlaced] {
        factory->PreloadAllAtlases(Core::Callback<void()>(
            this, [factory, onPlaced] { factory->InstantiateObjectAsync(TemplateName, onPlaced, {}, true); }));
    }));
}

// Puts the new owner at the front and keeps the earlier ones behind it. With owners [A], a take by
// B gives [B, A], and B's release later returns the character to A.
void NpcsStorage::TakeCharacter(int npcId, NpcType type, const Core::Ref<INpcOwner>& owner,
                                Core::Ref<Stage::Node> parent) {
    auto found = _charactersByIdAndType.find({npcId, type});
    if (found == _charactersByIdAndType.end() || !owner) return;
    auto& stored = found->second;
    // Must come before the front is read, so that `current` is an owner that still exists.
    DropGoneOwners(stored);
    INpcOwner* current = stored.Owners.empty() ? nullptr : stored.Owners.front().Owner.Get();
    std::string line =
        fmt::format("Get character {} of type {} from {} ", npcId, Core::EnumName(type), OwnerName(current));
    // A repeated take by the current owner changes nothing, not even the parent. A second entry
    // would need a second release before the character moved on.
    if (current == owner.Get() && current) {
        Log(line + "to ITSELF???");
        return;
    }
    Log(line + "to " + OwnerName(owner.Get()));
    // The earlier owner is told before the character leaves its parent. An owner without the
    // handling interface, or no owner at all, is passed over by the cast.
    if (auto* handling = dynamic_cast<IHandlingNpcOwner*>(current)) handling->OnNpcTaken(npcId);
    stored.Owners.insert(stored.Owners.begin(), OwnerInfo{owner, parent});
    if (stored.Character) ResetUnderParent(stored.Character->GetNode(), parent);
}

// Only the loss of the current owner moves the character. With [B, A], a release by A just gives
// [B], while a release by B gives [A] and hands the character to A.
void NpcsStorage::ReleaseSceneCharacter(int npcId, NpcType type, const Core::Ref<INpcOwner>& owner) {
    std::string line =
        fmt::format("Release character {} of type {} from {}; ", npcId, Core::EnumName(type), OwnerName(owner.Get()));
    auto found = _charactersByIdAndType.find({npcId, type});
    if (found == _charactersByIdAndType.end()) {
        Log(line + "ALREADY UNLOADED");
        return;
    }
    auto& stored = found->second;
    // An owner destroyed while it held the character has gone from the list; when it was the
    // current one, the character goes on to the next owner now.
    const bool currentGone = DropGoneOwners(stored);
    auto& owners = stored.Owners;
    // An empty `owner` matches no entry. If the owner was destroyed while it was current,
    // `currentGone` carries that case instead: [gone, B] becomes [B], and B gets the character.
    auto it = std::find_if(owners.begin(), owners.end(),
                           [&owner](const OwnerInfo& info) { return owner && info.Owner == owner; });
    if (it == owners.end()) {
        // With the current owner still there, an unknown releaser has no say, and the character
        // stays where it is.
        if (!currentGone) {
            Log(line + "CURRENT OWNER NOT FOUND");
            return;
        }
    } else if (it != owners.begin() && !currentGone) {
        owners.erase(it);
        Log(line + "to " + OwnerName(owners.front().Owner.Get()) + "; CURRENT OWNER IS NOT LAST");
        return;
    } else {
        owners.erase(it);
    }
    // The same owner can come up again: with [A, B, A] and B destroyed, the list shrinks to [A,
    // A], and A's release leaves [A]. The character is already with A, so it is not moved.
    if (!owners.empty() && owner && owners.front().Owner == owner) {
        Log(line + "to ITSELF???");
        return;
    }
    GiveBack(npcId, stored, line);
}

bool NpcsStorage::DropGoneOwners(StoredCharacter& stored) {
    auto& owners = stored.Owners;
    // Has to be read before the erase, which brings another owner to the front.
    const bool currentGone = !owners.empty() && !owners.front().Owner;
    owners.erase(std::remove_if(owners.begin(), owners.end(), [](const OwnerInfo& info) { return !info.Owner; }),
                 owners.end());
    return currentGone;
}

// Expects the leaving owner to be off the list already. The character goes to the new front, or is
// put away when nobody is left.
void NpcsStorage::GiveBack(int npcId, StoredCharacter& stored, const std::string& line) {
    if (stored.Owners.empty()) {
        Log(line + "to NONE");
        if (stored.Character) {
            stored.Character->GetNode().SetActive(false);
            // Detached from the last owner's parent, so it does not go down with that node. The
            // entry stays stored, and the next request can use the same instance.
            stored.Character->GetNode().SetParent({}, true);
        }
        return;
    }
    auto& next = stored.Owners.front();
    Log(line + "to " + OwnerName(next.Owner.Get()));
    // Moved before `OnNpcReturned`, so the owner finds the character in place when it is told.
    if (stored.Character) ResetUnderParent(stored.Character->GetNode(), next.Parent);
    if (auto* handling = dynamic_cast<IHandlingNpcOwner*>(next.Owner.Get())) handling->OnNpcReturned(npcId);
}

// The node ends up active whatever its state was before, and its local place, turn and scale are
// cleared so that nothing from the former parent remains.
void NpcsStorage::ResetUnderParent(Stage::Node& node, const Core::Ref<Stage::Node>& parent) {
    node.SetActive(false);
    node.SetActive(true);
    node.SetParent(parent, false);
    node.SetLocalPosition({0, 0, 0});
    // The quaternion takes w first, so this is no rotation.
    node.SetLocalRotation(glm::quat(1, 0, 0, 0));
    node.SetLocalScale({1, 1, 1});
}

// Makes sure of the scene instance of `npcId`, then destroys the other characters that nobody
// holds. The sweep runs after the request is answered, whether it brought a character or not, so
// the queue is released in both cases.
void NpcsStorage::LoadCurrentCharacters(int npcId, Core::Callback<void()> onDone) {
    _loadingCharacters = true;
    auto found = StoredDone(this, [this, npcId, onDone](StoredCharacter*) {
        for (auto it = _charactersByIdAndType.begin(); it != _charactersByIdAndType.end();) {
            if (it->first == Key{npcId, NpcType::Scene}) {
                ++it;
                continue;
            }
            // A character an owner still holds stays: destroying it would pull it from under the owner.
            DropGoneOwners(it->second);
            if (!it->second.Owners.empty()) {
                Log(fmt::format("Keep character {} of type {}: held by {}", it->first.first,
                                Core::EnumName(it->first.second), OwnerName(it->second.Owners.front().Owner.Get())));
                ++it;
                continue;
            }
            if (it->second.Character) it->second.Character->GetNode().Destroy();
            it = _charactersByIdAndType.erase(it);
        }
        // Cleared before the queued requests run; otherwise each would put itself back in the
        // queue.
        _loadingCharacters = false;
        auto queued = std::move(_onCharactersLoaded);
        _onCharactersLoaded.clear();
        for (auto& request : queued) request();
        onDone();
    });
    // The scene instance is only made and initialised here; loading it is left to a later request.
    FindOrInstantiateCharacter(npcId, NpcType::Scene, found, true);
}

void NpcsStorage::UpdateSkins(int npcId) {
    for (auto& character : GetAllInstances(npcId)) character->Reload();
}

// Covers the types in which the NPC has a loaded instance. One that is still loading is left out,
// so skin changes made through this list do not reach it.
std::vector<Core::Ref<SceneCharacter>> NpcsStorage::GetAllInstances(int npcId) const {
    std::vector<Core::Ref<SceneCharacter>> instances;
    for (const auto& [key, stored] : _charactersByIdAndType)
        if (key.first == npcId && stored.Loaded && stored.Character) instances.push_back(stored.Character);
    return instances;
}

// Tries the skins on all loaded instances of the NPC in parallel, and `onDone` is handed to the
// process that runs them.
void NpcsStorage::TryOnSkinsHack(int npcId, const std::vector<Core::Shared<NpcSkinLibItem>>& skins,
                                 Core::Callback<void()> onDone) {
    auto process = Core::MakeShared<Core::ParallelProcess>();
    for (auto& character : GetAllInstances(npcId)) {
        process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [character,
                                                                               skins](Core::ProcessDone done) {
            // The instance may be destroyed before its action runs; `done` is still called, since
            // the process waits for it.
            if (!character) return done();
            SceneCharacter::SetSkins(skins,
                                     SceneCharacter::SkinSetter(
                                         character.Get(),
                                         [character](Core::Shared<NpcSkinLibItem> skin, Core::Callback<void()> onSkin) {
                                             character->TryOnSkin(std::move(skin), std::move(onSkin));
                                         }),
                                     done);
        }));
    }
    process->Execute(std::move(onDone));
}

void NpcsStorage::TryOnDefaultHack(int npcId, Core::Callback<void()> onDone) {
    auto process = Core::MakeShared<Core::ParallelProcess>();
    for (auto& character : GetAllInstances(npcId)) {
        process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [character](Core::ProcessDone done) {
            // Reports completion for a destroyed instance too, so the others can still bring the
            // process to its end.
            if (!character) return done();
            character->ReloadDefault(done);
        }));
    }
    process->Execute(std::move(onDone));
}

// Makes a view from the stored `UI` character and places that view under `parent`. The character
// itself is not lent: no owner is recorded and there is nothing to release.
void NpcsStorage::GetSceneCharacterUIView(int npcId, Core::Ref<Stage::Node> parent,
                                          Core::Callback<void(Core::Ref<SceneCharacterUIView>)> onDone) {
    auto found = StoredDone(this, [parent, onDone](StoredCharacter* stored) {
        // A null view tells the caller that the character could not be made.
        if (!stored || !stored->Character) return onDone(nullptr);
        auto view = stored->Character->CreateView();
        if (view) ResetUnderParent(view->GetNode(), parent);
        onDone(view);
    });
    FindOrInstantiateCharacter(npcId, NpcType::UI, found, false);
}

// Destroys the stored characters even when owners still hold them, and drops waiting requests
// without answering them.
void NpcsStorage::Dispose() {
    for (auto& [key, stored] : _charactersByIdAndType)
        if (stored.Character) stored.Character->GetNode().Destroy();
    _charactersByIdAndType.clear();
    _instantiating.clear();
    _onCharactersLoaded.clear();
    _loadingCharacters = false;
    if (g_npcsStorage == this) g_npcsStorage = nullptr;
    if (NpcsStorageSlot().Get() == this) {
        // Keeps the storage alive until the end of the method, as clearing the slot may give up
        // the last owning reference.
        auto keep = NpcsStorageSlot();  // released when this call returns
        NpcsStorageSlot() = {};
    }
}

// Gives null for a missing entry. An entry that is found may still hold a character that no longer
// exists, so callers test `Character` as well.
const NpcsStorage::StoredCharacter* NpcsStorage::Find(int npcId, NpcType type) const {
    auto found = _charactersByIdAndType.find({npcId, type});
    return found == _charactersByIdAndType.end() ? nullptr : &found->second;
}

// Accepts null, which is how an empty owner list appears in the log lines.
std::string NpcsStorage::OwnerName(const INpcOwner* owner) { return owner ? owner->NpcOwnerName() : "NONE"; }

void NpcsStorage::Log(const std::string& line) {
    if (Logging) Core::Debug::Log(std::string(LogPrefix) + line);
}

}  // namespace Quorlin::Game
