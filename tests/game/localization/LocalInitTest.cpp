// Localisation: the table format, the column choice and the lookups with their fallbacks.
#include "localization/LocalInit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "localization/LocalTxt.h"
#include "localization/Localised.h"
#include "platform/DataCenter.h"
#include "tables/IFishConfig.h"

namespace {

// Builds small localisation tables in memory and checks how LocalInit reads them, picks a column
// and answers lookups. Table cells are Base64 text under plain keys, which this helper encodes.
// Tests store a language name, create a LocalInit and call Init; Get, the Localised functions and
// the labels then draw on that service. A change of language goes through SaveLanguage, which
// stores the name and refreshes active labels. Log lines are collected because warnings and errors
// are part of the expected behaviour.
std::string B64(const std::string& text) { return engine::Crypto::Base64Encode(text); }

// Gives every test its own preferences folder, so a stored LanguageName comes from the test
// itself, and sorts log lines into `infos` and `problems`, where everything above Info counts as a
// problem.
class LocalInitTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // mkdtemp writes the final name into this buffer, so it must be a writable array ending in
        // six X's.
        char pattern[] = "/tmp/kelpmoor-loc-XXXXXX";
        folder = mkdtemp(pattern);
        engine::Preferences::Open(folder / "prefs.json");
        engine::Log::SetQuiet(true);
        logId = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Info ? infos : problems).emplace_back(line);
        });
    }
    void TearDown() override {
        // The listener captures this fixture and must be gone before the fixture is.
        engine::Log::RemoveListener(logId);
        engine::Log::SetQuiet(false);
        engine::Preferences::Save();  // nothing pending for the next test's store
        std::filesystem::remove_all(folder);
        WorldTest::TearDown();
    }

    // A LocalInit over `table`, initialised; `ran` tells whether the callback ran.
    LocalInit& Make(const std::string& table,
                    std::vector<LanguageItem> cfgs = {{"cn", engine::SystemLanguage::Chinese},
                                                      {"en", engine::SystemLanguage::English}}) {
        engine::World::BuildScope scope;
        auto& local = world.CreateNode("LocalInit").AddComponent<LocalInit>();
        local.languagefile = std::make_shared<engine::TextAsset>(engine::TextAsset{table});
        local.cfgs = std::move(cfgs);
        // Init has not run at this point; callers invoke it themselves, which lets them test the
        // time before the table is read.
        return local;
    }
    std::string Table() const {
        // Rows end in CRLF, so the lone LF inside the key "line\nbreak" belongs to the key. The
        // empty row and the row holding just a key are accepted as well.
        return "key,cn,en\r\nmaxdepth," + B64("最大深度") + "," + B64("Max depth") + "\r\nfish," + B64("小鱼") + "," +
               B64("Fish") + "\r\nline\nbreak," + B64("两行") + "," + B64("Two lines") + "\r\n\r\nlonely\r\n";
    }

    std::filesystem::path folder;
    std::vector<std::string> infos, problems;
    int logId = 0;
};

