/*
 * Implements the windowless message box, which logs each message and answers without any user
 * input.
 */
#include "setup/HeadlessViews.h"

namespace setup {

int LoggedBoxes::Show(const std::string& text, const std::string& caption, unsigned style) {
    ++count_;
    // Line breaks become blanks so each message stays on one log line.
    std::string flat = text;
    for (char& c : flat) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    log_.Line("Message (" + caption + "): " + flat);
    // The low four bits of style pick the button set.
    switch (style & 0xF) {
        case platform::win::kMbAbortRetryIgnore: return platform::win::kIdAbort;
        case platform::win::kMbYesNo: return platform::win::kIdNo;
        case platform::win::kMbOkCancel: return platform::win::kIdCancel;
        default: return platform::win::kIdOk;
    }
}

}  // namespace setup
