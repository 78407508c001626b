/*
 * Fills the About box from the skin's AboutBox texts, putting the caption entry on the window
 * title, and closes the box only on its OK command.
 */
#include "skin/AboutDialog.h"

namespace skin {

void AboutDialog::OnInit(platform::DialogView& view) {
    for (const ControlText& t : texts_.ControlTexts(TextGroup::AboutBox)) {
        if (t.control == kCaption) view.SetCaption(t.text);
        else view.SetText(t.control, t.text);
    }
}

bool AboutDialog::OnCommand(platform::DialogView& view, int id, int, std::intptr_t) {
    if (id != about_dialog::kOk) return false;
    view.Close(id);
    return true;
}

}  // namespace skin
