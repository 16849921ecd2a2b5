/*
 * Resolves a shop item's bundle through the link set in `PostLoad`, and derives its locale text,
 * sale percentage and sort comparisons.
 */
#include "library/records/shop/BankLibItem.h"

#include "library/core/BundleLibrary.h"

namespace Quorlin::Game {

void BankLibItem::PostLoad() { _bundleLink.SetId(_bundle); }

Core::Shared<BundleLibItem> BankLibItem::Bundle() const { return _bundleLink.Get(); }

const std::string& BankLibItem::TextLocale(std::size_t index) const {
    // Static, so that an index past the end can still return a valid reference.
    static const std::string empty;
    return index < textLocales.size() ? textLocales[index] : empty;
}

int BankLibItem::SalePercent() const {
    constexpr float WHOLE = 100.0f;
    // An explicit discount wins over the price factor.
    if (discount > 0) return discount;
    if (priceFactor <= 0) return 0;  // no factor, no sale to show
    // The quotient is truncated before subtracting: a factor of 3 gives 100 - 33 = 67.
    return static_cast<int>(WHOLE) - static_cast<int>(WHOLE / priceFactor);
}

// Returns a negative, zero or positive difference, not the bool that `std::sort` expects.
int BankLibItem::CompareBySequence(const BankLibItem& first, const BankLibItem& second) {
    return first.sequence - second.sequence;
}

int BankLibItem::CompareByBundleId(const BankLibItem& first, const BankLibItem& second) {
    return first._bundle - second._bundle;
}

}  // namespace Quorlin::Game
