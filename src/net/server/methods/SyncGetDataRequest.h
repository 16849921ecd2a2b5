#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "net/server/methods/ResponseGame.h"
#include "net/server/transport/Request.h"

namespace Quorlin::Game {

/// The answer of "sync.getData": the server's copy of the save.
struct SyncGetDataResponse {
    Core::Shared<ResponseGame> game = Core::MakeShared<ResponseGame>();
    std::uint32_t sessionId = 0;

    void Bind(Core::Fields& fields) { FIELDS(fields, game, sessionId); }
};

/// "sync.getData": reads the server's copy of the save.
class SyncGetDataRequest : public Request<SyncGetDataResponse> {
public:
    static constexpr const char* method = "sync.getData";

    SyncGetDataRequest();

    static Core::Shared<RequestSendProcess<SyncGetDataResponse>> Send();
};

}  // namespace Quorlin::Game
