// The installer's system interfaces on the real Win32 functions: single
// registry keys, version-aware installation, Program Manager DDE, shell
// links and the DirectX probe.  Like Win32Platform.h this header does
// not include <windows.h>.
#pragma once

#include "platform/Dde.h"
#include "platform/DirectX.h"
#include "platform/RegistryKeys.h"
#include "platform/ShellLink.h"
#include "platform/VersionInstall.h"

namespace platform::win32 {

// RegDeleteKeyA on one key, RegEnumKeyExA by index, and the key's access
// list through RegGetKeySecurity / RegSetKeySecurity.  An empty path is
// refused: it would name the root.
class Win32RegistryKeys final : public RegistryKeys {
public:
    bool DeleteSingleKey(RegRoot root, const std::string& path) override;
    std::optional<std::string> SubKeyAt(RegRoot root, const std::string& path, std::uint32_t index) override;
    std::optional<std::vector<std::uint8_t>> OpenAccess(RegRoot root, const std::string& path) override;
    bool RestoreAccess(RegRoot root, const std::string& path, const std::vector<std::uint8_t>& security) override;
};

// VerInstallFileA.  The temporary-name buffer holds 260 characters; when the
// system reports a longer name the result carries kVifBuffTooSmall and the
// name is left empty.
class Win32VersionInstall final : public VersionInstall {
public:
    std::uint32_t Install(std::uint32_t flags, const std::string& sourceName, const std::string& destName,
                          const std::string& sourceDir, const std::string& targetDir, const std::string& currentDir,
                          std::string& tempName) override;
};

// DdeInitializeA as a client only, one instance per conversation; the
// conversation ends with DdeDisconnect, both string handles freed and
// DdeUninitialize.
class Win32DdeClient final : public DdeClient {
public:
    std::unique_ptr<DdeConversation> Connect(const std::string& service, const std::string& topic) override;
};

// The shell's link object (IShellLinkA) saved through IPersistFile.  COM is
// initialised for the call when the thread has not done so.
class Win32ShellLinks final : public ShellLinks {
public:
    std::int32_t Create(const std::string& linkFile, const ShellLinkSpec& link) override;
};

// The DirectX level.  A machine whose DirectX set-up recorded version 8 or
// later (HKLM\SOFTWARE\Microsoft\DirectX "Version", "4.08.00.0400" and up)
// and has D3D8.DLL is at level 0x800 without further ado; otherwise the
// DirectDraw-based probe decides: DDRAW.DLL, DINPUT.DLL and D3D8.DLL are
// loaded at run time (nothing links them), DirectMusic is asked through COM,
// and each failing step writes its line to the debugger output.  Loading the
// whole DirectX stack takes a good part of a second where the display has to
// set up its 3-D driver first, and the answer is the same.
class Win32DirectXProbe final : public DirectXProbe {
public:
    std::uint32_t ProbeDirectXLevel() override;

    // The two ways on their own: nullopt when the record does not show
    // version 8 or later with D3D8.DLL present.
    static std::optional<std::uint32_t> LevelFromInstalledVersion();
    static std::uint32_t ProbeDirectDraw();
};

}  // namespace platform::win32
