// The capture driver's traces: the key helpers, the four stages on the NT
// and the 9x layouts, the INF copies and system.ini.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/DriverCleanup.h"
#include "setup/SetupApp.h"
#include "setup/tests/DriverLayouts.h"
#include "setup/tests/SetupFixture.h"

namespace {

using platform::RegRoot;
using setup::testing::SetupWorld;

// Short name for the local-machine root, which most keys here live under.
constexpr RegRoot kLm = RegRoot::LocalMachine;
// Far more than any cleanup here needs; a loop that does not end spends it.
constexpr std::uint64_t kBudget = 200000;

// Records each status line, counts drains and adds up pauses, so tests can check the text, the
// number of steps and the total wait.
class Steps final : public setup::UninstallProgress {
public:
    void Step(const std::string& text) override { lines.push_back(text); }
    void Drain() override { ++drains; }
    void Pause(std::uint32_t ms) override { paused += ms; }
    std::vector<std::string> lines;
    int drains = 0;
    std::uint32_t paused = 0;
};

// One world per family: 1 selects the NT layouts and 0 the 9x ones. The INF directory exists so
// the INF scan has something to list, and the operation budget stops a loop that would never end.
struct CleanupWorld {
    explicit CleanupWorld(int nt) : ntFamily(nt) {
        dirs.windows = "C:\\WINDOWS";
        dirs.system = "C:\\WINDOWS\\SYSTEM32";
        dirs.inf = "C:\\WINDOWS\\INF";
        w.files.MakeDirectories(dirs.inf);
        w.registry.SetOperationBudget(kBudget);
    }
    // Each call builds a new cleanup that shares the same services, progress and directories, so
    // stages run one after another see each other's removals.
    setup::DriverCleanup Cleanup() { return setup::DriverCleanup{w.services, steps, dirs, ntFamily}; }
    // Runs the four stages in the order used by every layout test.
    void RunAllStages() {
        auto c = Cleanup();
        c.ClassKeysByDescription();
        c.InfByTunerStrings();
        c.Enumeration();
        c.DeviceNames();
    }
    // Checks a key under local machine unless another root is given.
    bool Has(const std::string& path, RegRoot root = kLm) { return w.registry.KeyExists(root, path); }

