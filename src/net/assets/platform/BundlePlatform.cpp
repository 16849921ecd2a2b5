/*
 * Holds the one platform object that Current() hands out, created as the device's on first use and
 * replaceable through Set or, for a scope, Override.
 */
#include "net/assets/platform/BundlePlatform.h"

#include <utility>

#include "net/assets/platform/DeviceBundlePlatform.h"

namespace Quorlin::Game {
namespace {

Core::Shared<BundlePlatform>& BundlePlatformSlot() {
    static Core::Shared<BundlePlatform> platform = Core::MakeShared<DeviceBundlePlatform>();
    return platform;
}

}  // namespace

BundlePlatform& BundlePlatform::Current() { return *BundlePlatformSlot(); }

void BundlePlatform::Set(Core::Shared<BundlePlatform> platform) { BundlePlatformSlot() = std::move(platform); }

// The initialiser copies the old platform before the body replaces it; nested overrides must end
// in reverse order.
BundlePlatform::Override::Override(Core::Shared<BundlePlatform> platform) : _previous(BundlePlatformSlot()) {
    BundlePlatformSlot() = std::move(platform);
}

BundlePlatform::Override::~Override() { BundlePlatformSlot() = std::move(_previous); }

}  // namespace Quorlin::Game
