/*
 * Removes the capture driver's registry keys and INF copies in four stages called from outside,
 * reporting each status line through the shared progress object. Every registry scan walks subkeys
 * by index and advances the index only when the key at it stays, because a deleted key lets the
 * next sibling move into its place. RemoveKeyTree does the deleting for most scans; the 9x layout
 * uses single-key deletes. The ntFamily field picks between the NT control-set paths and the 9x
 * paths, and dirs.inf locates the oemN files.
 */
#include "setup/DriverCleanup.h"

#include <cstdio>

namespace setup {

namespace {

using platform::RegRoot;

// Status prefix for registry steps; callers append the key path, so the status shows this text
// followed by the full key path.
constexpr char kStatusRegistry[] = "Remove Registry\nHKLM\\";
// Section and key read from each oemN.inf in stage 3 to find the supplier's copies.
constexpr char kSupplierSection[] = "Manufacturer";
constexpr char kSupplierKey[] = "Supplier";

// Driver descriptions and stream names matched in stage 1.
constexpr char kVideoCaptureDesc[] = "Kestrova WDM Video Capture";
constexpr char kTvTunerDriverDesc[] = "Kestrova WDM TVTuner";
constexpr char kTvTunerDeviceDesc[] = "Kestrova WDM TV Tuner";
constexpr char kMediaClass9x[] = "System\\CurrentControlSet\\Services\\Class\\MEDIA";
// Only the first six characters of this text are used, as a prefix matched against 9x MEDIA class
// driver descriptions in stage 3.
constexpr char kMediaPrefixSource[] = "QOR WDM Video Capture";   // its first 6 characters
// Stream enumerator key of the tuner: stage 1 uses it as a key name, stage 3 as a whole prefix on
// 9x and by its first six characters on NT.
constexpr char kTunerStream[] = "KVTUNER";
// Per-user key removed in stage 3: as a whole tree on NT, as a single key on 9x.
constexpr char kPanelKey[] = "Software\\Kestrova\\QOR";

// The PCI video decoders of the card, by the first 17 characters of their
// instance key names; the 9x layout removes the whole family by 16.
constexpr std::array<std::string_view, 4> kPciDevices = {"VEN_1131&DEV_7130", "VEN_1131&DEV_7133",
                                                         "VEN_1131&DEV_7134", "VEN_1131&DEV_7135"};
// Prefix shared by all four device IDs above, so the 9x scan matches them and any other ID that
// begins the same way.
constexpr std::string_view kPciFamily9x = "VEN_1131&DEV_713";

// Case-sensitive prefix test; an empty prefix matches every text.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// Fills the one placeholder of pattern with arg through FormatText.
std::string Format(const char* pattern, const std::string& arg) { return FormatText(pattern, {arg}); }

// Builds "<infDir>\oemN.<extension>"; for example, n 7 and "PNF" give "<infDir>\oem7.PNF". The
// 32-byte buffer holds only the name part.
std::string OemFile(const std::string& infDir, int n, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "\\oem%d.%s", n, extension);
    return infDir + name;
}

}  // namespace

// Names matched in stage 4 against both device-interface friendly names and class-instance driver
// descriptions, in every control set.
const std::array<std::string_view, 27> kDeviceNames = {
    "Kestrova QOR WDM Video Capture", "Kestrova QOR Video capture", "Kestrova QOR Audio Capture",
    "Kestrova QOR Crossbar",          "Kestrova QOR WDM TV Tuner",  "Kestrova QOR WDM TV Tuner",
    "Kestrova QOR Philips TV Tuner",  "Tarvelo",                    "TV Velmar WDM Video Capture",
    "TV Velmar Capture",              "TV Velmar Crossbar",         "TV Velmar WDM TVTuner",
    "TV Velmar TVTuner",              "TV Ostrel WDM Video Capture", "TV Ostrel Capture",
    "TV Ostrel Crossbar",             "TV Ostrel WDM TVTuner",      "TV Ostrel TVTuner",
    "TV Ostrel TV Audio",             "TV Ostrel Philips TV Tuner", "QOR WDM Video Capture",
    "QOR Capture",                    "QOR Crossbar",               "QOR WDM TVTuner",
    "QOR TVTuner",                    "KVTUNER",                    "Vespero.EXE",
};

