// Typed handles on a dialog's controls: each holds the view and the
// control's id and offers what that kind of control does, so a logic reads
// as `Trackbar(view, kVolume).SetPos(v)` instead of naming view operations.
// They own nothing and are made where they are used.
#pragma once

#include <span>
#include <string>

#include "platform/DialogView.h"

namespace platform {

class Control {
public:
    Control(DialogView& view, int id) : view_(view), id_(id) {}
    int Id() const { return id_; }
    void Enable(bool on = true) { view_.Enable(id_, on); }
    void Show(bool shown = true) { view_.Show(id_, shown); }
    bool IsShown() { return view_.IsShown(id_); }

protected:
    DialogView& view_;
    int id_;
};

// Edit boxes and static texts.
class TextField : public Control {
public:
    using Control::Control;
    void SetText(const std::string& text) { view_.SetText(id_, text); }
    std::string Text() { return view_.GetText(id_); }
};

class Button : public TextField {
public:
    using TextField::TextField;
};

class CheckBox : public Button {
public:
    using Button::Button;
    void SetChecked(bool on) { view_.Check(id_, on); }
    bool IsChecked() { return view_.IsChecked(id_); }
};

class RadioButton : public CheckBox {
public:
    using CheckBox::CheckBox;
};

class Trackbar : public Control {
public:
    using Control::Control;
    void SetRange(int low, int high) { view_.SliderSetRange(id_, low, high); }
    void SetPos(int pos) { view_.SliderSetPos(id_, pos); }
    int Pos() { return view_.SliderPos(id_); }
};

// List boxes and combo boxes share their operations.
class ListBox : public Control {
public:
    using Control::Control;
    void Reset() { view_.ListReset(id_); }
    int Add(const std::string& text) { return view_.ListAdd(id_, text); }
    void Select(int index) { view_.ListSelect(id_, index); }
    int Selection() { return view_.ListSelection(id_); }
    std::string ItemText(int index) { return view_.ListItemText(id_, index); }
};

class ComboBox : public ListBox {
public:
    using ListBox::ListBox;
    // The edit part of a drop-down combo box.
    void SetText(const std::string& text) { view_.SetText(id_, text); }
    std::string Text() { return view_.GetText(id_); }
};

class ListView : public Control {
public:
    using Control::Control;
    void Reset() { view_.ListViewReset(id_); }
    void SetIcons(std::span<const int> iconIds) { view_.ListViewSetIcons(id_, iconIds); }
    void AddColumn(const std::string& title, int width) { view_.ListViewAddColumn(id_, title, width); }
    int Insert(int index, const std::string& text, int image = -1) { return view_.ListViewInsert(id_, index, text, image); }
    int Append(const std::string& text, int image = -1) { return Insert(Count(), text, image); }
    void SetItemText(int item, int column, const std::string& text) { view_.ListViewSetItemText(id_, item, column, text); }
    std::string ItemText(int item, int column = 0) { return view_.ListViewItemText(id_, item, column); }
    int Count() { return view_.ListViewCount(id_); }
    void Select(int item) { view_.ListViewSelect(id_, item); }
    int Selection() { return view_.ListViewSelection(id_); }
    void SetMode(ListViewMode mode) { view_.ListViewSetMode(id_, mode); }
    ListViewMode Mode() { return view_.ListViewGetMode(id_); }
};

}  // namespace platform
