// Crafted save and backup files, each with what the player must get: the newest good record,
// never a silent new one, and nothing moved or overwritten when a file cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/platform/FileIO.h"
#include "game/data/SaveFixture.h"
#include "platform/DataCenter.h"
#include "save/RecordLimits.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Main = "gamedata_local.dt";
constexpr const char* Backup = "gamedata_local.dt.bak";

class SaveFilesTest : public SaveFixture {
public:  // the case table crafts files through these
    GameData& data = GameData::Single();

    void Clear() {
        for (const auto& f : fs::directory_iterator(sandbox.Folder())) fs::remove_all(f.path());
        sandbox.log.Clear();
        data.dataMap = DataMap{};
    }
    void Record(const std::string& name, int money) {
        ASSERT_TRUE(DataCenter::SaveFileData(name, R"({"money":)" + std::to_string(money) + "}", true));
    }
    void Raw(const std::string& name, const std::string& bytes) {
        std::ofstream(File(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    void Unreadable(const std::string& name) { fs::create_directory(File(name)); }
    int MoneyIn(const std::string& name) {
        const auto text = DataCenter::LoadFileData(name, true);
        if (!text || text->empty()) return -1;
        std::string error;
        const auto record = DataMap::FromJsonText(*text, error);
        return record ? record->money : -1;
    }
    void Save(int money) {
        data.dataMap.money = money;
        ASSERT_TRUE(data.SaveData());
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& f : fs::directory_iterator(sandbox.Folder())) {
            if (f.path().filename() != "prefs.json") names.push_back(f.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SaveFilesTest, EachCraftedPairOfFilesGivesTheNewestGoodRecord) {
    struct Case {
        const char* name;
        std::function<void(SaveFilesTest&)> craft;
        bool loads;                      // LoadData succeeds
        int money;                       // the record loaded (-1: the new record, 0 money)
        std::vector<std::string> after;  // the folder afterwards
    };
    const std::vector<Case> cases = {
        {"good main, good backup", [](auto& t) { t.Record(Main, 20), t.Record(Backup, 10); }, true, 20, {Main, Backup}},
        {"damaged main, good backup",
         [](auto& t) { t.Raw(Main, "garbage"), t.Record(Backup, 10); },
         true,
         10,
         {Main + std::string(".bad"), Backup}},
        {"missing main, good backup", [](auto& t) { t.Record(Backup, 10); }, true, 10, {Backup}},
        {"empty main, good backup",
         [](auto& t) { t.Raw(Main, ""), t.Record(Backup, 10); },
         true,
         10,
         {Main + std::string(".bad"), Backup}},
        {"good main, damaged backup",
         [](auto& t) { t.Record(Main, 20), t.Raw(Backup, "garbage"); },
         true,
         20,
         {Main, Backup}},
        {"missing main, damaged backup",
         [](auto& t) { t.Raw(Backup, "garbage"); },
         true,
         -1,
         {Backup + std::string(".bad")}},
        {"unreadable main, good backup",
         [](auto& t) { t.Unreadable(Main), t.Record(Backup, 10); },
         false,
         -1,
         {Main, Backup}},
        {"damaged main, unreadable backup",
         [](auto& t) { t.Raw(Main, "garbage"), t.Unreadable(Backup); },
         false,
         -1,
         {Main, Backup}},
        {"missing main, unreadable backup", [](auto& t) { t.Unreadable(Backup); }, false, -1, {Backup}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        c.craft(*this);
        data.dataMap.money = 777;  // what an earlier load held
        EXPECT_EQ(data.LoadData("local", ""), c.loads);
        if (c.loads) {
            EXPECT_EQ(data.Money(), c.money < 0 ? 0 : c.money);
            EXPECT_TRUE(data.LoadError().empty());
        } else {
            EXPECT_NE(data.LoadError().find(sandbox.Folder().string()), std::string::npos) << data.LoadError();
            EXPECT_FALSE(data.SaveData());  // never written over what could not be read
        }
        std::vector<std::string> after = c.after;
        std::sort(after.begin(), after.end());
        EXPECT_EQ(Names(), after);
    }
}

// A damaged main file is set aside and the backup loaded; the player quits before saving.
// Restarting must find the backup again, and no save may replace it with less.
TEST_F(SaveFilesTest, TheBackupOutlivesAQuitBeforeTheNextSave) {
    data.LoadData("local", "");
    Save(10);
    Save(20);  // the backup holds 10
    Raw(Main, "damaged");
    data.LoadData("local", "");
    EXPECT_EQ(data.Money(), 10);

    data.dataMap = DataMap{};  // quit without a save, start again
    ASSERT_TRUE(data.LoadData("local", ""));
    EXPECT_EQ(data.Money(), 10);
    EXPECT_EQ(MoneyIn(Backup), 10);

    Save(30);  // the first good main file; the backup stays as it was
    EXPECT_EQ(MoneyIn(Backup), 10);
    Save(40);
    EXPECT_EQ(MoneyIn(Main), 40);
    EXPECT_EQ(MoneyIn(Backup), 30);
}

// Runs `check` in a child process without the rights of the files' owner (nobody, when the
// tests run as root), and says whether it returned true.
bool AsAnotherUser(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A permission error on the newer good file is no damage: nothing moves, no older record is
// loaded or saved over it, and once the file can be read it is the one that loads.
TEST_F(SaveFilesTest, APermissionErrorRollsNothingBack) {
    data.LoadData("local", "");
    Save(10);
    Save(20);
    const auto bytes = engine::FileIO::ReadFile(File(Main));
    ASSERT_EQ(chmod(sandbox.Folder().c_str(), 0777), 0);
    ASSERT_EQ(chmod(File(Main).c_str(), 0), 0);

    const bool refused = AsAnotherUser([&] {
        GameData& game = GameData::Single();
        game.dataMap = DataMap{};
        if (game.LoadData("local", "")) return false;
        if (game.LoadError().find("Permission denied") == std::string::npos) return false;
        game.dataMap.money = 5;
        return !game.SaveData();
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(engine::FileIO::ReadFile(File(Main)), bytes);
    EXPECT_EQ(Names(), (std::vector<std::string>{Main, Backup}));

    ASSERT_EQ(chmod(File(Main).c_str(), 0600), 0);
    data.dataMap = DataMap{};
    ASSERT_TRUE(data.LoadData("local", ""));
    EXPECT_EQ(data.Money(), 20);
}

TEST_F(SaveFilesTest, LoadedCountsOutOfRangeAreClampedWithAWarning) {
    std::vector<std::string> warnings;
    const int id = engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    ASSERT_TRUE(DataCenter::SaveFileData(
        Main, R"({"money":-100,"bagCapacity":-5,"rodLevel":0,"knifeLevel":9999,"hookLevel":3,"matLevel":-2147483648})",
        true));
    data.LoadData("local", "");
    engine::Log::RemoveListener(id);
    EXPECT_EQ(data.Money(), 0);
    EXPECT_EQ(data.MaxBagCapacity(), 10);
    EXPECT_EQ(data.RodLevel(), 1);
    EXPECT_EQ(data.HookLevel(), 3);  // no table loaded here: only the lower bound applies
    EXPECT_EQ(data.MatLevel(), 1);
    for (const char* field : {"money", "bagCapacity", "rodLevel", "matLevel"}) {
        EXPECT_TRUE(Logged(warnings, field)) << field;
    }

    // With the tables loaded, a level they lack comes down to their highest.
    DataMap record;
    record.knifeLevel = 9999;
    record.hookLevel = 4;
    EXPECT_EQ(ClampRecord(record, {.maxKnifeLevel = 25, .maxHookLevel = 25, .maxRodLevel = 25, .maxMatLevel = 10}), 1);
    EXPECT_EQ(record.knifeLevel, 25);
    EXPECT_EQ(record.hookLevel, 4);
}

}  // namespace
