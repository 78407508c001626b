// Teletext.exe: stand-in for the Teletext program the panel starts (as
// Teletext.ex_ from win.ini [Teletext] TeletextDir).  It shows one page,
// 100, with a few headlines in the Teletext colours, in a window titled
// "Teletext"; the number keys 1..3 show the pages the index names.  Every
// WM_COMMAND and WM_CLOSE it receives goes to Teletext.log beside it.
#include <windows.h>

#include <string>
#include <vector>

#include "standins/common/StandInWindow.h"

namespace {

// Runs a small window that paints one of four fixed text pages as coloured fixed-pitch lines and
// changes page when a digit is typed. RunStandInWindow is given the class name, the title, a 360 x
// 260 size and the TeletextStandIn object. Typed characters reach OnOther, which sets the page
// index and invalidates the window. Paint then draws the lines of that page.
constexpr char kClassName[] = "QorTeletextStandIn";
constexpr char kTitle[] = "Teletext";

struct Line {
    const char* text;
    COLORREF colour;
};

struct Page {
    int number;
    std::vector<Line> lines;
};

const COLORREF kWhite = RGB(255, 255, 255), kYellow = RGB(255, 255, 0), kCyan = RGB(0, 255, 255),
               kGreen = RGB(0, 255, 0);

// Built once, on first use. Indexes 0..3 hold pages 100..103 in that order, and the digit keys
// index them directly.
const std::vector<Page>& Pages() {
    static const std::vector<Page> pages{
        {100,
         {{"P100  KESTROVA TEXT  100", kWhite},
          {"", kWhite},
          {"  News . . . . . . . . . . . 101", kYellow},
          {"  Weather  . . . . . . . . . 102", kYellow},
          {"  Programmes . . . . . . . . 103", kYellow},
          {"", kWhite},
          {" Harbour bridge reopens after repairs", kCyan},
          {" Clear skies over the whole country", kCyan},
          {" Evening concert moves to channel 21", kCyan},
          {"", kWhite},
          {" Teletext stand-in", kGreen}}},
        {101, {{"P101  NEWS  101", kWhite}, {"", kWhite}, {" The harbour bridge carries traffic again.", kCyan}}},
        {102, {{"P102  WEATHER  102", kWhite}, {"", kWhite}, {" Dry and bright, 18 degrees.", kCyan}}},
        {103, {{"P103  PROGRAMMES  103", kWhite}, {"", kWhite}, {" 20:00  Evening concert", kCyan}}},
    };
    return pages;
}

struct TeletextStandIn {
    // Opened for appending when WinMain builds the object, before any window exists.
    standins::MessageLog log{"Teletext.log"};
    std::size_t page = 0;

    void OnCommand(HWND, WORD, LPARAM) {}
    bool OnOther(HWND hwnd, UINT msg, WPARAM wParam, LPARAM) {
        if (msg != WM_CHAR) return false;
        // A digit d selects index d directly, so '0' shows page 100 and '1'..'3' show pages
        // 101..103. Any other character changes nothing, but the method still returns true.
        if (wParam >= '0' && wParam <= '3') {
            page = static_cast<std::size_t>(wParam - '0');
            ::InvalidateRect(hwnd, nullptr, TRUE);
        }
        return true;
    }
    void Paint(HWND hwnd) {
        PAINTSTRUCT ps;
        const HDC dc = ::BeginPaint(hwnd, &ps);
        const HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(ANSI_FIXED_FONT));
        ::SetBkMode(dc, TRANSPARENT);
        TEXTMETRICA tm{};
        ::GetTextMetricsA(dc, &tm);
        int y = 8;
        // Lines start 8 pixels from the left and the top. Each following line is one font height
        // plus 2 pixels lower, so the eleven lines of page 100 take eleven such steps.
        for (const Line& line : Pages()[page].lines) {
            ::SetTextColor(dc, line.colour);
            ::TextOutA(dc, 8, y, line.text, static_cast<int>(std::string(line.text).size()));
            y += tm.tmHeight + 2;
        }
        ::SelectObject(dc, old);
        ::EndPaint(hwnd, &ps);
    }
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    TeletextStandIn teletext;
    return standins::RunStandInWindow(instance, showCommand, {kClassName, kTitle, 360, 260}, teletext, [](HWND) {});
}
