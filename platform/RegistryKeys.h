// Registry key operations beyond Registry.h: single-key deletion, taking
// subkeys by index as the removal loops do, and opening a key's access list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Registry.h"

namespace platform {

class RegistryKeys {
public:
    virtual ~RegistryKeys() = default;
    // RegDeleteKeyA: removes one key.  A key that still has subkeys goes
    // whole on the 9x family and stays (failure) on the NT family.
    virtual bool DeleteSingleKey(RegRoot root, const std::string& path) = 0;
    // RegEnumKeyExA: the name of the index-th subkey (at most 255
    // characters); none when the key cannot be opened or enumerated, or the
    // index is past the end.
    virtual std::optional<std::string> SubKeyAt(RegRoot root, const std::string& path, std::uint32_t index) = 0;
    // RegSetKeySecurity with a present, null access list: everyone gets full
    // access to the key.  Gives the key's former security (to put back with
    // RestoreAccess), none when the access list could not be set.
    virtual std::optional<std::vector<std::uint8_t>> OpenAccess(RegRoot root, const std::string& path) = 0;
    virtual bool RestoreAccess(RegRoot root, const std::string& path, const std::vector<std::uint8_t>& security) = 0;
};

}  // namespace platform
