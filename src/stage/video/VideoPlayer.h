#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {

class AudioClip;
class AudioSource;
class RenderTexture;
class VideoDecoder;
struct VideoFrame;

/// Plays a video file into a render texture (which a raw image shows) with its sound through an
/// audio source on the same node. It follows the stage's real-time clock, one picture per frame
/// at most, so the stepped clock shows the same pictures on every run. Preparing, an error and
/// the end are reported in the frame after they happen, never inside the call that caused them.
class VideoPlayer : public Component {
    STAGE_COMPONENT(VideoPlayer)

public:
    VideoPlayer();
    ~VideoPlayer() override;

    const std::string& Url() const { return _url; }
    /// The file to play; a new one stops the player and drops what was prepared.
    void SetUrl(std::string url);
    /// Where the pictures go; without one the player makes its own. Resized to the video's size.
    Core::Ref<RenderTexture> TargetTexture() const;
    void SetTargetTexture(Core::Ref<RenderTexture> texture);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// A looping player starts again from the first picture (and sound) at the end, raising
    /// OnEnded at every turn; Stop ends it.
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }

    /// Opens the file in the next frame: then OnPrepared, or OnError.
    void Prepare();
    bool IsPrepared() const { return _state == State::Prepared; }
    /// Starts from the first picture (preparing first when needed): OnStarted.
    void Play();
    /// Stops and closes the file (the last picture stays in the texture): OnStopped when it played.
    void Stop();
    bool IsPlaying() const { return _state == State::Playing; }

    /// Seconds played since the start.
    double Time() const { return _time; }
    /// The index of the picture in the texture; -1 before the first.
    int Frame() const { return _frame; }
    /// Of the prepared file (0 before): pictures, seconds, picture size, whether it has sound.
    int FrameCount() const { return _frameCount; }
    double Length() const { return _length; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool HasSound() const;

    Core::Event<> OnPrepared;
    Core::Event<> OnStarted;
    Core::Event<> OnStopped;
    /// The last picture has shown for its time (at every turn of a looping player).
    Core::Event<> OnEnded;
    Core::Event<std::string> OnError;

    /// Template fields: url, volume, loop.
    void Bind(Core::Fields& fields) override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    enum class State { Idle, Preparing, Prepared, Playing, Failed };

    void Open();
    void Start();
    void StartSound();
    void Rewind();
    void Advance();
    void DecodeAhead();
    void Show(const VideoFrame& frame);
    void Close();
    void Fail(const std::string& message);

    std::string _url;
    float _volume = 1;
    bool _loop = false;
    State _state = State::Idle;
    bool _playWhenPrepared = false;
    std::unique_ptr<VideoDecoder> _decoder;
    std::unique_ptr<VideoFrame> _next;   // decoded, not shown yet
    std::vector<std::uint8_t> _flipped;  // the shown picture, rows bottom first
    bool _over = false;                  // the decoder has no more pictures
    Core::Shared<RenderTexture> _ownTexture;
    Core::Ref<RenderTexture> _target;
    Core::Shared<AudioClip> _sound;
    Core::Ref<AudioSource> _audio;
    double _time = 0;
    int _frame = -1;
    int _frameCount = 0;
    double _length = 0;
    int _width = 0;
    int _height = 0;
};

}  // namespace Quorlin::Stage
