#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

#include "device/network/UdpSender.h"

namespace Quorlin::Device {
namespace {

/// The first IPv4 address of `host`, or false with the resolver's text.
bool Resolve(const std::string& host, sockaddr_in& address, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (status != 0 || !found) {
        error = "cannot resolve host \"" + host + "\": " + ::gai_strerror(status);
        return false;
    }
    std::memcpy(&address, found->ai_addr, sizeof(address));
    ::freeaddrinfo(found);
    return true;
}

/// A POSIX datagram socket with broadcast allowed, connected to one destination.
class DesktopUdpSender final : public IUdpSender {
public:
    ~DesktopUdpSender() override { Close(); }

    bool Connect(const std::string& host, std::uint16_t port, std::string& error) override {
        Close();
        sockaddr_in address{};
        if (host.empty()) {
            error = "no host";
            return false;
        }
        if (!Resolve(host, address, error)) return false;
        address.sin_port = htons(port);
        _socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (_socket < 0) return Fail("socket", error);
        const int on = 1;
        if (::setsockopt(_socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on)) != 0) return Fail("broadcast", error);
        if (::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
            return Fail("connect", error);
        return true;
    }

    bool Send(std::string_view datagram, std::string& error) override {
        if (_socket < 0) {
            error = "not connected";
            return false;
        }
        const auto sent = ::send(_socket, datagram.data(), datagram.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent == static_cast<ssize_t>(datagram.size())) return true;
        error = sent < 0 ? std::strerror(errno) : "datagram cut short";
        return false;
    }

    void Close() override {
        if (_socket >= 0) ::close(_socket);
        _socket = -1;
    }

private:
    bool Fail(const char* step, std::string& error) {
        error = std::string(step) + ": " + std::strerror(errno);
        Close();
        return false;
    }

    int _socket = -1;
};

}  // namespace

std::unique_ptr<IUdpSender> MakeDesktopUdpSender() { return std::make_unique<DesktopUdpSender>(); }

std::string UdpSender::LocalIPv4() {
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0) return {};
    sockaddr_in address{};
    std::string error;
    if (!Resolve(name.data(), address, error)) return {};
    std::array<char, INET_ADDRSTRLEN> text{};
    if (!::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) return {};
    return text.data();
}

}  // namespace Quorlin::Device
