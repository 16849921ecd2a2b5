/*
 * Declares the purchase record and one subclass for each place or pass from which a purchase is
 * reported. A subclass is created first with its place or type, and the public purchase fields are
 * filled in afterwards.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/analytics/GameEventData.h"

namespace Quorlin::Game {

/// The family of purchase records, table "payments". GameAnalyticsController.LogBankEvent fills
/// the purchase fields.
class PaymentsData : public GameEventData {
public:
    void Bind(Core::Fields& fields) override;
    // The only public way to read the place. There is no setter, so outside code does not change
    // it directly.
    const std::string& Place() const { return place; }

    // Preset only by the two battle-pass records; in the others it is empty until assigned.
    std::string type;
    std::string subtype;
    std::string transaction_id;
    std::uint32_t bank_id = 0;
    // net and gross are double, while the localized amounts further down are float, which holds
    // about seven significant digits.
    double net = 0;
    double gross = 0;
    std::int32_t duration_left = 0;
    std::string product_id;
    std::string purchase_token;
    std::int16_t bank_id_type = 0;
    float localizedPrice = 0;
    float local_gross_value = 0;
    std::string local_gross_currency;
    std::string purchase_id;

protected:
    // Protected, so each record starts from a subclass that supplies a place.
    PaymentsData(std::string_view name, EBroadcastChannel mask, std::string_view place);

    // Kept out of the public fields because it identifies the record and is given at construction.
    std::string place;
};

class StartLevelPaymentData : public PaymentsData {
public:
    StartLevelPaymentData(std::string_view name, EBroadcastChannel mask);
};
class InsideLevelPaymentData : public PaymentsData {
public:
    InsideLevelPaymentData(std::string_view name, EBroadcastChannel mask);
};
class FailLevelPaymentData : public PaymentsData {
public:
    FailLevelPaymentData(std::string_view name, EBroadcastChannel mask);
};
class MainLocationPaymentData : public PaymentsData {
public:
    MainLocationPaymentData(std::string_view name, EBroadcastChannel mask);
};
class LivesWindowPaymentData : public PaymentsData {
public:
    LivesWindowPaymentData(std::string_view name, EBroadcastChannel mask);
};
class MysteryCasePaymentData : public PaymentsData {
public:
    MysteryCasePaymentData(std::string_view name, EBroadcastChannel mask);
};
class QuestWindowPaymentData : public PaymentsData {
public:
    QuestWindowPaymentData(std::string_view name, EBroadcastChannel mask);
};
// Takes the place from the caller, since one pass can be bought from more than one place.
class BattlePassWindowPaymentData : public PaymentsData {
public:
    BattlePassWindowPaymentData(std::string_view place, std::string_view name, EBroadcastChannel mask);
};
// Has the same arguments as the class above; only the type set in its constructor differs.
class BattlePassShortWindowPaymentData : public PaymentsData {
public:
    BattlePassShortWindowPaymentData(std::string_view place, std::string_view name, EBroadcastChannel mask);
};

}  // namespace Quorlin::Game
