/*
 * Works out which DirectX level the machine offers, as a number. ProbeDirectXLevel first trusts
 * the registry's recorded DirectX version when it says 8 or later and D3D8.DLL is in the system
 * directory. Otherwise ProbeDirectDraw loads the DirectX libraries at run time, creates objects
 * and asks for newer and newer interfaces, returning a value set by the first step that fails. The
 * interface and class ids are local constants and the entry points are looked up by name, so
 * nothing here links against a DirectX library.
 */
#include <windows.h>

#include <ddraw.h>

#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/win32/Handles.h"
#include "platform/win32/Win32Setup.h"
#include "platform/win32/Win32SetupCom.h"

namespace platform::win32 {
namespace {

// The interfaces the probe asks for, defined here so that no DirectX
// library is linked.
constexpr IID kDirectDraw2 = {0xB3A6F3E0, 0x2B43, 0x11CF, {0xA2, 0xDE, 0x00, 0xAA, 0x00, 0xB9, 0x33, 0x56}};
constexpr IID kDirectDrawSurface3 = {0xDA044E00, 0x69B2, 0x11D0, {0xA1, 0xD5, 0x00, 0xAA, 0x00, 0xB8, 0xDF, 0xBB}};
constexpr IID kDirectDrawSurface4 = {0x0B2B8630, 0xAD35, 0x11D0, {0x8E, 0xA6, 0x00, 0x60, 0x97, 0x97, 0xEA, 0x5B}};
constexpr IID kDirectDraw7 = {0x15E65EC0, 0x3B9C, 0x11D2, {0xB9, 0x2F, 0x00, 0x60, 0x97, 0x97, 0xEA, 0x5B}};
// A class id for CoCreateInstance; the other constants are interface ids given to QueryInterface,
// CoCreateInstance or DirectDrawCreateEx.
constexpr CLSID kDirectMusicClass = {0x636B9F10, 0x0C7D, 0x11D1, {0x95, 0xB2, 0x00, 0x20, 0xAF, 0xDC, 0x74, 0x21}};
constexpr IID kDirectMusic = {0x6536115A, 0x7B2D, 0x11D2, {0xBA, 0x18, 0x00, 0x00, 0xF8, 0x75, 0xAC, 0x12}};

#if defined(_M_IX86) || defined(__i386__)
// DirectDraw tells which description layout it was handed by dwSize, which is set from this struct
// below, so a 32-bit build whose header gives another size does not compile.
static_assert(sizeof(DDSURFACEDESC) == 108, "the 32-bit surface description is 108 bytes");
#endif

using DirectDrawCreateFunction = HRESULT(WINAPI*)(GUID*, IDirectDraw**, IUnknown*);
using DirectDrawCreateExFunction = HRESULT(WINAPI*)(GUID*, void**, REFIID, IUnknown*);

// Each line passed here already ends in \r\n, since the debugger output adds no line break of its
// own.
void Trace(const char* line) { ::OutputDebugStringA(line); }

// "4.08.00.0400" -> 8; nullopt when the text is not of that form.
std::optional<int> MajorVersion(const char* text) {
    // sscanf must fill all four numbers and the first must be 4: "4.09.00.0904" gives 9, while
    // "4.9" or "5.00.00.0000" give nullopt. %d reads "08" as decimal 8, not as octal.
    int four = 0, major = 0, minor = 0, build = 0;
    if (std::sscanf(text, "%d.%d.%d.%d", &four, &major, &minor, &build) != 4 || four != 4) return std::nullopt;
    return major;
}

}  // namespace

std::uint32_t Win32DirectXProbe::ProbeDirectXLevel() {
    // A recorded level spares creating any DirectX objects; without one the live probe runs.
    if (const std::optional<std::uint32_t> level = LevelFromInstalledVersion()) return *level;
    return ProbeDirectDraw();
}

std::optional<std::uint32_t> Win32DirectXProbe::LevelFromInstalledVersion() {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\DirectX", 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    char text[64] = {};
    DWORD type = 0;
    DWORD size = sizeof text - 1;  // room for a terminator the value may lack
    const LONG read = ::RegQueryValueExA(key, "Version", nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
    ::RegCloseKey(key);
    // A missing value, a value that is not a string, or a version before 8 all leave the decision
    // to ProbeDirectDraw.
    if (read != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
    const std::optional<int> major = MajorVersion(text);
    if (!major || *major < 8) return std::nullopt;

    char path[MAX_PATH + 16] = {};
    // GetSystemDirectoryA returns the size it needs, not a copied length, when the buffer is too
    // small, so n >= MAX_PATH means no usable path. With n below MAX_PATH the appended
    // "\\D3D8.DLL" (9 characters and a terminator) ends inside the MAX_PATH + 16 buffer.
    const UINT n = ::GetSystemDirectoryA(path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return std::nullopt;
    std::strcat(path, "\\D3D8.DLL");
    const DWORD attributes = ::GetFileAttributesA(path);
    // A directory with that name does not count as the library.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::nullopt;
    Trace("DirectX 8 or later recorded as installed\r\n");
    return kDirectXLevel8;
}

std::uint32_t Win32DirectXProbe::ProbeDirectDraw() {
    // Everything below is released in reverse order, each object before the
    // library that made it.
    const ComScope com;
    const LoadedLibrary ddraw("DDRAW.DLL");
    if (!ddraw) {
        Trace("Couldn't LoadLibrary DDraw\r\n");
        return 0;
    }
    const auto create = ddraw.Get<DirectDrawCreateFunction>("DirectDrawCreate");
    ComPtr<IDirectDraw> directDraw;
    // A null GUID asks for the default display driver. Failing to load or create DirectDraw gives
    // 0.
    if (!create || FAILED(create(nullptr, reinterpret_cast<IDirectDraw**>(directDraw.put()), nullptr))) {
        Trace("Couldn't create DDraw\r\n");
        return 0;
    }
    ComPtr<IUnknown> directDraw2;
    // From here each failed step returns its own value: 0x100 without IDirectDraw2, 0x200 without
    // DirectInput's library or its export, 0x300 and 0x500 for the two surface interfaces, 0x600
    // without DirectMusic, 0x601 without DirectDraw 7, and finally 0x700 or 0x800 by whether
    // D3D8.DLL loads.
    if (FAILED(directDraw->QueryInterface(kDirectDraw2, directDraw2.put()))) {
        Trace("Couldn't QI DDraw2\r\n");
        return 0x100;
    }

    const LoadedLibrary dinput("DINPUT.DLL");
    if (!dinput) {
        Trace("Couldn't LoadLibrary DInput\r\n");
        return 0x200;
    }
    // Only the export is looked up; no DirectInput object is created.
    if (!dinput.Get<FARPROC>("DirectInputCreateA")) {
        Trace("Couldn't GetProcAddress DInputCreate\r\n");
        return 0x200;
    }

    // The cooperative level must be set before CreateSurface. Failing here or at CreateSurface
    // gives 0 rather than a level.
    if (FAILED(directDraw->SetCooperativeLevel(nullptr, DDSCL_NORMAL))) {
        Trace("Couldn't Set coop level\r\n");
        return 0;
    }
    DDSURFACEDESC description{};
    description.dwSize = sizeof description;
    description.dwFlags = DDSD_CAPS;
    description.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    ComPtr<IDirectDrawSurface> primary;
    if (FAILED(directDraw->CreateSurface(&description, reinterpret_cast<IDirectDrawSurface**>(primary.put()),
                                         nullptr))) {
        Trace("Couldn't CreateSurface\r\n");
        return 0;
    }
    ComPtr<IUnknown> surface3;
    // Both interfaces are asked of the same primary surface; surface 4 is tried only once surface
    // 3 has been found.
    if (FAILED(primary->QueryInterface(kDirectDrawSurface3, surface3.put()))) return 0x300;
    ComPtr<IUnknown> surface4;
    if (FAILED(primary->QueryInterface(kDirectDrawSurface4, surface4.put()))) return 0x500;

    ComPtr<IUnknown> music;
    // In-process creation relies on the COM set-up made by the ComScope at the top of this method.
    if (FAILED(::CoCreateInstance(kDirectMusicClass, nullptr, CLSCTX_INPROC_SERVER, kDirectMusic, music.put()))) {
        Trace("Couldn't create CLSID_DirectMusic\r\n");
        return 0x600;
    }

    const auto createEx = ddraw.Get<DirectDrawCreateExFunction>("DirectDrawCreateEx");
    ComPtr<IUnknown> directDraw7;
    // A missing export and a failed call both give 0x601.
    if (!createEx || FAILED(createEx(nullptr, directDraw7.put(), kDirectDraw7, nullptr))) return 0x601;

    const LoadedLibrary d3d8("D3D8.DLL");
    // The library is loaded only to see that it can be, and is freed again on return.
    return d3d8 ? 0x800 : 0x700;
}

}  // namespace platform::win32
