#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

namespace Quorlin::Game::HUDDebug::Testing {

/// A receiving socket on a free loopback port, standing for the developer's log receiver.
class UdpReceiver {
public:
    UdpReceiver() {
        _socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // Without a bound port the tests would wait for datagrams that can never arrive.
        if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            const int error = errno;
            if (_socket >= 0) ::close(_socket);
            throw std::system_error(error, std::generic_category(), "binding the loopback receiver");
        }
        _port = ntohs(address.sin_port);
    }
    ~UdpReceiver() { ::close(_socket); }
    UdpReceiver(const UdpReceiver&) = delete;
    UdpReceiver& operator=(const UdpReceiver&) = delete;

    int Port() const { return _port; }
    /// The next datagram, waiting up to `milliseconds`; none when nothing came.
    std::optional<std::string> Receive(int milliseconds = 1000) const {
        pollfd waiting{_socket, POLLIN, 0};
        if (::poll(&waiting, 1, milliseconds) <= 0) return std::nullopt;
        char buffer[65536];
        const auto length = ::recv(_socket, buffer, sizeof(buffer), 0);
        if (length < 0) return std::nullopt;
        return std::string(buffer, static_cast<std::size_t>(length));
    }

private:
    int _socket = -1;
    int _port = 0;
};

}  // namespace Quorlin::Game::HUDDebug::Testing
