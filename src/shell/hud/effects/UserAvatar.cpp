/*
 * Fetches a user's picture over HTTP, decodes it as PNG and publishes it in the sprite registry,
 * from which the image takes it by name. Load returns early, falls back to a default picture or
 * starts a request, and OnDownloaded ends that request with the new picture or the default one.
 * _downloadAvatar marks the running request, which is aborted before another starts and on
 * destruction. _avatarLoaded is set only after a picture has been decoded and registered.
 */
#include "shell/hud/effects/UserAvatar.h"

#include <span>

#include "framework/Debug.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/SpriteRegistry.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(UserAvatar);

namespace {

/// Each avatar registers its downloaded picture under a name of its own.
std::string NextSpriteName() {
    // The first avatar gets "useravatar/1", the next "useravatar/2", so one avatar's registry
    // entry neither replaces nor removes another's.
    static int counter = 0;
    return "useravatar/" + std::to_string(++counter);
}

}  // namespace

void UserAvatar::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _avatar);
    FIELDS(fields, _loaderIco, _maleAvatar, _femaleAvatar);
    Stage::MarkAsset(fields, "maleAvatar", Stage::AssetKind::Sprite);
    Stage::MarkAsset(fields, "femaleAvatar", Stage::AssetKind::Sprite);
}

void UserAvatar::OnDestroy() {
    AbortDownload();
    // The name stays empty until a first picture has been decoded, so an avatar that only showed
    // defaults has no entry to remove.
    if (!_spriteName.empty()) Stage::SpriteRegistry::Instance().Remove(_spriteName);
}

void UserAvatar::Load(const User& user, bool forceReload) {
    // A failed download or a user without a link leaves _avatarLoaded false, so calling Load again
    // for the same user is not skipped.
    if (!forceReload && _user && _avatarLoaded && _user->Uid == user.Uid) return;
    _avatarLoaded = false;
    // The old request is dropped before the new user is stored, because OnDownloaded treats its
    // reply as the picture of the current _user.
    AbortDownload();
    _user = user;
    if (user.PicLink50x50.empty()) {
        if (_loaderIco) _loaderIco->SetActive(false);
        if (_avatar) _avatar->GetNode().SetActive(true);
        SetDefaultPicture();
        return;
    }
    if (_loaderIco) _loaderIco->SetActive(true);
    if (_avatar) _avatar->GetNode().SetActive(false);
    _downloadAvatar = true;
    _downloadAvatarRequest =
        Device::Http::Send(Device::HttpRequest::Get(user.PicLink50x50).Timeout(kDownloadTimeoutSeconds),
                           Device::Http::Done(this, &UserAvatar::OnDownloaded));
}

void UserAvatar::AbortDownload() {
    if (!_downloadAvatar) return;
    _downloadAvatar = false;
    Device::Http::Abort(_downloadAvatarRequest);
    _downloadAvatarRequest = {};
}

void UserAvatar::OnDownloaded(const Device::HttpResponse& response) {
    // The request is over, so AbortDownload must find nothing to abort from here on.
    _downloadAvatar = false;
    _downloadAvatarRequest = {};
    if (_loaderIco) _loaderIco->SetActive(false);
    if (_avatar) _avatar->GetNode().SetActive(true);
    Core::Shared<Stage::Texture> texture;
    // Starts as the transport error and is replaced by the decoder's message when the bytes are no
    // valid PNG. Either way the texture stays empty, which is the single test for failure below.
    std::string error = response.error;
    if (response.Ok()) {
        try {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.text.data());
            texture = Stage::Texture::FromPng(std::span(bytes, response.text.size()));
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!texture) {
        Core::Debug::LogWarning("Невозможно загрузить аватар для uid, ставим default " + (_user ? _user->Uid : "") +
                                ": " + error);
        SetDefaultPicture();
        return;
    }
    // The name is made once and kept, so later pictures reuse this avatar's registry entry instead
    // of adding more.
    if (_spriteName.empty()) _spriteName = NextSpriteName();
    const auto size = glm::vec2(texture->Width(), texture->Height());
    Stage::SpriteRegistry::Instance().Add(
        Core::MakeShared<Stage::Sprite>(_spriteName, texture, Stage::Rect{0, 0, size.x, size.y}));
    _avatarLoaded = true;
    if (_avatar) {
        _avatar->SetSprite({});  // the same name now holds a new picture
        _avatar->SetSprite(_spriteName);
    }
}

void UserAvatar::SetDefaultPicture() {
    // Relies on _user, which Load stores before it calls this or sends a request.
    if (!_avatar || !_user) return;
    if (_user->Gender == UserGender::Female)
        _avatar->SetSprite(_femaleAvatar);
    else if (_user->Gender == UserGender::Male)
        _avatar->SetSprite(_maleAvatar);
}

}  // namespace Quorlin::Game
