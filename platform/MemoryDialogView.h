// A dialog's controls in memory, by control id: the caption and timers,
// texts, enabled, shown and checked states, list items and selection,
// slider range and position, list-view rows, images, columns and mode, and
// the result the dialog closed with.  Tests drive dialog logic through it
// (platform/fake/FakeDialogView.h); runs without a user interface give it
// to the logic in place of a window.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/DialogView.h"

namespace platform {

class MemoryDialogView final : public DialogView {
public:
    struct Control {
        std::string text;
        bool enabled = true;
        bool shown = true;
        bool checked = false;
        std::vector<std::string> items;
        int selection = -1;
        int low = 0, high = 100, pos = 0;
        // List view: rows of column texts, each row's image, the icon ids.
        std::vector<std::vector<std::string>> rows;
        std::vector<int> images;
        std::vector<int> icons;
        std::vector<std::string> columns;
        ListViewMode mode = ListViewMode::Icon;
    };

    explicit MemoryDialogView(WindowId window = 0) : window_(window) {}

    void SetCaption(const std::string& text) override { caption_ = text; }
    std::string Caption() override { return caption_; }
    WindowId Window() override { return window_; }
    void StartTimer(int timerId, unsigned periodMs) override { timers_[timerId] = periodMs; }
    void StopTimer(int timerId) override { timers_.erase(timerId); }
    void Close(int result) override { closed_ = result; }

    void SetText(int id, const std::string& text) override { controls_[id].text = text; }
    std::string GetText(int id) override { return controls_[id].text; }
    void Enable(int id, bool on) override { controls_[id].enabled = on; }
    void Show(int id, bool shown) override { controls_[id].shown = shown; }
    bool IsShown(int id) override { return controls_[id].shown; }
    void Check(int id, bool on) override { controls_[id].checked = on; }
    bool IsChecked(int id) override { return controls_[id].checked; }
    void ListReset(int id) override {
        controls_[id].items.clear();
        controls_[id].selection = -1;
    }
    int ListAdd(int id, const std::string& text) override {
        controls_[id].items.push_back(text);
        return static_cast<int>(controls_[id].items.size()) - 1;
    }
    // Like CB_SETCURSEL: an index outside the list clears the selection.
    void ListSelect(int id, int index) override {
        Control& c = controls_[id];
        c.selection = (index >= 0 && index < static_cast<int>(c.items.size())) ? index : -1;
    }
    int ListSelection(int id) override { return controls_[id].selection; }
    std::string ListItemText(int id, int index) override {
        const Control& c = controls_[id];
        return (index >= 0 && index < static_cast<int>(c.items.size())) ? c.items[index] : std::string();
    }
    void SliderSetRange(int id, int low, int high) override {
        controls_[id].low = low;
        controls_[id].high = high;
    }
    // As a trackbar: the position stays within the range (0 to 100 until set).
    void SliderSetPos(int id, int pos) override {
        Control& c = controls_[id];
        c.pos = pos < c.low ? c.low : (pos > c.high ? c.high : pos);
    }
    int SliderPos(int id) override { return controls_[id].pos; }

    void ListViewReset(int id) override {
        Control& c = controls_[id];
        c.rows.clear();
        c.images.clear();
        c.selection = -1;
    }
    void ListViewSetIcons(int id, std::span<const int> iconIds) override {
        controls_[id].icons.assign(iconIds.begin(), iconIds.end());
    }
    void ListViewAddColumn(int id, const std::string& title, int) override { controls_[id].columns.push_back(title); }
    // Like LVM_INSERTITEM: an index past the end appends; the selection
    // moves with its item.
    int ListViewInsert(int id, int index, const std::string& text, int image) override {
        Control& c = controls_[id];
        const int count = static_cast<int>(c.rows.size());
        const int at = (index < 0 || index > count) ? count : index;
        c.rows.insert(c.rows.begin() + at, std::vector<std::string>{text});
        c.images.insert(c.images.begin() + at, image);
        if (c.selection >= at) ++c.selection;
        return at;
    }
    void ListViewSetItemText(int id, int item, int column, const std::string& text) override {
        Control& c = controls_[id];
        if (item < 0 || item >= static_cast<int>(c.rows.size()) || column < 0) return;
        auto& row = c.rows[static_cast<std::size_t>(item)];
        if (row.size() <= static_cast<std::size_t>(column)) row.resize(static_cast<std::size_t>(column) + 1);
        row[static_cast<std::size_t>(column)] = text;
    }
    std::string ListViewItemText(int id, int item, int column) override {
        const Control& c = controls_[id];
        if (item < 0 || item >= static_cast<int>(c.rows.size()) || column < 0) return {};
        const auto& row = c.rows[static_cast<std::size_t>(item)];
        return static_cast<std::size_t>(column) < row.size() ? row[static_cast<std::size_t>(column)] : std::string();
    }
    int ListViewCount(int id) override { return static_cast<int>(controls_[id].rows.size()); }
    void ListViewSelect(int id, int item) override {
        Control& c = controls_[id];
        c.selection = (item >= 0 && item < static_cast<int>(c.rows.size())) ? item : -1;
    }
    int ListViewSelection(int id) override { return controls_[id].selection; }
    void ListViewSetMode(int id, ListViewMode mode) override { controls_[id].mode = mode; }
    ListViewMode ListViewGetMode(int id) override { return controls_[id].mode; }

    Control& At(int id) { return controls_[id]; }
    std::optional<int> Closed() const { return closed_; }
    // The running timers and their periods.
    const std::map<int, unsigned>& Timers() const { return timers_; }

private:
    std::map<int, Control> controls_;
    std::string caption_;
    WindowId window_;
    std::map<int, unsigned> timers_;
    std::optional<int> closed_;
};

}  // namespace platform
