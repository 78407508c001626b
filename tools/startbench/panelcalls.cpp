// panelcalls: the system calls the panel makes before its window shows, in
// the panel's order, and nothing else: no settings model, no layout or text
// tables, no drawing logic.  Measured beside floorwin and qor.exe it shows
// how much of the panel's start is the system's own cost of what the panel
// must do (frequency library, shaped window, skin bitmaps, tooltip control
// with its 48 tools, tray icon, sound-card mixer) and how much is the
// panel's code.
//
//   panelcalls INSTALL_DIR
//
// Window class "Panel Calls", title "Calls"; WM_CLOSE ends it.
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>
#include <shellapi.h>

#include <string>

namespace {

// Callback message for the tray icon; Proc has no case for it, so tray mouse messages fall through
// to DefWindowProcA.
constexpr UINT kTrayMessage = WM_APP + 1;
std::string gInstall;
// Built in WinMain from gInstall and the win.ini setting-file name, so SettingInt and SettingText
// read the right file only after that point.
std::string gSettings;
// State of each power option before the run, in the same index order as kPowerGet and kPowerSet,
// written back after the message loop.
int gSaved[3];
constexpr UINT kPowerGet[3] = {SPI_GETPOWEROFFACTIVE, SPI_GETLOWPOWERACTIVE, SPI_GETSCREENSAVEACTIVE};
constexpr UINT kPowerSet[3] = {SPI_SETPOWEROFFACTIVE, SPI_SETLOWPOWERACTIVE, SPI_SETSCREENSAVEACTIVE};
// One memory DC per skin bitmap, in the order of files in Create; only index 0 is painted. A DC is
// created even when its bitmap fails to load.
HDC gSurfaces[4];
// Null when mixerOpen failed, so WM_DESTROY closes only a mixer that was opened.
HMIXER gMixer;

// A missing key or file yields def; callers discard the result, since only the cost of the read
// matters here.
int SettingInt(const char* section, const char* key, int def) {
    return static_cast<int>(GetPrivateProfileIntA(section, key, def, gSettings.c_str()));
}

// A missing key gives an empty string; longer values are cut to fit the 260-byte buffer.
std::string SettingText(const char* section, const char* key) {
    char buf[260];
    GetPrivateProfileStringA(section, key, "", buf, sizeof buf, gSettings.c_str());
    return buf;
}

// The WM_CREATE work: region, skin surfaces, cursors, z-order, tooltips,
// tray icon, the settings the panel reads there, the mixer; then show.
void Create(HWND w) {
    SettingInt("FREQCHLIST", "ALLCH", 0);
    // The polygon is the full 547 by 176 window, so the region clips nothing but is still set, as
    // the panel does.
    const POINT corners[4] = {{0, 0}, {547, 0}, {547, 176}, {0, 176}};
    SetWindowRgn(w, CreatePolygonRgn(corners, 4, WINDING), TRUE);

    const char* files[4] = {"panel.bmp", "panelover.bmp", "panelbdown.bmp", "otherbmp.bmp"};
    for (int i = 0; i < 4; ++i) {
        const std::string path = gInstall + "\\panelbmp1\\" + files[i];
        auto bitmap = static_cast<HBITMAP>(
            LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        gSurfaces[i] = CreateCompatibleDC(nullptr);
        // The bitmap is selected only when it loaded, so a missing file leaves the DC with its
        // default bitmap.
        if (bitmap != nullptr) SelectObject(gSurfaces[i], bitmap);
    }
    LoadCursor(nullptr, IDC_ARROW);
    LoadCursor(nullptr, IDC_HAND);
    LoadCursor(nullptr, IDC_SIZEALL);
    SetWindowPos(w, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    FindWindowA("Kestrova Zunto", "Tv");

    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    // Owned by w, so the tooltip window is destroyed together with the panel.
    HWND tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, 10, 10, w, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowPos(tip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    char text[] = "Button";
    // Tools sit side by side, 10 pixels wide at an 11-pixel pitch and 20 tall; for example, id 3
    // covers x 33 to 43, and id 47 ends at 527, inside the 547-pixel width.
    for (UINT id = 0; id < 48; ++id) {
        TOOLINFOA ti{};
        ti.cbSize = TTTOOLINFOA_V2_SIZE;
        ti.uFlags = TTF_SUBCLASS;
        ti.hwnd = w;
        ti.uId = id;
        ti.rect = {static_cast<LONG>(id * 11), 0, static_cast<LONG>(id * 11 + 10), 20};
        // TOOLINFOA takes a non-const pointer, hence the writable array rather than a literal.
        ti.lpszText = text;
        SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
    }
    // Delays are in milliseconds: 1 s before showing, 2.5 s shown, 1 s between tools.
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 1000);
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, 2500);
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_RESHOW, 1000);
    SendMessageA(tip, TTM_ACTIVATE, TRUE, 0);

    NOTIFYICONDATAA nid{};
    nid.cbSize = sizeof nid;
    nid.hWnd = w;
    // The same hWnd and uID are passed to NIM_DELETE in WM_DESTROY, which removes the icon.
    nid.uID = 108;
    nid.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    nid.uCallbackMessage = kTrayMessage;
    nid.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    lstrcpynA(nid.szTip, "Calls", sizeof nid.szTip);
    Shell_NotifyIconA(NIM_ADD, &nid);

    for (const char* key : {"BrightnessValue", "HueValue", "ContrastValue", "SaturationValue"}) {
        SettingInt("VideoProcAmp", key, 0);
    }
    // Device 0 is the first mixer.
    if (mixerOpen(&gMixer, 0, 0, 0, MIXER_OBJECTF_MIXER) != MMSYSERR_NOERROR) gMixer = nullptr;
    SettingInt("ZUNTO", "CountryCode", 0);
    SettingInt("TVTuner", "FMChannel", 0);
    for (const char* key : {"Max", "Maxair", "Min", "Minair"}) SettingInt("ZUNTO", key, 0);
    SettingText("SURFING", "TIME");
    SettingText("SURFING", "WIN");
    SettingText("CHANNELLISTAIR", "ALREADYSCAN");
    SettingText("CHANNELLIST", "ALREADYSCAN");
    SettingInt("AudioProcAmp", "VolumeValue", 128);
    SettingInt("ZuntoCrossbar", "InputSource", 3);

    // Showing from WM_CREATE makes the window visible before CreateWindowExA returns to WinMain.
    ShowWindow(w, SW_SHOWNORMAL);
    SetForegroundWindow(w);
}

LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
        case WM_CREATE:
            Create(w);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(w, &ps);
            // Copies surface 0 unscaled over the whole 547 by 176 window on each paint.
            BitBlt(dc, 0, 0, 547, 176, gSurfaces[0], 0, 0, SRCCOPY);
            EndPaint(w, &ps);
            return 0;
        }
        case WM_DESTROY: {
            NOTIFYICONDATAA nid{};
            nid.cbSize = sizeof nid;
            nid.hWnd = w;
            nid.uID = 108;
            Shell_NotifyIconA(NIM_DELETE, &nid);
            if (gMixer != nullptr) mixerClose(gMixer);
            PostQuitMessage(0);
            return 0;
        }
        default:
            return DefWindowProcA(w, m, wp, lp);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE inst, HINSTANCE, LPSTR, int) {
    // Without an argument, the current directory is used as the install directory.
    gInstall = __argc > 1 ? __argv[1] : ".";
    // Each power option that is on is switched off for the run, with uiParam 0; an option that is
    // off is left alone.
    for (int i = 0; i < 3; ++i) {
        BOOL active = FALSE;
        SystemParametersInfoA(kPowerGet[i], 0, &active, 0);
        gSaved[i] = active;
        if (active) SystemParametersInfoA(kPowerSet[i], 0, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    }
    char buf[260];
    // buf is reused, so only the QorSettingIniFile value reaches gSettings; the earlier reads are
    // made only to keep the panel's order.
    GetProfileStringA("AP", "222APDirectory", "", buf, sizeof buf);
    SetCurrentDirectoryA(gInstall.c_str());
    GetProfileStringA("AP", "QorPanelIniFile", "", buf, sizeof buf);
    GetProfileStringA("AP", "QorSettingIniFile", "", buf, sizeof buf);
    gSettings = gInstall + "\\" + buf;

    GetSystemDirectoryA(buf, sizeof buf);
    // Loaded by full path from the system directory; KvGetContryInfo is called once if found, and
    // KvGetFreqInfo is only looked up.
    HMODULE library = LoadLibraryExA((std::string(buf) + "\\KvTV.dll").c_str(), nullptr, 0);
    if (library != nullptr) {
        auto count = reinterpret_cast<int (*)()>(reinterpret_cast<void*>(GetProcAddress(library, "KvGetContryInfo")));
        GetProcAddress(library, "KvGetFreqInfo");
        if (count != nullptr) count();
    }
    FindWindowA("Kestrova Glimvale", "Panel");

    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = inst;
    wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "Panel Calls";
    if (!RegisterClassA(&wc)) return 0;
    // Centred horizontally, with the bottom edge 40 pixels above the screen bottom; on a 1024 by
    // 768 screen, x = 512 - 273 = 239 and y = 768 - 176 - 40 = 552.
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2 - 547 / 2;
    const int y = GetSystemMetrics(SM_CYSCREEN) - 176 - 40;
    HWND w = CreateWindowExA(0, "Panel Calls", "Calls", WS_POPUP, x, y, 547, 176, nullptr, nullptr, inst, nullptr);
    if (w == nullptr) return 0;
    SetWindowPos(w, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Fires every 333 ms; with no WM_TIMER case in Proc, DefWindowProcA receives it.
    SetTimer(w, 40313, 333, nullptr);
    UpdateWindow(w);
    MSG msg;
    // The loop stops on WM_QUIT (0) and also on an error (-1).
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // Passes each saved BOOL as uiParam, so options that were on are turned back on and the others
    // are written as off.
    for (int i = 0; i < 3; ++i) {
        SystemParametersInfoA(kPowerSet[i], gSaved[i], nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    }
    if (library != nullptr) FreeLibrary(library);
    return static_cast<int>(msg.wParam);
}
