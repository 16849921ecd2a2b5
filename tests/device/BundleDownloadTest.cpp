/*
 * Runs bundle downloads against a local HTTP server and a cache in a temporary folder. Each
 * request goes through Fetch, which turns the callback into a return value by draining the HTTP
 * client, so the steps run strictly one after another. The steps share one cache and one hit
 * counter: versions 3 and 4 come from the first steps, and the failing requests at the end must
 * leave exactly those two.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include <fmt/format.h>

#include "base/crypto/Crypto.h"
#include "device/LocalServer.h"
#include "device/TempFolder.h"
#include "device/network/BundleDownload.h"
#include "stage/assets/Bundle.h"
#include "stage/assets/BundleCache.h"
#include "stage/assets_ZipMaker.h"

namespace Quorlin::Device {
namespace {

struct Outcome {
    Core::Shared<Stage::Bundle> bundle;
    std::string error;
};

std::optional<Outcome> Fetch(Stage::BundleCache& cache, BundleDownload::Request request) {
    // Stays empty if the callback never ran, which callers tell apart from an answer that carries
    // an error.
    std::optional<Outcome> outcome;
    BundleDownload::Start(cache, std::move(request),
                          BundleDownload::Done::Unowned([&](Core::Shared<Stage::Bundle> b, const std::string& e) {
                              outcome = Outcome{b, e};
                          }));
    // The callback writes to a local by reference, so it has to run before this function returns.
    Http::WaitIdle();
    return outcome;
}

TEST(BundleDownload, DownloadsOnceChecksAndServesFromTheCache) {
    const std::string zip = Quorlin::Testing::ZipMaker().Add("templates/kit/Window.xml", "<Node/>").Build();
    const auto crc = Core::Crypto::Crc32(zip);
    // Atomic because the handler counts on a server thread while the test thread reads.
    std::atomic<int> hits{0};
    Quorlin::Testing::LocalServer server;
    server.Server().Get("/kit.bundle", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content(zip, "application/octet-stream");
    });
    auto base = server.Start();
    Quorlin::Testing::TempFolder folder;
    Stage::BundleCache cache(folder.Path());

    auto first = Fetch(cache, {base + "/kit.bundle", "kit", 3, crc});
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->bundle) << first->error;
    std::string error;
    EXPECT_EQ(first->bundle->ReadText("Window", error).value_or(error), "<Node/>");
    EXPECT_EQ(hits, 1);
    ASSERT_EQ(cache.Versions("kit").size(), 1u);

    auto again = Fetch(cache, {base + "/kit.bundle", "kit", 3, crc});
    ASSERT_TRUE(again && again->bundle) << (again ? again->error : "no answer");
    EXPECT_EQ(hits, 1) << "a cached version is not downloaded again";

    // With the trailing false the new version 4 is still fetched and stored, but the answer holds
    // neither a bundle nor an error.
    auto onlyCache = Fetch(cache, {base + "/kit.bundle", "kit", 4, crc, false});
    ASSERT_TRUE(onlyCache);
    EXPECT_FALSE(onlyCache->bundle);
    EXPECT_EQ(onlyCache->error, "");
    EXPECT_EQ(cache.Versions("kit").size(), 2u);

    struct Case {
        BundleDownload::Request request;
        std::string error;
    };
    const Case failures[] = {
        {{base + "/kit.bundle", "kit", 5, crc ^ 1},
         fmt::format("bundle 'kit': CRC mismatch (expected {:08x}, got {:08x})", crc ^ 1, crc)},
        {{base + "/none.bundle", "kit", 6, crc}, "bundle 'kit': download failed: HTTP 404"},
        {{base + "/kit.bundle", "../kit", 7, crc}, "bundle '../kit': not a valid bundle name"},
    };
    // The versions 5 to 7 are not in the cache, so no case can be answered from it. Flipping the
    // lowest bit with crc ^ 1 gives a checksum that is sure to differ from the real one.
    for (const auto& c : failures) {
        auto outcome = Fetch(cache, c.request);
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->bundle);
        EXPECT_EQ(outcome->error, c.error);
    }
    EXPECT_EQ(cache.Versions("kit").size(), 2u) << "nothing bad was stored";
}

}  // namespace
}  // namespace Quorlin::Device
