// A table's defect as the player reads it: the table's column for the player's language, the
// game's own words while no table is loaded, and never a throw for a damaged cell.
#include "localization/TableMessage.h"

#include <gtest/gtest.h>

#include "core/WorldFixture.h"
#include "localization/LanguageTable.h"
#include "localization/LocalInit.h"
#include "platform/LogCapture.h"
#include "tables/TableReasons.h"

namespace {

class TableMessageTest : public WorldTest {
protected:
    // The service as start-up leaves it for `language`, with the table's `maps` (none: the
    // table could not be read).
    void Speak(engine::SystemLanguage language, LanguageTable::Maps maps) {
        if (!local) {
            engine::World::BuildScope scope;
            local = &world.CreateNode("LocalInit").AddComponent<LocalInit>();
        }
        local->language = language;
        local->LanguageName = LocalInit::GetLanguageIndex(language) == 1 ? "cn" : "en";
        local->maps = std::move(maps);
    }

    LocalInit* local = nullptr;
    LogCapture log;
};

const TableProblem kProblem{"csv/HookConfig", 2, 3, TableReasons::NotInteger, {"x"}};

TEST_F(TableMessageTest, ThePlayerReadsTheTableOrTheGamesOwnWordsAndTheLogTheEnglish) {
    using engine::SystemLanguage;
    const LanguageTable::Maps table = {
        {"cn", {{"table_at_cell", "{} 第{}行第{}列：{}"}, {"table_notinteger", "“{}”不是整数"}}},
        {"en", {{"table_at_cell", "{} line {} column {}: {}"}, {"table_notinteger", "'{}' is not an integer"}}}};
    LanguageTable::Maps broken = table;
    broken["en"]["table_notinteger"] = "'{}' is {} not an integer";  // more places than values
    const struct {
        const char* name;
        SystemLanguage language;
        LanguageTable::Maps maps;
        const char* shown;
        bool logged;
    } cases[] = {
        {"English table", SystemLanguage::English, table, "csv/HookConfig line 2 column 3: 'x' is not an integer",
         false},
        {"Chinese table", SystemLanguage::ChineseSimplified, table, "csv/HookConfig 第2行第3列：“x”不是整数", false},
        {"no table, English",
         SystemLanguage::English,
         {},
         "csv/HookConfig line 2 column 3: 'x' is not an integer",
         false},
        {"no table, Chinese", SystemLanguage::ChineseSimplified, {}, "csv/HookConfig 第2行第3列：“x”不是整数", false},
        {"a cell that is no format", SystemLanguage::English, broken,
         "csv/HookConfig line 2 column 3: 'x' is not an integer", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        Speak(c.language, c.maps);
        const LocalisedMessage message = LocaliseTableProblem(kProblem);
        EXPECT_EQ(message.written, "csv/HookConfig line 2 column 3: 'x' is not an integer");
        EXPECT_EQ(message.shown, c.shown);
        const auto errors = log.Of(engine::LogLevel::Error);
        EXPECT_EQ(errors.size(), c.logged ? 1u : 0u) << ::testing::PrintToString(errors);
    }
}

}  // namespace
