/*
 * Hands out UDP senders from one replaceable factory shared by the whole process.
 */
#include "device/network/UdpSender.h"

#include <utility>

namespace Quorlin::Device {

std::unique_ptr<IUdpSender> MakeDesktopUdpSender();

namespace {

UdpSender::Factory& CurrentFactory() {
    static UdpSender::Factory factory;
    return factory;
}

}  // namespace

std::unique_ptr<IUdpSender> UdpSender::Create() {
    // An empty std::function tests false, so SetFactory({}) leads back to the desktop maker.
    if (auto& factory = CurrentFactory()) return factory();
    return MakeDesktopUdpSender();
}

void UdpSender::SetFactory(Factory factory) { CurrentFactory() = std::move(factory); }

}  // namespace Quorlin::Device
