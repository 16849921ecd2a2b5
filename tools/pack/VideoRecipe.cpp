/*
 * Parses the text form of a video recipe and renders it frame by frame with cairo. Parsing appends
 * layers in listed order and refuses a parent or key that names a layer not yet seen; the renderer
 * relies on that order. Rendering first works out every layer's place for all frames, then
 * rasterises each picture once at its largest scale, and last composes the frames on one reused
 * canvas. Layers are painted in listed order, so later ones cover earlier ones.
 */
#include "pack/VideoRecipe.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>

#include "pack/ContentError.h"
#include "pack/SvgRender.h"

namespace Quorlin::Game::Pack {

namespace {

constexpr int MaxSide = 1920;
constexpr int MaxRate = 60;
constexpr double MaxLength = 30;
// Lower bound for the scale at which art is rasterised, so a layer that stays tinier than this is
// still drawn from a surface of some size.
constexpr double MinArtScale = 0.05;

// A '#' followed by a blank (or ending the line) starts a comment; "#FFF7EA" is a colour.
std::string WithoutComment(const std::string& line) {
    // The search goes on past a '#' that belongs to a colour: in "background #FFF7EA # warm" the
    // first is followed by 'F' and kept, the second by a blank and cut.
    for (std::size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1))
        if (at + 1 == line.size() || std::isspace(static_cast<unsigned char>(line[at + 1]))) return line.substr(0, at);
    return line;
}

std::vector<std::string> VideoWords(const std::string& line) {
    std::istringstream stream(WithoutComment(line));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// "at=12,-40" → 12, -40.
void Pair(const std::string& text, double& x, double& y, const std::string& file, int line) {
    // Only the first comma splits; anything after it is handed to Number as the Y part.
    const auto comma = text.find(',');
    if (comma == std::string::npos) throw ContentError(file, line, "expected X,Y in \"" + text + "\"");
    x = Number(text.substr(0, comma), file, line);
    y = Number(text.substr(comma + 1), file, line);
}

std::uint32_t Colour(const std::string& text, const std::string& file, int line) {
    // With exactly six hex digits ensured here, std::stoul below can neither throw nor exceed
    // 0xFFFFFF.
    if (text.size() != 7 || text[0] != '#' ||
        !std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); }))
        throw ContentError(file, line, "a colour is #RRGGBB");
    return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

// Returns -1 for an unknown name, the same value VideoLayer uses for "no parent". Indices stay
// valid because layers are only ever appended.
int FindLayer(const VideoRecipe& recipe, const std::string& name) {
    for (std::size_t i = 0; i < recipe.layers.size(); ++i)
        if (recipe.layers[i].name == name) return static_cast<int>(i);
    return -1;
}

void ParseLayer(VideoRecipe& recipe, const std::vector<std::string>& words, const std::string& file, int line) {
    if (words.size() < 3) throw ContentError(file, line, "expected: layer NAME ART|- [parent=NAME] [at=X,Y] [scale=S]");
    // Keys and parents refer to layers by name, so each name must lead to one layer.
    if (FindLayer(recipe, words[1]) >= 0) throw ContentError(file, line, "layer \"" + words[1] + "\" is listed twice");
    VideoLayer layer;
    layer.name = words[1];
    // "-" makes a group: it has no picture, but its keys still move, scale and fade its children.
    layer.art = words[2] == "-" ? "" : words[2];
    layer.line = line;
    for (std::size_t i = 3; i < words.size(); ++i) {
        const auto& word = words[i];
        if (word.rfind("parent=", 0) == 0) {
            // The layer itself is appended only at the end, so it cannot be its own parent, and a
            // parent's index is always below its child's. That rules out cycles and lets WorldAt
            // resolve everything in one pass.
            layer.parent = FindLayer(recipe, word.substr(7));
            if (layer.parent < 0)
                throw ContentError(file, line, "parent \"" + word.substr(7) + "\" must be listed above its child");
        } else if (word.rfind("at=", 0) == 0) {
            Pair(word.substr(3), layer.atX, layer.atY, file, line);
        } else if (word.rfind("scale=", 0) == 0) {
            layer.scale = Number(word.substr(6), file, line);
            if (layer.scale <= 0) throw ContentError(file, line, "a scale is positive");
        } else {
            throw ContentError(file, line, "unknown layer setting \"" + word + "\"");
        }
    }
    recipe.layers.push_back(std::move(layer));
}

void ParseKey(VideoRecipe& recipe, const std::vector<std::string>& words, const std::string& file, int line) {
    if (words.size() != 7) throw ContentError(file, line, "expected: key LAYER TIME X Y SCALE ALPHA");
    const int index = FindLayer(recipe, words[1]);
    if (index < 0) throw ContentError(file, line, "no layer \"" + words[1] + "\" above");
    VideoKey key{Number(words[2], file, line), Number(words[3], file, line), Number(words[4], file, line),
                 Number(words[5], file, line), Number(words[6], file, line), line};
    auto& keys = recipe.layers[static_cast<std::size_t>(index)].keys;
    // Equal times are refused as well: LocalAt divides by the gap between two neighbouring keys.
    if (!keys.empty() && key.time <= keys.back().time)
        throw ContentError(file, line, "keys of a layer come in rising time");
    if (key.scale <= 0 || key.alpha < 0 || key.alpha > 1)
        throw ContentError(file, line, "a key's scale is positive and its alpha from 0 to 1");
    keys.push_back(key);
}

