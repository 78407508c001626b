// The folder browser on Win32: SHBrowseForFolderA and SHGetPathFromIDListA.
#pragma once

#include "platform/FolderChooser.h"

namespace platform::win32 {

class Win32FolderChooser final : public FolderChooser {
public:
    std::optional<std::string> ChooseFolder(WindowId owner, const std::string& title) override;
};

}  // namespace platform::win32
