/*
 * Draws one SVG into a cairo surface larger than needed and filters it down to an Image. RenderSvg
 * works in a fixed order: XML check, librsvg load, sizing, drawing, then unpacking the pixels to
 * floats for DownsamplePremultiplied. CanvasSize is asked only when the options lack a positive
 * width or height. The faults caught here end in a ContentError, and the owning pointers release
 * the librsvg and cairo objects on that path too.
 */
#include "pack/SvgRender.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "pack/ContentError.h"
#include "pack/XmlCheck.h"

namespace Quorlin::Game::Pack {

namespace {

struct GObjectDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

constexpr int MaxSidePixels = 8192;

// The SVG's size in canvas units: width/height attributes, else its view box.
bool CanvasSize(RsvgHandle* handle, double& width, double& height) {
    // A size that is missing, relative or zero falls through to the view box: a width of 100% with
    // a 0 0 24 24 view box gives 24 by 24.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0) return true;
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength w{}, h{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
    if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) return false;
    width = viewBox.width;
    height = viewBox.height;
    return true;
}

}  // namespace

Image RenderSvg(const std::string& svg, const std::string& file, const SvgRenderOptions& options) {
    CheckWellFormedXml(svg, file);
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectDeleter> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) {
        std::string reason = error ? error->message : "unreadable SVG";
        if (error) g_error_free(error);
        throw ContentError(file, 1, "bad SVG: " + reason);
    }
    // Must come before the size is read: physical units become pixels through this value, so 1in
    // counts as 96.
    rsvg_handle_set_dpi(handle.get(), 96);
    double width = options.width, height = options.height;
    if (width <= 0 || height <= 0) {
        if (!CanvasSize(handle.get(), width, height))
            throw ContentError(file, 1, "SVG has no width, height or viewBox");
    }
    const int outW = std::max(1, static_cast<int>(std::lround(width * options.scale)));
    const int outH = std::max(1, static_cast<int>(std::lround(height * options.scale)));
    // Rounding comes before this multiplication, so the drawn size is an exact multiple of the
    // output: 24 units at scale 2 give 48 pixels, drawn at 96 with factor 2.
    const int factor = std::max(1, options.supersample);
    const int drawW = outW * factor, drawH = outH * factor;
    if (drawW > MaxSidePixels || drawH > MaxSidePixels) throw ContentError(file, 1, "SVG too large to render");

    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, drawW, drawH));
    std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
    // The viewport does the scaling, so the cairo context needs no transform of its own.
    const RsvgRectangle viewport{0, 0, static_cast<double>(drawW), static_cast<double>(drawH)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        std::string reason = error ? error->message : "render failed";
        if (error) g_error_free(error);
        throw ContentError(file, 1, "bad SVG: " + reason);
    }
    cairo_surface_flush(surface.get());

    // Cairo keeps premultiplied ARGB in native 32-bit words.
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Rows start at multiples of this byte count, which need not follow from drawW.
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<float> premultiplied(static_cast<std::size_t>(drawW) * drawH * 4);
    for (int y = 0; y < drawH; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < drawW; ++x) {
            const std::uint32_t p = row[x];
            float* d = &premultiplied[(static_cast<std::size_t>(y) * drawW + x) * 4];
            // The order becomes R, G, B, A: half-transparent red, 0x80800000, unpacks to 0.502, 0,
            // 0, 0.502.
            d[0] = static_cast<float>((p >> 16) & 255) / 255.0f;
            d[1] = static_cast<float>((p >> 8) & 255) / 255.0f;
            d[2] = static_cast<float>(p & 255) / 255.0f;
            d[3] = static_cast<float>(p >> 24) / 255.0f;
        }
    }
    return DownsamplePremultiplied(premultiplied, drawW, drawH, factor);
}

}  // namespace Quorlin::Game::Pack
