// PictureViewer.exe: stand-in for the picture viewer that the shell's
// "open" verb starts for ".bmp" files, in test and demo prefixes only.  It
// shows the bitmap named on its command line in a window titled
// "Picture Viewer - <file name>" and notes "open <path>" in viewer.log
// beside it.
#include <windows.h>

#include <string>

#include "platform/win32/Handles.h"
#include "standins/common/StandInWindow.h"

namespace {

constexpr char kClassName[] = "QorPictureViewerStandIn";

// The command line's first argument, without its quotes.
std::string Argument(const char* commandLine) {
    std::string text = commandLine ? commandLine : "";
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    if (!text.empty() && text.front() == '"') {
        const std::size_t end = text.find('"', 1);
        return text.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

struct PictureViewer {
    standins::MessageLog log{"viewer.log"};
    platform::win32::GdiObject<HBITMAP> picture;
    int width = 0, height = 0;

    void OnCommand(HWND, WORD, LPARAM) {}
    void Paint(HWND hwnd) {
        PAINTSTRUCT ps;
        const HDC dc = ::BeginPaint(hwnd, &ps);
        if (picture) {
            platform::win32::MemoryDc source(::CreateCompatibleDC(dc));
            platform::win32::Selected chosen(source.get(), picture.get());
            ::BitBlt(dc, 0, 0, width, height, source.get(), 0, 0, SRCCOPY);
        }
        ::EndPaint(hwnd, &ps);
    }
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
    PictureViewer viewer;
    const std::string path = Argument(commandLine);
    viewer.picture.reset(
        static_cast<HBITMAP>(::LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
    BITMAP info{};
    if (viewer.picture && ::GetObjectA(viewer.picture.get(), sizeof info, &info) != 0) {
        viewer.width = info.bmWidth;
        viewer.height = info.bmHeight;
    }
    std::string line = "open " + path;
    viewer.log.Note(line, viewer.picture ? 1 : 0);

    const std::size_t slash = path.find_last_of("\\/");
    const std::string title = "Picture Viewer - " + (slash == std::string::npos ? path : path.substr(slash + 1));
    RECT frame{0, 0, viewer.width > 0 ? viewer.width : 320, viewer.height > 0 ? viewer.height : 240};
    ::AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    const standins::WindowSpec plan{kClassName, title.c_str(), frame.right - frame.left, frame.bottom - frame.top};
    return standins::RunStandInWindow(instance, showCommand, plan, viewer, [](HWND) {});
}
