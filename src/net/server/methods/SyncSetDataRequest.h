#pragma once

#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "net/server/transport/Request.h"

namespace Quorlin::Game {

namespace Save {
class PlayerData;
}

/// The answer of "sync.setData": only success or failure matters.
struct SyncSetDataResponse {
    void Bind(Core::Fields&) {}
};

/// "sync.setData": uploads the whole save document.
class SyncSetDataRequest : public Request<SyncSetDataResponse> {
public:
    static constexpr const char* method = "sync.setData";

    /// The form field "game": {"syncData": the document}.
    struct Game {
        Core::Shared<Save::PlayerData> syncData;
        void Bind(Core::Fields& fields);
    };

    /// Takes the document from the player now.
    SyncSetDataRequest();

    static Core::Shared<RequestSendProcess<SyncSetDataResponse>> Send();
};

}  // namespace Quorlin::Game
