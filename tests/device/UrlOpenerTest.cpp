#include <gtest/gtest.h>

#include "base/Log.h"
#include "device/UrlOpener.h"

namespace Quorlin::Device {
namespace {

TEST(UrlOpener, OpensOnlyWebAndMailAddressesAsOneArgument) {
    Core::Log::SetEcho(false);
    std::vector<std::vector<std::string>> launched;
    UrlOpener::SetLauncher([&](const std::vector<std::string>& arguments) {
        launched.push_back(arguments);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/help?a=1&b=2#top", true},
        {"HTTP://example.org", true},
        {"mailto:support@example.org?subject=Hi%20there", true},
        {"https://example.org/$(reboot)`id`;ls", true},  // harmless: never seen by a shell
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"--help", false},
        {"https://", false},
        {"https:///path", false},
        {"mailto:", false},
        {"https://example.org/a b", false},
        {"https://example.org/\na", false},
        {"", false},
        {"example.org", false},
    };
    for (const auto& c : cases) {
        launched.clear();
        EXPECT_EQ(UrlOpener::Open(c.url), c.opens) << c.url;
        if (c.opens) {
            ASSERT_EQ(launched.size(), 1u);
            EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(launched.empty()) << c.url;
        }
    }
    UrlOpener::SetLauncher(nullptr);
    Core::Log::SetEcho(true);
}

}  // namespace
}  // namespace Quorlin::Device
