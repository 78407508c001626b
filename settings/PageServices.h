// What the settings sheet's Video, Record and Misc pages work with: the
// settings INI they write at once, the run-time state record, the texts, the
// TV window they command, the windows they look for, the folder browser and
// the panel's message boxes.
#pragma once

#include <cstddef>
#include <string>

#include "common/PanelSession.h"
#include "core/PanelHost.h"
#include "platform/DialogControls.h"
#include "platform/FolderChooser.h"
#include "platform/Profile.h"
#include "platform/Windows.h"
#include "skin/TextStore.h"
#include "tvlink/TvLink.h"

namespace settings {

struct PageServices {
    platform::ProfileStore& settings;   // QorSFile.ini
    core::PanelSession& s;
    const skin::TextStore& texts;
    tvlink::TvLink& tv;
    platform::Windows& windows;
    platform::FolderChooser& folders;
    core::PanelHost& host;              // message boxes
    platform::WindowId panel;           // the panel window
};

// Path buffers of the suite hold 260 characters with the terminating one.
inline constexpr std::size_t kPathCapacity = 260;
inline constexpr std::size_t kLongestPath = kPathCapacity - 1;

// The title of the folder browser both pages open.
inline constexpr char kFolderBrowserTitle[] = "File Directory";
// Said when a chosen folder would make a path longer than the suite keeps.
inline constexpr char kPathTooLongText[] =
    "The path of the folder you chose is too long. Please choose a folder with a shorter path.";

// The row of a list whose whole text equals `text`; -1 when none.  The
// pages' lists have no empty rows, so the first empty text is past the end.
inline int RowWithText(platform::ListBox& list, const std::string& text) {
    if (text.empty()) return -1;
    for (int i = 0;; ++i) {
        const std::string row = list.ItemText(i);
        if (row.empty()) return -1;
        if (row == text) return i;
    }
}

}  // namespace settings
