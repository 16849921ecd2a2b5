#pragma once

#include <string>
#include <vector>

#include "library/core/frame/BaseLibItem.h"
#include "library/records/LibLink.h"
#include "library/records/ResponseTargeting.h"
#include "library/records/shop/BankType.h"
#include "library/rewards/DropData.h"

namespace Quorlin::Game {

class BundleLibItem;
class BundleLibrary;

/// A bank pack or a special offer: its audience, prices, contents, limits, texts and store product.
class BankLibItem : public BaseLibItem {
public:
    /// A level range in which the offer may show.
    struct LevelShowRange {
        int min = 0;
        int max = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, min, max); }
    };

    TargetingList targeting;
    float price = 0;
    float priceFactor = 0;
    float usdPrice = 0;
    float priceTargeting = 0;
    int discount = 0;
    DropDataList drop;
    DropDataList dailyDrop;
    int countDays = 0;
    int limitShop = 0;
    int limitShow = 0;
    int duration = 0;
    int cdShop = 0;
    int cdTimeout = 0;
    std::vector<std::string> textLocales;
    int minCurrency = 0;
    int maxCurrency = 0;
    int coef = 0;
    int sequence = 0;
    BankType type = BankType::None;
    std::vector<LevelShowRange> showRanges;

    /// The store product id.
    const std::string& StoreIdentifier() const { return _identificator; }
    /// The offer's bundle record, looked up until found.
    Core::Shared<BundleLibItem> Bundle() const;
    int BundleId() const { return _bundle; }
    /// The entry of `textLocales` at `index`, or an empty text when the record has fewer.
    const std::string& TextLocale(std::size_t index) const;

    /// The crossed-out old price: `price` times `priceFactor`.
    float OldPrice() const { return price * priceFactor; }
    /// A pack dearer before (factor above 1) or with a discount shows a sale label.
    bool HasSaleLabel() const { return priceFactor > 1 || discount > 0; }
    /// The label's percent: `discount`, or, without one, 100 minus the whole part of 100 / `priceFactor`.
    int SalePercent() const;

    static int CompareBySequence(const BankLibItem& first, const BankLibItem& second);
    static int CompareByBundleId(const BankLibItem& first, const BankLibItem& second);

    void PostLoad() override;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, targeting, price, priceFactor, usdPrice, priceTargeting, discount, drop, dailyDrop, countDays,
               limitShop, limitShow, duration, cdShop, cdTimeout, textLocales, minCurrency, maxCurrency, coef, sequence,
               type, _bundle, _identificator, showRanges);
    }

private:
    int _bundle = 0;
    std::string _identificator;
    LibLink<BundleLibrary, BundleLibItem> _bundleLink{LibLink<BundleLibrary, BundleLibItem>::Keep::OnceFound};
};

}  // namespace Quorlin::Game
