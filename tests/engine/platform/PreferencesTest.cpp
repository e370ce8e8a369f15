/*
 * Exercises a key-value store that lives in static state and is kept in a JSON file. The fixture
 * opens a file in a fresh folder before each test and saves after it, so that no change is carried
 * over. Values reach the disk through Save, or through Open, which first writes what is pending
 * for the previous file. Many tests therefore set, save, open again and read, to prove that the
 * values came from disk. A log capture shows which situations are reported and which pass
 * silently.
 */
#include "engine/platform/Preferences.h"

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/platform/FileIO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::FileIO;
using engine::LogLevel;
using engine::Preferences;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { Preferences::Open(file); }
    // Leaves no pending changes pointing into the removed folder for the next test.
    void TearDown() override { Preferences::Save(); }

    // The placeholder makes a file that cannot be read show up in the failure messages that print
    // this text.
    std::string FileText() const { return FileIO::ReadFile(file).value_or("<missing>"); }

    TempFolder folder;
    // Members are initialised in the order of declaration, so the folder has to stand above this
    // path, which is built from it.
    std::filesystem::path file = folder / Preferences::DefaultFileName;
    LogCapture log;
};

}  // namespace

TEST_F(PreferencesTest, SavedValuesSurviveAReopen) {
    Preferences::SetInt("MusicOn", 0);
    Preferences::SetFloat("MusicVolume", 0.8f);
    Preferences::SetString("LanguageName", "ChineseSimplified");
    Preferences::SetString("baitRecoverTime", "2024-05-01 08:00:00");
    ASSERT_TRUE(Preferences::Save());

    // Opening a different file empties the store in memory, so the values read after the next Open
    // can only come from disk.
    Preferences::Open(folder / "other.json");
    EXPECT_FALSE(Preferences::HasKey("MusicOn"));
    Preferences::Open(file);

    EXPECT_EQ(Preferences::GetInt("MusicOn", 1), 0);
    EXPECT_EQ(Preferences::GetFloat("MusicVolume", 1), 0.8f);
    EXPECT_EQ(Preferences::GetString("LanguageName"), "ChineseSimplified");
    EXPECT_EQ(Preferences::GetString("baitRecoverTime"), "2024-05-01 08:00:00");
    EXPECT_TRUE(log.Of(LogLevel::Error).empty());
}