// Driver descriptions removed from the media class in stage 1 on the NT family.
const std::array<std::string_view, 9> kCardModelNames = {
    "Kestrova QOR TV Card",      "Kestrova QOR TV FM Card",      "Kestrova QOR TV Pro Card",
    "Kestrova QOR TV Lite Card", "Kestrova QOR Stereo Card",     "Kestrova QOR Stereo FM Card",
    "Kestrova QOR Capture Card", "Kestrova QOR Capture Pro Card", "Kestrova QOR Video Card",
};

// A missing path reports NotFound without touching anything. Only an attribute value exactly equal
// to the directory flag takes the directory branch; anything else is reset to archive only,
// dropping read-only, hidden and system, before the delete.
Removal DeleteFileForced(platform::Files& files, const std::string& path) {
    const auto attributes = files.GetAttributes(path);
    if (!attributes) return Removal::NotFound;
    if (*attributes == platform::kAttrDirectory) {
        return files.RemoveDirectory(path) ? Removal::Deleted : Removal::Failed;
    }
    files.SetAttributes(path, platform::kAttrArchive);
    return files.Delete(path) ? Removal::Deleted : Removal::Failed;
}

// The 9x layout has no numbered control sets, so only the current one is listed.
std::vector<std::string> DriverCleanup::ControlSets() const {
    if (!ntFamily) return {"SYSTEM\\CurrentControlSet"};
    return {"SYSTEM\\CurrentControlSet", "SYSTEM\\ControlSet001", "SYSTEM\\ControlSet002"};
}

// Names longer than 255 characters are cut to 255, so callers build paths from a bounded name.
std::optional<std::string> DriverCleanup::EnumSubkeyName(RegRoot root, const std::string& path, std::uint32_t index) {
    auto name = s.registryKeys.SubKeyAt(root, path, index);
    if (name && name->size() > 255) name->resize(255);
    return name;
}

// A depth beyond kMaxTreeDepth fails at once, which bounds the recursion.
bool DriverCleanup::RemoveKeyTree(RegRoot root, const std::string& path, int depth) {
    if (depth > kMaxTreeDepth) return false;
    // The protected device keys cannot even be enumerated before their
    // access list is opened.
    const auto former = s.registryKeys.OpenAccess(root, path);
    // Worked order: subkeys A, B and C sit at 0, 1 and 2. If A goes, B slides to 0 and is tried
    // next without moving; if B then resists, the index becomes 1 and C is tried.
    std::uint32_t index = 0;
    while (index < kMaxSubkeysExamined) {
        const auto name = EnumSubkeyName(root, path, index);
        if (!name) break;
        // A subkey that is gone frees its index for the next one; one that
        // stays is stepped over.
        if (!RemoveKeyTree(root, path + "\\" + *name, depth + 1)) ++index;
    }
    // On success the access list is not restored because the key no longer exists; on failure the
    // list from OpenAccess, if there was one, is put back.
    if (s.registryKeys.DeleteSingleKey(root, path)) return true;
    if (former) s.registryKeys.RestoreAccess(root, path, *former);
    return false;
}

int DriverCleanup::RemoveSubkeysByValue(RegRoot root, const std::string& path, const std::string& valueName,
                                        const std::string& text) {
    int removed = 0;
    std::uint32_t index = 0;
    // The counter limits enumerations separately from the index, so the loop ends even while
    // removals keep the index in place.
    for (std::uint32_t examined = 0; examined <= kMaxSubkeysExamined; ++examined) {
        const auto name = EnumSubkeyName(root, path, index);
        if (!name) break;
        const std::string sub = path + "\\" + *name;
        const auto value = ReadRegText(s.registry, root, sub, valueName, 256);
        // A subkey without the value, or with one that differs even in case, is stepped over, and
        // so is a matching key that RemoveKeyTree cannot delete.
        if (value && *value == text && RemoveKeyTree(root, sub)) {
            ++removed;   // the next sibling moved into this index
            continue;
        }
        ++index;
    }
    return removed;
}

