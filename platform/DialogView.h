// Dialog view (shape): what a dialog's logic may do to its dialog and its
// controls, by control id.  The Win32 dialog procedure implements it over
// the real controls; tests implement it in memory.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/Windows.h"

namespace platform {

// How a list view shows its items (LVS_ICON .. LVS_REPORT).
enum class ListViewMode { Icon = 0, Report = 1, SmallIcon = 2, List = 3 };

class DialogView {
public:
    virtual ~DialogView() = default;

    // The dialog itself.
    virtual void SetCaption(const std::string& text) = 0;
    virtual std::string Caption() = 0;
    virtual WindowId Window() = 0;
    // A timer of the dialog; its expiries reach the logic's OnTimer.
    virtual void StartTimer(int timerId, unsigned periodMs) = 0;
    virtual void StopTimer(int timerId) = 0;
    virtual void Close(int result) = 0;

    // Any control.
    virtual void SetText(int id, const std::string& text) = 0;
    virtual std::string GetText(int id) = 0;
    virtual void Enable(int id, bool on) = 0;
    virtual void Show(int id, bool shown) = 0;
    virtual bool IsShown(int id) = 0;

    // Check boxes and radio buttons.
    virtual void Check(int id, bool on) = 0;
    virtual bool IsChecked(int id) = 0;

    // List boxes and combo boxes.
    virtual void ListReset(int id) = 0;
    virtual int ListAdd(int id, const std::string& text) = 0;   // index of the new item
    virtual void ListSelect(int id, int index) = 0;             // -1: no selection
    virtual int ListSelection(int id) = 0;                      // -1: none
    virtual std::string ListItemText(int id, int index) = 0;
    // Empties the list and adds the items in order (no selection).  A view
    // on real controls draws the list once at the end instead of after
    // every item: a shown list of thousands of rows fills in a moment.
    virtual void ListFill(int id, const std::vector<std::string>& items) {
        ListReset(id);
        for (const std::string& item : items) ListAdd(id, item);
    }

    // Trackbars.
    virtual void SliderSetRange(int id, int low, int high) = 0;
    virtual void SliderSetPos(int id, int pos) = 0;
    virtual int SliderPos(int id) = 0;

    // List views.  Items are rows; column 0 is the item's own text.
    virtual void ListViewReset(int id) = 0;   // removes the items, keeps the columns and images
    // The images the items name: image i is the icon resource iconIds[i],
    // large and small.
    virtual void ListViewSetIcons(int id, std::span<const int> iconIds) = 0;
    virtual void ListViewAddColumn(int id, const std::string& title, int width) = 0;
    // Inserts before `index` (past the end: appends); the new item's index,
    // -1 when it could not be inserted.
    virtual int ListViewInsert(int id, int index, const std::string& text, int image) = 0;
    virtual void ListViewSetItemText(int id, int item, int column, const std::string& text) = 0;
    virtual std::string ListViewItemText(int id, int item, int column) = 0;
    virtual int ListViewCount(int id) = 0;
    virtual void ListViewSelect(int id, int item) = 0;   // selects and focuses it alone; -1: none
    virtual int ListViewSelection(int id) = 0;           // the first selected item, -1: none
    virtual void ListViewSetMode(int id, ListViewMode mode) = 0;
    virtual ListViewMode ListViewGetMode(int id) = 0;
};

}  // namespace platform
