/*
 * Checks a picture's dimensions against its bytes, then writes its rows through libpng as 8-bit
 * RGBA, in the order they lie in memory.
 */
#include <png.h>

#include <cstdio>
#include <memory>

#include "base/Log.h"
#include "stage/host/Host.h"

namespace Quorlin::Stage {

bool Host::WritePng(const Picture& picture, const std::string& path) {
    // Four bytes per pixel with no padding between rows: 2 by 3 pixels need exactly 24 bytes. The
    // cast makes the product std::size_t, so large pictures do not overflow int.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
        Core::Log::Error("picture for {} is empty", path);
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        Core::Log::Error("cannot write {}", path);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A libpng error in any call below jumps back to this line with a non-zero result, and the
    // cleanup runs here.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        Core::Log::Error("cannot encode {}", path);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png,
                      const_cast<png_bytep>(picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Flushed by hand to learn of a failed write, such as a full disk; the result of the closing
    // fclose is dropped.
    return std::fflush(file.get()) == 0;
}

}  // namespace Quorlin::Stage
