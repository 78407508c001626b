// The uninstaller's capture-driver cleanup over a registry an installation,
// a driver and other programs may have left in any state: the NT or the 9x
// layout as the driver leaves it, then keys, values, protected and denied
// keys and INF copies made from the input.  All four stages must end
// within a bounded number of registry operations (a loop that repeats
// itself would spend the budget) and never touch memory they do not own.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "setup/DriverCleanup.h"
#include "setup/tests/DriverLayouts.h"
#include "setup/tests/SetupFixture.h"

namespace {

using platform::RegRoot;

class Steps final : public setup::UninstallProgress {
public:
    void Step(const std::string&) override {}
    void Drain() override {}
    void Pause(std::uint32_t) override {}
};

// Path pieces the cleanup looks at, and some it must leave alone.
constexpr std::string_view kPieces[] = {
    "SYSTEM",        "ControlSet001", "ControlSet002", "ControlSet003", "CurrentControlSet", "Control",
    "Class",         setup::kMediaClassKey, "0000", "0001", "0002",   "Settings",
    "Enum",          "PCI",           "STREAM",        "Stream",        "Root",              "Image",
    "DeviceClasses", "{65E8773D-8F56-11D0-A3B9-00A0C9223196}", "##?#PCI#VEN_1131&DEV_7134#0", "#GLOBAL",
    "Device Parameters", "VEN_1131&DEV_7134&SUBSYS_00000000&REV_01", "VEN_1131&DEV_7136&SUBSYS_00000000&REV_01",
    "VEN_8086&DEV_7190", "Services",  "MEDIA",         "Software",      "Kestrova",          "QOR",
};
constexpr std::string_view kNames[] = {"DriverDesc", "FriendlyName", "DeviceDesc", "Manufacturer", "Supplier", "x"};

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::string Path() {
        std::string path;
        const int pieces = 1 + Byte() % 7;
        for (int i = 0; i < pieces; ++i) {
            if (!path.empty()) path += '\\';
            path += kPieces[Byte() % std::size(kPieces)];
        }
        return path;
    }
    std::string_view Name() { return kNames[Byte() % std::size(kNames)]; }
    std::string Value() {
        const std::uint8_t pick = Byte();
        if (pick < 27 * 8) return std::string(setup::kDeviceNames[pick % setup::kDeviceNames.size()]);
        std::string text;
        for (int n = Byte() % 12; n > 0 && !Empty(); --n) text += static_cast<char>(Byte());
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    setup::testing::SetupWorld w;
    const bool nt = (in.Byte() & 1) == 0;
    if (nt) {
        setup::testing::SeedNtLayout(w.registry);
    } else {
        setup::testing::Seed9xLayout(w.registry);
    }
    setup::SetupDirectories dirs;
    dirs.windows = "C:\\WINDOWS";
    dirs.system = "C:\\WINDOWS\\SYSTEM32";
    dirs.inf = "C:\\WINDOWS\\INF";
    w.files.MakeDirectories(dirs.inf);
    const RegRoot lm = RegRoot::LocalMachine;
    for (int ops = 0; ops < 64 && !in.Empty(); ++ops) {
        switch (in.Byte() % 6) {
            case 0: w.registry.AddKey(lm, in.Path()); break;
            case 1: {
                const std::string path = in.Path();
                const std::string_view name = in.Name();
                w.registry.SetText(lm, path, std::string(name), in.Value());
                break;
            }
            case 2: w.registry.Protect(lm, in.Path()); break;
            case 3: w.registry.Deny(lm, in.Path()); break;
            case 4: w.registry.Pin(lm, in.Path()); break;
            default: {
                const std::string file = dirs.inf + "\\oem" + std::to_string(in.Byte() % 100) + ".inf";
                w.files.PutFile(file, setup::testing::SetupWorld::Bytes("[Strings]\r\nKVTuner.DeviceDesc=" + in.Value() +
                                                                        "\r\n"));
                break;
            }
        }
    }

    // Far more than the cleanup of any such registry needs.
    w.registry.SetOperationBudget(400000);
    Steps steps;
    setup::DriverCleanup cleanup{w.services, steps, dirs, nt ? 1 : 0};
    cleanup.ClassKeysByDescription();
    cleanup.InfByTunerStrings();
    cleanup.Enumeration();
    cleanup.DeviceNames();
    if (w.registry.BudgetSpent()) std::abort();  // a removal loop that does not end
    return 0;
}
