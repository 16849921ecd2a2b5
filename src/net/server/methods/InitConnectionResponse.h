#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields/Fields.h"
#include "net/server/methods/AbTestingItemData.h"
#include "net/server/methods/InitControlData.h"
#include "net/server/methods/LibraryData.h"

namespace Quorlin::Game {

/// The player's identity as the server hands it back in the init answer.
struct AuthvarsData {
    std::string platformId;
    std::string locale;
    bool try_ = false;  ///< "try"; not read
    std::string ref;    ///< not read

    void Bind(Core::Fields& fields) {
        FIELDS(fields, platformId, locale);
        Core::Field(fields, "try", try_);
        FIELDS(fields, ref);
    }
};

/// The session's addresses and the player's server ids.
struct GameData {
    std::string apiUrl;
    std::string staticUrl;
    std::string pid;
    std::uint32_t userId = 0;
    AuthvarsData authvars;

    void Bind(Core::Fields& fields) { FIELDS(fields, apiUrl, staticUrl, pid, userId, authvars); }
};

/// The hosting page of a web build; nothing on this platform fills or reads it.
struct CanvasWindowData {
    struct CanvasSize {
        int width = 0;
        int height = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, width, height); }
    };
    CanvasSize canvasSize;
    GameData game;

    void Bind(Core::Fields& fields) { FIELDS(fields, canvasSize, game); }
};

/// The answer of "initV3".
struct InitConnectionResponse {
    GameData game;
    std::vector<AbTestingItemData> abTesting;
    InitControlData initControl;
    std::vector<std::string> localeAvailable;  ///< not read
    std::vector<Server::LibraryData> libraryList;
    /// Whether the answer carried an A/B list at all (an empty one counts); not a key of its own.
    bool hasAbTesting = false;

    void Bind(Core::Fields& fields) {
        if (fields.Reading()) hasAbTesting = fields.Has("abTesting") && !fields.IsNull("abTesting");
        FIELDS(fields, game, abTesting, initControl, localeAvailable, libraryList);
    }
};

}  // namespace Quorlin::Game