TEST_F(LocalInitTest, InitPicksTheStoredLanguageAndAnswersLookups) {
    DataCenter::SetString("LanguageName", "Chinese");
    LocalInit& local = Make(Table());
    bool ran = false;
    local.Init([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(LocalInit::Instance, &local);
    EXPECT_EQ(local.LanguageName, "cn");
    EXPECT_EQ(local.Get("fish"), "小鱼");
    // Lookup ignores case and spaces: "Max Depth" finds the key maxdepth.
    EXPECT_EQ(local.Get("Max Depth"), "最大深度");
    // The argument holds a backslash and an n as two characters, and finds the key that contains a
    // real line feed.
    EXPECT_EQ(local.Get("line\\nbreak"), "两行");
    EXPECT_TRUE(std::find(infos.begin(), infos.end(), "本地化配置：key,cn,en") != infos.end());
    EXPECT_TRUE(std::find(infos.begin(), infos.end(), "本地加载完成") != infos.end());
    EXPECT_TRUE(problems.empty());

    local.language = engine::SystemLanguage::English;
    // Assigning `language` is not enough; SaveLanguage switches the column and stores the name,
    // with no second Init.
    local.SaveLanguage();
    EXPECT_EQ(local.Get("fish"), "Fish");
    EXPECT_EQ(DataCenter::GetString("LanguageName", ""), "English");
}

TEST_F(LocalInitTest, MissingKeysAndColumnsGiveEmptyTextWithAWarning) {
    LocalInit& local = Make(Table());
    // The callback is optional: null is accepted.
    local.Init(nullptr);
    EXPECT_EQ(local.Get("nothing here"), "");
    // The warning quotes the key as it was looked up, with its spaces removed.
    EXPECT_EQ(problems.back(), "本地化不包key:nothinghere");
    // Set directly to reach a column the table lacks, which Init would not choose from the
    // configured languages.
    local.LanguageName = "fr";
    EXPECT_EQ(local.Get("fish"), "");
    EXPECT_EQ(problems.back(), "本地化不包含类型:fr");
}

TEST_F(LocalInitTest, AnUnmatchedLanguageFallsBackToTheFirstColumn) {
    struct Case {
        const char* stored;
        const char* column;
        bool error;
    };
    const Case cases[] = {
        {"ChineseSimplified", "cn", true},  // only plain Chinese is configured
        {"Klingon", "cn", true},            // not a language: the enumeration's zero value
        {"English", "en", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        problems.clear();
        DataCenter::SetString("LanguageName", c.stored);
        LocalInit local;
        local.languagefile = std::make_shared<engine::TextAsset>(engine::TextAsset{Table()});
        local.cfgs = {{"cn", engine::SystemLanguage::Chinese}, {"en", engine::SystemLanguage::English}};
        // An unknown language is not fatal: Init logs the error and goes on with the first
        // configured column.
        local.Init(nullptr);
        EXPECT_EQ(local.LanguageName, c.column);
        EXPECT_EQ(!problems.empty() && problems.front().starts_with("没有找到匹配的语言："), c.error);
    }
}

TEST_F(LocalInitTest, RecordNamesResolveThroughTheService) {
    DataCenter::SetString("LanguageName", "Chinese");
    Make(Table()).Init(nullptr);
    IFishConfig species;
    species.name = "fish";
    // The record's name is a table key, not display text; FishName looks it up in the running
    // service.
    EXPECT_EQ(species.FishName(), "小鱼");
}

TEST_F(LocalInitTest, ADefectiveTableStopsStartUpNamingLineAndColumn) {
    struct Case {
        std::string table;
        const char* where;
    };
    // For faulty cells the column counts fields: the surplus cell is field 3, the repeated key
    // field 1 of its second occurrence. For the LF-only table it counts characters: "key,cn" has
    // six, so the bare LF is the seventh.
    const Case cases[] = {
        {"key,cn\r\nfish,5bCP6bG8,extra\r\n", "line 2 column 3"},
        {"key,cn\r\nfish,5bCP6bG8\r\nbird,@@\r\n", "line 3 column 2"},
        {"key,cn\r\nfish,5bCP6bG8\r\nfish,5bCP6bG8\r\n", "line 3 column 1"},
        {"key,cn\r\nfish,5bCP6bG8\r\nbird,/w==\r\n", "line 3 column 2"},  // Base64 of a byte that is no UTF-8
        {"key,cn\nfish,5bCP6bG8\n", "line 1 column 7"},                   // LF-only lines
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        problems.clear();
        LocalInit local;
        local.languagefile = std::make_shared<engine::TextAsset>(engine::TextAsset{c.table});
        bool ran = false;
        std::string failed;
        // A table that cannot be read runs the second callback in place of the first, so start-up
        // does not continue as if texts were there.
        local.Init([&] { ran = true; }, [&](const LocalisedMessage& error) { failed = error.written; });
        EXPECT_FALSE(ran);
        // One defect gives one log entry. ASSERT is needed because the next line indexes
        // problems[0].
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.where), std::string::npos) << problems[0];
        EXPECT_NE(failed.find(c.where), std::string::npos) << failed;
    }
}

TEST_F(LocalInitTest, ASecondInstanceDestroysItself) {
    LocalInit& first = Make(Table());
    Frames(1);
    Make(Table());
    // The frame lets the second instance remove its node before the roots are counted.
    Frames(1);
    EXPECT_EQ(LocalInit::Instance, &first);
    int copies = 0;
    for (engine::Node* root : world.AllRoots()) copies += root->Name() == "LocalInit";
    EXPECT_EQ(copies, 1);
}

// The two overloads map in opposite directions: a language gives an index, a plain integer gives a
// language. Traditional Chinese becomes 1, and 1 turns back into plain Chinese, so the round trip
// does not preserve the variant.
TEST(LocalInitIndex, TwoEntryLanguageChoice) {
    using engine::SystemLanguage;
    EXPECT_EQ(LocalInit::GetLanguageIndex(SystemLanguage::ChineseTraditional), 1);
    EXPECT_EQ(LocalInit::GetLanguageIndex(SystemLanguage::French), 0);
    EXPECT_EQ(LocalInit::GetLanguageIndex(1), SystemLanguage::Chinese);
    EXPECT_EQ(LocalInit::GetLanguageIndex(7), SystemLanguage::English);
}

}  // namespace

