// The expander of the installation medium's compressed files on any bytes:
// it gives exactly the length the header states, or nothing.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "setup/Szdd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<std::vector<std::uint8_t>> out = setup::szdd::Expand(bytes);
    if (out) {
        if (!setup::szdd::IsCompressed(bytes) || size < setup::szdd::kHeaderSize) std::abort();
        const std::uint32_t stated = static_cast<std::uint32_t>(data[10]) | (static_cast<std::uint32_t>(data[11]) << 8) |
                                     (static_cast<std::uint32_t>(data[12]) << 16) |
                                     (static_cast<std::uint32_t>(data[13]) << 24);
        if (out->size() != stated) std::abort();
    }
    (void)setup::szdd::ExpandedName("QOR.ex_", bytes);
    return 0;
}
