/*
 * Reads use the index built at the last Refresh, and give defaults before the first one; each
 * write or delete goes to the backing store and then rebuilds the index from a fresh read.
 */
#include "platform/ini/SnapshotProfile.h"

namespace platform::ini {

std::string SnapshotProfile::ReadText(std::string_view section, std::string_view key, std::string_view def,
                                      std::size_t capacity) {
    return index_.ReadText(section, key, def, capacity);
}

std::uint32_t SnapshotProfile::ReadInt(std::string_view section, std::string_view key, std::int32_t def) {
    return index_.ReadInt(section, key, def);
}

bool SnapshotProfile::WriteText(std::string_view section, std::string_view key, std::string_view value) {
    // Refresh runs even when the backing write fails; the caller gets the backing result.
    const bool ok = backing_.WriteText(section, key, value);
    Refresh();
    return ok;
}

bool SnapshotProfile::DeleteKey(std::string_view section, std::string_view key) {
    const bool ok = backing_.DeleteKey(section, key);
    Refresh();
    return ok;
}

bool SnapshotProfile::DeleteSection(std::string_view section) {
    const bool ok = backing_.DeleteSection(section);
    Refresh();
    return ok;
}

}  // namespace platform::ini
