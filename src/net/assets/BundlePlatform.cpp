/*
 * Holds the current bundle platform in one static slot, made on first use as the device's own; Set
 * replaces it, and an Override does so for its own lifetime.
 */
#include "net/assets/BundlePlatform.h"

#include <utility>

#include "net/assets/DeviceBundlePlatform.h"

namespace Quorlin::Game {
namespace {

Core::Shared<BundlePlatform>& Slot() {
    static Core::Shared<BundlePlatform> platform = Core::MakeShared<DeviceBundlePlatform>();
    return platform;
}

}  // namespace

BundlePlatform& BundlePlatform::Current() { return *Slot(); }

void BundlePlatform::Set(Core::Shared<BundlePlatform> platform) { Slot() = std::move(platform); }

BundlePlatform::Override::Override(Core::Shared<BundlePlatform> platform) : _previous(Slot()) {
    Slot() = std::move(platform);
}

// Nested overrides must end in reverse order, or a platform whose override has ended comes back.
BundlePlatform::Override::~Override() { Slot() = std::move(_previous); }

}  // namespace Quorlin::Game