int DriverCleanup::RemoveDeviceInterfaces(const std::string& controlSet, const std::string& name) {
    const std::string base = controlSet + "\\Control\\DeviceClasses";
    int removed = 0;
    // Interface class keys are never deleted here, so the outer index advances every time; only
    // device keys inside a class are removed.
    for (std::uint32_t c = 0; c < kMaxSubkeysExamined; ++c) {
        const auto interfaceClass = EnumSubkeyName(RegRoot::LocalMachine, base, c);
        if (!interfaceClass) break;
        const std::string classKey = base + "\\" + *interfaceClass;
        std::uint32_t d = 0;
        for (std::uint32_t examined = 0; examined < kMaxSubkeysExamined; ++examined) {
            const auto device = EnumSubkeyName(RegRoot::LocalMachine, classKey, d);
            if (!device) break;
            const std::string deviceKey = classKey + "\\" + *device;
            // The friendly name sits under the device key's #GLOBAL\Device Parameters subkey; a
            // device key without it never matches.
            const auto friendly = ReadRegText(s.registry, RegRoot::LocalMachine,
                                              deviceKey + "\\#GLOBAL\\Device Parameters", "FriendlyName", 256);
            if (friendly && *friendly == name && RemoveKeyTree(RegRoot::LocalMachine, deviceKey)) {
                ++removed;
                continue;
            }
            ++d;
        }
    }
    return removed;
}

int DriverCleanup::RemoveClassInstances(const std::string& controlSet, const std::string& name) {
    // NT keeps setup classes under Control\Class and 9x under Services\Class; otherwise the scan
    // matches RemoveDeviceInterfaces, with DriverDesc as the value compared.
    const std::string base = controlSet + (ntFamily ? "\\Control\\Class" : "\\Services\\Class");
    int removed = 0;
    for (std::uint32_t c = 0; c < kMaxSubkeysExamined; ++c) {
        const auto setupClass = EnumSubkeyName(RegRoot::LocalMachine, base, c);
        if (!setupClass) break;
        const std::string classKey = base + "\\" + *setupClass;
        std::uint32_t i = 0;
        for (std::uint32_t examined = 0; examined < kMaxSubkeysExamined; ++examined) {
            const auto instance = EnumSubkeyName(RegRoot::LocalMachine, classKey, i);
            if (!instance) break;
            const std::string instanceKey = classKey + "\\" + *instance;
            const auto desc = ReadRegText(s.registry, RegRoot::LocalMachine, instanceKey, "DriverDesc", 256);
            if (desc && *desc == name && RemoveKeyTree(RegRoot::LocalMachine, instanceKey)) {
                ++removed;
                continue;
            }
            ++i;
        }
    }
    return removed;
}

int DriverCleanup::RemoveOemInfByString(const std::string& stringsKey, const std::string& text) {
    s.files.SetCurrentDirectory(dirs.inf);
    // A number matches when oemN.inf's [Strings] section holds exactly text under stringsKey; a
    // missing key reads as empty, so it never matches a non-empty text.
    auto matches = [&](int n) {
        auto inf = s.profiles.OpenPrivate(OemFile(dirs.inf, n, "inf"));
        return inf->ReadText("Strings", stringsKey, "", 256) == text;
    };
    int removed = 0;
    // PNF files go first: the match is always read from the .inf, so deleting the .inf first would
    // leave its PNF unmatched.
    for (const char* extension : {"PNF", "inf"}) {
        for (int n = 0; n <= 99; ++n) {
            // Numbers whose .inf is absent or does not match are skipped without draining the
            // queue.
            if (!s.files.Exists(OemFile(dirs.inf, n, "inf")) || !matches(n)) continue;
            const std::string file = OemFile(dirs.inf, n, extension);
            if (DeleteFileForced(s.files, file) == Removal::Deleted) {
                Log("Deleted " + file);
                ++removed;
            }
            // Drains the queue after each matching number, whether or not the delete worked.
            progress.Drain();
        }
    }
    return removed;
}

