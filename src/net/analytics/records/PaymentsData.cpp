/*
 * Builds purchase records that share one table and one field list. The base constructor stores the
 * place of purchase, and most subclasses do no more than fix that place. The two battle-pass
 * records work the other way round: the caller gives the place and the class fixes the type. The
 * remaining purchase fields keep their defaults until someone fills them in.
 */
#include "net/analytics/records/PaymentsData.h"

namespace Quorlin::Game {

PaymentsData::PaymentsData(std::string_view name, EBroadcastChannel mask, std::string_view purchasePlace)
    : GameEventData(name, mask), place(purchasePlace) {
    TableName = "payments";
}

void PaymentsData::Bind(Core::Fields& fields) {
    // Keeps the inherited fields in the record; the list below covers only what this class adds.
    GameEventData::Bind(fields);
    // A new member must be added to this list as well, or it is not bound here.
    FIELDS(fields, type, subtype, transaction_id, bank_id, net, gross, place, duration_left, product_id, purchase_token,
           bank_id_type, localizedPrice, local_gross_value, local_gross_currency, purchase_id);
}

StartLevelPaymentData::StartLevelPaymentData(std::string_view name, EBroadcastChannel mask)
    : PaymentsData(name, mask, "start_level") {}
InsideLevelPaymentData::InsideLevelPaymentData(std::string_view name, EBroadcastChannel mask)
    : PaymentsData(name, mask, "inside_level") {}
FailLevelPaymentData::FailLevelPaymentData(std::string_view name, EBroadcastChannel mask)
    : PaymentsData(name, mask, "fail_level") {}
MainLocationPaymentData::MainLocationPaymentData(std::string_view name, EBroadcastChannel mask)
    : PaymentsData(name, mask, "main_location") {}
LivesWindowPaymentData::LivesWindowPaymentData(std::string_view name, EBroadcastChannel mask)
    : PaymentsData(name, mask, "lives_window") {}
MysteryCasePaymentData::MysteryCasePaymentData(std::string_view name, EBroadcastChannel mask)
    : PaymentsData(name, mask, "mystery_case") {}
// The place text is "quest_book", which does not follow the class name as the others do.
QuestWindowPaymentData::QuestWindowPaymentData(std::string_view name, EBroadcastChannel mask)
    : PaymentsData(name, mask, "quest_book") {}

BattlePassWindowPaymentData::BattlePassWindowPaymentData(std::string_view purchasePlace, std::string_view name,
                                                         EBroadcastChannel mask)
    : PaymentsData(name, mask, purchasePlace) {
    // Separates this record from the short-pass one, whose type is "bpw"; the place may be the
    // same for both.
    type = "battlepass";
}

BattlePassShortWindowPaymentData::BattlePassShortWindowPaymentData(std::string_view purchasePlace,
                                                                   std::string_view name, EBroadcastChannel mask)
    : PaymentsData(name, mask, purchasePlace) {
    type = "bpw";
}

}  // namespace Quorlin::Game
