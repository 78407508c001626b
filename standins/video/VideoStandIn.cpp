// video.exe: stand-in for the TV window program, a broadcast simulator.
//
// It owns a window of the TV window's class and title and plays a tuner card
// that receives a simulated broadcast (Broadcast.h: by default every third
// channel of the chosen country's tables and six FM stations; broadcast.ini
// beside the program may replace them).  What it does lives in TvSimulator;
// this file is the window around it:
//   - source selects (2001, 2004, 2002, 2003, 40206) and transport commands
//     (3005, 3007, 3010, 3011, 4101, 2008) are acknowledged by posting 40113;
//   - 4101 then 2008 start or stop a recording: 40114 to the panel, then
//     40311 (ms) and 40201 (bytes) every second; at the stop kvNN.mpg and a
//     kvNN.bmp thumbnail go to the capture directory ([vemla] CaptureFile),
//     [vemla] AddItem names the recording, and 40312 and 40124 follow;
//   - 3001 writes a kvNN.bmp snapshot there, AddItem, 40314 and 40124;
//   - 3005 holds the [vemla] TimeShiftFileRoot file, starts Zolvane.exe and
//     posts 40315 (seconds) every second; 3007 lets the file go;
//   - 3010 and 3011 show and end the playback of [vemla] PlayBackFileRoot;
//   - 42227 is answered, before it returns, by sending 42227 with lParam 1
//     (this TV window has FM);
//   - 8000 tunes a channel of the band (a fully scan list entry while
//     [vemla] UseFullScan is "TRUE") and reports it with 42224; 55555/55556
//     tune a frequency; 2017 tunes FM and stores [TVTuner] FMChannel;
//   - 2005, 2006, 45001 run the cable, air and FM auto scans (40110 for each
//     step, 40111 at the end), 45791 the fully scan (47000/47001 to the
//     "Fully Scan State" window); 8001/8002 fine-tune and store;
//   - 40214 minimizes; WM_CLOSE closes;
//   - on its own start it takes the source the panel stored in the settings
//     file ([ZuntoCrossbar] InputSource) and acknowledges with 40113, as it
//     does for a source select: the panel started it for that source.  A
//     TV source started hidden then shows its picture, above the panel (or
//     beside it), without taking the keyboard from it, as a TV program does
//     once it has tuned; in FM it stays hidden, as the panel wants it.
// The window shows a test card (channel, frequency, video standard) when the
// tuned frequency carries a picture, noise when it does not, and the FM
// frequency with the station's presence in FM.
// Its first line in video.log beside the program is "START <show command>",
// the show command it was started with.  Then every WM_COMMAND, WM_CLOSE
// and WM_LBUTTONDBLCLK it receives is appended at once, one line each:
//   <message> <id or wParam> <lParam> <posted|sent>
// "sent" when the message came by SendMessage from another thread.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Ids.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Profile.h"
#include "standins/common/StandInWindow.h"
#include "standins/video/TvSimulator.h"

namespace {

constexpr char kClassName[] = "Kestrova Zunto";
constexpr char kTitle[] = "Tv";
constexpr UINT kNoiseMs = 80;
constexpr int kNoiseWidth = 128;  // noise is drawn at this resolution and stretched
constexpr int kNoiseHeight = 96;
constexpr int kPanelGap = 8;       // between the panel and the picture shown beside it

struct GdiObjectTraits {
    using Handle = HGDIOBJ;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle h) { ::DeleteObject(h); }
};
using UniqueGdiObject = platform::win32::UniqueHandle<GdiObjectTraits>;

platform::WindowId Id(HWND hwnd) { return reinterpret_cast<platform::WindowId>(hwnd); }

// The stand-in's whole state; it lives in WinMain and the window keeps a pointer.
struct TvStandIn {
    standins::MessageLog log{"video.log"};
    platform::win32::Win32ProfileProvider profiles;
    platform::win32::Win32Windows windows;
    platform::win32::Win32Timers timers;
    platform::win32::Win32Files files;
    platform::win32::Win32Processes processes{platform::win32::ProgramStart::Detached};
    video::TvSimulator sim{profiles, windows, timers, files, processes, standins::ProgramDirectory()};
    std::uint32_t noiseSeed = 0x2545F491u;

