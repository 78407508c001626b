// The channel-name dialog: what it shows for the entry clicked, and where
// Save puts the name for each kind of list.
#include <gtest/gtest.h>

#include "channels/ChannelNameDialog.h"
#include "platform/fake/FakeDialogHost.h"
#include "platform/fake/FakeProfile.h"

namespace {

namespace nd = channels::name_dialog;

// One table row: the session's FM and air modes, the UseFullScan value, the list entry as clicked
// ("key:name"), and the INI section and key where the saved name must land.
struct Case {
    const char* name;
    int fm, air;
    const char* useFullScan;
    const char* item;
    const char* section;
    const char* key;
};

// The rows show how the section is chosen: FM mode wins over both the fully scan flag and the
// band, UseFullScan TRUE with FM off picks FREQCHLISTNAME, and otherwise AirMode picks air or
// cable. The key is the text before the colon, so "21: News" gives "21" and "5:......." gives "5".
const Case kCases[] = {
    {"air", 0, 1, "FALSE", "21: News", "Air channel Name", "21"},
    {"cable", 0, 0, "FALSE", "5:.......", "Cable channel Name", "5"},
    {"fully scan list", 0, 1, "TRUE", "1234:Sport", "FREQCHLISTNAME", "1234"},
    {"FM, whatever the TV list", 1, 0, "TRUE", "1015: Radio", "FM channel Name", "1015"},
};

TEST(ChannelNameDialog, ShowsTheEntryAndSavesItsNameWhereTheListReadsIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        platform::fake::MemoryProfile settings;
        settings.WriteText("vemla", "UseFullScan", c.useFullScan);
        settings.WriteText(c.section, c.key, "Old name");
        core::PanelSession s;
        s.FmMode = c.fm;
        s.AirMode = c.air;
        const skin::TextStore texts;
        int refreshes = 0;
        // The callback counts refreshes of the channel list window; one Save must call it exactly
        // once.
        channels::ChannelNameDialog logic(settings, s, texts, c.item, [&] { ++refreshes; });

        platform::fake::FakeDialogHost host;
        // The modal callback runs inside RunModal, after OnInit has filled the view, so these
        // checks see the dialog as first shown.
        host.OnModal(nd::kTemplate, [&](platform::fake::FakeDialog& d) {
            platform::fake::FakeDialogView& v = d.View();
            EXPECT_EQ(v.Caption(), "Edit");
            EXPECT_EQ(v.At(nd::kKeyLabel).text, "Channel/Frequency:");
            EXPECT_EQ(v.At(nd::kNameLabel).text, "Name:");
            EXPECT_EQ(v.At(nd::kSave).text, "Save");
            EXPECT_EQ(v.At(nd::kClose).text, "Close");
            EXPECT_EQ(v.At(nd::kKey).text, c.key);
            EXPECT_EQ(v.At(nd::kName).text, "Old name");

            v.SetText(nd::kName, "Evening news");
            d.Command(nd::kSave);
            EXPECT_FALSE(d.Closed().has_value()) << "Save keeps the dialog open";
            EXPECT_EQ(settings.ReadText(c.section, c.key, "", 100), "Evening news");
            EXPECT_EQ(refreshes, 1) << "the list window shows the new name";
            d.Command(nd::kClose);
        });
        // RunModal returns the id of the command that ended the dialog, here Close.
        EXPECT_EQ(host.RunModal(logic, 0), nd::kClose);
    }
}

TEST(ChannelNameDialog, AnEntryWithoutANameShowsAnEmptyField) {
    platform::fake::MemoryProfile settings;
    core::PanelSession s;
    s.AirMode = 1;
    const skin::TextStore texts;
    // No refresh callback is passed: this test checks only the field and the stored value.
    channels::ChannelNameDialog logic(settings, s, texts, "8:.......", {});
    platform::fake::FakeDialogView view;
    // OnInit is called directly on a bare view, because no modal loop is needed to see the initial
    // fields.
    logic.OnInit(view);
    EXPECT_EQ(view.At(nd::kKey).text, "8");
    EXPECT_EQ(view.At(nd::kName).text, "");
    // Saving an empty field stores an empty name, as typed.
    logic.OnCommand(view, nd::kSave, 0, 0);
    EXPECT_EQ(settings.ReadText("Air channel Name", "8", "<none>", 100), "");
}

}  // namespace
