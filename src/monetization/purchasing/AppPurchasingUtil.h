#pragma once

#include <string>

namespace Quorlin::Game {

class BankLibItem;

/// The store's price of a bank record, as text and as a number, for every window that sells one.
/// Before the store is ready the text is "$0" and the number 0; a product the store does not know
/// reads "unavailable".
class AppPurchasingUtil {
public:
    static std::string GetStoreLocalizedPrice(const BankLibItem& item);
    static float GetStoreLocalizedPriceNumber(const BankLibItem& item);
    /// The store's price text is logged once a run when the control record asks for it; a new run
    /// logs it again.
    static void Reset();
};

}  // namespace Quorlin::Game
