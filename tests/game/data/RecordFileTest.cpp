// The save file survives damage, crashes and failed writes: the player loses at most the
// last save, and every loss is logged.
#include "save/RecordFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

#include "engine/platform/FileIO.h"
#include "game/data/SaveFixture.h"
#include "platform/DataCenter.h"

namespace {

// Puts the record file through damage, leftovers, refused writes and a killed process, and checks
// what the next load or save makes of it. Saves go through GameData or RecordFile, while Damage
// writes raw bytes past both. The files work as a chain: a save keeps the replaced file as ".bak",
// and a load that finds the main file damaged moves it to ".bad" and falls back to the backup.
// Since a backup needs an earlier save to copy, the tests save twice before expecting one.
class RecordFileTest : public SaveFixture {
protected:
    GameData& data = GameData::Single();

    void SaveMoney(int money) {
        data.dataMap.money = money;
        ASSERT_TRUE(data.SaveData());
    }
    // Runs `write` while no file may grow past 16 bytes: even root cannot write past that limit.
    template <typename Write>
    static bool WithTinyFileLimit(Write write) {
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with EFBIG instead, which is the failure under test.
        auto* previous = signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = old;
        // Only the soft limit is lowered; the hard one stays, so the process may raise the limit
        // again afterwards.
        tiny.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tiny);
        const bool written = write();
        // The limit covers the whole process, so it has to be lifted before anything else writes a
        // file.
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, previous);
        return written;
    }
    void Damage(const std::string& name, const std::string& bytes = "not a save file") {
        std::ofstream(File(name), std::ios::binary | std::ios::trunc) << bytes;
    }
};

TEST_F(RecordFileTest, TheReplacedFileIsKeptAsBackup) {
    data.LoadData("local", "");
    SaveMoney(10);
    // The first save replaces nothing, so there is nothing to keep.
    EXPECT_FALSE(std::filesystem::exists(File("gamedata_local.dt.bak")));
    SaveMoney(20);
    SaveMoney(30);

    const auto backup = DataCenter::LoadFileData("gamedata_local.dt.bak", true);
    ASSERT_TRUE(backup);
    EXPECT_NE(backup->find("\"money\":20"), std::string::npos);
    const auto main = DataCenter::LoadFileData("gamedata_local.dt", true);
    EXPECT_NE(main->find("\"money\":30"), std::string::npos);
}

