#include "stage/video/VideoPlayer.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "base/fields/Fields.h"
#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioSource.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/video/VideoDecoder.h"

namespace Quorlin::Stage {

STAGE_REGISTER(VideoPlayer);

namespace {
// A picture is due when the clock is this close to its time, so that float steps of 1/60 s do
// not hold back a picture meant for the same instant.
constexpr double DueSlack = 1e-6;
}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _url, _volume, _loop);
}

void VideoPlayer::SetUrl(std::string url) {
    if (url == _url) return;
    Stop();
    _url = std::move(url);
}

Core::Ref<RenderTexture> VideoPlayer::TargetTexture() const { return _target; }

void VideoPlayer::SetTargetTexture(Core::Ref<RenderTexture> texture) {
    _target = std::move(texture);
    if (_target) _ownTexture.Reset();
}

void VideoPlayer::SetVolume(float volume) {
    _volume = volume;
    if (_audio) _audio->SetVolume(volume);
}

bool VideoPlayer::HasSound() const { return static_cast<bool>(_sound); }

void VideoPlayer::Prepare() {
    if (_state == State::Prepared || _state == State::Playing || _state == State::Preparing) return;
    _state = State::Preparing;
}

void VideoPlayer::Play() {
    if (_state == State::Playing) return;
    if (_state == State::Prepared) {
        Start();
        return;
    }
    _playWhenPrepared = true;
    Prepare();
}

void VideoPlayer::Stop() {
    const bool wasPlaying = _state == State::Playing;
    Close();
    _state = State::Idle;
    if (wasPlaying) OnStopped.Raise();
}

void VideoPlayer::OnUpdate() {
    if (_state == State::Preparing) {
        try {
            Open();
        } catch (const std::exception& e) {
            Fail(e.what());
            return;
        }
        _state = State::Prepared;
        OnPrepared.Raise();
        if (_state == State::Prepared && _playWhenPrepared) Start();
        return;
    }
    if (_state != State::Playing) return;
    _time += Time::UnscaledDelta();
    try {
        Advance();
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

void VideoPlayer::OnDestroy() { Close(); }

void VideoPlayer::Open() {
    if (_url.empty()) throw std::runtime_error("video: no file to play");
    _decoder = std::make_unique<VideoDecoder>(_url);
    const auto& info = _decoder->Info();
    _width = info.width;
    _height = info.height;
    _frameCount = info.frameCount;
    _length = info.length;
    _over = false;
    _sound.Reset();  // a file without sound plays none of the one before
    DecodeAhead();
    if (!_next) throw std::runtime_error("video " + _url + ": holds no pictures");
    if (info.hasSound) {
        auto sound = _decoder->DecodeSound();
        std::string error;
        _sound = AudioClip::FromSamples(std::move(sound.samples), sound.channels, sound.sampleRate,
                                        std::filesystem::path(_url).filename().string(), error);
        if (!_sound) throw std::runtime_error(error);
    }
    if (!_target) {
        _ownTexture = RenderTexture::Create(_width, _height, "video");
        _target = Core::Ref<RenderTexture>(_ownTexture);
    } else if (_target->Width() != _width || _target->Height() != _height) {
        _target->Resize(_width, _height);
    }
}

void VideoPlayer::Start() {
    _playWhenPrepared = false;
    _state = State::Playing;
    _time = 0;
    _frame = -1;
    StartSound();
    Show(*_next);
    _next.reset();
    OnStarted.Raise();
}

void VideoPlayer::StartSound() {
    if (!_sound) return;
    if (!_audio) _audio = GetNode().GetComponent<AudioSource>();
    if (!_audio) _audio = GetNode().AddComponent<AudioSource>();
    _audio->SetClip(_sound);
    _audio->SetVolume(_volume);
    _audio->Play();
}

// Back to the first picture for the next turn of a loop; the time past the end carries over.
void VideoPlayer::Rewind() {
    _decoder = std::make_unique<VideoDecoder>(_url);
    _over = false;
    _next.reset();
    _time = std::max(0.0, _time - _length);
    StartSound();
    DecodeAhead();
    if (!_next) throw std::runtime_error("video " + _url + ": holds no pictures");
    if (_next->time <= _time + DueSlack) {
        Show(*_next);
        _next.reset();
    }
}

// Shows the latest picture whose time has come; the end once the last one has had its time.
void VideoPlayer::Advance() {
    std::unique_ptr<VideoFrame> due;
    for (DecodeAhead(); _next && _next->time <= _time + DueSlack; DecodeAhead()) due = std::move(_next);
    if (due) Show(*due);
    if (!_over || _time + DueSlack < _length) return;
    if (_loop) {
        Rewind();
        OnEnded.Raise();
        return;
    }
    Close();
    _state = State::Idle;
    OnEnded.Raise();
}

void VideoPlayer::DecodeAhead() {
    if (_next || _over) return;
    _next = std::make_unique<VideoFrame>();
    if (!_decoder->NextFrame(*_next)) {
        _next.reset();
        _over = true;
    }
}

// A render texture keeps its rows as a camera draws them, bottom first, so that a raw image shows
// it upright: the picture's rows go in from the last.
void VideoPlayer::Show(const VideoFrame& frame) {
    _frame = frame.index;
    if (!_target) return;
    const auto row = static_cast<std::size_t>(_width) * 4;
    _flipped.resize(frame.rgba.size());
    for (int y = 0; y < _height; ++y)
        std::copy_n(frame.rgba.data() + static_cast<std::size_t>(_height - 1 - y) * row, row,
                    _flipped.data() + static_cast<std::size_t>(y) * row);
    _target->Update(0, 0, _width, _height, _flipped.data());
}

void VideoPlayer::Close() {
    if (_audio) _audio->Stop();
    _decoder.reset();
    _next.reset();
    _over = false;
    _playWhenPrepared = false;
}

void VideoPlayer::Fail(const std::string& message) {
    Close();
    _state = State::Failed;
    OnError.Raise(message);
}

}  // namespace Quorlin::Stage