    void Start(HWND hwnd);
    void OnCommand(HWND hwnd, WORD id, LPARAM value);
    void Paint(HWND hwnd);
    bool OnOther(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
};

// Above the panel when there is room, else to its right or left; where it
// is when there is no panel or no room.
void PlaceBesidePanel(HWND hwnd) {
    const HWND panel = ::FindWindowA(standins::kPanelClass, standins::kPanelTitle);
    RECT p{}, own{}, screen{};
    if (panel == nullptr || !::GetWindowRect(panel, &p) || !::GetWindowRect(hwnd, &own)) return;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    const int w = own.right - own.left;
    const int h = own.bottom - own.top;
    int x = (p.left + p.right) / 2 - w / 2;
    int y = p.top - kPanelGap - h;
    if (y < screen.top) {
        y = std::max<int>(screen.top, std::min<int>(p.top, screen.bottom - h));
        if (p.right + kPanelGap + w <= screen.right) {
            x = p.right + kPanelGap;
        } else if (p.left - kPanelGap - w >= screen.left) {
            x = p.left - kPanelGap - w;
        } else {
            return;
        }
    }
    x = std::max<int>(screen.left, std::min<int>(x, screen.right - w));
    ::SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TvStandIn::Start(HWND hwnd) {
    sim.Attach(Id(hwnd));
    timers.Start(Id(hwnd), ids::tvtimer::kNoise, kNoiseMs);
    sim.Start();
    const video::Source source = sim.CurrentSource();
    if ((source == video::Source::Air || source == video::Source::Cable) && !::IsWindowVisible(hwnd)) {
        PlaceBesidePanel(hwnd);
        ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    }
    ::InvalidateRect(hwnd, nullptr, FALSE);
}

void TvStandIn::OnCommand(HWND hwnd, WORD id, LPARAM value) {
    if (id == ids::tv::kMinimize) {
        ::ShowWindow(hwnd, SW_MINIMIZE);
        return;
    }
    sim.OnCommand(id, value);
    ::InvalidateRect(hwnd, nullptr, FALSE);
}

bool TvStandIn::OnOther(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_LBUTTONDBLCLK:
        log.Append("WM_LBUTTONDBLCLK", static_cast<long long>(wParam), lParam);
        return true;
    case WM_TIMER:
        if (wParam == ids::tvtimer::kNoise) {
            const video::Screen::Kind kind = sim.Shown().kind;
            if (kind == video::Screen::Kind::Noise || kind == video::Screen::Kind::FmSilence) {
                ::InvalidateRect(hwnd, nullptr, FALSE);
            }
        } else {
            sim.OnTimer(static_cast<std::uint32_t>(wParam));
            ::InvalidateRect(hwnd, nullptr, FALSE);
        }
        return true;
    case WM_ERASEBKGND:
        return true;  // Paint covers the whole client area
    default:
        return false;
    }
}

// ---- drawing ---------------------------------------------------------------

void Fill(HDC dc, const RECT& r, COLORREF color) {
    const UniqueGdiObject brush(::CreateSolidBrush(color));
    ::FillRect(dc, &r, static_cast<HBRUSH>(brush.get()));
}

UniqueGdiObject Font(int height, bool bold) {
    return UniqueGdiObject(::CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                         ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                         DEFAULT_PITCH | FF_SWISS, "Arial"));
}

void Text(HDC dc, const std::string& text, RECT r, int height, bool bold, COLORREF color,
          UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE) {
    const UniqueGdiObject font = Font(height, bold);
    const HGDIOBJ old = ::SelectObject(dc, font.get());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, color);
    ::DrawTextA(dc, text.c_str(), -1, &r, format | DT_NOPREFIX);
    ::SelectObject(dc, old);
}

