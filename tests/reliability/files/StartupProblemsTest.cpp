// Start-up meets what it cannot use: each problem is shown on screen with its file and reason,
// nothing of the player's is touched, and retrying after the fix goes on to the boat.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "economy/HudLayout.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localization/CjkText.h"
#include "game/localization/TextFit.h"
#include "game/startup/FreshInstall.h"
#include "localization/ShownTextsState.h"
#include "platform/LogCapture.h"
#include "scenes/DataErrorView.h"
#include "scenes/LoadingScene.h"
#include "startup/StartLoading.h"
#include "ui/Tips.h"

namespace {

namespace fs = std::filesystem;

// A test plants its problem on disk first, then calls Start and steps the world with Frames. The
// order matters, because Start opens the settings at once and the loading scene meets the other
// files during the frames that follow.
class StartupProblemsTest : public ::testing::Test {
protected:
    // The texts as a Chinese device shows them.
    void SetUp() override { engine::SystemInfo::SetLanguageOverride(engine::SystemLanguage::ChineseSimplified); }
    // The language override and the assets root are held outside the fixture and would outlast it.
    // Without this the next test would begin in this test's language and, after UseOwnTables, with
    // an assets root inside this test's install folder.
    void TearDown() override {
        engine::SystemInfo::SetLanguageOverride(std::nullopt);
        engine::Resources::SetRoot(KELPMOOR_ASSETS_DIR);
        ResourceManager::Single().Dispose();
    }
    // LoadScene(0) opens the loading scene because it is registered first, so the order of the two
    // registrations matters. The main scene is registered with nothing but a MainMarker root,
    // which makes arrival there cheap to detect and needs none of the boat's own content.
    void Start() {
        world.RegisterScene(LoadingSceneName, BuildLoadingScene);
        world.RegisterScene(StartLoading::MainScene, [](engine::Scene& s) { s.CreateRoot("MainMarker"); });
        // The settings are opened from the install folder itself, even when the data path points
        // to its "data" subfolder. A test that wants odd settings must put them there before
        // Start.
        engine::Preferences::Open(install.folder / engine::Preferences::DefaultFileName);
        world.LoadScene(0);
    }
    // Steps are fixed at a sixtieth of a second, so 60 frames are one second of game time and 90
    // are one and a half, however fast the machine runs.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
    // An assets root whose tables and localisation may be edited (the rest is the shipped
    // one), in use from now.
    fs::path UseOwnTables() {
        const fs::path assets = install.folder / "assets";
        fs::create_directory(assets);
        // The two folders that tests edit are real copies and the rest are links. Appending to a
        // table or removing one therefore changes the copy, while writing below a linked entry
        // would reach the shipped assets.
        for (const auto& entry : fs::directory_iterator(KELPMOOR_ASSETS_DIR)) {
            const fs::path name = entry.path().filename();
            if (name == "csv" || name == "localization") {
                // With no options given, fs::copy takes the files lying directly in the folder and
                // does not descend into subfolders.
                fs::copy(entry.path(), assets / name);
            } else {
                fs::create_directory_symlink(entry.path(), assets / name);
            }
        }
        // Saves now belong in a "data" folder beside the assets copy. It is not created here, so
        // start-up meets a path that does not exist yet.
        engine::AppFolders::SetPersistentDataPath(install.folder / "data");
        engine::Resources::SetRoot(assets);
        ResourceManager::Single().Dispose();
        return assets;
    }
    // MainMarker is created by the main scene that Start registers, so finding it means the
    // loading scene has handed over.
    bool OnTheBoat() const { return world.FindPath("MainMarker") != nullptr; }
    // Gives an empty string both when there is no Tips and when its dialog is closed. A test that
    // searches the result then fails with a readable message instead of following a null pointer.
    std::string Dialog() const {
        Tips* tips = Tips::single();
        return tips && tips->DialogOpen() ? tips->content->GetText() : std::string{};
    }

