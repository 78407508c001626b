// Which bitmap files may go to the system's loader: whole ones of every
// form it knows, and none that would make it read past the end of the file
// or ask for a picture of gigabytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/BitmapCheck.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Stores v little-endian, lowest byte first, in `bytes` bytes from offset at; b must already be
// long enough because nothing is resized, so Put(b, 26, 1, 2) writes 01 00.
void Put(Bytes& b, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

// A whole file with a 40-byte header: `colors` table entries, then the pixels.
Bytes InfoBitmap(std::int32_t width, std::int32_t height, int bits, std::uint32_t compression = 0,
                 std::uint32_t colors = 0, std::uint32_t rleBytes = 0) {
    // Table bytes: up to 8 bits, colors entries or else the full 1 << bits, 4 bytes each; above 8
    // bits only colors; compression 3 adds 12 bytes for three masks. For 4 bits and 5 colours that
    // is 20; for 16 bits with masks, 12.
    const std::uint32_t table = (bits <= 8 ? (colors ? colors : 1u << bits) : colors) * 4 + (compression == 3 ? 12 : 0);
    // A negative height is a top-down picture; the row count is its magnitude.
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
    // Rows are padded to whole 4-byte words: 547 pixels of 24 bits give (13128 + 31) / 32 * 4 =
    // 1644 bytes, times 176 rows; a run-length size replaces this outright.
    const std::uint64_t pixels =
        rleBytes ? rleBytes : (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4 * rows;
    // 54 is the 14-byte file header plus the 40-byte info header.
    Bytes b(54 + table + pixels, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    Put(b, 10, 54 + table, 4);
    Put(b, 14, 40, 4);
    Put(b, 18, static_cast<std::uint32_t>(width), 4);
    Put(b, 22, static_cast<std::uint32_t>(height), 4);
    Put(b, 26, 1, 2);
    Put(b, 28, static_cast<std::uint32_t>(bits), 2);
    Put(b, 30, compression, 4);
    // The image size field holds the run-length byte count, and 0 for uncompressed files.
    Put(b, 34, rleBytes, 4);
    Put(b, 46, colors, 4);
    return b;
}

// A whole file with the 12-byte core header, 8 bits with its 3-byte table.
Bytes CoreBitmap(int width, int height) {
    // Width 10 gives (80 + 31) / 32 * 4 = 12 bytes per row.
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 8 + 31) / 32 * 4;
    // 26 is the 14-byte file header plus the 12-byte core header, which has 16-bit width and
    // height fields at 18 and 20.
    Bytes b(26 + 256 * 3 + stride * static_cast<std::uint32_t>(height), 0);
    b[0] = 'B';
    b[1] = 'M';
    Put(b, 10, 26 + 256 * 3, 4);
    Put(b, 14, 12, 4);
    Put(b, 18, static_cast<std::uint32_t>(width), 2);
    Put(b, 20, static_cast<std::uint32_t>(height), 2);
    Put(b, 22, 1, 2);
    Put(b, 24, 8, 2);
    return b;
}

// Only the first kBitmapHeadBytes bytes reach the check, or the whole file if it is shorter, with
// the full size beside them, so it must decide from those alone.
bool Whole(const Bytes& file) {
    const std::size_t head = file.size() < platform::kBitmapHeadBytes ? file.size() : platform::kBitmapHeadBytes;
    return platform::BitmapFileIsWhole(std::span<const std::uint8_t>(file.data(), head), file.size());
}

TEST(BitmapFile, WholeFilesOfEveryFormTheLoaderKnowsPass) {
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"24 bits, bottom-up", InfoBitmap(547, 176, 24)},
        {"24 bits, top-down", InfoBitmap(33, -7, 24)},
        {"1 bit", InfoBitmap(9, 3, 1)},
        {"4 bits, 5 colours", InfoBitmap(5, 5, 4, 0, 5)},
        {"8 bits", InfoBitmap(17, 2, 8)},
        {"16 bits with masks", InfoBitmap(3, 3, 16, 3)},
        {"32 bits", InfoBitmap(4, 4, 32)},
        {"8 bits run-length", InfoBitmap(64, 64, 8, 1, 0, 300)},
        {"core header", CoreBitmap(10, 10)},
    };
    for (const auto& c : cases) EXPECT_TRUE(Whole(c.file)) << c.name;
}

TEST(BitmapFile, FilesTheLoaderWouldReadPastOrThatAskForTooMuchAreRefused) {
    // b is taken by value, so each case changes its own copy and skin stays whole for the others.
    const auto changed = [](Bytes b, const std::function<void(Bytes&)>& change) {
        change(b);
        return b;
    };
    const Bytes skin = InfoBitmap(547, 176, 24);
    // Whole, this file is 54 + 12 + 4 = 70 bytes; cutting it to 60 ends inside the 12 mask bytes
    // at 54..65.
    const Bytes masked = InfoBitmap(1, 1, 16, 3);
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"not a bitmap", changed(skin, [](Bytes& b) { b[0] = 'P'; })},
        {"cut by one byte", Bytes(skin.begin(), skin.end() - 1)},
        {"cut to a third", Bytes(skin.begin(), skin.begin() + static_cast<long>(skin.size() / 3))},
        {"cut inside the header", Bytes(skin.begin(), skin.begin() + 30)},
        {"30000 x 30000", changed(skin, [](Bytes& b) { Put(b, 18, 30000, 4), Put(b, 22, 30000, 4); })},
        {"30000 x -30000", changed(skin, [](Bytes& b) { Put(b, 18, 30000, 4), Put(b, 22, 0u - 30000u, 4); })},
        {"negative width", changed(skin, [](Bytes& b) { Put(b, 18, 0xFFFFFFFF, 4); })},
        {"zero height", changed(skin, [](Bytes& b) { Put(b, 22, 0, 4); })},
        {"7 bits", changed(skin, [](Bytes& b) { Put(b, 28, 7, 2); })},
        {"two planes", changed(skin, [](Bytes& b) { Put(b, 26, 2, 2); })},
        {"unknown header size", changed(skin, [](Bytes& b) { Put(b, 14, 20, 4); })},
        {"JPEG inside", changed(skin, [](Bytes& b) { Put(b, 30, 4, 4); })},
        {"pixels start past the end", changed(skin, [](Bytes& b) { Put(b, 10, 0x7FFFFFFF, 4); })},
        {"pixels start inside the header", changed(skin, [](Bytes& b) { Put(b, 10, 20, 4); })},
        {"colour table past the end", changed(InfoBitmap(2, 2, 24), [](Bytes& b) { Put(b, 46, 200, 4); })},
        {"run-length data past the end", changed(InfoBitmap(64, 64, 8, 1, 0, 300), [](Bytes& b) { Put(b, 34, 301, 4); })},
        {"run-length top-down", InfoBitmap(64, -64, 8, 1, 0, 300)},
        {"masks cut off", Bytes(masked.begin(), masked.begin() + 60)},
    };
    for (const auto& c : cases) EXPECT_FALSE(Whole(c.file)) << c.name;
}

}  // namespace