void DriverCleanup::ClassKeysByDescription() {
    // The 9x layout has a single media class key, scanned once per description with one step each.
    if (!ntFamily) {
        for (const char* desc : {kVideoCaptureDesc, kTvTunerDeviceDesc}) {
            RemoveSubkeysByValue(RegRoot::LocalMachine, kMediaClass9x, "DriverDesc", desc);
            progress.Step(std::string(kStatusRegistry) + kMediaClass9x);
        }
        return;
    }
    // The NT branch lists the three control sets itself rather than calling ControlSets(), and it
    // gives one step per key scanned.
    const std::array<std::string, 3> sets = {"SYSTEM\\CurrentControlSet", "SYSTEM\\ControlSet001",
                                             "SYSTEM\\ControlSet002"};
    auto byDriverDesc = [&](const std::string& desc) {
        for (const auto& set : sets) {
            const std::string key = set + "\\Control\\Class\\" + kMediaClassKey;
            RemoveSubkeysByValue(RegRoot::LocalMachine, key, "DriverDesc", desc);
            progress.Step(kStatusRegistry + key);
        }
    };
    byDriverDesc(kVideoCaptureDesc);
    byDriverDesc(kTvTunerDriverDesc);
    // Tuner instances under the stream enumerator are matched by DeviceDesc rather than
    // DriverDesc.
    for (const auto& set : sets) {
        const std::string key = set + "\\Enum\\Stream\\" + kTunerStream;
        RemoveSubkeysByValue(RegRoot::LocalMachine, key, "DeviceDesc", kTvTunerDeviceDesc);
        progress.Step(kStatusRegistry + key);
    }
    // Each of the nine card models costs three scans and three steps.
    for (auto model : kCardModelNames) byDriverDesc(std::string(model));
}

void DriverCleanup::InfByTunerStrings() {
    RemoveOemInfByString("KVTuner.DeviceDesc", kTvTunerDeviceDesc);
    RemoveOemInfByString("TDA8275.DeviceDesc", "Philips WDM TVTuner (TDA8275)");
}

