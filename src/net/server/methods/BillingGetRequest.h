#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields/Fields.h"
#include "net/server/transport/Request.h"

namespace Quorlin::Game {

/// The answer of "billing.get": the purchases the server knows.
struct BillingGetResponse {
    struct Transaction {
        std::string transaction_id;
        int currency = 0;
        int amount = 0;
        int bank_id = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, transaction_id, currency, amount, bank_id); }
    };
    std::vector<Transaction> transactions;

    void Bind(Core::Fields& fields) { FIELDS(fields, transactions); }
};

/// "billing.get": the purchases since a time stamp.
class BillingGetRequest : public Request<BillingGetResponse> {
public:
    static constexpr const char* method = "billing.get";

    explicit BillingGetRequest(std::uint32_t timestamp);

    static Core::Shared<RequestSendProcess<BillingGetResponse>> Send(std::uint32_t timestamp);
};

}  // namespace Quorlin::Game
