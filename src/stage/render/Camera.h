#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

#include "base/Enum.h"
#include "stage/physics/Ray.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {

/// What a camera clears before drawing.
enum class CameraClear : std::uint8_t { SolidColor, DepthOnly, Nothing };

/// An orthographic camera looking down +z from its node. It draws the nodes whose layer is in its
/// culling mask, into its viewport of the screen or into a render texture. Cameras draw in order
/// of Depth, lowest first.
class Camera : public Component {
    STAGE_COMPONENT(Camera)
public:
    /// Half the visible height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Normalised viewport of the target: x, y from the lower-left, width, height.
    Rect Viewport() const { return {_viewport.x, _viewport.y, _viewport.z, _viewport.w}; }
    void SetViewport(Rect viewport) { _viewport = {viewport.x, viewport.y, viewport.width, viewport.height}; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    CameraClear ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClear clear) { _clearFlags = clear; }
    glm::vec4 BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(glm::vec4 rgba) { _backgroundColor = rgba; }
    /// Bit n set = nodes on layer n are drawn.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (_cullingMask >> layer & 1u); }
    /// Depth range along the view, relative to the camera; the near plane may be negative so
    /// that things behind the camera's z still draw.
    float NearPlane() const { return _nearPlane; }
    void SetNearPlane(float nearPlane) { _nearPlane = nearPlane; }
    float FarPlane() const { return _farPlane; }
    void SetFarPlane(float farPlane) { _farPlane = farPlane; }
    /// Draws into this texture instead of the screen (empty = the screen).
    const Shared<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(Shared<RenderTexture> target) { _target = std::move(target); }
    /// A camera that draws into a texture every frame (a live view in the HUD), not once for a
    /// still: in a frame that streams its pages (Renderer::Pages::Stream) it leaves out art still
    /// decoding, as screen cameras do, instead of waiting for it.
    bool DrawsLive() const { return _drawsLive; }
    void SetDrawsLive(bool live) { _drawsLive = live; }

    /// Size in pixels of what it draws into: the target texture, else the screen.
    glm::ivec2 TargetSize() const;
    /// Its viewport in target pixels (x, y from the lower-left).
    glm::ivec4 PixelViewport() const;
    /// Width over height of what it shows: its pixel viewport's, unless set to a value of its own
    /// (a camera drawing into a texture the way another draws the screen); 0 follows the viewport.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    glm::mat4 View() const;
    glm::mat4 Projection() const;
    glm::mat4 ViewProjection() const { return Projection() * View(); }
    /// Screen pixels (y down, as input reports them) to world; z is the camera's z.
    glm::vec3 ScreenToWorld(glm::vec2 screen) const;
    /// World to screen pixels (y down); z is the distance along the view.
    glm::vec3 WorldToScreen(glm::vec3 world) const;
    /// The way the camera looks, in world space (its node's +z).
    glm::vec3 Forward() const;
    /// The ray through a screen point (window pixels, y down) along the view, starting on the
    /// near plane, so that it meets everything the camera draws there.
    Ray ScreenPointToRay(glm::vec2 screen) const;
    /// Whether a screen point lies inside the camera's viewport.
    bool ScreenPointInViewport(glm::vec2 screen) const;
    /// World units covered by one target pixel.
    float WorldPerPixel() const;

    /// Whether a point at world depth `z` lies between the near and far planes.
    bool InDepthRange(float z) const;

    /// Enabled cameras, sorted by depth (stable in enabling order).
    static std::vector<Camera*> AllCameras();
    /// The screen size cameras without a target draw into (set by the display).
    static glm::ivec2 ScreenSize();
    static void SetScreenSize(glm::ivec2 size);

    ~Camera() override;
    void Bind(Core::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5.0f;
    glm::vec4 _viewport{0.0f, 0.0f, 1.0f, 1.0f};
    float _depth = 0.0f;
    CameraClear _clearFlags = CameraClear::SolidColor;
    glm::vec4 _backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    float _nearPlane = -1000.0f;
    float _farPlane = 1000.0f;
    float _aspect = 0.0f;
    Shared<RenderTexture> _target;
    bool _drawsLive = false;
    std::uint64_t _enableOrder = 0;
};

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::CameraClear, SolidColor, DepthOnly, Nothing);
