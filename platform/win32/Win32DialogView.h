// A dialog's controls through the dialog manager: the view a dialog
// procedure hands to the dialog's logic.  List operations work on list boxes
// and combo boxes alike (the control's class decides the messages); slider
// operations on trackbars; list-view operations on list views.  A list,
// slider or list-view operation on a control of another class, or on an id
// the dialog lacks, does nothing (reads give -1, 0 or "").  Close ends a
// modal dialog with the result and destroys a modeless one.
#pragma once

#include <windows.h>

#include <string>

#include "platform/DialogView.h"

namespace platform::win32 {

// A window's whole text (GetWindowTextA); empty for no window.
std::string WindowText(HWND window);

class Win32DialogView final : public DialogView {
public:
    explicit Win32DialogView(HWND dialog, bool modeless = false) : dialog_(dialog), modeless_(modeless) {}

    void SetCaption(const std::string& text) override;
    std::string Caption() override;
    WindowId Window() override { return reinterpret_cast<WindowId>(dialog_); }
    void StartTimer(int timerId, unsigned periodMs) override;
    void StopTimer(int timerId) override;
    void Show(int id, bool shown) override;
    bool IsShown(int id) override;   // its own visible style, whatever its parent's

    void SetText(int id, const std::string& text) override;
    std::string GetText(int id) override;
    void Enable(int id, bool on) override;
    void Check(int id, bool on) override;
    bool IsChecked(int id) override;
    void ListReset(int id) override;
    int ListAdd(int id, const std::string& text) override;  // -1 when it could not be added
    // An index outside the list clears the selection, for both kinds of list.
    void ListSelect(int id, int index) override;
    int ListSelection(int id) override;
    std::string ListItemText(int id, int index) override;
    void ListFill(int id, const std::vector<std::string>& items) override;  // drawn once, at the end
    void SliderSetRange(int id, int low, int high) override;
    void SliderSetPos(int id, int pos) override;  // the trackbar keeps it inside its range
    int SliderPos(int id) override;
    void Close(int result) override;

    void ListViewReset(int id) override;
    // The icons come from the dialog's module; the list view gets both sizes.
    void ListViewSetIcons(int id, std::span<const int> iconIds) override;
    void ListViewAddColumn(int id, const std::string& title, int width) override;
    int ListViewInsert(int id, int index, const std::string& text, int image) override;   // image -1: none
    void ListViewSetItemText(int id, int item, int column, const std::string& text) override;
    std::string ListViewItemText(int id, int item, int column) override;
    int ListViewCount(int id) override;
    void ListViewSelect(int id, int item) override;
    int ListViewSelection(int id) override;
    void ListViewSetMode(int id, ListViewMode mode) override;
    ListViewMode ListViewGetMode(int id) override;

private:
    HWND dialog_;
    bool modeless_;
};

}  // namespace platform::win32
