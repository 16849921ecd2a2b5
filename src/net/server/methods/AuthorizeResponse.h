/*
 * Models the answer as nested structs, each with a Bind that lists its own members. Binding starts
 * at AuthorizeResponse and passes through ResponseUser down to the smaller records.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "net/server/methods/ResponseGame.h"
#include "net/server/methods/ResponseReward.h"

namespace Quorlin::Game {

// The member names double as field keys, so renaming one, isTeken included, changes which key is
// bound.
struct ResponseAb {
    int abTestingId = 0;
    std::string version;
    bool isTeken = false;
    void Bind(Core::Fields& fields) { FIELDS(fields, abTestingId, version, isTeken); }
};

struct ResponseBilling {
    float paid = 0;
    float max = 0;
    int count = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, paid, max, count); }
};

struct ResponseGeoIP {
    std::string country;
    void Bind(Core::Fields& fields) { FIELDS(fields, country); }
};

/// The player as the server knows it.
struct ResponseUser {
    // Starts as a default ResponseGame rather than null, so a newly built user has a game to read
    // before anything is bound.
    Core::Shared<ResponseGame> game = Core::MakeShared<ResponseGame>();
    ResponseAb clientAbTesting;  ///< not read
    std::int64_t creation = 0;   ///< registration time, epoch milliseconds
    ResponseBilling billing;     ///< not read
    std::string type;            ///< "user", "admin" or "system"
    ResponseGeoIP geoIp;
    std::uint32_t sessionId = 0;

    void Bind(Core::Fields& fields) {
        FIELDS(fields, game, clientAbTesting, creation, billing, type, geoIp, sessionId);
    }
};

/// The answer of "authorize".
struct AuthorizeResponse {
    ResponseUser user;
    std::vector<ResponseReward> rewards;

    void Bind(Core::Fields& fields) { FIELDS(fields, user, rewards); }
};

}  // namespace Quorlin::Game
