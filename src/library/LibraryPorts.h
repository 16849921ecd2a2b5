#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Device {
class KeyValueStore;
}

namespace Quorlin::Game {

class ResponseTargeting;

/// The player's progress as the bundle selection reads it from the save document.
struct LibraryPlayerProgress {
    struct DecorItem {
        std::string decorPath;
        std::string state;
    };
    struct NpcStateItem {
        std::vector<std::int32_t> selectedSkins;
        std::vector<std::int32_t> availableSkins;
        std::vector<std::int32_t> paidSkins;
    };

    /// False when the save has no quest data: chapter order and ids are then absent.
    bool hasQuestData = false;
    std::int32_t currentChapterOrder = -1;
    std::int32_t currentChapterId = 0;
    std::vector<std::int32_t> completedChapters;
    std::vector<std::int32_t> currentQuests;
    std::vector<DecorItem> decorItems;
    std::vector<NpcStateItem> npcStates;
};

/// What the content library needs from the folders above it: the player's stored settings, its
/// progress, the targeting check, and where the app's shipped files lie. The app wires the real
/// ports; until then the defaults answer from memory.
class ILibraryPorts {
public:
    virtual ~ILibraryPorts() = default;

    /// The persistent data folder; the saved copy lives in its "Library" folder.
    virtual std::string PersistentDataFolder() const = 0;
    /// The key-value store of stored settings ("localLibraryUrl", "DEBUG_HOST").
    virtual Device::KeyValueStore& Store() const = 0;
    /// The folder of the app's read-only shipped files ("LibraryList.txt", "Library_<locale>.bin").
    virtual std::string ShippedFolder() const = 0;
    /// The stored setting: the app version code for which the saved copy was last restored.
    virtual std::int64_t LibVersionCode() const = 0;
    virtual void SetLibVersionCode(std::int64_t code) = 0;
    /// The stored setting: the player's language code.
    virtual std::string Locale() const = 0;
    virtual void SetLocale(const std::string& locale) = 0;
    /// The save's progress, or nothing when no player exists.
    virtual std::optional<LibraryPlayerProgress> PlayerProgress() const = 0;
    /// Whether a targeting set passes for the player; an empty set passes.
    virtual bool CheckTargeting(const std::vector<Core::Shared<ResponseTargeting>>& targeting) const = 0;
};

/// The ports in use: set by the app (and by tests), defaults until then.
class LibraryPorts {
public:
    static ILibraryPorts& Get();
    static void Set(Core::Shared<ILibraryPorts> ports);
    /// Back to the defaults (tests).
    static void Reset();
};

}  // namespace Quorlin::Game
