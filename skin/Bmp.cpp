/*
 * Reads and writes Windows bitmap files for Image, a row-major RGB picture with clipped pixel,
 * fill and copy operations. EncodeBmp writes a 24-bit bottom-up BI_RGB file with rows padded to
 * four bytes. DecodeBmp accepts core and info headers; 1, 4 and 8-bit palettes; 16 and 32-bit
 * direct colour with default or BI_BITFIELDS masks; and 24-bit data, stored either top-down or
 * bottom-up. Each offset is checked against the buffer before it is read, and picture sizes are
 * bounded by the platform limits. Refusals return nullopt with a reason. The file functions wrap
 * encoding and decoding with stdio and fstream.
 */
#include "skin/Bmp.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/BitmapCheck.h"
#include "platform/BitmapFormat.h"

namespace skin {

namespace {

using namespace platform::bmp;

// The same bounds as for the system's loader.
constexpr std::int64_t kMaxSide = platform::kMaxBitmapSide;
// Both sides are checked against kMaxSide before their product is compared with this, and they are
// held in 64 bits, so the product cannot overflow.
constexpr std::int64_t kMaxPixels = platform::kMaxBitmapPixels;

// Info headers store width and height as signed 32-bit values, where a negative height marks a
// top-down picture.
std::int32_t S32(const std::uint8_t* p) { return static_cast<std::int32_t>(U32(p)); }

// Bitmap fields are little-endian, so the low byte goes first.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

// One colour channel described by a bit mask, scaled to 0..255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;

    // shift counts the mask's trailing zero bits, and max is the mask moved down to bit 0. For
    // example, 0x03E0 gives shift 5 and max 31. A zero mask leaves max at 0, so Extract returns 0.
    explicit Channel(std::uint32_t m = 0) : mask(m) {
        if (mask == 0) return;
        while (((mask >> shift) & 1u) == 0) ++shift;
        max = mask >> shift;
    }
    // A mask must be one run of ones.
    bool Valid() const { return mask != 0 && (max & (max + 1)) == 0; }
    std::uint8_t Extract(std::uint32_t v) const {
        if (max == 0) return 0;
        std::uint32_t raw = (v & mask) >> shift;
        // Scales the raw value to 0..255 with rounding. With max 31, raw 31 gives (7905+15)/31 =
        // 255, and raw 16 gives (4080+15)/31 = 132.
        return static_cast<std::uint8_t>((raw * 255u + max / 2) / max);
    }
};

// error may be null when the caller does not want a reason.
bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

}  // namespace