// Grey snow, new on every call.
void Noise(HDC dc, const RECT& r, std::uint32_t& seed) {
    std::vector<std::uint32_t> pixels(kNoiseWidth * kNoiseHeight);
    for (std::uint32_t& p : pixels) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        const std::uint32_t v = seed & 0xFF;
        p = v | (v << 8) | (v << 16);
    }
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = kNoiseWidth;
    bi.bmiHeader.biHeight = -kNoiseHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    ::StretchDIBits(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, 0, 0, kNoiseWidth, kNoiseHeight,
                    pixels.data(), &bi, DIB_RGB_COLORS, SRCCOPY);
}

// A colour of the card as the picture controls show it.
COLORREF Shown(const video::Screen& s, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const video::Rgb c = video::AdjustColour(s.picture, {r, g, b});
    return RGB(c.r, c.g, c.b);
}

// Colour bars with a grey step wedge below, a centre circle and a caption box;
// the bars and the wedge as brightness, contrast, hue and saturation make them.
void TestCard(HDC dc, const RECT& c, const video::Screen& s) {
    static const std::uint8_t kBars[][3] = {{191, 191, 191}, {191, 191, 0}, {0, 191, 191}, {0, 191, 0},
                                            {191, 0, 191},   {191, 0, 0},   {0, 0, 191}};
    constexpr int kBarCount = sizeof kBars / sizeof kBars[0];
    const int w = c.right - c.left;
    const int h = c.bottom - c.top;
    const int barsBottom = h * 58 / 100;
    const int wedgeBottom = h * 66 / 100;
    for (int i = 0; i < kBarCount; ++i) {
        Fill(dc, {w * i / kBarCount, 0, w * (i + 1) / kBarCount, barsBottom}, Shown(s, kBars[i][0], kBars[i][1], kBars[i][2]));
    }
    for (int i = 0; i < 6; ++i) {
        const auto v = static_cast<std::uint8_t>(255 * i / 5);
        Fill(dc, {w * i / 6, barsBottom, w * (i + 1) / 6, wedgeBottom}, Shown(s, v, v, v));
    }
    Fill(dc, {0, wedgeBottom, w, h}, RGB(16, 16, 16));

    // Centre circle and cross over the bars.
    const UniqueGdiObject pen(::CreatePen(PS_SOLID, 2, RGB(255, 255, 255)));
    const HGDIOBJ oldPen = ::SelectObject(dc, pen.get());
    const HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    const int r = barsBottom * 42 / 100;
    const int cx = w / 2;
    const int cy = barsBottom / 2;
    ::Ellipse(dc, cx - r, cy - r, cx + r, cy + r);
    ::MoveToEx(dc, cx - r, cy, nullptr);
    ::LineTo(dc, cx + r, cy);
    ::MoveToEx(dc, cx, cy - r, nullptr);
    ::LineTo(dc, cx, cy + r);
    ::SelectObject(dc, oldBrush);
    ::SelectObject(dc, oldPen);

    // The channel in a black box in the circle.
    const RECT box{cx - w * 30 / 100, cy - r / 2, cx + w * 30 / 100, cy + r / 2};
    Fill(dc, box, RGB(0, 0, 0));
    Text(dc, s.label, box, (box.bottom - box.top) * 8 / 10, true, RGB(255, 255, 255));

    const int line = (h - wedgeBottom) / 3;
    Text(dc, s.frequency + "   " + s.standard, {0, wedgeBottom, w, wedgeBottom + line}, line * 9 / 10, true,
         RGB(255, 255, 255));
    Text(dc, s.source + (s.activity.empty() ? "" : "  -  " + s.activity), {0, wedgeBottom + line, w, wedgeBottom + 2 * line},
         line * 8 / 10, false, RGB(220, 220, 220));
    Text(dc, s.format.empty() ? std::string("TV window stand-in") : "Capture " + s.format,
         {0, wedgeBottom + 2 * line, w, h}, line * 7 / 10, false, RGB(150, 150, 150));
}

