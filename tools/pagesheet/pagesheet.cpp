// pagesheet: runs the TV settings page and the Fully Scan page as a plain
// property sheet with the panel's templates, over a settings file it
// writes, beside a window of the TV window's class and title that records
// the commands it gets.  A script on a timer then works the pages as a
// user would and prints what happened, one line per check:
//
//   pagesheet DIRECTORY
//
// DIRECTORY receives QorSFile.ini, QorPFile.ini and the pictures
// tvpage.bmp and fullyscan.bmp.  The Fully Scan list holds 3,000 entries;
// the time from choosing its tab until the page is filled is printed.
// Exit code 0 when every check passed.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "channels/FullyScanPage.h"
#include "channels/TableFreqLibrary.h"
#include "channels/TvPage.h"
#include "common/Ids.h"
#include "platform/StdClock.h"
#include "platform/ini/SnapshotProfile.h"
#include "platform/win32/Win32DialogHost.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Profile.h"
#include "tvlink/TvLink.h"

namespace {

namespace tp = channels::tv_page;
namespace fp = channels::fully_scan_page;

// Stored as (low word of wParam, lParam) in order of arrival; TvGot searches it.
std::vector<std::pair<int, LPARAM>> g_tvCommands;  // what the TV window stand-in got
std::string g_dir;
// Counted by Check; a count above zero makes the exit code 1.
int g_failures = 0;
// The Script step run on the next timer tick; it only advances once the sheet has been found.
int g_step = 0;
double g_fullyScanMs = 0;
std::string g_settingsPath;
// Points at WinMain's tvPage, the variable the TV page logic was given; step 0 compares it with
// the page window actually shown.
platform::WindowId* g_tvPage = nullptr;  // the panel's note of the TV page

// Prints one "ok" or "FAILED" line and flushes it, so each line is out as soon as its check is
// made.
void Check(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok" : "FAILED", what.c_str());
    std::fflush(stdout);
    if (!ok) ++g_failures;
}

// Records every WM_COMMAND and answers it with 0; all other messages get the default handling.
LRESULT CALLBACK TvProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COMMAND) {
        g_tvCommands.emplace_back(LOWORD(wp), lp);
        return 0;
    }
    return DefWindowProcA(w, msg, wp, lp);
}

bool WriteText(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return true;
}

// The window's picture as a 24-bit BMP file.
void Picture(HWND w, const std::string& path) {
    // The sheet and its child controls are painted first, because the copy below is taken from the
    // screen and not from the window.
    RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT r;
    GetWindowRect(w, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    // A positive height makes the DIB bottom-up, the row order of a BMP file, so `bits` can be
    // written unchanged.
    bi.bmiHeader.biHeight = height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // Copies from the screen at the window's rectangle, so whatever covers the window there ends
    // up in the picture.
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    SelectObject(memory, old);
    // Each row is padded to a multiple of 4 bytes: a width of 301 gives 903 bytes, rounded up to
    // 904.
    const DWORD stride = ((width * 3 + 3) / 4) * 4;
    const DWORD size = stride * height;
    BITMAPFILEHEADER fh{};
    // The BMP file signature.
    fh.bfType = 0x4D42;
    // A 24-bit DIB has no colour table, so the pixels follow straight after the two headers.
    fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
    fh.bfSize = fh.bfOffBits + size;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(&fh, sizeof fh, 1, f);
        std::fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f);
        std::fwrite(bits, 1, size, f);
        std::fclose(f);
    }
    // Safe to delete now: the bitmap was selected out of the memory DC earlier, and `bits` belongs
    // to it.
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