TEST_F(PreferencesTest, AbsentKeysGiveTheCallersDefault) {
    EXPECT_FALSE(Preferences::HasKey("TouristKey"));
    EXPECT_EQ(Preferences::GetInt("TouristKey", 1), 1);
    EXPECT_EQ(Preferences::GetInt("TouristKey"), 0);
    EXPECT_EQ(Preferences::GetFloat("SoundVolume", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetString("LanguageName", "English"), "English");
    // An absent key is an ordinary case, so it is reported neither as an error nor as a warning.
    EXPECT_TRUE(log.Of(LogLevel::Error).empty());
    EXPECT_TRUE(log.Of(LogLevel::Warning).empty());
}

TEST_F(PreferencesTest, ReadingWithAnotherTypeFollowsTheDocumentedRules) {
    Preferences::SetInt("int", 3);
    Preferences::SetFloat("float", 2.5f);
    // The text looks like a number on purpose: reading it as an int or float must still give the
    // default.
    Preferences::SetString("text", "7");
    ASSERT_TRUE(Preferences::Save());
    Preferences::Open(file);  // the rules hold for values read from disk

    EXPECT_EQ(Preferences::GetFloat("int", -1), 3.0f);  // the one widening
    EXPECT_EQ(Preferences::GetString("int", "def"), "def");
    EXPECT_EQ(Preferences::GetInt("float", -1), -1);  // no silent truncation
    EXPECT_EQ(Preferences::GetString("float", "def"), "def");
    EXPECT_EQ(Preferences::GetInt("text", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("text", -1), -1.0f);
}

TEST_F(PreferencesTest, SettingAnotherTypeReplacesValueAndType) {
    Preferences::SetFloat("HelpTip", 0.5f);
    Preferences::SetInt("HelpTip", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("HelpTip", 0), 1);
}

TEST_F(PreferencesTest, FloatsKeepTheirExactValueAndShortText) {
    // The values include a tiny one, one near the top of the float range, a negative zero and one
    // with more digits than a float can hold.
    const float values[] = {0.1f, 0.8f, 1.0f, 1e-7f, 3.4e38f, -0.0f, 123456.789f};
    for (size_t i = 0; i < std::size(values); ++i) Preferences::SetFloat("f" + std::to_string(i), values[i]);
    ASSERT_TRUE(Preferences::Save());
    // Widened to double, 0.1f would print as 0.10000000149011612. The comma right after 0.1 proves
    // that the shortest text which reads back as the same float is written.
    EXPECT_NE(FileText().find("0.1,"), std::string::npos) << FileText();
    Preferences::Open(file);
    for (size_t i = 0; i < std::size(values); ++i) {
        // The default 99 is not among the values, so a lost key cannot pass for a kept one.
        EXPECT_EQ(Preferences::GetFloat("f" + std::to_string(i), 99), values[i]) << i;
    }
    // A whole-number float stays a float on disk.
    EXPECT_EQ(Preferences::GetInt("f2", -1), -1);
}

TEST_F(PreferencesTest, NonFiniteFloatsAreRefusedAndTheOldValueKept) {
    Preferences::SetFloat("MusicVolume", 0.3f);
    Preferences::SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetFloat("MusicVolume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 0.3f);
    // One warning for the NaN and one for the infinity; the valid 0.3 before them gives none.
    EXPECT_EQ(log.Of(LogLevel::Warning).size(), 2u);
}

TEST_F(PreferencesTest, TheFileKeepsKeysInTheOrderFirstSet) {
    Preferences::SetInt("SoundOn", 1);
    Preferences::SetInt("MusicOn", 1);
    // Setting a known key again changes its value but leaves it in its first place.
    Preferences::SetInt("SoundOn", 0);
    ASSERT_TRUE(Preferences::Save());
    const std::string text = FileText();
    EXPECT_LT(text.find("SoundOn"), text.find("MusicOn")) << text;
}

TEST_F(PreferencesTest, DeletionsArePersisted) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    ASSERT_TRUE(Preferences::Save());
    // A deletion is a pending change like a set value, and it has to reach the file through Save.
    Preferences::DeleteKey("a");
    ASSERT_TRUE(Preferences::Save());
    Preferences::Open(file);
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));

    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save());
    Preferences::Open(file);
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, OpeningAnotherFileSavesPendingChangesFirst) {
    Preferences::SetInt("TouristKey", 4);
    // There is no call to Save here: this Open writes the pending 4 to the first file before
    // switching, and the next Open reads it back.
    Preferences::Open(folder / "other.json");
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("TouristKey"), 4);
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheChangesForTheNextSave) {
    // The folder "later" does not exist yet, so saving fails until the test creates it.
    const auto nested = folder / "later" / "prefs.json";
    Preferences::Open(nested);
    Preferences::SetInt("baitNowCountKey", 1200);
    EXPECT_FALSE(Preferences::Save());
    ASSERT_EQ(log.Of(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Of(LogLevel::Error)[0].find(nested.string()), std::string::npos);

    std::filesystem::create_directory(folder / "later");
    // No value is set again in between, so this save succeeds with the change that the failed one
    // kept.
    EXPECT_TRUE(Preferences::Save());
    // Going through another file forces the next Open to read the nested file from disk.
    Preferences::Open(file);
    Preferences::Open(nested);
    EXPECT_EQ(Preferences::GetInt("baitNowCountKey"), 1200);
}

TEST_F(PreferencesTest, IntegersOutsideTheIntRangeReadAsTheDefault) {
    // 4294967296 is 2^32 and would become 0 if cut to 32 bits, and -2147483649 is one below the
    // smallest int. 2147483647 is the largest int and must still be read.
    ASSERT_TRUE(FileIO::WriteFileAtomic(file, R"({"big":4294967296,"low":-2147483649,"max":2147483647})"));
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("big", -1), -1);
    EXPECT_EQ(Preferences::GetInt("low", -1), -1);
    EXPECT_EQ(Preferences::GetInt("max", -1), 2147483647);
    // The key counts as present even though its value does not fit an int.
    EXPECT_TRUE(Preferences::HasKey("big"));
}