TEST_F(LocalInitTest, LocalisedLabelsFillOnActivationAndFollowTheLanguage) {
    DataCenter::SetString("LanguageName", "Chinese");
    LocalInit& local = Make(Table());
    local.Init(nullptr);
    struct Case {
        const char* key;
        bool uper;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {"fish", false, "小鱼", "Fish"},
        {"Max Depth", true, "最大深度", "MAX DEPTH"},
        {"nosuchkey", false, "原文", "原文"},  // the authored text stays
    };
    std::vector<engine::Text*> labels;
    for (const Case& c : cases) {
        engine::Node& node = world.CreateNode(c.key);
        auto& text = node.AddComponent<engine::Text>();
        // The authored text is set first because it is what remains when the key has no row.
        text.SetText("原文");
        Localise(text, c.key).uper = c.uper;
        labels.push_back(&text);
    }
    // No frame has passed since the labels were made, so they are filled at once on activation.
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->GetText(), cases[i].chinese) << cases[i].key;

    labels[0]->GetNode().SetActive(false);  // inactive labels are refreshed when they come back
    local.language = engine::SystemLanguage::English;
    local.SaveLanguage();
    EXPECT_EQ(labels[0]->GetText(), "小鱼");
    // Starts at 1 because label 0 is inactive and still shows Chinese; it catches up when it is
    // activated below.
    for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_EQ(labels[i]->GetText(), cases[i].english) << cases[i].key;
    labels[0]->GetNode().SetActive(true);
    EXPECT_EQ(labels[0]->GetText(), "Fish");
}

TEST_F(LocalInitTest, AMissingEnglishCellShowsTheFirstColumnWithOneWarning) {
    DataCenter::SetString("LanguageName", "English");
    // "bait" lacks its English cell, "hook" has an empty one.
    LocalInit& local = Make(Table() + "bait," + B64("鱼饵") + "\r\nhook," + B64("鱼钩") + ",\r\n");
    local.Init(nullptr);
    ASSERT_EQ(local.LanguageName, "en");
    // Drops whatever Init logged, so that the exact comparison below sees warnings from lookups
    // alone.
    problems.clear();
    // Three rounds show that the fallback is reported once per key, not once per lookup. The
    // warnings come in the order of first use, bait before hook.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(local.Get("bait"), "鱼饵");
        EXPECT_EQ(local.Get("hook"), "鱼钩");
        EXPECT_EQ(local.Get("fish"), "Fish");
    }
    EXPECT_EQ(problems, (std::vector<std::string>{"本地化缺少en文本，改用cn：bait", "本地化缺少en文本，改用cn：hook"}));
    EXPECT_EQ(local.Get("nowhere"), "") << "a key no column has stays empty";
}

TEST_F(LocalInitTest, CodeTextsFallBackToTheirWrittenTextAndKeepDamagedFormatsHarmless) {
    EXPECT_EQ(Localised("fish", "鱼"), "鱼") << "no service";
    DataCenter::SetString("LanguageName", "English");
    // In the "broken" row the Chinese cell is a valid format, but "{:q}" in the English one is not
    // valid for an integer.
    LocalInit& local = Make(Table() + "depthreached," + B64("到达{}米！") + "," + B64("{} m deep!") + "\r\nbroken," +
                            B64("{}米") + "," + B64("{:q} m") + "\r\n");
    // The component exists but Init has not run, so callers still get the text written in the
    // code.
    EXPECT_EQ(Localised("fish", "鱼"), "鱼") << "the table is not read yet";
    local.Init(nullptr);
    EXPECT_EQ(Localised("fish", "鱼"), "Fish");
    EXPECT_EQ(Localised("nosuchkey", "原文"), "原文");
    EXPECT_EQ(LocalisedFormat("depthreached", "到达{}米！", 100), "100 m deep!");
    problems.clear();
    // The damaged cell does not throw to the caller: the format written in the code takes over and
    // 7 gives "7米", with one logged problem quoting the bad cell.
    EXPECT_EQ(LocalisedFormat("broken", "{}米", 7), "7米");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "本地化文本格式有误，改用原文：broken = {:q} m");
}
