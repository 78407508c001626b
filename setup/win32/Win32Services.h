// The setup program's services on the real system: one object that owns
// every Win32 implementation and hands them out as the portable services.
#pragma once

#include "setup/win32/Win.h"

#include "platform/StdClock.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Profile.h"
#include "platform/win32/Win32Setup.h"
#include "platform/win32/Win32SetupUi.h"
#include "setup/InstallLog.h"
#include "setup/SetupServices.h"

namespace setup::win32 {

// Copying is deleted because services holds references into the other members, and a copy's
// references would still point at the original.
struct Win32Services {
    // strings and dialogs are constructed from the module handle. The other members are
    // default-constructed.
    explicit Win32Services(HINSTANCE module) : module(module), strings(module), dialogs(module) {}
    Win32Services(const Win32Services&) = delete;
    Win32Services& operator=(const Win32Services&) = delete;

    HINSTANCE module;
    platform::win32::Win32Files files;
    platform::win32::Win32Registry registry;
    platform::win32::Win32RegistryKeys registryKeys;
    platform::win32::Win32ProfileProvider profiles;
    // Programs started through processes are started with ProgramStart::Detached.
    platform::win32::Win32Processes processes{platform::win32::ProgramStart::Detached};
    platform::win32::Win32VersionInstall versionInstall;
    platform::win32::Win32DdeClient dde;
    platform::win32::Win32ShellLinks shellLinks;
    platform::win32::Win32MessageBoxes boxes;
    platform::win32::Win32StringTable strings;
    platform::win32::Win32SetupDialogs dialogs;
    platform::win32::Win32System system;
    platform::win32::Win32DirectXProbe directX;
    platform::win32::Win32Windows windows;
    platform::StdClock clock;
    NullLog log;   // interactive runs keep no log
    platform::win32::Win32MessageQueue queue;

    // Members are built in declaration order. services comes last, so every object it refers to
    // already exists when it is built.
    SetupServices services{files,      registry, registryKeys, profiles, processes, versionInstall, dde,
                           shellLinks, boxes,    strings,      dialogs,  system,    directX,        clock, log, queue};
};

}  // namespace setup::win32