void NoSignal(HDC dc, const RECT& c, const video::Screen& s, std::uint32_t& seed) {
    Noise(dc, c, seed);
    const int w = c.right - c.left;
    const int h = c.bottom - c.top;
    const RECT box{w / 10, h * 30 / 100, w * 9 / 10, h * 70 / 100};
    Fill(dc, box, RGB(0, 0, 0));
    const int line = (box.bottom - box.top) / 3;
    Text(dc, s.label + "   " + s.frequency, {box.left, box.top, box.right, box.top + line}, line * 8 / 10, true,
         RGB(255, 255, 255));
    Text(dc, s.activity.empty() ? "No signal" : s.activity, {box.left, box.top + line, box.right, box.top + 2 * line},
         line * 8 / 10, false, RGB(255, 200, 0));
    Text(dc, s.source + "  " + s.standard, {box.left, box.top + 2 * line, box.right, box.bottom}, line * 7 / 10, false,
         RGB(200, 200, 200));
}

void Radio(HDC dc, const RECT& c, const video::Screen& s, std::uint32_t& seed) {
    const int w = c.right - c.left;
    const int h = c.bottom - c.top;
    Fill(dc, c, RGB(0, 24, 64));
    Text(dc, "FM " + s.frequency, {0, h / 10, w, h * 4 / 10}, h / 6, true, RGB(255, 255, 255));
    Text(dc, s.activity, {0, h * 4 / 10, w, h * 55 / 100}, h / 12, false, RGB(255, 220, 120));
    const RECT meter{w / 8, h * 62 / 100, w * 7 / 8, h * 82 / 100};
    if (s.kind == video::Screen::Kind::FmStation) {
        for (int i = 0; i < 12; ++i) {
            const int left = meter.left + (meter.right - meter.left) * i / 12;
            Fill(dc, {left + 2, meter.top, meter.left + (meter.right - meter.left) * (i + 1) / 12 - 2, meter.bottom},
                 i < 9 ? RGB(0, 200, 80) : RGB(230, 200, 0));
        }
    } else {
        Noise(dc, meter, seed);
    }
    Text(dc, "TV window stand-in", {0, h * 86 / 100, w, h}, h / 16, false, RGB(150, 150, 180));
}

void VideoIn(HDC dc, const RECT& c, const video::Screen& s) {
    const int w = c.right - c.left;
    const int h = c.bottom - c.top;
    Fill(dc, c, RGB(32, 32, 32));
    Text(dc, s.source, {0, h / 4, w, h / 2}, h / 6, true, RGB(255, 255, 255));
    Text(dc, "TV window stand-in: video input", {0, h / 2, w, h * 3 / 4}, h / 14, false, RGB(180, 180, 180));
}

void TvStandIn::Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    const HDC dc = ::BeginPaint(hwnd, &ps);
    RECT client;
    ::GetClientRect(hwnd, &client);
    const video::Screen s = sim.Shown();
    switch (s.kind) {
    case video::Screen::Kind::TestCard: TestCard(dc, client, s); break;
    case video::Screen::Kind::Noise: NoSignal(dc, client, s, noiseSeed); break;
    case video::Screen::Kind::FmStation:
    case video::Screen::Kind::FmSilence: Radio(dc, client, s, noiseSeed); break;
    case video::Screen::Kind::VideoIn: VideoIn(dc, client, s); break;
    }
    if (!s.capture.empty()) {
        const RECT band{0, 0, client.right, 22};
        Fill(dc, band, RGB(160, 0, 0));
        Text(dc, s.capture, band, 16, true, RGB(255, 255, 255));
    }
    ::EndPaint(hwnd, &ps);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    TvStandIn tv;
    tv.log.Note("START", showCommand);
    return standins::RunStandInWindow(instance, showCommand, {kClassName, kTitle, 336, 278, CS_DBLCLKS}, tv,
                                      [&](HWND hwnd) { tv.Start(hwnd); });
}
