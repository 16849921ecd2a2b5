#pragma once

#include <cstdint>
#include <string>

#include "base/fields/Fields.h"
#include "net/server/transport/Request.h"

namespace Quorlin::Game {

/// The answer of "billing.callback": only success or the error code matters.
struct BillingCallbackResponse {
    void Bind(Core::Fields&) {}
};

/// "billing.callback": reports one store purchase. The purchase token travels in the form and
/// is kept out of the request log.
class BillingCallbackRequest : public Request<BillingCallbackResponse> {
public:
    static constexpr const char* method = "billing.callback";

    BillingCallbackRequest(const std::string& purchaseToken, const std::string& packageName,
                           const std::string& storeProductId, std::int32_t bankId, bool subscription);

    static Core::Shared<RequestSendProcess<BillingCallbackResponse>> Send(const std::string& purchaseToken,
                                                                          const std::string& packageName,
                                                                          const std::string& storeProductId,
                                                                          std::int32_t bankId, bool subscription);
};

}  // namespace Quorlin::Game
