// xmapwatch: time from starting a program to its window appearing on the X
// display (the X server mapping a top-level window of the given title).
//
//   xmapwatch [-t SECONDS] TITLE COMMAND [ARGS...]
//
// Starts COMMAND (standard input and output on /dev/null) and prints the
// milliseconds until the window is mapped; the program is left running.
// Exit status 0, or 1 when no such window appears within the time limit
// (30 s unless told).  The X server tells of the mapping itself, so nothing
// polls the program or the Wine server while it starts.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool HasTitle(Display* display, Window w, const char* title) {
    char* name = nullptr;
    if (XFetchName(display, w, &name) == 0 || name == nullptr) return false;
    const bool same = std::strcmp(name, title) == 0;
    XFree(name);
    return same;
}

int Usage() {
    std::fprintf(stderr, "usage: xmapwatch [-t SECONDS] TITLE COMMAND [ARGS...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    double limitMs = 30000.0;
    int arg = 1;
    if (arg + 1 < argc && std::strcmp(argv[arg], "-t") == 0) {
        limitMs = std::atof(argv[arg + 1]) * 1000.0;
        arg += 2;
    }
    if (argc - arg < 2) return Usage();
    const char* title = argv[arg];
    char** command = argv + arg + 1;

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xmapwatch: cannot open the display\n");
        return 2;
    }
    // Top-level windows are children of the root window: their mapping is a
    // structure change of the root.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("xmapwatch: fork");
        return 2;
    }
    if (child == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execvp(command[0], command);
        _exit(127);
    }

    pollfd events{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type != MapNotify) continue;
            const double mapped = NowMs();
            if (HasTitle(display, e.xmap.window, title)) {
                std::printf("%.1f\n", mapped - start);
                return 0;
            }
        }
        const double left = limitMs - (NowMs() - start);
        if (left <= 0) {
            std::fprintf(stderr, "xmapwatch: no window \"%s\" within %.0f s\n", title, limitMs / 1000.0);
            return 1;
        }
        poll(&events, 1, static_cast<int>(left) + 1);
    }
}
