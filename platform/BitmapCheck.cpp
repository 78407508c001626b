/*
 * Decides whether a bitmap file's headers can be handed to the system loader without it reading
 * past the file's end. It reads the file header and then either the 12-byte core header or a
 * 40-to-1024-byte info header. It rejects bad plane counts, sizes, bit depths and compressions. It
 * then checks that the masks and colour table fit inside `head` and that the pixel bytes fit
 * between the data offset and the end of the file.
 */
#include "platform/BitmapCheck.h"

#include "platform/BitmapFormat.h"

namespace platform {

namespace {

using namespace bmp;

constexpr std::uint32_t kLargestHeaderSize = 1024;
constexpr std::uint64_t kMostColors = 256;

}  // namespace

bool BitmapFileIsWhole(std::span<const std::uint8_t> head, std::uint64_t fileSize) {
    const std::uint8_t* p = head.data();
    // `head` must hold the file header and the header-size word, and it can never be longer than
    // the file it starts.
    if (head.size() < kFileHeaderSize + 4 || head.size() > fileSize || p[0] != 'B' || p[1] != 'M') return false;
    const std::uint64_t dataOffset = U32(p + 10);
    const std::uint32_t headerSize = U32(p + kFileHeaderSize);
    const bool core = headerSize == kCoreHeaderSize;
    if (!core && (headerSize < kInfoHeaderSize || headerSize > kLargestHeaderSize)) return false;
    if (head.size() < kFileHeaderSize + headerSize) return false;

    const std::uint8_t* h = p + kFileHeaderSize;
    std::int64_t width = 0, height = 0;
    std::uint32_t planes = 0, bits = 0, compression = kBiRgb, imageSize = 0, colorsUsed = 0;
    if (core) {
        width = U16(h + 4);
        height = U16(h + 6);
        planes = U16(h + 8);
        bits = U16(h + 10);
    } else {
        // The signed cast makes a negative height mean a top-down picture.
        width = static_cast<std::int32_t>(U32(h + 4));
        height = static_cast<std::int32_t>(U32(h + 8));
        planes = U16(h + 12);
        bits = U16(h + 14);
        compression = U32(h + 16);
        imageSize = U32(h + 20);
        colorsUsed = U32(h + 32);
    }
    if (planes != 1) return false;
    const bool topDown = height < 0;
    if (topDown) height = -height;
    // The 64-bit product cannot overflow: a 32768 by 32768 picture gives 1,073,741,824 pixels,
    // which the 64 Mi pixel limit refuses.
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
        width * height > kMaxBitmapPixels) {
        return false;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    const bool rle = compression == kBiRle8 || compression == kBiRle4;
    const bool known = compression == kBiRgb || (compression == kBiRle8 && bits == 8) ||
                       (compression == kBiRle4 && bits == 4) ||
                       (compression == kBiBitfields && (bits == 16 || bits == 32));
    // Compressed pictures are stored bottom-up only.
    if (!known || (rle && topDown)) return false;

    // The masks after a 40-byte header, then the colour table.
    std::uint64_t tableStart = kFileHeaderSize + headerSize;
    // A 40-byte header with BITFIELDS is followed by three 4-byte masks; headers of 52 bytes or
    // more hold them inside.
    if (compression == kBiBitfields && headerSize < kInfoHeaderSize + 12) tableStart += 12;
    // The loader reads as many entries as the header names, up to 256.
    std::uint64_t colors = colorsUsed > kMostColors ? kMostColors : colorsUsed;
    // For example, 4 bits with no colours named gives 16 entries, or 64 bytes after an info
    // header.
    if (colors == 0 && bits <= 8) colors = 1u << bits;
    tableStart += colors * (core ? 3 : 4);
    if (tableStart > head.size()) return false;

    if (dataOffset < kFileHeaderSize + headerSize || dataOffset > fileSize) return false;
    // Rows are padded to 4 bytes: a width of 3 at 24 bits is 72 bits, giving (72+31)/32*4 = 12
    // bytes.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const std::uint64_t pixelBytes = rle ? imageSize : stride * static_cast<std::uint64_t>(height);
    // The subtraction cannot wrap, because the offset was checked against `fileSize` above; RLE's
    // stated size of 0 is refused.
    return pixelBytes > 0 && pixelBytes <= fileSize - dataOffset;
}

}  // namespace platform