    SetupWorld w;
    Steps steps;
    setup::SetupDirectories dirs;
    int ntFamily;
};

// --- The registry the cleanup is tested on behaves as the two families do.

TEST(FakeRegistry, EnumeratesSortedOnNtAndInCreationOrderOn9x) {
    // The raw registry returns subkeys sorted on NT and in creation order on 9x, and an index past
    // the end gives no value.
    for (const bool nt : {true, false}) {
        platform::fake::RawRegistry r(nt);
        for (const char* name : {"VEN_8086", "VEN_1131&DEV_7136", "VEN_1131&DEV_7134"}) r.AddKey(kLm, std::string("Enum\\PCI\\") + name);
        const std::vector<std::string> expected =
            nt ? std::vector<std::string>{"VEN_1131&DEV_7134", "VEN_1131&DEV_7136", "VEN_8086"}
               : std::vector<std::string>{"VEN_8086", "VEN_1131&DEV_7136", "VEN_1131&DEV_7134"};
        EXPECT_EQ(r.SubKeys(kLm, "Enum\\PCI"), expected) << nt;
        EXPECT_EQ(r.SubKeyAt(kLm, "Enum\\PCI", 1), expected[1]);
        EXPECT_FALSE(r.SubKeyAt(kLm, "Enum\\PCI", 3).has_value());
    }
}

// Aliasing maps CurrentControlSet onto ControlSet001. A protected key hides its subkeys and
// refuses deletion until OpenAccess. RestoreAccess puts back the former list, so the key counts as
// protected again.
TEST(FakeRegistry, ProtectedKeysAliasAndBudget) {
    platform::fake::RawRegistry r(true);
    r.AliasCurrentControlSet(true);
    r.SetText(kLm, "SYSTEM\\ControlSet001\\Enum\\PCI\\X\\0", "v", "1");
    EXPECT_EQ(r.ReadString(kLm, "SYSTEM\\CurrentControlSet\\Enum\\PCI\\X\\0", "v"), "1");
    r.Protect(kLm, "SYSTEM\\ControlSet001\\Enum\\PCI\\X");
    EXPECT_FALSE(r.SubKeyAt(kLm, "SYSTEM\\CurrentControlSet\\Enum\\PCI\\X", 0).has_value());
    EXPECT_FALSE(r.DeleteKey(kLm, "SYSTEM\\ControlSet001\\Enum\\PCI\\X"));
    const auto former = r.OpenAccess(kLm, "SYSTEM\\CurrentControlSet\\Enum\\PCI\\X");
    ASSERT_TRUE(former.has_value());
    EXPECT_EQ(r.SubKeyAt(kLm, "SYSTEM\\ControlSet001\\Enum\\PCI\\X", 0), "0");
    EXPECT_TRUE(r.RestoreAccess(kLm, "SYSTEM\\ControlSet001\\Enum\\PCI\\X", *former));
    EXPECT_TRUE(r.IsProtected(kLm, "SYSTEM\\ControlSet001\\Enum\\PCI\\X"));
    // With a budget of 2, two operations succeed and the third fails and marks the budget spent.
    r.SetOperationBudget(2);
    r.KeyExists(kLm, "SYSTEM");
    r.KeyExists(kLm, "SYSTEM");
    EXPECT_FALSE(r.BudgetSpent());
    EXPECT_FALSE(r.KeyExists(kLm, "SYSTEM"));
    EXPECT_TRUE(r.BudgetSpent());
}

// --- RemoveKeyTree: depth first, opening each key's access list first, and
// ending on keys that resist.

struct TreeCase {
    // Each case name becomes the test's suffix.
    const char* name;
    bool protectAll;     // every key refuses until its access list is opened
    bool pinLeaf;        // one leaf can never go
    int depth;           // a chain this deep below the top key
    bool gone;           // the top key is removed
};

class KeyTree : public ::testing::TestWithParam<TreeCase> {};

// Builds a chain of c.depth keys below the top key, each with a sibling that can always be
// removed.
TEST_P(KeyTree, RemovesWhatCanGoAndEnds) {
    const TreeCase& c = GetParam();
    CleanupWorld cw(1);
    auto& r = cw.w.registry;
    const std::string top = "SYSTEM\\ControlSet001\\Enum\\PCI\\X";
    std::string chain = top;
    for (int i = 0; i < c.depth; ++i) {
        chain += "\\k" + std::to_string(i);
        r.SetText(kLm, chain, "v", "1");
        r.SetText(kLm, chain + "_sibling", "v", "1");
        if (c.protectAll) {
            r.Protect(kLm, chain);
            r.Protect(kLm, chain + "_sibling");
        }
    }
    if (c.protectAll) r.Protect(kLm, top);
    if (c.pinLeaf) r.Pin(kLm, chain);

    // Returns whether the top key went, and it must finish within the budget whatever resists.
    EXPECT_EQ(cw.Cleanup().RemoveKeyTree(kLm, top), c.gone);
    EXPECT_FALSE(r.BudgetSpent());
    EXPECT_EQ(cw.Has(top), !c.gone);
    if (c.pinLeaf) {
        // The key that resisted and its parents stay, with their access
        // lists as they were; the siblings that could go are gone.
        EXPECT_TRUE(cw.Has(chain));
        EXPECT_FALSE(cw.Has(chain + "_sibling"));
        if (c.protectAll) {
            EXPECT_TRUE(r.IsProtected(kLm, top));
        }
    }
}

// A chain deeper than kMaxTreeDepth ends the removal with the top key still present.
INSTANTIATE_TEST_SUITE_P(Cases, KeyTree, ::testing::Values(
    TreeCase{"plain", false, false, 3, true},
    TreeCase{"protected_keys_opened_before_enumeration", true, false, 3, true},
    TreeCase{"undeletable_leaf_ends_the_work", false, true, 3, false},
    TreeCase{"undeletable_protected_leaf_keeps_access_lists", true, true, 3, false},
    TreeCase{"deeper_than_the_bound", false, false, setup::kMaxTreeDepth + 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- RemoveSubkeysByValue

TEST(SubkeysByValue, RemovesEveryMatchingSiblingInOneCallAndStepsOverOneThatResists) {
    // Matching is case-sensitive, so 0003 stays. 0002 is pinned, and removal goes on past it to
    // 0004, which gives 3 removals in one call.
    CleanupWorld cw(1);
    auto& r = cw.w.registry;
    const std::string cls = std::string("SYSTEM\\ControlSet001") + setup::testing::kClassKeyTail;
    r.SetText(kLm, cls + "\\0000", "DriverDesc", "Kestrova WDM Video Capture");
    r.SetText(kLm, cls + "\\0001", "DriverDesc", "Kestrova WDM Video Capture");
    r.SetText(kLm, cls + "\\0002", "DriverDesc", "Kestrova WDM Video Capture");
    r.SetText(kLm, cls + "\\0003", "DriverDesc", "kestrova wdm video capture");   // differs in case
    r.SetText(kLm, cls + "\\0004", "DriverDesc", "Kestrova WDM Video Capture");
    r.Pin(kLm, cls + "\\0002");

    EXPECT_EQ(cw.Cleanup().RemoveSubkeysByValue(kLm, cls, "DriverDesc", "Kestrova WDM Video Capture"), 3);
    EXPECT_FALSE(r.BudgetSpent());
    EXPECT_EQ(r.SubKeys(kLm, cls), (std::vector<std::string>{"0002", "0003"}));
}

// Of the seeded interface keys, the two for device 7134 go and the 8086 one stays; two "QOR
// Crossbar" class instances go as well.
TEST(DeviceInterfaces, AFollowingSiblingIsFoundInTheSamePass) {
    CleanupWorld cw(1);
    setup::testing::SeedNtLayout(cw.w.registry);
    const std::string ifc = std::string("SYSTEM\\ControlSet001") + setup::testing::kInterfaceClass;
    EXPECT_EQ(cw.Cleanup().RemoveDeviceInterfaces("SYSTEM\\ControlSet001", "Kestrova QOR WDM Video Capture"), 2);
    EXPECT_EQ(cw.w.registry.SubKeys(kLm, ifc), (std::vector<std::string>{"##?#PCI#VEN_8086&DEV_7190#1"}));
    EXPECT_EQ(cw.Cleanup().RemoveClassInstances("SYSTEM\\ControlSet001", "QOR Crossbar"), 2);
}

// --- The stages on whole layouts: what goes and what stays.

struct KeyExpectation {
    const char* path;
    bool kept;
};

// Both seeded control sets are checked, so the stages reach ControlSet002 as well as the one
// aliased as current.
TEST(NtLayout, RemovesTheDriversTracesInEveryControlSetAndKeepsTheRest) {
    CleanupWorld cw(1);
    setup::testing::SeedNtLayout(cw.w.registry);
    cw.RunAllStages();
    EXPECT_FALSE(cw.w.registry.BudgetSpent());

    const std::string cls = setup::testing::kClassKeyTail;
    const std::string p7134 = setup::testing::kPci7134, p7136 = setup::testing::kPci7136, pOther = setup::testing::kPciOther;
    for (const std::string set : {"SYSTEM\\ControlSet001", "SYSTEM\\ControlSet002"}) {
        const std::vector<std::pair<std::string, bool>> table = {
            {set + cls + "\\0000", false},                    // protected, with a protected subkey
            {set + cls + "\\0001", false},
            {set + cls + "\\0002", true},
            {set + cls + "\\0003", false},                    // a card model
            {set + "\\Enum\\Stream\\KVTUNER", false},
            {set + "\\Enum\\Stream\\OTHERTUNER\\0000", true},
            {set + "\\Enum\\PCI\\" + p7134, false},
            {set + "\\Enum\\PCI\\" + p7136, true},            // 17 characters decide here
            {set + "\\Enum\\PCI\\" + pOther, true},
            {set + setup::testing::kInterfaceClass + "\\##?#PCI#VEN_1131&DEV_7134#1", false},
            {set + setup::testing::kInterfaceClass + "\\##?#PCI#VEN_1131&DEV_7134#2", false},
            {set + setup::testing::kInterfaceClass + "\\##?#PCI#VEN_8086&DEV_7190#1", true},
            {set + "\\Control\\Class\\{6BDD1FC6-810F-11D0-BEC7-08002BE2092F}\\0007", false},
            {set + "\\Control\\Class\\{6BDD1FC6-810F-11D0-BEC7-08002BE2092F}\\0008", false},
        };
        for (const auto& [path, kept] : table) EXPECT_EQ(cw.Has(path), kept) << path;
    }
    // The image enumeration root and the user's QOR key go, while the Kestrova parent key stays.
    EXPECT_FALSE(cw.Has(setup::kImageEnumRoot));
    EXPECT_FALSE(cw.Has("Software\\Kestrova\\QOR", RegRoot::CurrentUser));
    EXPECT_TRUE(cw.Has("Software\\Kestrova", RegRoot::CurrentUser));
}

// The journal is cleared after seeding, so the final loop sees only what the stages did.
TEST(NineXLayout, RemovesItsOwnTracesAndTheNtStepsChangeNothing) {
    CleanupWorld cw(0);
    setup::testing::Seed9xLayout(cw.w.registry);
    cw.w.registry.ClearJournal();
    cw.RunAllStages();
    EXPECT_FALSE(cw.w.registry.BudgetSpent());

    const std::string media = "System\\CurrentControlSet\\Services\\Class\\MEDIA";
    const std::vector<std::pair<std::string, bool>> table = {
        {media + "\\0000", false},
        {media + "\\0001", false},   // "QOR WD" that continues differently
        {media + "\\0002", true},
        {media + "\\0003", false},
        {std::string("Enum\\PCI\\") + setup::testing::kPci7134, false},
        {std::string("Enum\\PCI\\") + setup::testing::kPci7136, false},   // 16 characters decide here
        {std::string("Enum\\PCI\\") + setup::testing::kPciOther, true},
        {"Enum\\STREAM\\KVTUNER", false},
        {"Enum\\STREAM\\OTHER", true},
        {"System\\CurrentControlSet\\Services\\Class\\Image\\0000", false},   // "QOR Capture", stage 4
        {setup::kImageEnumRoot, false},
    };
    for (const auto& [path, kept] : table) EXPECT_EQ(cw.Has(path), kept) << path;
    EXPECT_FALSE(cw.Has("Software\\Kestrova\\QOR", RegRoot::CurrentUser));
    // Nothing below the NT control sets was even created or touched.
    for (const auto& line : cw.w.registry.Journal()) {
        EXPECT_EQ(line.find("ControlSet00"), std::string::npos) << line;
    }
}

// No layout is seeded, so the line counts come from fixed tables and loops, not from keys found.
// 100 PCI indices at 10 ms each give the 1000 ms.
TEST(Progress, StatusLinesAndTheirCountOnBothFamilies) {
    for (int nt : {1, 0}) {
        CleanupWorld cw(nt);
        cw.RunAllStages();
        const auto& lines = cw.steps.lines;
        // Stage 1: 36 lines on NT (3 sets x (2 + 9) + 3 stream keys), 2 on 9x;
        // stage 3: one per PCI index; stage 4: 3 passes x 27 rows x 2, and the key table.
        const std::size_t stage1 = nt ? 36 : 2;
        // This gives 36 + 100 + 162 + 1 = 299 lines on NT and 2 + 100 + 162 + 1 = 265 on 9x.
        ASSERT_EQ(lines.size(), stage1 + 100 + 162 + 1) << nt;
        EXPECT_EQ(lines[0], nt ? "Remove Registry\nHKLM\\SYSTEM\\CurrentControlSet\\Control\\Class\\"
                                 "{4D36E96C-E325-11CE-BFC1-08002BE10318}"
                               : "Remove Registry\nHKLM\\System\\CurrentControlSet\\Services\\Class\\MEDIA");
        EXPECT_EQ(lines[stage1], "Remove Device in Enum Registry");
        EXPECT_EQ(lines[stage1 + 100], "Remove Device in DeviceClass Registry");
        EXPECT_EQ(lines[stage1 + 101], "Remove Device in Class Registry Registry");
        EXPECT_EQ(lines.back(), "Remove Registry\nHKLM\\Enum\\Root\\Image");
        EXPECT_EQ(cw.steps.paused, 1000u);   // 10 ms per PCI index
    }
}

// --- INF copies

TEST(OemInf, MatchingStringsAndSupplierGoACaseDifferenceStays) {
    CleanupWorld cw(1);
    auto& files = cw.w.files;
    // Writes a read-only INF, gives the profile store the same text for INI reads, and adds a PNF
    // companion when asked.
    auto put = [&](int n, const std::string& text, bool pnf) {
        const std::string inf = "C:\\WINDOWS\\INF\\oem" + std::to_string(n) + ".inf";
        files.PutText(inf, text, platform::kAttrReadOnly);
        cw.w.profiles.File(inf).SetText(text);
        if (pnf) files.PutText("C:\\WINDOWS\\INF\\oem" + std::to_string(n) + ".PNF", "pnf");
    };
    // Exact tuner strings, the Philips tuner string and a supplier naming the maker remove the INF
    // and its PNF, also when read-only or unquoted. oem1 differs only in case, so it and its PNF
    // stay.
    put(0, "[Strings]\r\nKVTuner.DeviceDesc=\"Kestrova WDM TV Tuner\"\r\n", true);
    put(1, "[Strings]\r\nKVTuner.DeviceDesc=\"Kestrova WDM TV tuner\"\r\n", true);
    put(5, "[Strings]\r\nTDA8275.DeviceDesc=\"Philips WDM TVTuner (TDA8275)\"\r\n", true);
    put(7, "[Manufacturer]\r\nSupplier=Made by Quorvel Ltd\r\n", false);
    put(8, "[Manufacturer]\r\nSupplier=Other Maker\r\n", false);
    put(99, "[Strings]\r\nKVTuner.DeviceDesc=Kestrova WDM TV Tuner\r\n", true);

    cw.RunAllStages();
    const std::vector<std::pair<std::string, bool>> table = {
        {"oem0.inf", false}, {"oem0.PNF", false}, {"oem1.inf", true}, {"oem1.PNF", true}, {"oem5.inf", false},
        {"oem5.PNF", false}, {"oem7.inf", false}, {"oem8.inf", true}, {"oem99.inf", false}, {"oem99.PNF", false},
    };
    for (const auto& [name, kept] : table) EXPECT_EQ(files.IsFile("C:\\WINDOWS\\INF\\" + name), kept) << name;
    // After the stages, system.ini's MsVideo.CapView entry reads back as an empty string rather
    // than the default "missing".
    EXPECT_EQ(cw.w.profiles.File("C:\\WINDOWS\\system.ini").ReadText("drivers", "MsVideo.CapView", "missing", 64), "");
}

}  // namespace
