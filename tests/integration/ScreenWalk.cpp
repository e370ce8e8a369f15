/*
 * Builds two driver scripts and runs them, stopping at each screen to take its labels under a
 * name. Both scripts are plain command lists, so each step relies on the screen the step before
 * left open: a popup is closed before the next is clicked, and waits give the screen time to
 * change. The first walk needs an empty data folder, the second a save imported beforehand, and
 * the last function sets up both.
 */
#include "ScreenWalk.h"

DriverScript NewGameWalk() {
    DriverScript s;
    // The labels are read after a single frame, before waiting for the deck's action button, so
    // that the loading screen is what they show.
    s.Line("frames 1").Line("state texts", "loading");
    s.Line("until MainView/mainPanel/action timeout 5").Line("wait 0.5").Line("state texts", "deck");
    // A cast first, while the seeded sea still gives the first catch: the strip while the hook
    // sinks, then the catch.
    s.Line("click MainView/mainPanel/action").Line("wait 1").Line("state texts", "casting");
    // The length of a cast is not fixed, so the script waits for the result's button, for at most
    // 120, rather than for a set time.
    s.Line("until Canvas/ResultView/**/btnOK timeout 120").Line("wait 1").Line("state texts", "result");
    s.Line("click Canvas/ResultView/**/btnOK").Line("wait 1").Line("state texts", "back on deck");
    // At the table: the scraping screen.
    s.Line("hold MainView/mainPanel/PressPlayerRight").Line("wait 1.5");
    s.Line("release MainView/mainPanel/PressPlayerRight").Line("wait 0.5").Line("state texts", "at the table");
    s.Line("click MainView/mainPanel/action").Line("wait 1.5").Line("state texts", "scraping");
    s.Line("click ScrapeView/**/ClickClose").Line("wait 1");
    // At the counter: the customer, fed with no meat.
    s.Line("hold MainView/mainPanel/PressPlayerRight").Line("wait 3");
    // The walk goes on from the table, so the 1.5 held before and the 3 held here add up to the
    // 4.5 that LaterGameWalk holds in one go.
    s.Line("release MainView/mainPanel/PressPlayerRight").Line("wait 0.5").Line("state texts", "at the counter");
    s.Line("click MainView/mainPanel/action").Line("wait 0.3").Line("state texts", "feeding without meat");
    s.Line("click MainView/**/ClickNextCustomer").Line("wait 0.3").Line("state texts", "next customer");
    // Every popup of the deck, each tab of those that have them.
    s.Line("click MainView/mainPanel/ClickShop").Line("wait 0.5");
    for (int tab = 0; tab < 4; ++tab)
        s.Line("click Canvas/ShopView/**/tabButtons_" + std::to_string(tab))
            .Line("wait 0.3")
            .Line("state texts", "shop tab " + std::to_string(tab));
    // The loop leaves tab 3 open, so this is the upgrade button pressed there.
    s.Line("click Canvas/ShopView/**/upgradeButton").Line("wait 0.3").Line("state texts", "shop refusal");
    s.Line("click Canvas/ShopView/**/Hide").Line("wait 0.5");
    s.Line("click MainView/mainPanel/ClickAlbum").Line("wait 0.5");
    // Album tabs are numbered from 1, unlike the shop's, which start at 0.
    for (int tab = 1; tab <= 4; ++tab)
        s.Line("click Canvas/AlbumView/**/ClickType_" + std::to_string(tab))
            .Line("wait 0.3")
            .Line("state texts", "album tab " + std::to_string(tab));
    s.Line("click Canvas/AlbumView/**/ClickClose").Line("wait 0.5");
    // The button's name serves as the label too, so a test asks for "ClickInventory_0".
    for (const char* popup : {"ClickInventory_0", "ClickInventory_1"})
        s.Line(std::string("click MainView/mainPanel/") + popup)
            .Line("wait 0.5")
            .Line("state texts", popup)
            .Line("click Canvas/InventoryView/**/Hide")
            .Line("wait 0.5");
    s.Line("click MainView/mainPanel/ClickBait").Line("wait 0.5").Line("state texts", "bait");
    s.Line("click Canvas/BaitView/**/ClickClose").Line("wait 0.5");
    s.Line("click MainView/**/ClickSetting").Line("wait 0.5").Line("state texts", "settings");
    s.Line("click Canvas/SettingView/**/Hide").Line("wait 0.5");
    s.Line("click MainView/**/ClickNotice").Line("wait 0.5").Line("state texts", "notice");
    s.Line("click Canvas/Notice/**/ClickClose").Line("wait 0.5");
    s.Line("quit");
    return s;
}

DriverScript LaterGameWalk() {
    DriverScript s;
    s.Line("until MainView/mainPanel/action timeout 5").Line("wait 0.5");
    s.Line("hold MainView/mainPanel/PressPlayerRight").Line("wait 4.5");
    s.Line("release MainView/mainPanel/PressPlayerRight").Line("wait 0.5").Line("state texts", "barnacle guest");
    s.Line("click MainView/mainPanel/action").Line("wait 1.5").Line("state texts", "barnacles");
    // Six strokes from left to right, at y 300, 380 and so on down to 700. Each presses at x 500,
    // moves in steps of 40 up to 1460 and lets go at 1480. These lines carry no label but still
    // answer, so they count towards the position of later answers.
    for (int row = 0; row < 6; ++row) {
        const std::string y = std::to_string(300 + row * 80);
        s.Line("down 500 " + y);
        for (int x = 500; x < 1500; x += 40) s.Line("move " + std::to_string(x) + " " + y);
        s.Line("up 1480 " + y);
    }
    s.Line("wait 0.5").Line("state texts", "barnacles cleaned");
    s.Line("click HelpView/**/ClickClose_done").Line("wait 2").Line("state texts", "payment");
    s.Line("click Canvas/CoinRewardView/**/GetRewardClick").Line("wait 3").Line("state texts", "paid");
    s.Line("click MainView/mainPanel/ClickAlbum").Line("wait 0.5");
    // Species 11001 is among the albums of LaterGameRecord; a change to that record must keep it
    // there.
    s.Line("click Canvas/AlbumView/**/item_11001").Line("wait 0.5").Line("state texts", "species card");
    s.Line("quit");
    return s;
}

WalkRuns RunBothWalks(const std::string& args) {
    // The values follow the member order of WalkRuns: the two scripts, then two empty runs filled
    // in below.
    WalkRuns runs{NewGameWalk(), LaterGameWalk(), {}, {}};
    const std::string all = std::string(WalkArgs) + " " + args;
    // This sandbox is gone at the end of the statement; the run holds its own copies of the
    // answers and log, so they outlive the folder.
    runs.freshRun = GameSandbox().Run(runs.fresh.Text(), all);
    GameSandbox later;
    // The import must come before the run, which reads the save from the same data folder.
    later.ImportRecord(LaterGameRecord);
    runs.laterRun = later.Run(runs.later.Text(), all);
    return runs;
}