// Negative sizes clamp to zero, and a picture with either side zero becomes 0x0 with no pixels, so
// Width()*Height() matches the pixel count. For example, Image(5, 0) ends with width 0.
Image::Image(int width, int height, Rgb fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {
    if (width_ == 0 || height_ == 0) {
        width_ = height_ = 0;
        pixels_.clear();
    }
}

// Coordinates outside the picture, as Contains judges them, read as a default Rgb instead of
// indexing out of range.
Rgb Image::Get(int x, int y) const {
    if (!Contains(x, y)) return {};
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Image::Set(int x, int y, Rgb c) {
    if (!Contains(x, y)) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

// The far edges are summed in long long, so x+w near INT_MAX cannot overflow. A negative w or h
// leaves the end below the start, and nothing is drawn. For example, (-2, 1, 4, 10) on a 4x3
// picture fills x 0..1 and y 1..2.
void Image::FillRect(int x, int y, int w, int h, Rgb c) {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min<long long>(static_cast<long long>(x) + w, width_);
    int y1 = std::min<long long>(static_cast<long long>(y) + h, height_);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) pixels_[static_cast<std::size_t>(yy) * width_ + xx] = c;
}

void Image::Blit(int dx, int dy, int w, int h, const Image& src, int sx, int sy) {
    if (w <= 0 || h <= 0) return;
    // Clip against the source, then against the destination, moving both
    // corners together; in 64 bits, so that corners far outside either
    // picture cannot overflow.
    long long sxl = sx, dxl = dx, wl = w, syl = sy, dyl = dy, hl = h;
    // A negative start on either side moves both starts forward and shortens len by the same
    // amount. len is then cut to what remains in both pictures. For example, dy=-1, h=2 becomes
    // sy+1, dy 0, h 1.
    auto clip = [](long long& a, long long& b, long long& len, long long limitA, long long limitB) {
        if (a < 0) { b -= a; len += a; a = 0; }
        if (b < 0) { a -= b; len += b; b = 0; }
        len = std::min(len, std::min(limitA - a, limitB - b));
    };
    clip(sxl, dxl, wl, src.width_, width_);
    clip(syl, dyl, hl, src.height_, height_);
    if (wl <= 0 || hl <= 0) return;
    sx = static_cast<int>(sxl), dx = static_cast<int>(dxl), w = static_cast<int>(wl);
    sy = static_cast<int>(syl), dy = static_cast<int>(dyl), h = static_cast<int>(hl);
    // When copying within one picture, the clipped region is copied out first, so overlapping rows
    // are read before they are overwritten. The recursive call gets already-clipped values and a
    // separate source.
    if (&src == this) {
        Image copy = src.Crop(sx, sy, w, h);
        Blit(dx, dy, w, h, copy, 0, 0);
        return;
    }
    for (int row = 0; row < h; ++row) {
        const Rgb* from = &src.pixels_[static_cast<std::size_t>(sy + row) * src.width_ + sx];
        std::copy(from, from + w, &pixels_[static_cast<std::size_t>(dy + row) * width_ + dx]);
    }
}

// Parts of the requested rectangle outside this picture stay default-coloured, because Blit clips
// them away. A w or h of zero or less gives an empty image.
Image Image::Crop(int x, int y, int w, int h) const {
    Image out(w, h);
    out.Blit(0, 0, w, h, *this, x, y);
    return out;
}

std::vector<std::uint8_t> EncodeBmp(const Image& image) {
    const int w = image.Width(), h = image.Height();
    // Each row takes three bytes per pixel, rounded up to a multiple of four. For example, w=5
    // gives 15 bytes, rounded up to 16.
    const std::uint32_t stride = (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
    const std::uint32_t dataSize = stride * static_cast<std::uint32_t>(h);
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
    std::vector<std::uint8_t> out;
    out.reserve(offset + dataSize);
    out.push_back('B');
    out.push_back('M');
    // The whole file's size, headers plus pixel data.
    Put32(out, offset + dataSize);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<std::uint32_t>(w));
    Put32(out, static_cast<std::uint32_t>(h));  // positive: bottom-up
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, kBiRgb);
    Put32(out, dataSize);
    // 2835 pixels per metre is about 72 dots per inch, horizontally and vertically.
    Put32(out, 2835);
    Put32(out, 2835);
    // Zero colours used and zero important: a 24-bit file carries no palette.
    Put32(out, 0);
    Put32(out, 0);
    // Bottom-up storage puts the picture's last row first in the file.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            Rgb c = image.Get(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(w) * 3; pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

std::optional<Image> DecodeBmp(std::span<const std::uint8_t> bytes, std::string* error) {
    const std::uint8_t* p = bytes.data();
    const std::size_t size = bytes.size();
    // The file header and the 4-byte header-size field that follows it must be present before
    // either is read.
    if (size < kFileHeaderSize + 4 || p[0] != 'B' || p[1] != 'M') {
        Fail(error, "not a bitmap file");
        return std::nullopt;
    }
    const std::uint32_t dataOffset = U32(p + 10);
    const std::uint32_t headerSize = U32(p + kFileHeaderSize);
    const bool core = headerSize == kCoreHeaderSize;
    // Info headers longer than kInfoHeaderSize, up to 1024 bytes, are accepted. Their extra bytes
    // are skipped, because tableStart counts from headerSize.
    if (!core && (headerSize < kInfoHeaderSize || headerSize > 1024)) {
        Fail(error, "unknown bitmap header");
        return std::nullopt;
    }
    // The whole declared header must lie in the buffer before its fields are read.
    if (size < kFileHeaderSize + headerSize) {
        Fail(error, "truncated header");
        return std::nullopt;
    }
    const std::uint8_t* h = p + kFileHeaderSize;
    std::int64_t width, height;
    int bits;
    std::uint32_t compression = kBiRgb, colorsUsed = 0;
    if (core) {
        // Core headers hold unsigned 16-bit sizes, so they are never negative and never top-down.
        width = U16(h + 4);
        height = U16(h + 6);
        if (U16(h + 8) != 1) {
            Fail(error, "planes must be 1");
            return std::nullopt;
        }
        bits = U16(h + 10);
    } else {
        width = S32(h + 4);
        height = S32(h + 8);
        if (U16(h + 12) != 1) {
            Fail(error, "planes must be 1");
            return std::nullopt;
        }
        bits = U16(h + 14);
        compression = U32(h + 16);
        colorsUsed = U32(h + 32);
    }
    // The negation happens in 64 bits, so a height of INT32_MIN turns positive without overflow.
    const bool topDown = height < 0;
    if (topDown) height = -height;
    // Each side is bounded before the product is taken, so the product fits in 64 bits.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        Fail(error, "bad picture size");
        return std::nullopt;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        Fail(error, "unsupported bit count");
        return std::nullopt;
    }
    // Only uncompressed data is decoded, plus BI_BITFIELDS at 16 or 32 bits.
    if (compression != kBiRgb && !(compression == kBiBitfields && (bits == 16 || bits == 32))) {
        Fail(error, "compressed bitmaps are not supported");
        return std::nullopt;
    }

    // Colour masks for the direct-colour forms.
    std::size_t tableStart = kFileHeaderSize + headerSize;
    Channel red, green, blue;
    if (bits == 16 || bits == 32) {
        if (compression == kBiBitfields) {
            // Headers of 52 bytes and more hold the masks; after a shorter
            // one they follow it.
            const std::uint8_t* m = h + kInfoHeaderSize;
            // When the header is shorter than 52 bytes, the three masks follow it in the file.
            // They then count as part of the table, so the palette and pixel-offset checks start
            // after them.
            if (headerSize < kInfoHeaderSize + 12) {
                if (size < tableStart + 12) {
                    Fail(error, "truncated colour masks");
                    return std::nullopt;
                }
                m = p + tableStart;
                tableStart += 12;
            }
            red = Channel(U32(m));
            green = Channel(U32(m + 4));
            blue = Channel(U32(m + 8));
            // Valid rejects a zero mask and a mask with a gap. For example, 0x00F0F000 shifts down
            // to 0xF0F, and 0xF0F & 0xF10 is nonzero.
            if (!red.Valid() || !green.Valid() || !blue.Valid()) {
                Fail(error, "bad colour masks");
                return std::nullopt;
            }
        } else if (bits == 16) {
            // Without BI_BITFIELDS, 16-bit data is 5-5-5 with the top bit unused, and 32-bit data
            // has one byte per channel with the top byte ignored.
            red = Channel(0x7C00);
            green = Channel(0x03E0);
            blue = Channel(0x001F);
        } else {
            red = Channel(0x00FF0000);
            green = Channel(0x0000FF00);
            blue = Channel(0x000000FF);
        }
    }

    // Palette for the indexed forms.
    std::vector<Rgb> palette;
    if (bits <= 8) {
        const std::uint32_t maxColors = 1u << bits;
        // A colorsUsed of zero means the full 2^bits entries. A palette may be shorter than that,
        // but never longer.
        std::uint32_t count = colorsUsed == 0 ? maxColors : colorsUsed;
        if (count > maxColors) {
            Fail(error, "palette too large");
            return std::nullopt;
        }
        // Core palette entries are three bytes. Info palette entries carry a fourth, unused byte.
        const std::size_t entry = core ? 3 : 4;
        if (size < tableStart + count * entry) {
            Fail(error, "truncated palette");
            return std::nullopt;
        }
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t* e = p + tableStart + i * entry;
            // Entries are stored blue, green, red.
            palette.push_back(Rgb{e[2], e[1], e[0]});
        }
        tableStart += count * entry;
    }

    // Rows are padded to whole 32-bit words. For example, 3 pixels at 4 bits are 12 bits, giving 4
    // bytes; 5 pixels at 24 bits are 120 bits, giving 16 bytes.
    const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
    // Pixel data must begin after the headers, masks and palette, and must hold height full rows.
    // dataOffset <= size is tested first, so the subtraction cannot wrap.
    if (dataOffset < tableStart || dataOffset > size || size - dataOffset < stride * static_cast<std::uint64_t>(height)) {
        Fail(error, "truncated pixel data");
        return std::nullopt;
    }

    Image image(static_cast<int>(width), static_cast<int>(height));
    for (std::int64_t row = 0; row < height; ++row) {
        const std::uint8_t* line = p + dataOffset + stride * static_cast<std::uint64_t>(row);
        // In a bottom-up file the first stored row is the picture's last.
        const int y = static_cast<int>(topDown ? row : height - 1 - row);
        for (int x = 0; x < width; ++x) {
            Rgb c;
            switch (bits) {
            case 1:
            case 4:
            case 8: {
                const int perByte = 8 / bits;
                const std::uint8_t byte = line[x / perByte];
                // Pixels are packed from the high bit. At 4 bits, x=0 takes the high nibble (shift
                // 4) and x=1 the low nibble (shift 0).
                const int shift = 8 - bits * (x % perByte + 1);
                const std::uint32_t index = (byte >> shift) & ((1u << bits) - 1);
                // An index past the palette shows black, as the display would.
                if (index < palette.size()) c = palette[index];
                break;
            }
            case 16: {
                const std::uint32_t v = U16(line + 2 * x);
                c = Rgb{red.Extract(v), green.Extract(v), blue.Extract(v)};
                break;
            }
            case 24:
                // 24-bit pixels are stored blue, green, red.
                c = Rgb{line[3 * x + 2], line[3 * x + 1], line[3 * x]};
                break;
            // Only 32 reaches here, because the bit-count check above left no other value.
            default: {
                const std::uint32_t v = U32(line + 4 * x);
                c = Rgb{red.Extract(v), green.Extract(v), blue.Extract(v)};
                break;
            }
            }
            image.Set(x, y, c);
        }
    }
    return image;
}

// Fails if opening, writing or closing fails. After a successful open, the file is always closed.
bool WriteBmpFile(const std::string& path, const Image& image) {
    const std::vector<std::uint8_t> bytes = EncodeBmp(image);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

std::optional<Image> ReadBmpFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, "cannot open file");
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    // A failing tellg gives -1, which leaves the buffer empty. DecodeBmp then refuses it as not a
    // bitmap.
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    // An empty file skips the read and goes straight to DecodeBmp, which refuses it.
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Fail(error, "cannot read file");
        return std::nullopt;
    }
    return DecodeBmp(bytes, error);
}

}  // namespace skin
