// The setup program's logic over in-memory platform parts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/FakeProfile.h"
#include "platform/fake/RawRegistry.h"
#include "platform/fake/FakeDde.h"
#include "platform/fake/FakeDirectX.h"
#include "platform/fake/FakeProcesses.h"
#include "platform/fake/FakeShellLink.h"
#include "platform/fake/FakeSystem.h"
#include "platform/fake/FakeSetupUi.h"
#include "platform/fake/FakeVersionInstall.h"
#include "setup/InstallLog.h"
#include "setup/SetupServices.h"
#include "setup/Szdd.h"

namespace setup::testing {

// Collects log lines.
class MemoryLog final : public InstallLog {
public:
    // Appends each text in call order; lines is public so tests can read it.
    void Line(const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;
};

// One fake of each platform part, with services built over them. Members are initialized in
// declaration order, so services has to stay declared after everything it receives.
struct SetupWorld {
    platform::fake::FakeFiles files;
    platform::fake::RawRegistry registry;
    platform::fake::MemoryProfiles profiles;
    platform::fake::FakeProcesses processes;
    // Built over files with a callback that passes the bytes through szdd::Expand; it is declared
    // after files, so files already exists when it is constructed.
    platform::fake::FakeVersionInstall versionInstall{
        files, [](const std::vector<std::uint8_t>& d) { return szdd::Expand(d); }};
    platform::fake::FakeDde dde;
    platform::fake::FakeShellLinks links;
    platform::fake::FakeMessageBoxes boxes;
    platform::fake::FakeStringTable strings;
    platform::fake::FakeSetupDialogs dialogs;
    platform::fake::FakeSystem system;
    platform::fake::FakeDirectXProbe directX;
    platform::fake::FakeClock clock;
    MemoryLog log;
    platform::fake::FakeMessageQueue queue;

    // registry is passed in two positions, so both receive the same RawRegistry and a write
    // through one is read back through the other.
    SetupServices services{files, registry, registry, profiles, processes, versionInstall, dde,
                           links, boxes,    strings,  dialogs,  system,    directX,        clock, log, queue};

    // Every error bit's text mentions nothing; lines of one text file.
    static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
};

}  // namespace setup::testing
