#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "base/fields/Json.h"

namespace {

// The lock pins versions and integrity only: no download address may sneak back in after an
// `npm install` that was not followed by tools/pack/strip-lock.js.
TEST(LockFile, NamesPackagesWithoutDownloadAddresses) {
    std::ifstream file("package-lock.json");
    ASSERT_TRUE(file) << "package-lock.json is missing";
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("\"resolved\""), std::string::npos);
    EXPECT_EQ(text.find("://"), std::string::npos);
    std::string error;
    const auto lock = Quorlin::Core::Json::ParseTree(text, &error);
    ASSERT_TRUE(lock) << error;
    const auto* packages = lock->Find("packages");
    ASSERT_TRUE(packages);
    for (const char* package : {"node_modules/@expo-google-fonts/nunito", "node_modules/@iconify-json/fluent-emoji"}) {
        ASSERT_TRUE(packages->Find(package)) << package;
        EXPECT_TRUE(packages->Find(package)->Find("integrity")) << package;
    }
}

}  // namespace
