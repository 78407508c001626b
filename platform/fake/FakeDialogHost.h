// Runs dialog logic in tests.  A FakeDialog is one dialog on in-memory
// controls, driven by the test as the user and the system would drive it
// (commands, scrolls, notifications, timers, Escape); a FakeSheet is a
// property sheet of such pages with the sheet's buttons.  The host records
// every RunModal, OpenModeless and RunSheet with what it ended with; a modal
// dialog or sheet runs the script the test gave for it, and ends with what
// the logic closed it with.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/fake/FakeDialogView.h"
#include "platform/fake/FakeSetupUi.h"

namespace platform::fake {

class FakeDialog {
public:
    // `sheet`: the wizard the dialog is a page of, or null.
    FakeDialog(DialogLogic& logic, WindowId window, WizardSheet* sheet = nullptr)
        : logic_(logic), view_(window), sheet_(sheet) {}

    DialogLogic& Logic() { return logic_; }
    FakeDialogView& View() { return view_; }
    int TemplateId() const { return logic_.TemplateId(); }

    // WM_INITDIALOG; only the first call reaches the logic.
    void Init();
    bool Initialised() const { return initialised_; }
    // A control's notification or another window's command.
    bool Command(int id, int code = command::kClicked, std::intptr_t value = 0);
    void Scroll(int id);
    bool Notify(int id, int code, int item = -1, int key = 0);
    // An expiry of a running timer; false (and nothing happens) when the
    // logic has not started it or has stopped it.
    bool Timer(int timerId);
    // Escape or the close box: the dialog ends with IDCANCEL when the logic
    // lets it; true then.
    bool Cancel();
    std::optional<int> Closed() const { return view_.Closed(); }

    void SetActive() { logic_.OnSetActive(view_, sheet_); }
    void KillActive() { logic_.OnKillActive(view_, sheet_); }

private:
    DialogLogic& logic_;
    FakeDialogView view_;
    WizardSheet* sheet_;
    bool initialised_ = false;
};

class FakeSheet {
public:
    FakeSheet(const SheetOptions& options, std::span<DialogLogic* const> pages, WindowId& nextWindow);

    // Shows the start page: its init, then its activation.
    void Start();
    int PageCount() const { return static_cast<int>(pages_.size()); }
    FakeDialog& Page(int index) { return *pages_.at(static_cast<std::size_t>(index)); }
    FakeDialog& Current() { return Page(current_); }
    int CurrentIndex() const { return current_; }
    // The wizard's buttons as the pages set them (a plain sheet gives its
    // pages no sheet).
    FakeWizardSheet& Buttons() { return buttons_; }

    // Wizard Next: the current page is deactivated and asked; it goes on to
    // the following page, to the page it names, or stays.  A Finish the page
    // pressed is carried out afterwards.
    void Next();
    void Back();
    // A plain sheet's tab: deactivates the current page, activates the other.
    void Select(int index);
    // A WM_COMMAND to the sheet window from another window: the sheet does
    // not handle it itself and passes it to the current page.
    bool Command(int id, std::intptr_t value = 0);
    // Finish (wizard) or OK (plain sheet): ends the sheet with 1 unless the
    // page keeps it open.
    bool Finish();
    // Cancel: ends the sheet with 0 when the current page lets it.
    bool Cancel();
    std::optional<int> Ended() const { return ended_; }
    const SheetOptions& Options() const { return options_; }

private:
    void MoveTo(int index);
    void FinishIfPressed(int pressesBefore);

    SheetOptions options_;
    FakeWizardSheet buttons_;
    std::vector<std::unique_ptr<FakeDialog>> pages_;
    int current_ = -1;
    std::optional<int> ended_;
};

class FakeDialogHost final : public DialogHost {
public:
    using ModalScript = std::function<void(FakeDialog&)>;
    using SheetScript = std::function<void(FakeSheet&)>;

    enum class Kind { Modal, Modeless, Sheet };
    struct Run {
        Kind kind;
        std::vector<int> templates;   // the dialog's, or the sheet's pages'
        WindowId owner;
        std::string caption;          // a sheet's
        int result = 0;               // what RunModal / RunSheet returned; a modeless dialog's window
        bool leftOpen = false;        // the script ended without the logic closing it
    };

    // The script every modal run of that template goes through after its
    // init.  Without one the dialog is only initialised.  A run the logic
    // did not close ends with IDCANCEL (a sheet with 0) and is marked.
    void OnModal(int templateId, ModalScript script) { modalScripts_[templateId] = std::move(script); }
    // The script every sheet goes through after its start page is shown.
    void OnSheet(SheetScript script) { sheetScript_ = std::move(script); }

    int RunModal(DialogLogic& logic, WindowId owner) override;
    WindowId OpenModeless(DialogLogic& logic, WindowId owner) override;
    int RunSheet(const SheetOptions& options, std::span<DialogLogic* const> pages, WindowId owner) override;

    // An open modeless dialog, for the test to drive; null for an unknown
    // window.  It stays reachable after its logic closed it.
    FakeDialog* Modeless(WindowId window);
    const std::vector<Run>& Runs() const { return runs_; }

private:
    std::map<int, ModalScript> modalScripts_;
    SheetScript sheetScript_;
    std::map<WindowId, std::unique_ptr<FakeDialog>> modeless_;
    std::vector<Run> runs_;
    WindowId nextWindow_ = 0x10000;
};

}  // namespace platform::fake
