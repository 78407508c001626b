// Removal of the capture driver's traces at uninstall: device instance,
// driver (class) and device-interface keys in every control set, the copied
// INF files with their precompiled forms, system.ini's capture viewer entry
// and the panel program's own key, on the NT and the 9x registry layouts.
// Four stages, called at fixed points of the removal sequence; every status
// line goes through the uninstall page's progress step.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Registry.h"
#include "setup/Manifest.h"
#include "setup/SetupServices.h"

namespace setup {

// What the removal shows while it works: ProgressStep, the message-queue
// drain, and the short pauses that let the bar be seen moving.
class UninstallProgress {
public:
    virtual ~UninstallProgress() = default;
    virtual void Step(const std::string& text) = 0;
    virtual void Drain() = 0;
    virtual void Pause(std::uint32_t ms) = 0;
};

// DeleteFileForced: a path that is a directory is removed as one; a file
// loses its read-only, hidden and system attributes and is deleted.
enum class Removal { Deleted, NotFound, Failed };
Removal DeleteFileForced(platform::Files& files, const std::string& path);

// The device name table: friendly names of device interfaces and driver
// descriptions of class instances (row 5 repeats row 4).
extern const std::array<std::string_view, 27> kDeviceNames;
// The capture cards the driver supports, by their driver description.
extern const std::array<std::string_view, 9> kCardModelNames;

inline constexpr char kMediaClassKey[] = "{4D36E96C-E325-11CE-BFC1-08002BE10318}";
inline constexpr char kImageEnumRoot[] = "Enum\\Root\\Image";   // the registry-key table's one record

// A removal loop never examines more than this many subkeys of one key, and
// a key tree is never followed deeper than this.
inline constexpr std::uint32_t kMaxSubkeysExamined = 200;
inline constexpr int kMaxTreeDepth = 32;

struct DriverCleanup {
    SetupServices& s;
    UninstallProgress& progress;
    const SetupDirectories& dirs;
    int ntFamily;

    // The control sets examined: three on the NT family, one on the 9x.
    std::vector<std::string> ControlSets() const;

    // The index-th subkey name; none when the key cannot be opened or the
    // index is past the end.
    std::optional<std::string> EnumSubkeyName(platform::RegRoot root, const std::string& path, std::uint32_t index);
    // Removes the key with all its subkeys, depth first, opening each key's
    // access list before enumerating it.  A subkey that resists is stepped
    // over, so a key that cannot go ends the work instead of repeating it;
    // a key whose delete fails gets its former access list back.  True when
    // the key is gone.
    bool RemoveKeyTree(platform::RegRoot root, const std::string& path, int depth = 0);
    // Removes every direct subkey whose string value equals text; a sibling
    // that moves into a freed index is examined too.  Number removed.
    int RemoveSubkeysByValue(platform::RegRoot root, const std::string& path, const std::string& valueName,
                             const std::string& text);
    int RemoveDeviceInterfaces(const std::string& controlSet, const std::string& name);
    int RemoveClassInstances(const std::string& controlSet, const std::string& name);
    // Deletes the oemN.PNF files, then the oemN.inf files (N = 0..99) whose
    // [Strings] key holds exactly text.
    int RemoveOemInfByString(const std::string& stringsKey, const std::string& text);

    void ClassKeysByDescription();   // stage 1
    void InfByTunerStrings();        // stage 2
    void Enumeration();              // stage 3
    void DeviceNames();              // stage 4

private:
    void Log(const std::string& line) { s.log.Line(line); }
};

}  // namespace setup
