// Files and disk (shape): existence, attributes, search by pattern,
// deletion, copying, whole-file reads and writes, appending to a text file,
// directories, free space, and the Windows, system and current directories.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace platform {

// GetFileAttributesA / SetFileAttributesA bits.
constexpr std::uint32_t kAttrReadOnly = 0x1;
constexpr std::uint32_t kAttrHidden = 0x2;
constexpr std::uint32_t kAttrSystem = 0x4;
constexpr std::uint32_t kAttrDirectory = 0x10;
constexpr std::uint32_t kAttrArchive = 0x20;
constexpr std::uint32_t kAttrNormal = 0x80;

struct FoundFile {
    std::string name;          // without directory
    std::uint64_t size = 0;
    bool directory = false;
    LocalTime lastWrite{};     // last write time, local time
};

class Files {
public:
    virtual ~Files() = default;

    // Single files.
    virtual bool Exists(const std::string& path) = 0;
    virtual std::optional<std::uint32_t> GetAttributes(const std::string& path) = 0;
    virtual bool SetAttributes(const std::string& path, std::uint32_t attributes) = 0;
    virtual std::vector<FoundFile> Find(const std::string& pattern) = 0;      // FindFirstFileA loop
    virtual bool Delete(const std::string& path) = 0;
    virtual bool Copy(const std::string& from, const std::string& to) = 0;   // replaces the target
    // Length of a file that can be opened for reading.
    virtual std::optional<std::uint64_t> FileSize(const std::string& path) = 0;
    virtual std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path) = 0;
    // Creates the file or replaces its whole content (the old length goes too).
    virtual bool WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) = 0;
    // Appends bytes to the end of a file, creating it when missing.
    virtual bool AppendText(const std::string& path, const std::string& text) = 0;
    // Creates the file (emptying an old one) and keeps it open until Release,
    // so that it cannot be deleted meanwhile; false when it cannot be made.
    virtual bool Hold(const std::string& path) = 0;
    virtual void Release(const std::string& path) = 0;
    // MoveFileExA with MOVEFILE_DELAY_UNTIL_REBOOT: the file goes at the next
    // restart; false when that cannot be arranged.
    virtual bool DeleteAtRestart(const std::string& path) {
        (void)path;
        return false;
    }

    // Directories and disks.
    virtual bool CreateDirectory(const std::string& path) = 0;
    // RemoveDirectoryA: only an empty directory goes.
    virtual bool RemoveDirectory(const std::string& path) = 0;
    virtual std::optional<std::uint64_t> FreeBytes(const std::string& directory) = 0;  // GetDiskFreeSpaceExA
    virtual std::string WindowsDirectory() = 0;
    virtual std::string SystemDirectory() = 0;       // empty when unknown
    virtual std::string CurrentDirectory() = 0;
    virtual bool SetCurrentDirectory(const std::string& path) = 0;
};

}  // namespace platform
