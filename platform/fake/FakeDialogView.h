// The in-memory dialog view under the name the tests use.
#pragma once

#include "platform/MemoryDialogView.h"

namespace platform::fake {

using FakeDialogView = MemoryDialogView;

}  // namespace platform::fake
