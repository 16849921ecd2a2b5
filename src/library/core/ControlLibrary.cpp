#include "library/core/ControlLibrary.h"

namespace Quorlin::Game {

void ControlLibData::Bind(Core::Fields& fields) {
    BaseLibData::Bind(fields);
    FIELDS(fields, client);
}

void ControlLibrary::OnLoaded() {
    // Aliases the record's client, so a holder of the client keeps the whole record alive.
    const auto& record = Data();
    _client = Core::Shared<ControlClient>(std::shared_ptr<ControlClient>(record.Std(), &record->client));
}

void ControlLibrary::OnClear() { _client.Reset(); }

}  // namespace Quorlin::Game