// The buffer starts zeroed, so an index with no item yields an empty string.
std::string ItemText(HWND page, int id, int index) {
    char text[300] = {};
    SendDlgItemMessageA(page, id, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

// True when any recorded command matches both the id and the lParam, whatever its place in the
// list.
bool TvGot(int id, LPARAM value) {
    for (const auto& c : g_tvCommands) {
        if (c.first == id && c.second == value) return true;
    }
    return false;
}

// Timer callback, run every 700 ms on the thread whose modal sheet loop dispatches the thread's
// messages. Each tick runs one step, so commands sent to the TV window in one step are checked a
// tick later, after the loop has run in between. Until a window titled "Settings" exists the tick
// does nothing, and g_step does not move.
void CALLBACK Script(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND sheet = FindWindowA(nullptr, "Settings");
    if (!sheet) return;
    HWND page = PropSheet_GetCurrentPageHwnd(sheet);
    // The post-increment makes the next tick run the next case.
    switch (g_step++) {
        case 0: {
            Picture(sheet, g_dir + "\\tvpage.bmp");
            Check(g_tvPage && *g_tvPage == reinterpret_cast<platform::WindowId>(page),
                  "TV page: the panel knows the page window");
            const LRESULT rows = SendDlgItemMessageA(page, tp::kList, LB_GETCOUNT, 0, 0);
            // 125 rows are expected, one for each channel that the settings mark TRUE in the band
            // from Min=1 to Max=125.
            Check(rows == 125, "TV page: the cable band's 125 channels are listed (" + std::to_string(rows) + ")");
            const LRESULT countries = SendDlgItemMessageA(page, tp::kCountryList, CB_GETCOUNT, 0, 0);
            Check(countries == 244, "TV page: 244 countries offered (" + std::to_string(countries) + ")");
            {
                LARGE_INTEGER f, t0, t1;
                QueryPerformanceFrequency(&f);
                QueryPerformanceCounter(&t0);
                // SendMessage returns only once the page has handled the command, so the time
                // between the two counter reads covers the whole refill.
                SendMessageA(page, WM_COMMAND, ids::scan::kReloadTvPageList, 0);
                QueryPerformanceCounter(&t1);
                std::printf("TV page channel list refilled (1095), 125 rows: %.1f ms\n",
                            1000.0 * static_cast<double>(t1.QuadPart - t0.QuadPart) / static_cast<double>(f.QuadPart));
            }
            // Down from the band's highest channel wraps to its lowest.
            SendDlgItemMessageA(page, tp::kDown, BM_CLICK, 0, 0);
            // WinMain starts at ChannelNow = 125, the band's Max, so Down should wrap round and
            // show "1".
            char now[16] = {};
            GetDlgItemTextA(page, tp::kChannelNow, now, sizeof now);
            Check(std::string(now) == "1", std::string("TV page: channel now shows ") + now);
            // The keypad: 1, 2, 6 types 12.
            for (int id : {tp::kDigit1, tp::kDigit2, tp::kDigit2 + 4}) SendDlgItemMessageA(page, id, BM_CLICK, 0, 0);
            char typed[16] = {};
            GetDlgItemTextA(page, tp::kTyped, typed, sizeof typed);
            Check(std::string(typed) == "12", std::string("TV page: 1, 2, 6 types ") + typed);
            break;
        }
        case 1: {
            // Checked one tick after the Down click; the tune command is expected with lParam 1,
            // the wrapped channel.
            Check(TvGot(ids::tv::kTuneChannel, 1), "TV page: Down from 125 tunes channel 1");
            // The Fully Scan page opens with its list in use.
            WritePrivateProfileStringA("vemla", "UseFullScan", "TRUE", g_settingsPath.c_str());
            LARGE_INTEGER f, t0, t1;
            QueryPerformanceFrequency(&f);
            QueryPerformanceCounter(&t0);
            // Sent, not posted, so the Fully Scan page is created and filled before the second
            // counter read.
            SendMessageA(sheet, PSM_SETCURSEL, 1, 0);
            QueryPerformanceCounter(&t1);
            g_fullyScanMs = 1000.0 * static_cast<double>(t1.QuadPart - t0.QuadPart) / static_cast<double>(f.QuadPart);
            // The current page has changed, so its window is fetched again.
            page = PropSheet_GetCurrentPageHwnd(sheet);
            const LRESULT rows = SendDlgItemMessageA(page, fp::kList, LB_GETCOUNT, 0, 0);
            Check(rows == 3000, "Fully Scan page: 3,000 rows (" + std::to_string(rows) + ")");
            // Index 1 is entry 2, at 45000000 + 1 * 250000 = 45250000 Hz; only odd entries have
            // names, so this row ends with "=".
            Check(ItemText(page, fp::kList, 1) == "2:45250000=",
                  "Fully Scan page: a row without a name ends with '=' (" + ItemText(page, fp::kList, 1) + ")");
            std::printf("fully scan page shown and filled with 3,000 rows: %.1f ms\n", g_fullyScanMs);
            // The reload after a scan fills the same list again.
            QueryPerformanceCounter(&t0);
            SendMessageA(page, WM_COMMAND, ids::scan::kReloadFullScanList, 0);
            QueryPerformanceCounter(&t1);
            std::printf("fully scan list reloaded (47002), 3,000 rows: %.1f ms\n",
                        1000.0 * static_cast<double>(t1.QuadPart - t0.QuadPart) / static_cast<double>(f.QuadPart));
            break;
        }
        case 2: {
            Picture(sheet, g_dir + "\\fullyscan.bmp");
            // Selecting a row tunes its frequency.
            SendDlgItemMessageA(page, fp::kList, LB_SETCURSEL, 2, 0);
            SendMessageA(page, WM_COMMAND, MAKEWPARAM(fp::kList, LBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(GetDlgItem(page, fp::kList)));
            // Row index 2 is entry 3, at 45500000 Hz; one +1250000 step makes 46750000, the value
            // checked below.
            SendDlgItemMessageA(page, fp::kPlus1250k, BM_CLICK, 0, 0);
            char freq[32] = {};
            GetDlgItemTextA(page, fp::kFrequency, freq, sizeof freq);
            Check(std::string(freq) == "46750000", std::string("Fully Scan page: +1250000Hz gives ") + freq);
            break;
        }
        case 3:
            // The frequencies arrive in lParam in units of 10 kHz (45500000 Hz as 4550), and the
            // list entry arrives one-based: row index 2 as 3.
            Check(TvGot(ids::tv::kTuneFrequency, 4550) && TvGot(ids::tv::kTuneListIndex, 3),
                  "Fully Scan page: row 3 tunes 45500000 Hz as entry 3");
            Check(TvGot(ids::tv::kTuneFrequency, 4675), "Fully Scan page: the step tunes 46750000 Hz");
            break;
        // Step 4 onward: the timer stops and OK closes the sheet, so RunSheet returns a result
        // that WinMain checks.
        default:
            KillTimer(nullptr, timer);
            PostMessageA(sheet, WM_COMMAND, IDOK, 0);
            break;
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    // The command line without the program name; when it is empty, the current directory is used.
    g_dir = commandLine && *commandLine ? commandLine : ".";
    // One argument, quoted or not.
    if (g_dir.size() >= 2 && g_dir.front() == '"' && g_dir.back() == '"') g_dir = g_dir.substr(1, g_dir.size() - 2);
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);

    const std::string settingsPath = g_dir + "\\QorSFile.ini";
    g_settingsPath = settingsPath;
    const std::string panelPath = g_dir + "\\QorPFile.ini";
    std::string settings =
        "[ZUNTO]\r\nCountryCode=1\r\nDEFAULTCOUNTRY=1\r\nMinair=2\r\nMaxair=69\r\nMin=1\r\nMax=125\r\n"
        "CodePos=228\r\nMinFreq=45000000\r\nMaxFreq=863250000\r\n[TVTuner]\r\nTVChannelCable=125\r\n"
        "[vemla]\r\nUseFullScan=FALSE\r\n[CHANNELLIST]\r\nALREADYSCAN=TRUE\r\n";
    // All 125 channels of the band are marked found, which is what step 0's row count relies on.
    for (int n = 1; n <= 125; ++n) settings += std::to_string(n) + "=TRUE\r\n";
    settings += "[FREQCHLIST]\r\nALLCH=3000\r\n";
    // Entry n lies at 45000000 + (n - 1) * 250000 Hz: entry 1 at 45000000, entry 3000 at
    // 794750000.
    for (int n = 1; n <= 3000; ++n) settings += std::to_string(n) + "=" + std::to_string(45000000 + (n - 1) * 250000) + "\r\n";
    settings += "[FREQCHLISTNAME]\r\n";
    // Only odd entries get a name, 1,500 of them; even rows are shown with nothing after the "=".
    for (int n = 1; n <= 3000; ++n) {
        if (n % 2 == 1) settings += std::to_string(n) + "=Station " + std::to_string(n) + "\r\n";
    }
    std::string panelIni = "[1PANEL_BTN]\r\n";
    for (int k = 1; k <= 244; ++k) panelIni += std::to_string(k) + "=Country " + std::to_string(k) + "\r\n";
    if (!WriteText(settingsPath, settings) || !WriteText(panelPath, panelIni)) return 2;

    WNDCLASSA wc{};
    wc.lpfnWndProc = TvProc;
    wc.hInstance = instance;
    wc.lpszClassName = tvlink::kTvClass;
    RegisterClassA(&wc);
    // No WS_VISIBLE, so it never shows, but it can still be found by its class and title, and it
    // receives the commands the pages send.
    HWND tvWindow = CreateWindowA(tvlink::kTvClass, tvlink::kTvTitle, WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                  instance, nullptr);

    // These go through the system's profile functions, the same file that step 1's
    // WritePrivateProfileStringA changes.
    platform::win32::PrivateProfile settingsIni(settingsPath);
    platform::win32::PrivateProfile panel(panelPath);
    platform::win32::Win32ProfileProvider provider;
    // Each snapshot reads the whole file through the provider and keeps the key-by-key profile
    // beside it.
    platform::ini::SnapshotProfile settingsCopy(settingsIni, [&] { return provider.ReadWholeText(settingsPath); });
    platform::ini::SnapshotProfile panelCopy(panel, [&] { return provider.ReadWholeText(panelPath); });
    platform::win32::Win32Windows windows;
    platform::win32::Win32Timers timers;
    platform::win32::Win32Processes processes;
    platform::win32::Win32Files files;
    platform::StdClock clock;
    platform::win32::WinIniProfile winIni;
    core::PanelSession s;
    s.AirMode = 0;
    // Starting at 125, the band's highest channel, is what makes step 0's Down wrap to 1.
    s.ChannelNow = 125;
    // No panel window exists in this program; 0 stands in for its id.
    const platform::WindowId panelWindow = 0;
    platform::WindowId tvPage = 0;
    channels::TableFreqLibrary library;
    channels::FreqLibrary* libraryPointer = &library;
    struct NoViews final : channels::ChannelDisplay, channels::ChannelListView, channels::ChannelListPanel {
        void DrawChannelNumber(int) override {}
        void DrawFmFrequency(int, int) override {}
        bool Exists() override { return false; }
        void Create() override {}
        void Show(bool) override {}
        void Destroy() override {}
        void Fill(int, const std::vector<std::string>&) override {}
        void ChannelListOpenChanged(bool) override {}
    } views;
    skin::TextStore texts;
    channels::TvKeypad keypad;
    platform::win32::Win32DialogHost dialogs(instance);
    tvlink::TvLink tv{windows, processes, clock, winIni, files, s.TvWindow};
    channels::Channels channelFeatures{
        {s, settingsIni, tv, windows, timers, panelWindow, libraryPointer, views, views, views}};

    // The band list is in use on the TV page; the Fully Scan page shows the list.
    channels::TvPage tvPageLogic{{s, settingsIni, panel, tv, windows, clock, panelWindow, tvPage, &library,
                                  library.CountryCount(), channelFeatures, views, {}, dialogs, texts, keypad,
                                  &settingsCopy, &panelCopy}};
    channels::FullyScanPage fullyScanLogic{
        {s, settingsIni, tv, windows, panelWindow, dialogs, texts, views, {}, &settingsCopy}};
    // The array order is the tab order: index 1, the Fully Scan page, is the page step 1 selects.
    platform::DialogLogic* pages[] = {&tvPageLogic, &fullyScanLogic};
    g_tvPage = &tvPage;

    // With no window, the timer's id is picked by the system and handed to Script, which uses it
    // to stop the timer.
    SetTimer(nullptr, 0, 700, Script);
    platform::SheetOptions options;
    options.caption = "Settings";
    // Modal, starting on page 0, the TV page; it returns only when the sheet closes, after
    // Script's final OK.
    const int result = dialogs.RunSheet(options, pages, 0);
    Check(result > 0, "the sheet ended with OK");
    DestroyWindow(tvWindow);
    std::printf("%d failed\n", g_failures);
    // Exit code 0 only when no check failed, the sheet's own result included.
    return g_failures == 0 ? 0 : 1;
}