void DriverCleanup::Enumeration() {
    const RegRoot lm = RegRoot::LocalMachine;

    // 1. PCI instances of the decoders, in every control set: one step per
    // index examined.  The set enumerated decides whether the key at this
    // index went (the next one then moves into it).
    {
        std::uint32_t index = 0;
        // Runs exactly 100 times even past the last subkey, because a missing name continues
        // instead of breaking. This stage therefore always gives 100 steps with a 10 ms pause
        // each, about one second.
        for (std::uint32_t examined = 0; examined < 100; ++examined) {
            const auto name = EnumSubkeyName(lm, "SYSTEM\\ControlSet001\\Enum\\PCI", index);
            progress.Step(Format("Remove %s in Enum Registry", "Device"));
            progress.Pause(10);
            if (!name) continue;
            bool ours = false;
            // A name is ours when it starts with any of the four device IDs.
            for (auto device : kPciDevices) ours = ours || StartsWith(*name, device);
            if (!ours) {
                ++index;
                continue;
            }
            // Only ControlSet001 is enumerated, and it alone decides whether the index stays; the
            // same instance name is removed from ControlSet002 and the current set without
            // checking the outcome.
            const bool gone = RemoveKeyTree(lm, "SYSTEM\\ControlSet001\\Enum\\PCI\\" + *name);
            RemoveKeyTree(lm, "SYSTEM\\ControlSet002\\Enum\\PCI\\" + *name);
            RemoveKeyTree(lm, "SYSTEM\\CurrentControlSet\\Enum\\PCI\\" + *name);
            if (!gone) ++index;
        }
    }

    // 2. The 9x PCI layout: the whole decoder family.
    for (int pass = 0; pass < 2; ++pass) {
        // The family scan runs twice, each pass starting again at index 0; a matching key that
        // DeleteSingleKey cannot remove is stepped over.
        std::uint32_t index = 0;
        for (std::uint32_t examined = 0; examined < 100; ++examined) {
            const auto name = EnumSubkeyName(lm, "Enum\\PCI", index);
            if (!name) break;
            if (StartsWith(*name, kPciFamily9x) && s.registryKeys.DeleteSingleKey(lm, "Enum\\PCI\\" + *name)) continue;
            ++index;
        }
    }

    // 3. The 9x MEDIA class, by the start of the driver description.
    {
        const std::string prefix = std::string(kMediaPrefixSource).substr(0, 6);
        std::uint32_t index = 0;
        for (std::uint32_t examined = 0; examined < 100; ++examined) {
            const auto name = EnumSubkeyName(lm, kMediaClass9x, index);
            if (!name) break;
            const std::string key = std::string(kMediaClass9x) + "\\" + *name;
            const auto desc = ReadRegText(s.registry, lm, key, "DriverDesc", 256);
            if (desc && StartsWith(*desc, prefix) && s.registryKeys.DeleteSingleKey(lm, key)) continue;
            ++index;
        }
    }

    // 4. The 9x stream layout.
    {
        std::uint32_t index = 0;
        // At most ten stream subkeys are examined here.
        for (std::uint32_t examined = 0; examined < 10; ++examined) {
            const auto name = EnumSubkeyName(lm, "Enum\\STREAM", index);
            if (!name) break;
            if (StartsWith(*name, kTunerStream) && s.registryKeys.DeleteSingleKey(lm, "Enum\\Stream\\" + *name)) continue;
            ++index;
        }
        // The exact tuner key is deleted again after the scan, whatever the scan did.
        s.registryKeys.DeleteSingleKey(lm, std::string("Enum\\STREAM\\") + kTunerStream);
    }

    // 5. The NT stream layout, in every control set.
    {
        // The prefix is six characters, so stream keys whose names only begin like the tuner key
        // are removed too.
        const std::string prefix = std::string(kTunerStream).substr(0, 6);
        std::uint32_t index = 0;
        for (std::uint32_t examined = 0; examined < 10; ++examined) {
            const auto name = EnumSubkeyName(lm, "SYSTEM\\ControlSet001\\Enum\\Stream", index);
            if (!name) break;
            bool gone = false;
            if (StartsWith(*name, prefix)) {
                gone = RemoveKeyTree(lm, "SYSTEM\\ControlSet001\\Enum\\Stream\\" + *name);
                RemoveKeyTree(lm, "SYSTEM\\ControlSet002\\Enum\\Stream\\" + *name);
                RemoveKeyTree(lm, "SYSTEM\\CurrentControlSet\\Enum\\Stream\\" + *name);
            }
            if (!gone) ++index;
        }
        // The exact tuner key is removed from each set even if ControlSet001 never listed it.
        for (const char* set : {"SYSTEM\\ControlSet001", "SYSTEM\\ControlSet002", "SYSTEM\\CurrentControlSet"}) {
            RemoveKeyTree(lm, std::string(set) + "\\Enum\\Stream\\" + kTunerStream);
        }
    }

    // 6. INF copies of the card's supplier.
    const std::string supplier = LoadText(s.strings, kIdsSupplier);
    // Each oemN.inf whose [Manufacturer] Supplier value contains the supplier text as a substring
    // is deleted; its PNF is left in place here.
    for (int n = 0; n <= 99; ++n) {
        const std::string file = OemFile(dirs.inf, n, "inf");
        if (!s.files.Exists(file)) continue;
        auto inf = s.profiles.OpenPrivate(file);
        if (inf->ReadText(kSupplierSection, kSupplierKey, "", 256).find(supplier) == std::string::npos) continue;
        // Releases the opened profile before the file's attributes are changed and the file is
        // deleted.
        inf.reset();
        // Normal attributes drop read-only so the delete can succeed; a failed delete is not
        // logged.
        s.files.SetAttributes(file, platform::kAttrNormal);
        if (s.files.Delete(file)) Log("Deleted " + file);
    }

    // 7. The panel program's own key.
    if (ntFamily) {
        RemoveKeyTree(RegRoot::CurrentUser, kPanelKey);
    } else {
        s.registryKeys.DeleteSingleKey(RegRoot::CurrentUser, kPanelKey);
    }

    // 8. The capture viewer entry of system.ini stays, empty.
    s.profiles.OpenPrivate(dirs.windows + "\\system.ini")->WriteText("drivers", "MsVideo.CapView", "");
}

void DriverCleanup::DeviceNames() {
    const std::vector<std::string> sets = ControlSets();
    // Three full passes over the 27 names give 162 status steps, two per name per pass, then one
    // more for the image key.
    for (int pass = 0; pass < 3; ++pass) {
        for (auto row : kDeviceNames) {
            const std::string name(row);
            // Names that begin with the product name's first eight characters appear in the status
            // text; any other name is shown as "Device".
            const bool named = StartsWith(name, std::string_view(kProduct).substr(0, 8));
            const std::string label = named ? name : "Device";
            progress.Step(Format("Remove %s in DeviceClass Registry", label));
            for (const auto& set : sets) RemoveDeviceInterfaces(set, name);
            progress.Step(named ? Format("Remove %s in Class Registry", name)
                                : Format("Remove %s in Class Registry Registry", "Device"));
            for (const auto& set : sets) RemoveClassInstances(set, name);
        }
    }
    progress.Step(std::string(kStatusRegistry) + kImageEnumRoot);
    // The root image enumerator key is removed as one tree in the local machine hive.
    RemoveKeyTree(RegRoot::LocalMachine, kImageEnumRoot);
}

}  // namespace setup
