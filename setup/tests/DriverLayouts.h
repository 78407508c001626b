// Registries as the capture driver's installation leaves them, on the NT
// family (three control sets, CurrentControlSet an alias of
// ControlSet001, protected device keys) and on the 9x family (one control
// set, Enum at the root, keys enumerated in creation order).
#pragma once

#include <string>

#include "platform/fake/RawRegistry.h"
#include "setup/DriverCleanup.h"

namespace setup::testing {

// Appended to each control-set path to reach the class key whose numbered subkeys carry DriverDesc
// values; kInterfaceClass below is appended the same way.
inline constexpr char kClassKeyTail[] = "\\Control\\Class\\{4D36E96C-E325-11CE-BFC1-08002BE10318}";
inline constexpr char kInterfaceClass[] = "\\Control\\DeviceClasses\\{65E8773D-8F56-11D0-A3B9-00A0C9223196}";
// Three PCI ids: the first two share their vendor part and differ in the device part, and the
// third shares neither with them.
inline constexpr char kPci7134[] = "VEN_1131&DEV_7134&SUBSYS_00000000&REV_01";
inline constexpr char kPci7136[] = "VEN_1131&DEV_7136&SUBSYS_00000000&REV_01";
inline constexpr char kPciOther[] = "VEN_8086&DEV_7190&SUBSYS_00000000&REV_03";

// The NT layout: every trace the cleanup removes, and next to each a key
// it must keep.
inline void SeedNtLayout(platform::fake::RawRegistry& r) {
    using platform::RegRoot;
    // Only ControlSet001 and ControlSet002 are written below; with the alias switched on,
    // CurrentControlSet is not seeded on its own.
    r.SetNtFamily(true);
    r.AliasCurrentControlSet(true);
    const RegRoot lm = RegRoot::LocalMachine;
    // Both control sets get identical content, so every key that is removed or kept in one has a
    // twin in the other.
    for (const std::string set : {"SYSTEM\\ControlSet001", "SYSTEM\\ControlSet002"}) {
        const std::string cls = set + kClassKeyTail;
        r.SetText(lm, cls + "\\0000", "DriverDesc", "Kestrova WDM Video Capture");
        r.SetText(lm, cls + "\\0000\\Settings", "Tuner", "1");
        // Each key is protected on its own: the 0000 key and its Settings subkey each get a
        // Protect call.
        r.Protect(lm, cls + "\\0000");
        r.Protect(lm, cls + "\\0000\\Settings");
        r.SetText(lm, cls + "\\0001", "DriverDesc", "Kestrova WDM TVTuner");
        r.SetText(lm, cls + "\\0002", "DriverDesc", "Other Sound Device");
        // This description is taken from kCardModelNames[4] in DriverCleanup.h, so the seeded
        // value follows whatever that table holds at index 4.
        r.SetText(lm, cls + "\\0003", "DriverDesc", std::string(kCardModelNames[4]));
        // A tuner instance under Stream, protected; the OTHERTUNER sibling written next has a
        // different DeviceDesc and stays unprotected.
        r.SetText(lm, set + "\\Enum\\Stream\\KVTUNER\\0000", "DeviceDesc", "Kestrova WDM TV Tuner");
        r.Protect(lm, set + "\\Enum\\Stream\\KVTUNER\\0000");
        r.SetText(lm, set + "\\Enum\\Stream\\OTHERTUNER\\0000", "DeviceDesc", "Other");
        // Each PCI id gets one instance subkey, and both that instance and its parent id key are
        // protected.
        for (const char* pci : {kPci7134, kPci7136, kPciOther}) {
            r.SetText(lm, set + "\\Enum\\PCI\\" + pci + "\\4&1a&0&10", "DeviceDesc", "device");
            r.Protect(lm, set + "\\Enum\\PCI\\" + pci + "\\4&1a&0&10");
            r.Protect(lm, set + "\\Enum\\PCI\\" + pci);
        }
        const std::string ifc = set + kInterfaceClass;
        // Two interface entries for the 7134 id, suffixed #1 and #2, carry the same FriendlyName;
        // the third entry uses the third id and a different name.
        r.SetText(lm, ifc + "\\##?#PCI#VEN_1131&DEV_7134#1\\#GLOBAL\\Device Parameters", "FriendlyName",
                  "Kestrova QOR WDM Video Capture");
        r.SetText(lm, ifc + "\\##?#PCI#VEN_1131&DEV_7134#2\\#GLOBAL\\Device Parameters", "FriendlyName",
                  "Kestrova QOR WDM Video Capture");
        r.SetText(lm, ifc + "\\##?#PCI#VEN_8086&DEV_7190#1\\#GLOBAL\\Device Parameters", "FriendlyName", "Other Capture");
        // Two entries, 0007 and 0008, under a second class GUID share one DriverDesc.
        r.SetText(lm, set + "\\Control\\Class\\{6BDD1FC6-810F-11D0-BEC7-08002BE2092F}\\0007", "DriverDesc",
                  "QOR Crossbar");
        r.SetText(lm, set + "\\Control\\Class\\{6BDD1FC6-810F-11D0-BEC7-08002BE2092F}\\0008", "DriverDesc",
                  "QOR Crossbar");
    }
    // Written once, outside the control-set loop, at the root given by kImageEnumRoot.
    r.SetText(lm, std::string(kImageEnumRoot) + "\\0000", "HardwareID", "OMSCAN");
    r.SetText(RegRoot::CurrentUser, "Software\\Kestrova\\QOR\\Settings", "Skin", "1");
}

// The 9x layout.
inline void Seed9xLayout(platform::fake::RawRegistry& r) {
    using platform::RegRoot;
    // Both switches are off here: one control set and no alias.
    r.SetNtFamily(false);
    r.AliasCurrentControlSet(false);
    const RegRoot lm = RegRoot::LocalMachine;
    // On this family the class entries sit under Services\Class\MEDIA rather than under
    // Control\Class and a GUID.
    const std::string media = "System\\CurrentControlSet\\Services\\Class\\MEDIA";
    r.SetText(lm, media + "\\0000", "DriverDesc", "Kestrova WDM Video Capture");
    r.SetText(lm, media + "\\0001", "DriverDesc", "QOR WDX Sound");            // "QOR WD" and on
    r.SetText(lm, media + "\\0002", "DriverDesc", "Other Sound Device");
    r.SetText(lm, media + "\\0003", "DriverDesc", "Kestrova WDM TV Tuner");
    // 7136 is created before 7134, the reverse of the NT loop; with keys enumerated in creation
    // order this puts 7136 first.
    for (const char* pci : {kPci7136, kPci7134, kPciOther}) r.SetText(lm, std::string("Enum\\PCI\\") + pci + "\\000800", "DeviceDesc", "d");
    // STREAM is in capitals here, where the NT layout uses Stream.
    r.SetText(lm, "Enum\\STREAM\\KVTUNER\\0000", "DeviceDesc", "Kestrova WDM TV Tuner");
    r.SetText(lm, "Enum\\STREAM\\OTHER\\0000", "DeviceDesc", "Other");
    r.SetText(lm, "System\\CurrentControlSet\\Services\\Class\\Image\\0000", "DriverDesc", "QOR Capture");
    r.SetText(lm, std::string(kImageEnumRoot) + "\\0000", "HardwareID", "OMSCAN");
    // The Skin value sits directly on the product key here, not on a Settings subkey as in the NT
    // layout.
    r.SetText(RegRoot::CurrentUser, "Software\\Kestrova\\QOR", "Skin", "1");
}

}  // namespace setup::testing
