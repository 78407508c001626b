// The DirectX level for tests: whatever the test sets.
#pragma once

#include <cstdint>

#include "platform/DirectX.h"

namespace platform::fake {

class FakeDirectXProbe final : public DirectXProbe {
public:
    std::uint32_t ProbeDirectXLevel() override { return level; }
    std::uint32_t level = kDirectXLevel8;
};

}  // namespace platform::fake
