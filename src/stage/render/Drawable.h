#pragma once

#include "stage/render/DrawList.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {

class Camera;
class Texture;

/// A component that draws. The renderer walks each camera's nodes in hierarchy order and calls
/// Draw on every active and enabled drawable whose node layer the camera sees. A drawable that
/// wraps its subtree (a sorting group, a canvas, a clipping mask) also gets EndDraw after its
/// node's children, so it can pop what it pushed.
class Drawable : public Component {
public:
    virtual void Draw(DrawList& list) = 0;
    virtual void EndDraw(DrawList& list) { (void)list; }
    /// False keeps the node and its subtree out of this camera's picture (a canvas that is
    /// drawn through a camera of its own).
    virtual bool SeenBy(const Camera& camera) const {
        (void)camera;
        return true;
    }
    bool WrapsChildren() const { return _wrapsChildren; }
    /// True for canvas graphics, which a canvas group at alpha 0 hides (sprites and particles stay).
    virtual bool FadesWithGroups() const { return false; }
    /// The texture its picture samples; null draws plain colour. The renderer starts decoding it
    /// while a canvas group still hides the drawable (Texture::DecodeAhead).
    virtual const Texture* MainTexture() const { return nullptr; }

protected:
    void SetWrapsChildren(bool wraps) { _wrapsChildren = wraps; }

private:
    bool _wrapsChildren = false;
};

}  // namespace Quorlin::Stage