TEST_F(PreferencesTest, AMissingFileIsAnEmptyStoreWithoutComplaint) {
    Preferences::Open(folder / "never-written.json");
    EXPECT_FALSE(Preferences::HasKey("MusicOn"));
    EXPECT_TRUE(log.Of(LogLevel::Error).empty());
    // A missing file is not a damaged one, so nothing is set aside under the .bad name.
    EXPECT_FALSE(std::filesystem::exists(folder / "never-written.json.bad"));
}

// The name becomes the suffix of the test's name, so it may hold only letters and digits. The
// content is written to the file as it stands.
struct DamagedCase {
    const char* name;
    std::string content;
};

class DamagedPreferences : public PreferencesTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPreferences, AreSetAsideWithoutOverwritingAndDefaultsUsed) {
    const std::string damaged = GetParam().content;
    // The added space leaves the content just as damaged but different, so the two files set aside
    // can be told apart.
    const std::string damagedAgain = damaged + " ";
    ASSERT_TRUE(FileIO::WriteFileAtomic(file, damaged));
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("MusicOn", 1), 1);
    // The damaged file is moved away rather than copied, which leaves its name free for a new
    // save.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(FileIO::ReadFile(file.string() + ".bad"), damaged);

    ASSERT_TRUE(FileIO::WriteFileAtomic(file, damagedAgain));
    Preferences::Open(file);
    // The first .bad file must survive the second open; the newer content goes to the next free
    // name, .bad.1.
    EXPECT_EQ(FileIO::ReadFile(file.string() + ".bad"), damaged);
    EXPECT_EQ(FileIO::ReadFile(file.string() + ".bad.1"), damagedAgain);

    const auto errors = log.Of(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find(file.string() + ".bad.1"), std::string::npos) << errors[1];

    // The store works normally afterwards.
    Preferences::SetInt("MusicOn", 0);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("MusicOn", 1), 0);
}

// The binary content needs its explicit length of 3, because its leading zero byte would otherwise
// end the string. The last case is valid JSON, but its top level is an array instead of an object.
INSTANTIATE_TEST_SUITE_P(Contents, DamagedPreferences,
                         ::testing::Values(DamagedCase{"Truncated", R"({"MusicOn":1,"Sou)"},
                                           DamagedCase{"Binary", std::string("\x00\x01\xfe", 3)},
                                           DamagedCase{"Empty", ""}, DamagedCase{"NotAnObject", "[1,2,3]"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, AnUnreadableFileIsLeftAloneAndNeverSavedOver) {
    std::filesystem::create_directory(file);  // a folder where the file should be: it cannot be read
    Preferences::Open(file);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad"));
    // The failed open is remembered with its path, and the Save below is refused although a change
    // is pending.
    EXPECT_NE(Preferences::OpenError().find(file.string()), std::string::npos) << Preferences::OpenError();
    Preferences::SetInt("SoundOn", 0);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(std::filesystem::is_directory(file));

    // Once it can be read again, the next open takes its values and saving works.
    std::filesystem::remove(file);
    ASSERT_TRUE(FileIO::WriteFileAtomic(file, R"({"MusicOn":0})"));
    Preferences::Open(file);
    // A successful open clears the remembered error, which allows saving again.
    EXPECT_TRUE(Preferences::OpenError().empty());
    EXPECT_EQ(Preferences::GetInt("MusicOn", 1), 0);
    Preferences::SetInt("SoundOn", 0);
    EXPECT_TRUE(Preferences::Save());
}