// The layer's own place at time t: its keys eased in and out between them, held before the first
// and after the last.
VideoKey LocalAt(const VideoLayer& layer, double t) {
    // A layer without keys keeps the defaults, so it stands at its own offset and scale, fully
    // opaque, for the whole video.
    VideoKey key;
    if (!layer.keys.empty()) {
        const auto& keys = layer.keys;
        if (t <= keys.front().time) {
            key = keys.front();
        } else if (t >= keys.back().time) {
            key = keys.back();
        } else {
            // The two branches above leave t strictly between the first and last key, so a later
            // key exists and has one before it.
            const auto next = std::find_if(keys.begin(), keys.end(), [t](const VideoKey& k) { return k.time > t; });
            const auto& a = *(next - 1);
            const auto& b = *next;
            // A cosine ramp from 0 to 1 that is flat at both ends. With keys at 1 s and 3 s, t =
            // 1.5 is a quarter of the way and gives f of about 0.146, so an x going from 0 to 100
            // stands near 14.6.
            const double f = 0.5 - 0.5 * std::cos(std::numbers::pi * (t - a.time) / (b.time - a.time));
            auto mix = [f](double from, double to) { return from + (to - from) * f; };
            key = {t, mix(a.x, b.x), mix(a.y, b.y), mix(a.scale, b.scale), mix(a.alpha, b.alpha), 0};
        }
    }
    // The layer's offset shifts the keyed position and its scale multiplies the keyed scale; the
    // keyed x and y are not scaled by the layer's own scale, only by its parent's.
    key.x += layer.atX;
    key.y += layer.atY;
    key.scale *= layer.scale;
    return key;
}

// Every layer's place on the video at time t, parents applied.
std::vector<VideoKey> WorldAt(const VideoRecipe& recipe, double t) {
    std::vector<VideoKey> world;
    for (const auto& layer : recipe.layers) {
        VideoKey key = LocalAt(layer, t);
        if (layer.parent >= 0) {
            // The parent's entry is already in the vector because parents are listed first. The
            // reference must not be used after the push_back below, which may move the elements.
            const auto& p = world[static_cast<std::size_t>(layer.parent)];
            // A parent at x = 100 with scale 2 puts a child at x = 10 on 120. Scale and opacity
            // multiply down the chain, so fading a group fades everything under it.
            key = {t, p.x + p.scale * key.x, p.y + p.scale * key.y, p.scale * key.scale, p.alpha * key.alpha, 0};
        }
        world.push_back(key);
    }
    return world;
}

struct VideoSurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct VideoContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, VideoSurfaceDeleter>;

// A cairo surface (premultiplied, native byte order) from straight RGBA.
Surface ToSurface(const Image& image) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
    // Cairo requires a flush before its pixels are touched directly, and the mark_dirty call after
    // the loop so that it notices the change.
    cairo_surface_flush(surface.get());
    auto* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.height; ++y) {
        // Rows are found through the stride, which cairo may make wider than the picture.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.At(x, y);
            const std::uint32_t a = p[3];
            // Adding 127 rounds to the nearest value instead of down: c = 3 at a = 128 is 384 /
            // 255, about 1.5, and gives 2. The result never exceeds a, as premultiplied pixels
            // require.
            auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// A layer's rasterised picture; the surface stays null for a group, and the frame loop skips it by
// that.
struct Art {
    Surface surface;
    double renderScale = 1;        // pixels of the surface to one unit of the SVG
    double width = 0, height = 0;  // the SVG's size in units
};

}  // namespace

int VideoRecipe::FrameCount() const { return std::max(1, static_cast<int>(std::lround(length * rate))); }

