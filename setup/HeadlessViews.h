// Views without any window, for runs without a user interface (their
// dialog controls live in a platform::MemoryDialogView): a progress view
// with no bar to draw that still drains the thread's queue, message boxes that only write the log and give the
// cautious answer, and dialogs that are never shown.
#pragma once

#include <string>

#include "platform/SetupUi.h"
#include "platform/Windows.h"
#include "setup/InstallLog.h"

namespace setup {

class NullProgress final : public platform::ProgressView {
public:
    explicit NullProgress(platform::MessageQueue& queue) : queue_(queue) {}
    void InvalidateBar() override {}   // there is no bar
    void PumpMessages() override { queue_.PumpMessages(); }

private:
    platform::MessageQueue& queue_;
};

// Logs the text; answers Abort to Abort/Retry/Ignore, No to Yes/No, Cancel
// to OK/Cancel and OK to a plain message.
class LoggedBoxes final : public platform::MessageBoxes {
public:
    explicit LoggedBoxes(InstallLog& log) : log_(log) {}
    int Show(const std::string& text, const std::string& caption, unsigned style) override;
    int Count() const { return count_; }

private:
    InstallLog& log_;
    int count_ = 0;
};

// Dialogs are not shown; a modal one counts as cancelled.
class NoDialogs final : public platform::SetupDialogs {
public:
    int RunModal(int) override { return platform::win::kIdCancel; }
    void ShowModeless(int) override {}
    void DestroyModeless(int) override {}
};

// No window exists: for runs that have no window system to reach.
class NoWindows final : public platform::Windows {
public:
    platform::WindowId Find(const std::string&, const std::string&) override { return 0; }
    bool Post(platform::WindowId, std::uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
    std::intptr_t Send(platform::WindowId, std::uint32_t, std::uintptr_t, std::intptr_t) override { return 0; }
    void Show(platform::WindowId, int) override {}
    void SetForeground(platform::WindowId) override {}
    void SetTopmost(platform::WindowId, bool) override {}
    void SetFocus(platform::WindowId) override {}
    bool Exists(platform::WindowId) override { return false; }
};

}  // namespace setup
