/*
 * Checks the price list in two stages: StorePrices turns JSON text into prices and logs what it
 * leaves out, then DesktopStore shows those prices on its products. The parser tests capture the
 * log, because a bad entry or list is reported there as a warning and not as a failure to the
 * caller. For a product, a price set on the store wins over the list, and the list wins over the
 * default.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/files/Files.h"
#include "device/DataFolder.h"
#include "device/TempFolder.h"
#include "device/desktop/DesktopStore.h"
#include "device/desktop/StorePrices.h"
#include "framework/LogCapture.h"

namespace Quorlin::Device {
namespace {

using Core::LogType;

TEST(StorePrices, KeepsEveryPriceAndLeavesOutWhatIsNoPrice) {
    Quorlin::Testing::LogCapture log;
    const auto prices = StorePrices::Parse(R"({"currency": "EUR", "prices": {
        "gems.small": 0.99, "gems.big": 20, "free": 0,
        "words": "1.99", "owed": -1, "none": null, "many": [1], "": 2.5}})",
                                           "prices.json");
    // The two gem packs and the free item remain, as zero is a valid price. The string, the
    // negative number, the null, the array and the entry with an empty name are dropped one by one
    // without harming the rest.
    EXPECT_EQ(prices.Size(), 3u);
    EXPECT_DOUBLE_EQ(prices.Find("gems.small")->amount, 0.99);
    EXPECT_EQ(prices.Find("gems.small")->currency, "EUR");
    EXPECT_DOUBLE_EQ(prices.Find("gems.big")->amount, 20);
    EXPECT_DOUBLE_EQ(prices.Find("free")->amount, 0);
    // Names are searched with their quotes, so the entry without a name can be found in the log as
    // well.
    for (const char* bad : {"\"words\"", "\"owed\"", "\"none\"", "\"many\"", "\"\""})
        EXPECT_TRUE(log.Has(LogType::Warning, bad)) << bad;
    EXPECT_FALSE(prices.Find("words"));
    EXPECT_FALSE(prices.Find("unknown"));
    EXPECT_TRUE(log.Of(LogType::Error).empty());
}

TEST(StorePrices, AListThatCannotBeReadPricesNothingAndSaysWhy) {
    // One text with the warning it must cause, the number of prices left and the currency they
    // carry. The currency is empty where no price is left to ask for it.
    struct Case {
        const char* text;
        const char* warning;
        std::size_t size;
        const char* currency;
    };
    // The first four texts give no prices at all. In the last two only the currency is wrong, so
    // the price of "a" stays and is counted in USD.
    for (const Case& c : {
             Case{"{\"prices\": {\"a\": 1", "store prices list.json", 0, ""},
             Case{"[1, 2]", "not one object", 0, ""},
             Case{"{\"currency\": \"USD\"}", "no \"prices\" object", 0, ""},
             Case{"{\"prices\": [0.99]}", "no \"prices\" object", 0, ""},
             Case{"{\"currency\": \"dollars\", \"prices\": {\"a\": 1}}", "no three-letter code", 1, "USD"},
             Case{"{\"currency\": 978, \"prices\": {\"a\": 1}}", "no three-letter code", 1, "USD"},
         }) {
        Quorlin::Testing::LogCapture log;
        const auto prices = StorePrices::Parse(c.text, "list.json");
        EXPECT_EQ(prices.Size(), c.size) << c.text;
        EXPECT_TRUE(log.Has(LogType::Warning, c.warning)) << c.text;
        // Find gives nothing in an empty list, so it may be dereferenced only when a price is
        // expected.
        if (c.size) {
            EXPECT_EQ(prices.Find("a")->currency, c.currency) << c.text;
        }
    }
}

TEST(StorePrices, TheShippedListIsReadFromItsFolderAndNoListIsNoFault) {
    Quorlin::Testing::TempFolder folder;
    Quorlin::Testing::LogCapture log;
    EXPECT_EQ(StorePrices::ReadShipped(folder.Path()).Size(), 0u);
    // A missing file leaves no log entry of any kind, unlike a file with bad content.
    EXPECT_TRUE(log.entries.empty());

    std::filesystem::create_directories(folder.File("store"));
    // The text names no currency, so the price must come back with the default one.
    ASSERT_TRUE(Core::Files::Write(folder.File(StorePrices::ShippedFile), R"({"prices": {"gems": 4.99}})").Ok());
    const auto prices = StorePrices::ReadShipped(folder.Path());
    ASSERT_TRUE(prices.Find("gems"));
    EXPECT_DOUBLE_EQ(prices.Find("gems")->amount, 4.99);
    EXPECT_EQ(prices.Find("gems")->currency, StorePrices::DefaultCurrency);
}

/// A desktop store on a data folder of its own, started with three products.
class DesktopStorePrices : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder::Set(folder.Path());
        StoreSdk::Listener listener;
        listener.onInitialized = Core::Callback<void()>::Unowned([] {});
        listener.onInitializeFailed = Core::Callback<void(StoreSdk::InitFailure, const std::string&)>::Unowned(
            [](StoreSdk::InitFailure, const std::string&) {});
        listener.onPurchaseFailed = Core::Callback<void(const StoreSdk::Product&, StoreSdk::PurchaseFailure)>::Unowned(
            [](const StoreSdk::Product&, StoreSdk::PurchaseFailure) {});
        store = Core::MakeShared<DesktopStore>();
        store->Initialize({{"gems.small", StoreSdk::ProductType::Consumable},
                           {"gems.big", StoreSdk::ProductType::Consumable},
                           {"unlisted", StoreSdk::ProductType::Consumable}},
                          std::move(listener));
    }
    void TearDown() override {
        // The list is set on the class and not on one store, so it would reach the next test if it
        // were not emptied here.
        DesktopStore::UsePrices({});
        DataFolder::Set({});
    }
    // The result of FindProduct is used unchecked: pass only ids that SetUp registered.
    std::string PriceText(const std::string& id) const { return store->FindProduct(id)->localizedPriceString; }

    Quorlin::Testing::TempFolder folder;
    Core::Shared<DesktopStore> store;
};

TEST_F(DesktopStorePrices, ProductsCostWhatTheListSaysAndTheRestTheDefault) {
    Quorlin::Testing::LogCapture log;
    EXPECT_EQ(PriceText("gems.big"), "0.99 USD");
    // The store was initialized before this list arrived, so its existing products must pick up
    // the new prices. The price of gems.big shows the change; that of gems.small equals the
    // default.
    DesktopStore::UsePrices(StorePrices::Parse(R"({"prices": {"gems.small": 0.99, "gems.big": 19.99}})", "test"));
    EXPECT_EQ(PriceText("gems.small"), "0.99 USD");
    EXPECT_EQ(PriceText("gems.big"), "19.99 USD");
    EXPECT_DOUBLE_EQ(store->FindProduct("gems.big")->localizedPrice, 19.99);
    EXPECT_EQ(PriceText("unlisted"), "0.99 USD");
    EXPECT_TRUE(log.Of(LogType::Warning).empty());
    EXPECT_TRUE(log.Of(LogType::Error).empty());
    // A price set on the store itself comes before the list's.
    store->SetPrice("gems.big", 12.5, "EUR");
    // The text has two decimals, so 12.5 reads "12.50".
    EXPECT_EQ(PriceText("gems.big"), "12.50 EUR");
}

}  // namespace
}  // namespace Quorlin::Device
