// The bitmap reader on any bytes (a skin's pictures come with the skin): it
// reads a picture completely or refuses it, and what it reads survives being
// written and read again unchanged.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "skin/Bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<skin::Image> image = skin::DecodeBmp(std::span<const std::uint8_t>(data, size));
    if (!image) return 0;
    const std::optional<skin::Image> again = skin::DecodeBmp(skin::EncodeBmp(*image));
    if (!again || !(*again == *image)) std::abort();
    return 0;
}
