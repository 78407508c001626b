/*
 * Runs the About dialog on a fake host twice, closing it once with OK and once with Escape. Each
 * run checks that the caption and OK texts come from skin 1's section, that the notice shows the
 * store's text, and which result each way of closing returns.
 */
#include "skin/AboutDialog.h"

#include <gtest/gtest.h>

#include "platform/WinConst.h"
#include "platform/fake/FakeDialogHost.h"
#include "platform/fake/FakeProfile.h"

namespace skin {
namespace {

namespace ad = about_dialog;

TEST(AboutDialog, ShowsTheSkinsTextsAndClosesWithOkOrEscape) {
    platform::fake::MemoryProfile ini;
    ini.SetText("[1PANEL_BTN]\nABOUTBOX_CAPTION=Info\nBIDOK=Gut\n");
    TextStore texts;
    texts.Load(ini, 1);
    AboutDialog logic(texts);

    struct Case {
        const char* name;
        bool escape;
        int result;
    } cases[] = {{"Ok", false, platform::win::kIdOk}, {"Escape", true, platform::win::kIdCancel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::fake::FakeDialogHost host;
        host.OnModal(ad::kDialogId, [&](platform::fake::FakeDialog& d) {
            EXPECT_EQ(d.View().Caption(), "Info");
            EXPECT_EQ(d.View().GetText(ad::kOk), "Gut");
            EXPECT_EQ(d.View().GetText(ad::kNotice), texts.Text(TextGroup::AboutBox, "IDCVISION"));
            // Sending the notice's control id as a command returns false, and OK or Cancel still
            // closes the dialog afterwards.
            EXPECT_FALSE(d.Command(1177));
            if (c.escape) d.Cancel();
            else d.Command(ad::kOk);
        });
        EXPECT_EQ(host.RunModal(logic, 0), c.result);
        // Whichever way it closed, the dialog must no longer be open when RunModal returns.
        EXPECT_FALSE(host.Runs().back().leftOpen);
    }
}

}  // namespace
}  // namespace skin
