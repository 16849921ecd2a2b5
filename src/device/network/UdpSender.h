#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Quorlin::Device {

/// A socket that sends datagrams to one host and port, broadcast allowed. It never listens.
class IUdpSender {
public:
    virtual ~IUdpSender() = default;
    /// Resolves `host` (a name or a dotted address) and fixes the destination. False with
    /// `error` set when the host does not resolve or the socket cannot be made.
    virtual bool Connect(const std::string& host, std::uint16_t port, std::string& error) = 0;
    /// Sends one datagram to the destination; false with `error` set when it did not go out
    /// (not connected, too long for one datagram, the network refused it).
    virtual bool Send(std::string_view datagram, std::string& error) = 0;
    virtual void Close() = 0;
};

/// Makes the platform's UDP senders and answers the device's own address.
class UdpSender {
public:
    using Factory = std::function<std::unique_ptr<IUdpSender>()>;

    static std::unique_ptr<IUdpSender> Create();
    /// Replaces the maker (tests); an empty one restores the platform's.
    static void SetFactory(Factory factory);

    /// The first IPv4 address the device resolves for its own host name, dotted, or the empty
    /// text when there is none.
    static std::string LocalIPv4();
};

}  // namespace Quorlin::Device
