/*
 * Finds the TV window program's window by class and title, sends it commands, and starts the
 * program from its installation directory with the path in quotes. Each Post, Send and
 * PostWindowMessage calls Find first, and Find writes the handle into the caller's last-found
 * slot; PostToLast reuses that slot without a new lookup. Start stores the run result and the
 * clock time, and StartPending checks those against the current window lookup.
 */
#include "tvlink/TvLink.h"

#include "platform/WinConst.h"

namespace tvlink {

std::string InstallationDirectory(platform::ProfileStore& winIni, platform::Files& files) {
    std::string dir = winIni.ReadText("AP", "222APDirectory", "", 260);
    // An empty value and a missing key both read as the "" default, so both fall back to the
    // current directory.
    return dir.empty() ? files.CurrentDirectory() : dir;
}

std::string ProgramCommandLine(const std::string& directory, const std::string& program,
                               const std::string& arguments) {
    // Example: directory D:\TV and program video.ex_ give "D:\TV\video.ex_" with the quotes; any
    // arguments follow after one blank.
    std::string line = "\"" + directory + "\\" + program + "\"";
    if (!arguments.empty()) line += " " + arguments;
    return line;
}

platform::WindowId TvLink::Find() {
    last_ = windows_.Find(kTvClass, kTvTitle);
    // Once its window has been seen, the program started last has arrived:
    // a window gone after that is not on its way.
    if (last_ != 0) started_ = false;
    return last_;
}

bool TvLink::Post(std::uint16_t id, std::intptr_t lParam) {
    const platform::WindowId w = Find();
    // The short-circuit means nothing is posted when no window is found, and the result is false.
    return w != 0 && windows_.Post(w, platform::win::kWmCommand, platform::win::MakeCommandWParam(id), lParam);
}

std::intptr_t TvLink::Send(std::uint16_t id, std::intptr_t lParam) {
    const platform::WindowId w = Find();
    return w != 0 ? windows_.Send(w, platform::win::kWmCommand, platform::win::MakeCommandWParam(id), lParam) : 0;
}

bool TvLink::PostToLast(std::uint16_t id, std::intptr_t lParam) {
    return last_ != 0 &&
           windows_.Post(last_, platform::win::kWmCommand, platform::win::MakeCommandWParam(id), lParam);
}

bool TvLink::PostWindowMessage(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
    const platform::WindowId w = Find();
    return w != 0 && windows_.Post(w, msg, wParam, lParam);
}

std::string TvLink::StartCommandLine() {
    return ProgramCommandLine(InstallationDirectory(winIni_, files_), kTvProgram);
}

bool TvLink::Start(int showCommand) {
    started_ = processes_.Run(StartCommandLine(), showCommand);
    // The time is taken even when Run fails; StartPending then answers false anyway, because
    // started_ is false.
    startedAtMs_ = clock_.NowMs();
    return started_;
}

bool TvLink::StartPending() {
    // Find clears started_ whenever it sees the window, so a window that appeared and later
    // vanished also counts as not pending.
    if (!started_ || Find() != 0) return false;
    // The check is a strict less-than, so the start stops being pending at exactly kTvStartWaitMs.
    return clock_.NowMs() - startedAtMs_ < kTvStartWaitMs;
}

}  // namespace tvlink