    // Declared before the world, so it is destroyed after it: the install is still there while the
    // world's nodes are torn down. TearDown runs before either goes.
    FreshInstall install{KELPMOOR_ASSETS_DIR};
    engine::World world;
};

// The dialog must name both the path and the reason, and offer a second button beside retry.
// Removing the file and confirming must then carry on within the same world, without a second
// Start.
TEST_F(StartupProblemsTest, AFileInPlaceOfTheDataFolderOpensTheDialogAndRetryGoesOn) {
    const fs::path folder = install.folder / "data";
    std::ofstream(folder) << "a file, not a folder";
    engine::AppFolders::SetPersistentDataPath(folder);
    Start();
    Frames(60);
    EXPECT_FALSE(OnTheBoat());
    EXPECT_NE(Dialog().find(folder.string()), std::string::npos) << Dialog();
    EXPECT_NE(Dialog().find("这不是一个文件夹"), std::string::npos) << Dialog();
    EXPECT_EQ(Tips::single()->btnOkTxt->GetText(), "重试");
    EXPECT_TRUE(Tips::single()->btnNo->GetNode().ActiveSelf());

    fs::remove(folder);  // the player makes room
    // Calls the handler directly in place of a click, so this test needs no input system.
    Tips::single()->OnClickOk();
    Frames(90);
    EXPECT_TRUE(OnTheBoat());
}

// The device language is Chinese from SetUp, so an English label after the retry can come only
// from the stored LanguageName. That shows the retry reads the settings file again and applies it
// before the next stage's label is set.
TEST_F(StartupProblemsTest, RetryAfterTheSettingsFileIsFixedSpeaksTheStoredLanguage) {
    const fs::path prefs = install.folder / engine::Preferences::DefaultFileName;
    fs::create_directory(prefs);  // exists, cannot be read as a file
    Start();
    Frames(10);
    EXPECT_NE(Dialog().find("设置文件无法读取："), std::string::npos) << Dialog();

    fs::remove(prefs);
    std::ofstream(prefs) << R"({"LanguageName": "English"})";
    Tips::single()->OnClickOk();
    // A single frame is enough to reach the label of the tables stage. Stepping further could move
    // on to a later stage and its different text.
    Frames(1);
    EXPECT_EQ(world.FindPath("StartLoading/progressTxt")->GetComponent<engine::Text>()->GetText(),
              "Loading game data...");
    Frames(90);
    EXPECT_TRUE(OnTheBoat());
}

// A save that cannot be read is treated differently from a damaged one, which is renamed with
// ".bad". Here the entry must stay under its own name, and the boat must stay out of reach until
// the player has dealt with it.
TEST_F(StartupProblemsTest, ASaveFileThatCannotBeReadIsNamedAndLeftAlone) {
    const fs::path save = install.folder / "gamedata_local.dt";
    fs::create_directory(save);  // exists, cannot be read as a file
    Start();
    Frames(60);
    EXPECT_FALSE(OnTheBoat());
    EXPECT_NE(Dialog().find(save.string()), std::string::npos) << Dialog();
    EXPECT_TRUE(fs::is_directory(save));
    EXPECT_FALSE(fs::exists(save.string() + ".bad"));

    fs::remove(save);
    Tips::single()->OnClickOk();
    Frames(60);
    EXPECT_TRUE(OnTheBoat());
}

TEST_F(StartupProblemsTest, DefectiveShippedDataShowsTheFileLineColumnAndReason) {
    const fs::path assets = UseOwnTables();
    // The row has "x" in its third column, where an integer is due. It ends in CR LF as the table
    // format requires, so that the cell and not the line end is what gets reported.
    std::ofstream(assets / "csv/HookConfig.txt", std::ios::app | std::ios::binary) << "7,1,x,10\r\n";
    Start();
    Frames(120);
    EXPECT_FALSE(OnTheBoat());
    auto* view = world.FindPath("StartLoading/DataErrorView")->GetComponent<DataErrorView>();
    ASSERT_NE(view, nullptr);
    // A Chinese device: the place and the reason in Chinese.
    const std::string shown = view->Message();
    // Comparing rfind from position 0 with 0 asks whether the message starts with this text. The
    // row was appended, so its line number depends on the length of the shipped table; the check
    // stops before that number and the next one picks up at the column.
    EXPECT_EQ(shown.rfind((assets / "csv/HookConfig.txt").string() + " 第", 0), 0u) << shown;
    EXPECT_NE(shown.find("第3列：“x”不是整数"), std::string::npos) << shown;
    // The message, the hint and the quit button keep a clear gap, also at the smallest canvas.
    const engine::Rect message = HudLayout::Footprint(*world.FindPath("StartLoading/DataErrorView/**/message")),
                       hint = HudLayout::Footprint(*world.FindPath("StartLoading/DataErrorView/**/hint")),
                       button = HudLayout::Footprint(*world.FindPath("StartLoading/DataErrorView/**/btnQuit"));
    constexpr float Clear = 12;  // window pixels
    EXPECT_FALSE(HudLayout::Overlap(hint, button, Clear)) << "hint " << hint.y + hint.h << ", button " << button.y;
    EXPECT_FALSE(HudLayout::Overlap(message, hint)) << "message " << message.y + message.h << ", hint " << hint.y;
    // Keys and pad press the very quit button a tap would.
    engine::InputSystem input;
    auto* quit = world.FindPath("StartLoading/DataErrorView/**/btnQuit")->GetComponent<engine::Button>();
    ASSERT_NE(quit, nullptr);
    // The counter is added beside the button's existing listeners, so it counts real presses of
    // this button and not merely keys received.
    int presses = 0;
    quit->onClick.Add([&presses] { ++presses; });
    for (const char* key : {"Return", "Escape"}) {
        // Key down and key up fall in separate frames, so the key is seen held for one frame and
        // then released. Return and Escape give one press each, 2 in total; a button that also
        // fired on release would give 4.
        engine::Input::QueueKey(key, true);
        Frames(1);
        engine::Input::QueueKey(key, false);
        Frames(1);
    }
    EXPECT_EQ(presses, 2);
}

TEST_F(StartupProblemsTest, LeftoversOfInterruptedSavesAreSweptAtTheNextStart) {
    const fs::path folder = install.folder;
    // This name carries the running process's own id, which marks a save still being written. The
    // id 999999999 in the other names is above the highest that Linux hands out, so no live
    // process can own those files.
    const std::string ours = ".gamedata_local.dt.tmp-" + std::to_string(getpid()) + "-7";
    for (const char* name :
         {".gamedata_local.dt.tmp-999999999-0", "gamedata_local.dt.bak.tmp", ".prefs.json.tmp-999999999-3"}) {
        std::ofstream(folder / name) << "half a save";
    }
    std::ofstream(folder / ours) << "a save under way in this process";
    std::ofstream(folder / "notes.tmp-1-2") << "not ours";
    Start();
    // Two frames are enough because the sweep belongs to the very beginning of start-up, before
    // the tables and the save are dealt with.
    Frames(2);
    EXPECT_FALSE(fs::exists(folder / ".gamedata_local.dt.tmp-999999999-0"));
    EXPECT_FALSE(fs::exists(folder / "gamedata_local.dt.bak.tmp"));
    EXPECT_FALSE(fs::exists(folder / ".prefs.json.tmp-999999999-3"));
    EXPECT_TRUE(fs::exists(folder / ours));
    EXPECT_TRUE(fs::exists(folder / "notes.tmp-1-2"));
}

// What start-up shows when it stops, in either language: the dialog or error view, its reason
// and the loading label under it.
enum class Problem { DataFolderIsAFile, SettingsAreAFolder, SaveIsAFolder, TableMissing, TextsDefective };
// One problem in one language. The problem is planted by the switch in the test, and the remaining
// fields say what the screen must then hold.
struct ShownCase {
    const char* name;
    Problem problem;
    engine::SystemLanguage language;
    // Matched as substrings, so parts that vary from run to run can be left out. The folder cases,
    // for example, give the text up to the line break before the path and the text from the break
    // after it, but not the path.
    std::vector<std::string> shown;  // texts found among the labels on screen
    // Left false for the Chinese cases, where Chinese labels are expected. The reverse check is
    // not made there, since file names and the system's own words stay in English.
    bool english = false;            // and none of them Chinese
};

// GoogleTest finds this by the argument's namespace and prints the case's name. Without it, a
// failure would list the raw bytes of the struct.
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class StartupProblemTextsTest : public StartupProblemsTest, public ::testing::WithParamInterface<ShownCase> {
protected:
    // Replaces the base SetUp instead of extending it, which is enough because the base sets
    // nothing but the language. The inherited TearDown still clears the override.
    void SetUp() override { engine::SystemInfo::SetLanguageOverride(GetParam().language); }
};

TEST_P(StartupProblemTextsTest, TheProblemIsShownInThePlayersLanguage) {
    // The problem has to be in place before Start. For the table and text cases UseOwnTables runs
    // first and returns the copied root, so the removal or the appended row hits the copy.
    switch (GetParam().problem) {
        case Problem::DataFolderIsAFile:
            std::ofstream(install.folder / "data") << "a file, not a folder";
            engine::AppFolders::SetPersistentDataPath(install.folder / "data");
            break;
        case Problem::SettingsAreAFolder:
            fs::create_directory(install.folder / engine::Preferences::DefaultFileName);
            break;
        case Problem::SaveIsAFolder: fs::create_directory(install.folder / "gamedata_local.dt"); break;
        case Problem::TableMissing: fs::remove(UseOwnTables() / "csv/KnifeConfig.txt"); break;
        case Problem::TextsDefective:
            std::ofstream(UseOwnTables() / "localization/language.txt", std::ios::app | std::ios::binary)
                << "zzbird,@@,QmlyZA==\r\n";
            break;
    }
    Start();
    Frames(60);
    ASSERT_FALSE(OnTheBoat());
    std::string all;
    // Kept with the label's path, so a failure in English names the label that was left
    // untranslated and not just its text.
    std::vector<std::string> chinese;
    for (const auto& label : ShownTextsState()) {
        const std::string text = label["text"];
        // The labels are joined into one string, so an expected text may sit on any of them and
        // their order does not matter.
        all += text + "\n";
        if (HasCjk(text)) chinese.push_back(label["path"].get<std::string>() + " = " + text);
    }
    for (const std::string& text : GetParam().shown)
        EXPECT_NE(all.find(text), std::string::npos) << text << " in\n" << all;
    if (GetParam().english) {
        EXPECT_TRUE(chinese.empty()) << ::testing::PrintToString(chinese);
    }
}

using engine::SystemLanguage;
// Five problems in two languages make ten cases. For the defective texts the line number depends
// on the shipped file's length, so the message is given in two pieces, one ending before the
// number and one after it. The names become part of the test names, which GoogleTest limits to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Languages, StartupProblemTextsTest,
    ::testing::Values(
        ShownCase{"FolderEnglish",
                  Problem::DataFolderIsAFile,
                  SystemLanguage::English,
                  {"Save Problem", "Reason: It isn't a folder", "Retry", "Quit", "Loading texts...", "Kelpmoor"},
                  true},
        ShownCase{"FolderChinese",
                  Problem::DataFolderIsAFile,
                  SystemLanguage::ChineseSimplified,
                  {"无法读写存档", "存档文件夹无法使用，进度无法保存：\n", "\n原因：这不是一个文件夹", "重试", "退出",
                   "加载本地化..", "海藻沼"}},
        // The file and the system's words, with nothing of the game's in English between them.
        ShownCase{"SettingsEnglish",
                  Problem::SettingsAreAFolder,
                  SystemLanguage::English,
                  {"Reason: Your settings file can't be read: ", "prefs.json: Is a directory"},
                  true},
        ShownCase{"SettingsChinese",
                  Problem::SettingsAreAFolder,
                  SystemLanguage::ChineseSimplified,
                  {"\n原因：设置文件无法读取：", "prefs.json: Is a directory"}},
        ShownCase{
            "SaveEnglish",
            Problem::SaveIsAFolder,
            SystemLanguage::English,
            {"Your save can't be read. Nothing was changed:\n", "gamedata_local.dt: Is a directory", "Signing in..."},
            true},
        ShownCase{"SaveChinese",
                  Problem::SaveIsAFolder,
                  SystemLanguage::ChineseSimplified,
                  {"存档无法读取，未做任何改动：\n", "gamedata_local.dt: Is a directory", "正在登录.."}},
        ShownCase{"TableEnglish",
                  Problem::TableMissing,
                  SystemLanguage::English,
                  {"csv/KnifeConfig.txt: file missing", "Game Data Damaged", "Quit game", "Loading game data..."},
                  true},
        ShownCase{"TableChinese",
                  Problem::TableMissing,
                  SystemLanguage::ChineseSimplified,
                  {"csv/KnifeConfig.txt: 文件缺失", "游戏数据有误", "游戏文件已损坏，请重新安装游戏。", "退出游戏",
                   "加载配置文件.."}},
        // Without a table start-up still has its own words in both languages.
        ShownCase{"TextsDefectiveEnglish",
                  Problem::TextsDefective,
                  SystemLanguage::English,
                  {"localization/language.txt line ", "column 2: '@@' is not Base64", "Game Data Damaged",
                   "Game files are damaged. Please reinstall the game.", "Quit game", "Loading texts...", "Kelpmoor",
                   "Cast · Scrape · Serve"},
                  true},
        ShownCase{"TextsDefectiveChinese",
                  Problem::TextsDefective,
                  SystemLanguage::ChineseSimplified,
                  {"localization/language.txt 第", "列：“@@”不是 Base64 编码", "游戏数据有误",
                   "游戏文件已损坏，请重新安装游戏。", "退出游戏", "加载本地化..", "海藻沼"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each kind of defect in a shipped table, as the error view shows it: in English the very words
// of the log and the table checker, in Chinese the same place and reason in Chinese. The log
// keeps the English words in either language.
struct DefectCase {
    // Used with the language to build the test's name, so it must be unique in the table and free
    // of spaces and punctuation.
    const char* name;
    const char* file;  // under the assets root, replaced by `text`
    // This is the whole file, so the line numbers in `where` can be counted from it directly.
    const char* text;
    const char* where;   // the English message after the file's path
    const char* reason;  // the English reason: none of its words may show to a Chinese player
};

void PrintTo(const DefectCase& c, std::ostream* os) { *os << c.name; }

const DefectCase kDefects[] = {
    {"NotAnInteger", "csv/HookConfig.txt", "h\r\n1,1,x,10\r\n", " line 2 column 3: ", "'x' is not an integer"},
    {"NotANumber", "csv/RodConfig.txt", "h\r\n1,1,15,fast,30,35\r\n", " line 2 column 4: ", "'fast' is not a number"},
    {"ShortRow", "csv/KnifeConfig.txt", "h\r\n1,1,1,1,1\r\n2,1,2\r\n", " line 3: ", "has 3 of the 5 columns"},
    {"DuplicateLevel", "csv/KnifeConfig.txt", "h\r\n1,1,1,1,1\r\n1,1,2,2,2\r\n",
     " line 3 column 1: ", "duplicate level 1 (first on line 2)"},
    {"DuplicateId", "csv/PropConfig.txt", "h\r\n101,money\r\n101,coin\r\n",
     " line 3 column 1: ", "duplicate id 101 (first on line 2)"},
    {"DuplicateSortId", "csv/CustomerConfig.txt", "h\r\n1,1,1,a,1,1,1,1,1,1,1\r\n2,1,1,b,1,1,1,1,1,1,1\r\n",
     " line 3 column 2: ", "duplicate sortId 1 (first on line 2)"},
    {"UnknownGlobal", "csv/Config.txt", "h\r\nfishMox,4\r\n",
     " line 2 column 1: ", "'fishMox' is not a field of the global values"},
    {"DuplicateRewardProp", "csv/StarRewardConfig.txt", "h\r\n1,5,101,1,101_again,2\r\n",
     " line 2 column 5: ", "duplicate reward prop 101"},
    {"LineFeedsOnly", "csv/FishConfig.txt", "id,type\n11001,1\n",
     " line 1 column 8: ", "lines end in LF only; the table needs CR LF line ends and would load empty"},
    {"TextsWithoutHeader", "localization/language.txt", "", ": ", "no header line"},
    {"TextsRowTooWide", "localization/language.txt", "key,cn,en\r\nfish,5bCP6bG8,RmlzaA==,QQ==\r\n",
     " line 2 column 4: ", "4 cells, the header has 3"},
    {"TextsKeyTwice", "localization/language.txt", "key,cn\r\nfish,5bCP6bG8\r\nfish,5bCP6bG8\r\n",
     " line 3 column 1: ", "key 'fish' occurs twice"},
    {"TextsNotBase64", "localization/language.txt", "key,cn,en\r\nfish,@@,RmlzaA==\r\n",
     " line 2 column 2: ", "'@@' is not Base64"},
    {"TextsNotUtf8", "localization/language.txt", "key,cn\r\nfish,/w==\r\n",
     " line 2 column 2: ", "'/w==' decodes to bytes that are not UTF-8 text (byte 1)"},
};

// The words of an English reason a Chinese player must not meet: quoted values and technical
// names (all capitals or with digits: LF, UTF-8, Base64) are the same in every language.
std::vector<std::string> EnglishWords(const std::string& reason) {
    // Quoted values go first, because the Chinese message repeats them unchanged. Otherwise 'fast'
    // would count as an English word that must not appear.
    const std::string unquoted = std::regex_replace(reason, std::regex("'[^']*'"), "");
    std::vector<std::string> words;
    // Digits and hyphens may follow the first letter, so Base64 and UTF-8 are matched whole and
    // can be skipped below. With letters alone, Base64 would leave "Base" behind as an ordinary
    // word.
    const std::regex word("[A-Za-z][A-Za-z0-9-]*");
    for (auto it = std::sregex_iterator(unquoted.begin(), unquoted.end(), word); it != std::sregex_iterator(); ++it) {
        const std::string w = it->str();
        // From "'@@' is not Base64" this leaves "is" and "not": the quoted part is already gone
        // and Base64 is dropped for its digits. LF and CR are dropped as all capitals.
        if (std::regex_search(w, std::regex("[0-9]")) || std::regex_match(w, std::regex("[A-Z]+"))) continue;
        words.push_back(w);
    }
    return words;
}

// The word must have a non-letter or the end of the text on both sides, so "line" is not found
// inside "lines". The bytes of Chinese characters count as non-letters, so a word wedged between
// them is still found. The word goes into the pattern unescaped, which works for the letters and
// hyphens EnglishWords returns.
bool HasWord(const std::string& text, const std::string& word) {
    return std::regex_search(text, std::regex("(^|[^A-Za-z])" + word + "($|[^A-Za-z])"));
}

class StartupDefectTextsTest : public StartupProblemsTest,
                               public ::testing::WithParamInterface<std::tuple<DefectCase, engine::SystemLanguage>> {
protected:
    void SetUp() override { engine::SystemInfo::SetLanguageOverride(std::get<1>(GetParam())); }
    // As a member it exists before the test body runs, so it is already in place when Start brings
    // up the error.
    LogCapture log;
};

TEST_P(StartupDefectTextsTest, TheErrorViewSaysItInThePlayersLanguageAndTheLogInEnglish) {
    const DefectCase& c = std::get<0>(GetParam());
    const bool english = std::get<1>(GetParam()) == engine::SystemLanguage::English;
    // UseOwnTables has to run before the file is opened, since the truncating write below would
    // otherwise need a path among the shipped assets.
    const fs::path file = UseOwnTables() / c.file;
    // Binary mode keeps the line ends as the table gives them; LineFeedsOnly depends on its bare
    // line feeds arriving unchanged.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
    Start();
    Frames(60);
    ASSERT_FALSE(OnTheBoat());
    auto* view = world.FindPath("StartLoading/DataErrorView")->GetComponent<DataErrorView>();
    ASSERT_NE(view, nullptr);
    const std::string shown = view->Message();
    const std::string written = file.string() + c.where + c.reason;

    // The expected line is the same for both languages: a fixed Chinese prefix followed by the
    // English message. It is compared as a whole entry, so extra words before or after it would
    // fail.
    const auto errors = log.Of(engine::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "游戏数据有误，启动中止：" + written), errors.end())
        << ::testing::PrintToString(errors);
    EXPECT_TRUE(TextMisfits(ShownTextsState()).empty()) << ::testing::PrintToString(TextMisfits(ShownTextsState()));
    // In English the view must show exactly what the log holds, which settles the wording
    // completely. The looser checks below are for the Chinese message, whose full text the table
    // does not spell out.
    if (english) {
        EXPECT_EQ(shown, written);
        return;
    }
    EXPECT_EQ(shown.rfind(file.string(), 0), 0u) << shown;
    EXPECT_TRUE(HasCjk(shown)) << shown;
    // The path is cut off first. Its folder and file names could contain Latin words that fail the
    // next check, or digits that satisfy the number check by accident.
    const std::string place = shown.substr(file.string().size());
    for (const std::string& word : EnglishWords(std::string(c.where) + c.reason))
        EXPECT_FALSE(HasWord(place, word)) << "'" << word << "' in " << shown;
    // The numbers of the place and the reason are all there.
    const std::regex number("[0-9]+");
    // Quoted values are removed here too, as they are not part of the place. For DuplicateLevel
    // the numbers left are 3, 1, 1 and 2. The 64 of Base64 and the 8 of UTF-8 are also looked for,
    // which holds because those names stay the same in Chinese. Presence is checked, not order or
    // count.
    const std::string numbers = std::regex_replace(std::string(c.where) + c.reason, std::regex("'[^']*'"), "");
    for (auto it = std::sregex_iterator(numbers.begin(), numbers.end(), number); it != std::sregex_iterator(); ++it)
        EXPECT_NE(place.find(it->str()), std::string::npos) << it->str() << " in " << shown;
}

// Combine pairs each defect with both languages, so a row added to kDefects gains an English and a
// Chinese test without further changes here.
INSTANTIATE_TEST_SUITE_P(Defects, StartupDefectTextsTest,
                         ::testing::Combine(::testing::ValuesIn(kDefects),
                                            ::testing::Values(engine::SystemLanguage::English,
                                                              engine::SystemLanguage::ChineseSimplified)),
                         [](const auto& info) {
                             // The language is part of the name because the defect's name alone
                             // would occur twice, and GoogleTest rejects duplicate names within a
                             // suite. ShortRow, for example, gives ShortRowEnglish and
                             // ShortRowChinese.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == engine::SystemLanguage::English ? "English"
                                                                                                : "Chinese");
                         });

}  // namespace
