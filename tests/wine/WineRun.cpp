/*
 * Starts test programs as child processes with posix_spawn, with standard input from /dev/null and
 * standard output in a temporary file that is read back afterwards. Run waits for the child and
 * also catches standard error in a second file. RunWine and Drive build on Run by putting the
 * qwine launcher and its time-out in front, and Drive lengthens the time-out for long waits.
 * RunWineBackground instead returns a BackgroundProcess that owns the child's process group and
 * its output file: WaitForExit reaps the child, Stop signals the group, and Release (run by the
 * destructor and by move assignment) stops it and unlinks the file.
 */
#include "tests/wine/WineRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

// Passed to every spawn so the children inherit the test's environment.
extern char** environ;

namespace winetest {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

RunResult Run(const std::vector<std::string>& argv) {
    // mkstemp replaces the XXXXXX in place, so the templates must be writable arrays.
    char name[] = "/tmp/qor-run-XXXXXX";
    char errName[] = "/tmp/qor-err-XXXXXX";
    const int fd = mkstemp(name);
    const int errFd = mkstemp(errName);
    RunResult r;
    // If either file fails, the other is closed and removed, and the result keeps exitCode -1.
    if (fd < 0 || errFd < 0) {
        if (fd >= 0) close(fd), unlink(name);
        if (errFd >= 0) close(errFd), unlink(errName);
        return r;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, 1);
    // Standard error goes to a file, never a pipe: Wine's helper processes
    // outlive the program and would hold a pipe of the test runner open.
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    // Reading /dev/null means a child that reads its input gets end of file at once instead of
    // waiting on the test.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

    std::vector<char*> args;
    // The pointers stay valid while argv lives, and argv must not be empty because args[0] names
    // the program.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    // If the spawn fails, exitCode stays -1 and the empty files are still read and removed.
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal reports 128 plus the signal number, so SIGKILL (9) gives 137.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(fd);
    close(errFd);
    r.output = ReadFile(name);
    r.errors = ReadFile(errName);
    unlink(name);
    unlink(errName);
    // A run that failed without a word of its own usually means Wine itself
    // could not start the program; show what it said.
    if (r.exitCode != 0 && r.output.empty() && !r.errors.empty()) {
        // Under RunWine's layout (qwine, -t, seconds, exe), argv[3] is the Windows program, which
        // names the failure better than qwine does.
        std::fprintf(stderr, "[%s failed with %d] %s\n", argv.size() > 3 ? argv[3].c_str() : argv[0].c_str(),
                     r.exitCode, r.errors.c_str());
    }
    return r;
}

RunResult RunWine(const std::string& exe, const std::vector<std::string>& args, int timeoutSeconds) {
    std::vector<std::string> argv{SourceDir() + "/tools/wine/qwine", "-t", std::to_string(timeoutSeconds), exe};
    argv.insert(argv.end(), args.begin(), args.end());
    return Run(argv);
}

RunResult Drive(const std::vector<std::string>& args) {
    // A wait or gone command is given its own time-out and 30 s more for
    // Wine to start and end qordrive.
    int seconds = 30;
    // args[3] is read as milliseconds and rounded down to seconds, so 45500 gives 30 + 45 = 75 s.
    // Text that is not a number adds nothing.
    if (args.size() >= 4 && (args[0] == "wait" || args[0] == "gone")) {
        const long ms = std::strtol(args[3].c_str(), nullptr, 10);
        if (ms > 0) seconds += static_cast<int>(ms / 1000);
    }
    return RunWine(Win64BinDir() + "/qordrive.exe", args, seconds);
}

BackgroundProcess::BackgroundProcess(int pid, std::string outputPath)
    : pid_(pid), outputPath_(std::move(outputPath)) {}

BackgroundProcess::~BackgroundProcess() { Release(); }

BackgroundProcess::BackgroundProcess(BackgroundProcess&& o) noexcept
    : pid_(std::exchange(o.pid_, -1)),
      exited_(o.exited_),
      exitCode_(o.exitCode_),
      outputPath_(std::move(o.outputPath_)) {
    // Clearing the path stops the moved-from object's Release from unlinking a file this object
    // now owns.
    o.outputPath_.clear();
}

BackgroundProcess& BackgroundProcess::operator=(BackgroundProcess&& o) noexcept {
    if (this != &o) {
        // The process and file held so far are stopped and removed before o's are taken over.
        Release();
        pid_ = std::exchange(o.pid_, -1);
        exited_ = o.exited_;
        exitCode_ = o.exitCode_;
        outputPath_ = std::move(o.outputPath_);
        o.outputPath_.clear();
    }
    return *this;
}

void BackgroundProcess::Release() {
    Stop();
    if (!outputPath_.empty()) unlink(outputPath_.c_str());
    outputPath_.clear();
}

bool BackgroundProcess::WaitForExit(int timeoutMs) {
    if (pid_ <= 0) return false;
    if (exited_) return true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid_, &status, WNOHANG);
        // Polls every 20 ms without blocking. ECHILD means the pid is no longer a child to wait
        // on; it counts as exited, and exitCode_ stays as it was.
        if (r == pid_ || (r < 0 && errno == ECHILD)) {
            exited_ = true;
            if (r == pid_) exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void BackgroundProcess::Stop() {
    if (pid_ <= 0) return;
    // The group is signalled only while its leader is not yet reaped, so its
    // number cannot have been given to another group.
    if (!exited_) {
        // A negative pid signals the whole group, which also reaches the Wine processes started
        // under qwine.
        kill(-pid_, SIGTERM);
        if (!WaitForExit(3000)) {
            kill(-pid_, SIGKILL);
            WaitForExit(10000);
        }
    }
    // After this, Started is false and a later Stop does nothing, while the output file stays
    // until Release.
    pid_ = -1;
}

// The child writes to this file as it runs, so it can be read before the child ends.
std::string BackgroundProcess::Output() const { return outputPath_.empty() ? std::string() : ReadFile(outputPath_); }

BackgroundProcess RunWineBackground(const std::string& exe, const std::vector<std::string>& args,
                                    int timeoutSeconds) {
    char name[] = "/tmp/qor-bg-XXXXXX";
    const int fd = mkstemp(name);
    // An empty BackgroundProcess: Started is false and there is no file to remove.
    if (fd < 0) return {};

    std::vector<std::string> argv{SourceDir() + "/tools/wine/qwine", "-t", std::to_string(timeoutSeconds), exe};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (const std::string& a : argv) cargs.push_back(const_cast<char*>(a.c_str()));
    cargs.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, 1);
    // Standard error goes nowhere: Wine's helper processes outlive the
    // program and would hold a pipe of the test runner open.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // With group 0 the group id equals the child's pid, which Stop relies on when it signals
    // -pid_.
    posix_spawnattr_setpgroup(&attributes, 0);  // a group of its own, named by its pid

    pid_t pid = 0;
    const bool started = posix_spawn(&pid, cargs[0], &actions, &attributes, cargs.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The child holds its own copy of the descriptor, so the parent's copy is no longer needed.
    close(fd);
    if (!started) {
        unlink(name);
        return {};
    }
    return BackgroundProcess(pid, name);
}

std::string WinePath(const std::string& linuxPath) {
    // For example, "/tmp/a" becomes "Z:\tmp\a".
    std::string p = "Z:" + linuxPath;
    for (char& c : p) {
        if (c == '/') c = '\\';
    }
    return p;
}

std::string SourceDir() { return QOR_SOURCE_DIR; }

std::string Win64BinDir() {
    // The QOR_WIN64_BIN environment variable, when set, overrides the folder built in.
    const char* env = std::getenv("QOR_WIN64_BIN");
    return env != nullptr ? env : QOR_WIN64_BIN_DEFAULT;
}

}  // namespace winetest
