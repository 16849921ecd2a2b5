#pragma once

#include <filesystem>

namespace Quorlin::Server {

/// The server's own certificate authority and the certificate it issues for 127.0.0.1, kept
/// in the data folder. Made at the first start; the server certificate is issued again when
/// it is missing, no longer signed by the CA or close to its end. Keys are readable by the
/// owner only. Clients trust the CA file (the game's `caFile` setting).
class Certificates {
public:
    struct Files {
        std::filesystem::path caCertificate;
        std::filesystem::path certificate;
        std::filesystem::path key;
    };

    /// Throws std::runtime_error when a file cannot be made or read.
    static Files Ensure(const std::filesystem::path& folder);
};

}  // namespace Quorlin::Server
