/*
 * Turns each record that reaches the capturing handler into a Heard entry whose fields a test can
 * look up.
 */
#include "net/analytics/RecordsFixture.h"

#include "base/fields/Json.h"

namespace Quorlin::Game::Testing {

namespace {
/// The common record's envelope under its own class, whatever the family.
class AnyRecord {
public:
    static std::string JsonOf(const GameEventData& record) { return record.GetJson<GameEventData>(); }
};
}  // namespace

// Text that does not parse and an envelope without "data" both give an empty tree.
Core::FieldTree DataOf(const GameEventData& record) {
    auto envelope = Core::Json::ParseTree(AnyRecord::JsonOf(record));
    if (!envelope) return {};
    const auto* data = envelope->Find("data");
    return data ? *data : Core::FieldTree();
}

// A record outside the GameEventData family is still kept by name and mask, with an empty tree.
void CapturingService::Handler::Handle(const EventData& record) {
    const auto* game = dynamic_cast<const GameEventData*>(&record);
    _heard.push_back({record.Name(), record.BroadcastChannel(), game ? DataOf(*game) : Core::FieldTree()});
}

// The handler appends through a reference to this service's heard, so the service must outlive the
// logger.
std::unique_ptr<IServiceLogger> CapturingService::ServiceLogger() {
    auto logger = std::make_unique<GameServiceLogger>();
    logger->RegisterHandlers(*this, std::make_unique<IgnoringServiceHandler>(), std::make_unique<Handler>(heard));
    return logger;
}

}  // namespace Quorlin::Game::Testing
