#pragma once

#include <string_view>

#include "base/Ref.h"

namespace Quorlin::Core {

/// A platform's way of keeping the picture at one aspect ratio, with bars around it.
class ILetterbox : public Object {
public:
    virtual void SetAspectRatio(float x, float y) = 0;
    virtual void Destroy() = 0;
};

/// Supplies the letterbox of the platform: none on Android ("and"), where the screen is the
/// phone's own; elsewhere one that narrows the screen cameras' viewports.
class LetterboxFactory {
public:
    static constexpr std::string_view AndroidPlatform = "and";

    /// For the platform this build runs on (OperatingSystem::ExternalPlatformName).
    static Shared<ILetterbox> Create();
    static Shared<ILetterbox> Create(std::string_view platformName);
};

/// The game's letterbox: forwards to the platform's, made on first use, or does nothing when the
/// platform has none. Start-up asks for 16:9.
class Letterbox {
public:
    static void SetAspectRatio(float x, float y);
    /// Destroys the platform's letterbox; a later call makes a new one.
    static void Dispose();
};

/// Keeps the screen cameras' viewports at the largest centred rectangle of the ratio, also when
/// the window changes; Destroy gives them the whole screen back.
class CameraLetterbox : public ILetterbox {
public:
    void SetAspectRatio(float x, float y) override;
    void Destroy() override;

private:
    void Apply();

    float _ratio = 0;  // width / height; 0 until set
    bool _listening = false;
};

}  // namespace Quorlin::Core
