// User-interface operations of the setup program: message boxes, resource
// strings, the wizard sheet's buttons, the progress views and the dialogs
// it opens by resource id.
#pragma once

#include <cstdint>
#include <string>

#include "platform/WinConst.h"

namespace platform {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A box without owner; `style` is a MessageBoxA style (platform/WinConst.h);
    // returns the answer (kIdOk ...).
    virtual int Show(const std::string& text, const std::string& caption, unsigned style) = 0;
};

// The program's string resources in the language the platform picks;
// empty for a missing string.
class StringTable {
public:
    virtual ~StringTable() = default;
    virtual std::string Load(unsigned id) = 0;
};

// Wizard button sets (PSM_SETWIZBUTTONS) and the sheet's button ids.
constexpr unsigned kWizBack = 0x1;
constexpr unsigned kWizNext = 0x2;
constexpr unsigned kWizFinish = 0x4;
constexpr int kSheetBackButton = 12323;
constexpr int kSheetNextButton = 12324;
constexpr int kSheetCancelButton = 2;

class WizardSheet {
public:
    virtual ~WizardSheet() = default;
    virtual void SetWizardButtons(unsigned buttons) = 0;
    virtual std::string ButtonText(int id) = 0;
    virtual void SetButtonText(int id, const std::string& text) = 0;
    virtual void ShowButton(int id, bool shown) = 0;
    // Presses Finish once the current notification is over (PSM_PRESSBUTTON
    // posted): the sheet closes as if the user had finished it.
    virtual void PressFinish() = 0;
};

// The thread's message queue.  Long work on the user interface thread
// dispatches what is queued between its steps, so that the thread's
// windows repaint, stay movable and answer what other programs send them.
class MessageQueue {
public:
    virtual ~MessageQueue() = default;
    virtual void PumpMessages() = 0;   // PeekMessage/Translate/Dispatch until empty
};

// A dialog with a drawn progress bar that runs long work on the user
// interface thread.
class ProgressView : public MessageQueue {
public:
    virtual void InvalidateBar() = 0;
};

// Dialogs by resource id.
class SetupDialogs {
public:
    virtual ~SetupDialogs() = default;
    virtual int RunModal(int dialogId) = 0;
    virtual void ShowModeless(int dialogId) = 0;   // centred
    virtual void DestroyModeless(int dialogId) = 0;
};

}  // namespace platform
