// The system's folder browser (shape): the user picks a folder of the file
// system.  What the caller does with the path (appending a file name,
// storing it) and how long it may be is the caller's business.
#pragma once

#include <optional>
#include <string>

#include "platform/Windows.h"

namespace platform {

class FolderChooser {
public:
    virtual ~FolderChooser() = default;
    // Shows the browser owned by `owner`, titled `title`, rooted at the
    // desktop, without a starting folder.  The full path of the folder
    // picked; nothing when the user cancelled or picked a folder that is
    // not in the file system.
    virtual std::optional<std::string> ChooseFolder(WindowId owner, const std::string& title) = 0;
};

}  // namespace platform
