/*
 * Runs dialog logic without windows for tests. FakeDialog pairs a DialogLogic with its in-memory
 * view and forwards events to it. FakeSheet holds one FakeDialog per page and moves between pages
 * as the wizard answers direct. FakeDialogHost gives each dialog or page a window id from one
 * shared counter, lets a registered script play the user, and records each run's result and
 * whether it was left open.
 */
#include "platform/fake/FakeDialogHost.h"

#include "platform/WinConst.h"

namespace platform::fake {

// OnInit runs at most once per dialog; MoveTo calls Init on every page visit, so returning to a
// page does not run OnInit again.
void FakeDialog::Init() {
    if (initialised_) return;
    initialised_ = true;
    logic_.OnInit(view_);
}

bool FakeDialog::Command(int id, int code, std::intptr_t value) { return logic_.OnCommand(view_, id, code, value); }

void FakeDialog::Scroll(int id) { logic_.OnScroll(view_, id); }

bool FakeDialog::Notify(int id, int code, int item, int key) { return logic_.OnNotify(view_, id, code, item, key); }

// A timer event reaches the logic only while the view holds a running timer of that id (started
// and not stopped); otherwise it returns false.
bool FakeDialog::Timer(int timerId) {
    if (view_.Timers().count(timerId) == 0) return false;
    logic_.OnTimer(view_, timerId);
    return true;
}

// The view closes with kIdCancel only when the logic's OnCancel agrees to close.
bool FakeDialog::Cancel() {
    if (!logic_.OnCancel(view_)) return false;
    view_.Close(win::kIdCancel);
    return true;
}

// nextWindow is advanced by reference, so pages and later dialogs never share a window id; only
// wizard pages get the shared button state.
FakeSheet::FakeSheet(const SheetOptions& options, std::span<DialogLogic* const> pages, WindowId& nextWindow)
    : options_(options) {
    for (DialogLogic* page : pages) {
        pages_.push_back(std::make_unique<FakeDialog>(*page, nextWindow++, options.wizard ? &buttons_ : nullptr));
    }
}

void FakeSheet::MoveTo(int index) {
    current_ = index;
    Current().Init();
    Current().SetActive();
}

void FakeSheet::Start() {
    // current_ becomes 0 or more once started, so a second Start does nothing; an out-of-range
    // startPage falls back to page 0, e.g. 5 with three pages.
    if (pages_.empty() || current_ >= 0) return;
    const int start = options_.startPage >= 0 && options_.startPage < PageCount() ? options_.startPage : 0;
    MoveTo(start);
}

// PressFinish during OnWizardNext only raises finishPresses; finishing here, after the page
// change, mimics the posted press arriving once the notification is over.
void FakeSheet::FinishIfPressed(int pressesBefore) {
    if (buttons_.finishPresses != pressesBefore) Finish();
}

void FakeSheet::Next() {
    if (ended_ || current_ < 0) return;
    const int presses = buttons_.finishPresses;
    Current().KillActive();
    const int answer = Current().Logic().OnWizardNext(Current().View(), buttons_);
    // Answer 0 goes to the next page, or stays on the last one; -1 stays; any other answer is a
    // template id, and the last page with that id wins, so an unknown id stays put.
    int target = -1;
    if (answer == 0) {
        target = current_ + 1 < PageCount() ? current_ + 1 : -1;
    } else if (answer != -1) {
        for (int i = 0; i < PageCount(); ++i) {
            if (Page(i).TemplateId() == answer) target = i;
        }
    }
    if (target >= 0) MoveTo(target);
    FinishIfPressed(presses);
}

void FakeSheet::Back() {
    // Back does nothing on the first page or before Start, and asks the logic nothing.
    if (ended_ || current_ <= 0) return;
    Current().KillActive();
    MoveTo(current_ - 1);
}

void FakeSheet::Select(int index) {
    if (ended_ || index < 0 || index >= PageCount() || index == current_) return;
    if (current_ >= 0) Current().KillActive();
    MoveTo(index);
}

bool FakeSheet::Command(int id, std::intptr_t value) {
    if (ended_ || current_ < 0) return false;
    return Current().Command(id, command::kClicked, value);
}

// A finish records result 1 and a cancel result 0; once either is recorded, every later call is
// ignored.
bool FakeSheet::Finish() {
    if (ended_ || current_ < 0) return false;
    if (!Current().Logic().OnWizardFinish(Current().View(), buttons_)) return false;
    ended_ = 1;
    return true;
}

bool FakeSheet::Cancel() {
    if (ended_ || current_ < 0) return false;
    if (!Current().Logic().OnCancel(Current().View())) return false;
    ended_ = 0;
    return true;
}

int FakeDialogHost::RunModal(DialogLogic& logic, WindowId owner) {
    FakeDialog dialog(logic, nextWindow_++);
    dialog.Init();
    // A missing script leaves the dialog unclosed: the run is then marked left open and reports
    // kIdCancel.
    if (auto it = modalScripts_.find(logic.TemplateId()); it != modalScripts_.end() && it->second) it->second(dialog);
    Run run{Kind::Modal, {logic.TemplateId()}, owner, {}};
    run.leftOpen = !dialog.Closed().has_value();
    run.result = dialog.Closed().value_or(win::kIdCancel);
    runs_.push_back(run);
    return run.result;
}

WindowId FakeDialogHost::OpenModeless(DialogLogic& logic, WindowId owner) {
    const WindowId window = nextWindow_++;
    auto dialog = std::make_unique<FakeDialog>(logic, window);
    dialog->Init();
    modeless_[window] = std::move(dialog);
    Run run{Kind::Modeless, {logic.TemplateId()}, owner, {}};
    // For modeless runs the recorded result is the window id, under which Modeless finds the
    // dialog.
    run.result = static_cast<int>(window);
    runs_.push_back(run);
    return window;
}

int FakeDialogHost::RunSheet(const SheetOptions& options, std::span<DialogLogic* const> pages, WindowId owner) {
    FakeSheet sheet(options, pages, nextWindow_);
    sheet.Start();
    if (sheetScript_) sheetScript_(sheet);
    Run run{Kind::Sheet, {}, owner, options.caption};
    for (DialogLogic* page : pages) run.templates.push_back(page->TemplateId());
    // A sheet the script neither finished nor cancelled is marked left open and reports 0.
    run.leftOpen = !sheet.Ended().has_value();
    run.result = sheet.Ended().value_or(0);
    runs_.push_back(run);
    return run.result;
}

FakeDialog* FakeDialogHost::Modeless(WindowId window) {
    const auto it = modeless_.find(window);
    return it == modeless_.end() ? nullptr : it->second.get();
}

}  // namespace platform::fake
