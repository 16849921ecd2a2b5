#pragma once

#include <string>
#include <vector>

#include "base/fields/Fields.h"
#include "net/server/methods/LibraryData.h"
#include "net/server/transport/Request.h"

namespace Quorlin::Game {

/// The answer of "ab.startV3": the test the player was put into (0: none) and its library.
struct AbStartResponse {
    int abId = 0;
    std::string abTrack;
    Server::LibraryData library;

    void Bind(Core::Fields& fields) { FIELDS(fields, abId, abTrack, library); }
};

/// An older A/B answer; no method answers with it.
struct AbStartV2Response {
    struct Library {
        std::string version, overrideVersion, url;
        void Bind(Core::Fields& fields) { FIELDS(fields, version, overrideVersion, url); }
    };
    int abId = 0;
    std::string abTrack;
    Library library;

    void Bind(Core::Fields& fields) { FIELDS(fields, abId, abTrack, library); }
};

/// "ab.startV3": asks to enter one of the A/B tests the player fits.
class AbStartRequest : public Request<AbStartResponse> {
public:
    static constexpr const char* method = "ab.startV3";

    AbStartRequest(const std::vector<int>& abIds, const std::string& mainLibver);

    static Core::Shared<RequestSendProcess<AbStartResponse>> Send(const std::vector<int>& abIds,
                                                                  const std::string& mainLibver);
};

}  // namespace Quorlin::Game