VideoRecipe ParseVideoRecipe(const std::string& text, const std::string& file) {
    VideoRecipe recipe;
    std::istringstream stream(text);
    int number = 0;
    for (std::string raw; std::getline(stream, raw);) {
        // Blank and comment lines count too, so reported numbers match the text.
        ++number;
        const auto words = VideoWords(raw);
        if (words.empty()) continue;
        const auto& verb = words[0];
        if (verb == "size" && words.size() == 3) {
            recipe.width = static_cast<int>(Number(words[1], file, number));
            recipe.height = static_cast<int>(Number(words[2], file, number));
            if (recipe.width < 2 || recipe.height < 2 || recipe.width > MaxSide || recipe.height > MaxSide ||
                recipe.width % 2 || recipe.height % 2)
                throw ContentError(file, number, "the size is even, from 2 to 1920 pixels a side");
        } else if (verb == "rate" && words.size() == 2) {
            recipe.rate = static_cast<int>(Number(words[1], file, number));
            if (recipe.rate < 1 || recipe.rate > MaxRate) throw ContentError(file, number, "the rate is 1 to 60");
        } else if (verb == "length" && words.size() == 2) {
            recipe.length = Number(words[1], file, number);
            if (recipe.length <= 0 || recipe.length > MaxLength)
                throw ContentError(file, number, "the length is above 0 and at most 30 seconds");
        } else if (verb == "background" && words.size() == 2) {
            recipe.background = Colour(words[1], file, number);
        } else if (verb == "sound" && words.size() == 2) {
            recipe.sound = words[1];
        } else if (verb == "layer") {
            ParseLayer(recipe, words, file, number);
        } else if (verb == "key") {
            ParseKey(recipe, words, file, number);
        } else {
            // A known setting with the wrong number of words also ends here, since its word count
            // is part of the test above.
            throw ContentError(file, number, "unknown line \"" + raw + "\"");
        }
    }
    // Zero is refused when these settings are parsed, so a zero here means that the line never
    // came.
    if (recipe.width == 0 || recipe.length == 0) throw ContentError(file, 0, "a video needs its size and length");
    if (recipe.layers.empty()) throw ContentError(file, 0, "a video needs a layer");
    return recipe;
}

void RenderVideoFrames(const VideoRecipe& recipe, const std::string& file,
                       const std::function<std::string(const std::string& art)>& svgOf,
                       const std::function<void(const Image& frame)>& frame) {
    const int frames = recipe.FrameCount();
    std::vector<std::vector<VideoKey>> places;
    places.reserve(static_cast<std::size_t>(frames));
    // Times come from the frame index, not from adding up a step, so rounding errors do not build
    // up over the video.
    for (int i = 0; i < frames; ++i) places.push_back(WorldAt(recipe, static_cast<double>(i) / recipe.rate));

    // Each picture is drawn once, as large as it ever shows, and only shrunk afterwards.
    std::vector<Art> art(recipe.layers.size());
    for (std::size_t l = 0; l < recipe.layers.size(); ++l) {
        const auto& layer = recipe.layers[l];
        if (layer.art.empty()) continue;
        double largest = MinArtScale;
        // The scale includes all parents. A layer going from 0.5 to 1.5 is rasterised at 1.5 and
        // then drawn at a third of that size up to full size.
        for (const auto& place : places) largest = std::max(largest, place[l].scale);
        const Image image = RenderSvg(svgOf(layer.art), file, {largest, 2, 0, 0});
        art[l] = {ToSurface(image), largest, image.width / largest, image.height / largest};
    }

    Surface canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, recipe.width, recipe.height));
    std::unique_ptr<cairo_t, VideoContextDeleter> context(cairo_create(canvas.get()));
    cairo_t* cr = context.get();
    Image picture(recipe.width, recipe.height);
    for (const auto& place : places) {
        // The canvas still holds the previous frame; painting the opaque background over all of it
        // clears that.
        cairo_set_source_rgb(cr, ((recipe.background >> 16) & 255) / 255.0, ((recipe.background >> 8) & 255) / 255.0,
                             (recipe.background & 255) / 255.0);
        cairo_paint(cr);
        for (std::size_t l = 0; l < recipe.layers.size(); ++l) {
            const auto& p = place[l];
            if (!art[l].surface || p.alpha <= 0) continue;
            cairo_save(cr);
            // Positions name the centre, cairo draws from the top left corner. Art 200 units wide
            // at scale 0.5 and x = 300 starts at 300 - 50 = 250.
            cairo_translate(cr, p.x - art[l].width * p.scale / 2, p.y - art[l].height * p.scale / 2);
            // The surface already has renderScale pixels to a unit, so only the remaining ratio is
            // applied.
            cairo_scale(cr, p.scale / art[l].renderScale, p.scale / art[l].renderScale);
            cairo_set_source_surface(cr, art[l].surface.get(), 0, 0);
            // The filter belongs to the source pattern, which set_source_surface has just
            // replaced, so it has to be set anew for each layer.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint_with_alpha(cr, p.alpha);
            cairo_restore(cr);
        }
        // Pending drawing must reach the pixel memory before it is read below.
        cairo_surface_flush(canvas.get());
        const auto* data = cairo_image_surface_get_data(canvas.get());
        const int stride = cairo_image_surface_get_stride(canvas.get());
        for (int y = 0; y < recipe.height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < recipe.width; ++x) {
                // The background is opaque, so every pixel is too: no alpha to undo.
                std::uint8_t* out = picture.At(x, y);
                out[0] = (row[x] >> 16) & 255;
                out[1] = (row[x] >> 8) & 255;
                out[2] = row[x] & 255;
                out[3] = 255;
            }
        }
        // The same image is overwritten for the next frame, so the callback must take what it
        // needs before it returns.
        frame(picture);
    }
}

}  // namespace Quorlin::Game::Pack
