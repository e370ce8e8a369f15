// Every toast the game raises fits the toast's box in both languages of the shipped table: the
// texts that only a rare moment brings up (a busy guest, a cracked scale, a full bag) included.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/WorldFixture.h"
#include "game/localization/TextFit.h"
#include "localization/LanguageTable.h"
#include "localization/LocalInit.h"
#include "localization/Localised.h"
#include "localization/ShownTextsState.h"
#include "platform/LogCapture.h"
#include "ui/Popups.h"
#include "ui/Tips.h"

namespace {

LanguageTable::Maps ShippedTable() {
    std::ifstream in(std::string(KELPMOOR_SOURCE_DIR) + "/assets/localization/language.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    TableProblem problem;
    LanguageTable::Maps maps = LanguageTable::Parse(text.str(), "language.txt", problem);
    EXPECT_TRUE(problem.Empty()) << problem.Written();
    return maps;
}

class ToastFitTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        BuildTips();
        engine::World::BuildScope scope;
        local = &world.CreateNode("LocalInit").AddComponent<LocalInit>();
        local->maps = ShippedTable();
    }

    void ExpectFits(const std::string& text) {
        Frames(40, 0.1f);  // the last toast is gone
        Tips::single()->ShowTip(text);
        Frames(1);
        const std::vector<std::string> misfits = TextMisfits(ShownTextsState());
        EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
    }

    LogCapture log;  // pictures are missing in this folder-less world
    LocalInit* local = nullptr;
};

TEST_F(ToastFitTest, EveryToastFitsItsBoxInEveryLanguage) {
    const char* const toasts[] = {"bagfull",      "nobait",          "nofood",     "meatfull",      "noscrapefish",
                                  "claimdone",    "customerchanged", "brokevalue", "brokecustomer", "toohardupgrade",
                                  "toohardagain", "depthreached",    "busytip_1",  "busytip_2",     "busytip_3",
                                  "busytip_4",    "busytip_5",       "busytip_6",  "busytip_7"};
    for (const char* column : {"cn", "en"}) {
        local->LanguageName = column;
        for (const std::string key : toasts) {
            SCOPED_TRACE(std::string(column) + " " + key);
            const std::string text = Localised(key, "");
            ASSERT_FALSE(text.empty());
            // The deepest mark is the longest number the depth toast shows.
            ExpectFits(key == "depthreached" ? fmt::format(fmt::runtime(text), 600) : text);
        }
        SCOPED_TRACE(std::string(column) + " save refused");
        const std::string failed = Localised("savefailed", "");
        ExpectFits(failed + "gamedata_local.dt: " + std::strerror(ENOSPC));
        ExpectFits(failed + LocalisedFormat("saveblocked", "", "gamedata_local.dt"));
    }
}

}  // namespace