TEST_F(RecordFileTest, ABackupLeftHalfMadeByAStoppedSaveIsReplacedByTheNextOne) {
    data.LoadData("local", "");
    SaveMoney(10);
    // Stands for a save stopped while its backup was still being made. The next save must neither
    // stop at this file nor pass its bytes on as the backup.
    Damage("gamedata_local.dt.bak.tmp", "stale");
    SaveMoney(20);

    const auto backup = DataCenter::LoadFileData("gamedata_local.dt.bak", true);
    ASSERT_TRUE(backup);
    EXPECT_NE(backup->find("\"money\":10"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(File("gamedata_local.dt.bak.tmp")));
}

TEST_F(RecordFileTest, AFileRemovedBetweenSavesIsWrittenAgainWithoutABackup) {
    data.LoadData("local", "");
    SaveMoney(10);
    std::filesystem::remove(File("gamedata_local.dt"));
    SaveMoney(20);

    EXPECT_NE(DataCenter::LoadFileData("gamedata_local.dt", true)->find("\"money\":20"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(File("gamedata_local.dt.bak")));
    EXPECT_FALSE(std::filesystem::exists(File("gamedata_local.dt.bak.tmp")));
}

TEST_F(RecordFileTest, ADamagedFileIsSetAsideAndTheBackupLoaded) {
    struct Case {
        const char* name;
        std::string bytes;  // written as they are, or encrypted when `encrypt`
        bool encrypt;
    };
    // The cases fail at different stages of loading. The first three are written raw and never
    // yield a record text; the last two decrypt well and fail only as JSON or at the type of a
    // field.
    const Case cases[] = {
        {"not Base64", "\x01\x02garbage", false},
        {"another key", "U2FsdGVkX1+AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=", false},
        {"empty file", "", false},
        {"not JSON", "{\"money\":", true},
        {"a field of the wrong type", R"({"money":"lots"})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A ".bad" file left by the case before would satisfy the check below, and a backup left
        // over could supply the wrong money.
        for (const auto& f : std::filesystem::directory_iterator(sandbox.Folder())) std::filesystem::remove(f.path());
        sandbox.log.Clear();
        GameData::Single().dataMap = DataMap{};
        data.LoadData("local", "");
        SaveMoney(10);
        SaveMoney(20);  // backup holds 10
        if (c.encrypt) {
            ASSERT_TRUE(DataCenter::SaveFileData("gamedata_local.dt", c.bytes, true));
        } else {
            Damage("gamedata_local.dt", c.bytes);
        }

        GameData::Single().dataMap = DataMap{};
        data.LoadData("local", "");
        EXPECT_EQ(data.Money(), 10);
        EXPECT_TRUE(std::filesystem::exists(File("gamedata_local.dt.bad")));
        // The damaged file is moved, not copied, and loading does not write the backup into its
        // place. The main file is missing until the next save.
        EXPECT_FALSE(std::filesystem::exists(File("gamedata_local.dt")));
        EXPECT_EQ(Errors().size(), 2u);  // set aside, backup used

        // With no main file there is nothing to turn into a backup, so the one holding 10 outlives
        // this save.
        SaveMoney(11);  // the game goes on; the good backup is not replaced by the damaged file
        EXPECT_NE(DataCenter::LoadFileData("gamedata_local.dt.bak", true)->find("\"money\":10"), std::string::npos);
    }
}

TEST_F(RecordFileTest, WithoutAGoodBackupANewRecordStartsAndNoDamagedFileIsOverwritten) {
    Damage("gamedata_local.dt", "first");
    data.dataMap.money = 99;  // a record held from before must not survive a damaged load
    data.LoadData("local", "");
    EXPECT_EQ(data.Money(), 0);
    EXPECT_EQ(data.Bait(), 5);
    // One loss, two log lines, as in the case where the backup could be used.
    EXPECT_EQ(Errors().size(), 2u);

    Damage("gamedata_local.dt", "second");
    Damage("gamedata_local.dt.bak", "bad backup");
    data.LoadData("local", "");
    // The name ".bad" is taken by the first damaged file, so the second goes to ".bad.1" and both
    // stay available for recovery.
    EXPECT_EQ(engine::FileIO::ReadFile(File("gamedata_local.dt.bad")), "first");
    EXPECT_EQ(engine::FileIO::ReadFile(File("gamedata_local.dt.bad.1")), "second");
    EXPECT_EQ(data.Money(), 0);
}

TEST_F(RecordFileTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    data.LoadData("local", "");
    SaveMoney(10);
    const auto before = engine::FileIO::ReadFile(File("gamedata_local.dt"));

    data.dataMap.money = 20;
    const bool saved = WithTinyFileLimit([this] { return data.SaveData(); });

    EXPECT_FALSE(saved);
    EXPECT_TRUE(Logged(Errors(), "保存数据失败"));
    // Same bytes as before, so a save must not open the old file for writing until the new content
    // is complete.
    EXPECT_EQ(engine::FileIO::ReadFile(File("gamedata_local.dt")), before);
}

// The player's reason names the file alone (a whole path is one long word that no toast can
// wrap); the log keeps the whole path.
TEST_F(RecordFileTest, ARefusedSaveTellsThePlayerTheFileAndTheLogItsPath) {
    const std::string folder = sandbox.Folder().string();
    {
        SCOPED_TRACE("the write fails");
        RecordFile file("gamedata_local.dt");
        std::string shown;
        // Even this short record passes the limit: 11 bytes of JSON fill one 16-byte AES block,
        // which is 24 characters in Base64.
        const bool saved = WithTinyFileLimit([&] { return file.Save(R"({"money":1})", &shown); });
        EXPECT_FALSE(saved);
        EXPECT_EQ(shown, std::string("gamedata_local.dt: ") + std::strerror(EFBIG));
    }
    {
        SCOPED_TRACE("an unreadable file blocks the save");
        // A directory cannot be read as a file even by root, whereas removed permissions would not
        // stop root.
        std::filesystem::create_directory(File("gamedata_other.dt"));
        RecordFile file("gamedata_other.dt");
        // Unreadable is an outcome apart from damaged: the content may still be good, so Save
        // refuses and its message says it does so to avoid overwriting.
        ASSERT_TRUE(file.Load().unreadable);
        std::string shown;
        EXPECT_FALSE(file.Save(R"({"money":1})", &shown));
        EXPECT_EQ(shown, "gamedata_other.dt: 存档无法读取，为免覆盖而不保存");
    }
    const auto errors = Errors();
    EXPECT_TRUE(Logged(errors, folder + "/gamedata_local.dt: cannot write"));
    EXPECT_TRUE(Logged(errors, folder + "/gamedata_other.dt: 存档无法读取"));
}

TEST_F(RecordFileTest, KillingTheGameMidSaveNeverLeavesAnUnreadableRecord) {
    data.LoadData("local", "");
    // A larger record makes each save take longer, so more of the kills land in the middle of one.
    for (int i = 0; i < 500; ++i) data.AddFish(11001 + i % 20);
    ASSERT_TRUE(data.SaveData());
    std::mt19937 random(12345);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            GameData& game = GameData::Single();
            // The child must never leave this loop, or it would go on running the parent's tests.
            // Only the SIGKILL ends it.
            for (;;) {
                game.AddMoney(1);
                game.SaveData();
            }
        }
        // Waits from 2 ms to just under 32 ms. The fixed seed repeats the delays, though not the
        // exact point at which the child is hit.
        usleep(2000 + random() % 30000);
        kill(child, SIGKILL);
        int status = 0;
        // Reaps the child and makes sure it has stopped writing before the file is read.
        waitpid(child, &status, 0);

        sandbox.log.Clear();
        RecordFile file("gamedata_local.dt");
        const auto loaded = file.Load();
        EXPECT_TRUE(loaded.record.has_value());
        EXPECT_FALSE(loaded.damaged);
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(Errors().empty()) << Errors().front();
        for (const auto& f : std::filesystem::directory_iterator(sandbox.Folder())) {
            EXPECT_EQ(f.path().filename().string().find(".bad"), std::string::npos) << f.path();
        }
    }
}

}  // namespace
