#pragma once

#include <optional>
#include <string>

#include "device/network/Http.h"
#include "monetization/social/User.h"
#include "stage/scene/Component.h"

namespace Quorlin::Device {
struct HttpResponse;
}
namespace Quorlin::Stage {
class Image;
}

namespace Quorlin::Game {

/// A social user's picture, downloaded from the user's picture link, with a loader while it
/// downloads and a male or female default picture when there is none.
class UserAvatar : public Stage::Component {
    STAGE_COMPONENT(UserAvatar)

public:
    static constexpr float kDownloadTimeoutSeconds = 8;

    /// Shows the user; `forceReload` downloads the same user's picture again.
    void Load(const User& user, bool forceReload = false);
    bool AvatarLoaded() const { return _avatarLoaded; }

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

private:
    void AbortDownload();
    void OnDownloaded(const Device::HttpResponse& response);
    void SetDefaultPicture();

    Core::Ref<Stage::Image> _avatar;
    Core::Ref<Stage::Node> _loaderIco;
    std::string _maleAvatar;
    std::string _femaleAvatar;
    std::optional<User> _user;
    Device::HttpHandle _downloadAvatarRequest;
    bool _downloadAvatar = false;  // a download is running
    bool _avatarLoaded = false;
    std::string _spriteName;
};

}  // namespace Quorlin::Game
