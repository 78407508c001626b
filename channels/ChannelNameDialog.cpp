#include "channels/ChannelNameDialog.h"

namespace channels {

namespace {

// What a name read with this default means: none is stored.
constexpr char kNoStoredName[] = "//**//--00";
constexpr std::size_t kNameCapacity = 260;

}  // namespace

const char* NameSectionOf(platform::ProfileStore& settings, const core::PanelSession& s) {
    // FM first: in FM mode the list window shows the stations whatever list
    // the TV channels come from, and a name belongs to what was clicked.
    if (s.FmMode) return "FM channel Name";
    if (settings.ReadText("vemla", "UseFullScan", "", kNameCapacity) == "TRUE") return "FREQCHLISTNAME";
    return s.AirMode == 1 ? "Air channel Name" : "Cable channel Name";
}

void ChannelNameDialog::OnInit(platform::DialogView& view) {
    for (const skin::ControlText& t : texts_.ControlTexts(skin::TextGroup::ChannelName)) {
        if (t.control == skin::kCaption) {
            view.SetCaption(t.text);
        } else {
            view.SetText(t.control, t.text);
        }
    }
    key_ = item_.substr(0, item_.find(':'));
    view.SetText(name_dialog::kKey, key_);
    const std::string name =
        settings_.ReadText(NameSectionOf(settings_, s_), key_, kNoStoredName, kNameCapacity);
    if (name != kNoStoredName) view.SetText(name_dialog::kName, name);
}

bool ChannelNameDialog::OnCommand(platform::DialogView& view, int id, int code, std::intptr_t value) {
    switch (id) {
        case name_dialog::kSave:
            // An entry without a number has no key to store a name under.
            if (key_.empty()) return true;
            settings_.WriteText(NameSectionOf(settings_, s_), key_, view.GetText(name_dialog::kName));
            if (refresh_) refresh_();
            return true;  // the dialog stays open
        case name_dialog::kClose:
            view.Close(name_dialog::kClose);
            return true;
        default:
            return false;
    }
}

}  // namespace channels
