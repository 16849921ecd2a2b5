#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class NpcSkinLibItem;
class SceneCharacter;
class SceneCharacterUIView;

/// Anything that can borrow a stored character.
class INpcOwner {
public:
    virtual ~INpcOwner() = default;
    /// The name the store's log gives the owner.
    virtual std::string NpcOwnerName() const = 0;
};

/// An owner that hears when another owner takes its character away and when it comes back.
class IHandlingNpcOwner : public INpcOwner {
public:
    virtual void OnNpcTaken(int npcId) = 0;
    virtual void OnNpcReturned(int npcId) = 0;
};

/// The single store of instantiated story characters: at most one per NPC and view type, lent to
/// one owner at a time through a lease; when an owner gives it back, the previous owner gets it
/// back where it was. One per loading run.
class NpcsStorage : public Core::Object {
public:
    enum class NpcType { Scene = 0, UI = 1 };
    static constexpr bool Logging = true;
    static constexpr const char* LogPrefix = "NpcsStorage> ";
    static constexpr const char* TemplateName = "main";

    /// The lease through which an owner borrows a character.
    class NpcHandler : public Core::Object {
    public:
        NpcHandler(Core::Ref<SceneCharacter> character, Core::Callback<void()> onGet, Core::Callback<void()> onRelease);
        /// Performs the pending get once; later calls do nothing.
        void Get();
        /// Gives the character back when it was got and not yet released.
        void Release();
        const Core::Ref<SceneCharacter>& Character() const { return _character; }
        bool IsGot() const { return _got; }
        bool IsReleased() const { return _released; }

    private:
        Core::Ref<SceneCharacter> _character;
        Core::Callback<void()> _onGet;
        bool _got = false;
        Core::Callback<void()> _onRelease;
        bool _released = false;
    };

    struct OwnerInfo {
        Core::Ref<INpcOwner> Owner;  ///< an owner destroyed without giving the character back is skipped
        Core::Ref<Stage::Node> Parent;
    };
    struct StoredCharacter {
        Core::Ref<SceneCharacter> Character;
        std::vector<OwnerInfo> Owners;  ///< the current owner first
        bool Loaded = false;
        bool Loading = false;
        /// Requests waiting for the one load in flight, in the order they came.
        std::vector<Core::Callback<void()>> OnLoaded;
    };
    using HandlerDone = Core::Callback<void(Core::Shared<NpcHandler>)>;
    using StoredDone = Core::Callback<void(StoredCharacter*)>;
    using PlacedDone = Core::Callback<void(Core::Ref<Stage::Node>)>;

    static Core::Ref<NpcsStorage> Instance();
    /// Makes the one instance of the loading run, kept until Dispose.
    static Core::Shared<NpcsStorage> Create();

    /// Becomes the instance and loads the characters of the player's current chapter.
    NpcsStorage();
    ~NpcsStorage() override;
    /// The NPC of the current chapter (the chapter of order 0 when there is none).
    static int CurrentChapterNpcId();
    void LoadCurrentChapterCharacters();
    /// Starts the atlases of the current chapter's character, when its bundle ships with the game,
    /// loading ahead of LoadCurrentChapterCharacters, which then finds them loading or loaded.
    static void PreloadCurrentChapterArtAhead();

    /// Lends the character (NPC id, type) under `parent`; with `delayedGet` the move waits for
    /// the lease's `Get`. The owner must be an object made with MakeShared (it is watched, not
    /// kept). When the character cannot be made, `onDone` gets no lease.
    void GetSceneCharacter(int npcId, NpcType type, Core::Ref<Stage::Node> parent, Core::Ref<INpcOwner> owner,
                           HandlerDone onDone, bool delayedGet);
    /// Keeps only the scene instance of this NPC, instantiating it when missing.
    void LoadCurrentCharacters(int npcId, Core::Callback<void()> onDone);
    /// Every loaded instance of the NPC re-applies the saved skins.
    void UpdateSkins(int npcId);
    std::vector<Core::Ref<SceneCharacter>> GetAllInstances(int npcId) const;
    void TryOnSkinsHack(int npcId, const std::vector<Core::Shared<NpcSkinLibItem>>& skins,
                        Core::Callback<void()> onDone);
    void TryOnDefaultHack(int npcId, Core::Callback<void()> onDone);
    void GetSceneCharacterUIView(int npcId, Core::Ref<Stage::Node> parent,
                                 Core::Callback<void(Core::Ref<SceneCharacterUIView>)> onDone);
    /// Destroys every stored character and clears the instance.
    void Dispose();

    /// The stored entry, or none.
    const StoredCharacter* Find(int npcId, NpcType type) const;
    bool IsLoadingCharacters() const { return _loadingCharacters; }

protected:
    /// Instantiates the character's template "main" from its base bundle (tests place their own).
    virtual void InstantiateTemplate(int npcId, PlacedDone onPlaced);

private:
    using Key = std::pair<int, NpcType>;

    void FindOrInstantiateCharacter(int npcId, NpcType type, StoredDone onDone, bool ignoreLoading);
    void InstantiateCharacter(int npcId, NpcType type, StoredDone onDone);
    /// Ends the instantiation in flight for the key: every waiter gets `stored` (none on failure).
    void FinishInstantiating(const Key& key, StoredCharacter* stored);
    void TakeCharacter(int npcId, NpcType type, const Core::Ref<INpcOwner>& owner, Core::Ref<Stage::Node> parent);
    void ReleaseSceneCharacter(int npcId, NpcType type, const Core::Ref<INpcOwner>& owner);
    /// Drops the owners destroyed without giving the character back; true when the current one went.
    static bool DropGoneOwners(StoredCharacter& stored);
    /// Hands the character to the current owner (or parks it when none is left).
    void GiveBack(int npcId, StoredCharacter& stored, const std::string& line);
    /// Restarts the node's components and puts it at the origin of `parent`, unturned and unscaled.
    static void ResetUnderParent(Stage::Node& node, const Core::Ref<Stage::Node>& parent);
    static std::string OwnerName(const INpcOwner* owner);
    static void Log(const std::string& line);

    std::map<Key, StoredCharacter> _charactersByIdAndType;
    /// First requests waiting for an instantiation in flight, by key.
    std::map<Key, std::vector<StoredDone>> _instantiating;
    bool _loadingCharacters = false;
    std::vector<Core::Callback<void()>> _onCharactersLoaded;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::NpcsStorage::NpcType, Scene, UI);
