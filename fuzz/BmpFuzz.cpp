// The bitmap reader and the check before the system's loader on any bytes (a
// skin's pictures come with the skin): the reader reads a picture completely
// or refuses it, and what it reads survives being written and read again
// unchanged.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "platform/BitmapCheck.h"
#include "skin/Bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t head = size < platform::kBitmapHeadBytes ? size : platform::kBitmapHeadBytes;
    platform::BitmapFileIsWhole(std::span<const std::uint8_t>(data, head), size);
    const std::optional<skin::Image> image = skin::DecodeBmp(std::span<const std::uint8_t>(data, size));
    if (!image) return 0;
    const std::optional<skin::Image> again = skin::DecodeBmp(skin::EncodeBmp(*image));
    if (!again || !(*again == *image)) std::abort();
    return 0;
}
