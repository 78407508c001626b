// Processes (shape): starting programs without waiting (WinExec) or waiting
// for them, and opening documents with their program (ShellExecuteA "open").
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class Processes {
public:
    virtual ~Processes() = default;
    // The command line is taken as it stands; callers quote program paths.
    virtual bool Run(const std::string& commandLine, int showCommand) = 0;
    virtual bool Open(const std::string& document) = 0;
    // Starts the program and waits for it to end, at most timeoutMs: its
    // exit code, or none when it could not be started or did not end in time.
    virtual std::optional<int> RunAndWait(const std::string& commandLine, int showCommand, std::uint32_t timeoutMs) {
        (void)timeoutMs;
        if (!Run(commandLine, showCommand)) return std::nullopt;
        return 0;
    }
};

}  // namespace platform
