// The utilities: the rules and edge cases each one promises.
#include "services/Common.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Random.h"

TEST(Common, FormatMoney) {
    struct Case {
        int num;
        const char* text;
    };
    // The unit is chosen before rounding, so 999999 shows as 1000K and not 1M. One decimal is kept
    // unless it is zero: 1050 gives 1.1K, 1000 gives 1K. B starts at 100000000, so the largest
    // int, divided by that, is 21.47 and shows as 21.5B. Negative amounts show as 0.
    const Case cases[] = {
        {-5, "0"},          {0, "0"},          {999, "999"},        {1000, "1K"},          {1050, "1.1K"},
        {1500, "1.5K"},     {1949, "1.9K"},    {999999, "1000K"},   {1000000, "1M"},       {2500000, "2.5M"},
        {99999999, "100M"}, {100000000, "1B"}, {150000000, "1.5B"}, {2147483647, "21.5B"},
    };
    for (const auto& c : cases) EXPECT_EQ(Common::FormatMoney(c.num), c.text) << c.num;
}

TEST(Common, StringToNumbers) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Empty text counts as 0, while text that is no whole number, or too large for an int, gives
    // no value. Spaces around the number are accepted.
    const Case cases[] = {{"", 0},
                          {"-3", -3},
                          {" 12 ", 12},
                          {"+7", 7},
                          {"x", std::nullopt},
                          {"1.5", std::nullopt},
                          {"2147483647", 2147483647},
                          {"2147483648", std::nullopt},
                          {"-", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(Common::StringToInt(c.text), c.value) << c.text;
    EXPECT_EQ(Common::StringToFloat(""), 0.0f);
    EXPECT_EQ(Common::StringToFloat(" 0.25"), 0.25f);
    // A comma is not taken as a decimal point, and the 1 before it is not returned either.
    EXPECT_EQ(Common::StringToFloat("1,5"), std::nullopt);
}

TEST(Common, FormatTimeShowsTheDayPart) {
    EXPECT_EQ(Common::FormatTime(0), "00:00:00");
    EXPECT_EQ(Common::FormatTime(-9), "00:00:00");
    EXPECT_EQ(Common::FormatTime(3725), "01:02:05");
    // 90000 seconds are one day and one hour; the whole day is dropped and only the hour shows.
    EXPECT_EQ(Common::FormatTime(90000), "01:00:00");
}

TEST(Common, RandomDraws) {
    engine::Random::Seed(3);
    const Common& common = Common::Single();
    // The upper bound is exclusive, so 4 to 5 leaves 4 as the only length.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(common.GetRandomCode(4, 5).size(), 4u);
    EXPECT_EQ(common.GetRandomCode(0, 9), "");
    const std::string code = common.GetRandomCode(50, 60);
    EXPECT_EQ(code.find_first_not_of(common.strs), std::string::npos);

    const auto list = Common::RandomList(10, 4);
    EXPECT_EQ(list.size(), 4u);
    // A set drops repeats, so four entries left means four different numbers.
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 4u);
    for (int n : list) EXPECT_TRUE(n >= 0 && n < 10);
    // Asking for more numbers than the range holds gives the whole range, here 3, since none may
    // repeat.
    EXPECT_EQ(Common::RandomList(3, 9).size(), 3u);
}

TEST(Common, DigestsAndBase64) {
    EXPECT_EQ(Common::MD5(""), "");
    EXPECT_EQ(Common::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Common::SHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Common::ToBase64("小鱼"), "5bCP6bG8");
    EXPECT_EQ(Common::FromBase64("5bCP6bG8"), "小鱼");
    EXPECT_EQ(Common::FromBase64(""), "");
    // Invalid input gives no value, which keeps it apart from empty input, which decodes to "".
    EXPECT_EQ(Common::FromBase64("@@@"), std::nullopt);
    EXPECT_EQ(Common::UTF8String(Common::UTF8Bytes("鱼")), "鱼");
    EXPECT_EQ(Common::DoubleToDecimal(2.5), "2.50");
    EXPECT_EQ(Common::EscapeURL("a b&c"), "a%20b%26c");
}

TEST(Common, MergeDictionaryAddsIntoTheSource) {
    std::map<std::string, int> source{{"a", 1}};
    const std::map<std::string, int> cache{{"a", 2}, {"b", 3}};
    Common::MergeDictionaryInt(source, cache);
    // Shared keys are summed, 1 + 2 = 3, and keys missing in the source are added with their
    // value.
    EXPECT_EQ(source, (std::map<std::string, int>{{"a", 3}, {"b", 3}}));
    EXPECT_EQ(cache.size(), 2u);
}

TEST(Common, Geometry) {
    EXPECT_FLOAT_EQ(Common::Angle360({1, 0, 0}, {0, 1, 5}), 90.0f);
    // The angle is signed: a clockwise turn gives -90, not 270.
    EXPECT_FLOAT_EQ(Common::Angle360({1, 0, 0}, {0, -1, 0}), -90.0f);
    // A vector without length has no direction; the result is 0 and not NaN.
    EXPECT_EQ(Common::Angle360({0, 0, 0}, {1, 0, 0}), 0.0f);
    const auto p = Common::GetAnglePoint(2, 90);
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    const auto q = Common::RandomPointOnCircleUnit({1, 1}, 3);
    EXPECT_NEAR(engine::Vec2::Distance(q, {1, 1}), 3, 1e-4);
}

// The node helpers need a world to create nodes in, so their tests have a fixture while the others
// run without one.
class CommonNodes : public WorldTest {};

TEST_F(CommonNodes, LookUpForXYPointsTheUpAxisAtTheTarget) {
    engine::Node& hook = world.CreateNode("hook");
    hook.SetPosition({1, 1, 0});
    // From (1, 1) to (4, 5) is (3, 4) with length 5, hence an up axis of (0.6, 0.8). The target's
    // z of 9 must not count, or both parts would be smaller.
    Common::LookUpForXY(&hook, {4, 5, 9});
    const auto up = hook.Up();
    EXPECT_NEAR(up.x, 0.6f, 1e-5);
    EXPECT_NEAR(up.y, 0.8f, 1e-5);
    Common::LookUpForXY(nullptr, {0, 0, 0});
}

TEST_F(CommonNodes, DestroyAllChildRemovesOnlyTheChildren) {
    engine::Node& parent = world.CreateNode("p");
    parent.CreateChild("a");
    parent.CreateChild("b");
    Common::DestroyAllChild(&parent);
    Common::DestroyAllChild(nullptr);
    // Lets a frame pass so that the destruction has taken effect before the children are counted.
    Frames(1);
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_FALSE(parent.IsDestroyed());
}

TEST(Common, FileOperations) {
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/kelpmoor-common-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    const auto file = folder / "deep" / "a.txt";
    // The folder "deep" does not exist yet; writing the file creates it. FileWriteLines does not
    // do this and throws further down.
    Common::FileWriteString(file, "text");
    EXPECT_TRUE(Common::FileExists(file));
    EXPECT_EQ(Common::FileReadString(file), "text");
    EXPECT_EQ(Common::Md5file(file), Common::MD5("text"));

    EXPECT_TRUE(Common::FileRename(file, folder / "b.txt"));
    EXPECT_FALSE(Common::FileExists(file));
    EXPECT_EQ(Common::FileReadString(folder / "b.txt"), "text");
    // Renaming a missing file reports success and leaves an existing target alone.
    EXPECT_TRUE(Common::FileRename(folder / "missing", folder / "b.txt"));
    EXPECT_TRUE(Common::FileExists(folder / "b.txt"));

    Common::DirectoryCopy(folder / "deep", folder / "copy");
    Common::FileWriteBytes(folder / "deep" / "sub" / "c.bin", {1, 2, 3});
    // Copies a second time onto the folder made by the first copy, which must be accepted and must
    // bring over the new subfolder.
    Common::DirectoryCopy(folder / "deep", folder / "copy");
    EXPECT_EQ(Common::FileReadBytes(folder / "copy" / "sub" / "c.bin"), (std::vector<std::uint8_t>{1, 2, 3}));

    Common::FileWriteLines(folder / "lines.txt", {"a", "b"});
    EXPECT_EQ(Common::FileReadString(folder / "lines.txt"), "a\nb\n");
    EXPECT_THROW(Common::FileWriteLines(folder / "nowhere" / "x.txt", {"a"}), std::runtime_error);

    // Mutes the log while the missing file is hashed, so an expected failure does not clutter the
    // test output.
    engine::Log::SetQuiet(true);
    EXPECT_EQ(Common::Md5file(folder / "missing"), "");
    engine::Log::SetQuiet(false);
    EXPECT_EQ(Common::FileReadString(folder / "missing"), "");
    EXPECT_EQ(Common::FileReadBytes(folder / "missing"), std::nullopt);
    Common::FileDelet(folder / "b.txt");
    EXPECT_FALSE(Common::FileExists(folder / "b.txt"));
    Common::DirectoryDelete(folder);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Common, TheDeviceIdentifierKeepsTheValueStoredRecordsHold) {
    std::string machineId;
    // The first of the two files with a non-empty first line supplies the id; the second is read
    // only if the first gives nothing.
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (std::ifstream in(path); in && std::getline(in, machineId) && !machineId.empty()) break;
    }
    if (machineId.empty()) GTEST_SKIP() << "this machine has no machine id";
    // Pins both the prefix and the digest: changing either would give the same machine a new
    // identifier, and records stored under the old one would no longer match.
    EXPECT_EQ(Common::GetDeviceInfo().deviceUniqueIdentifier, engine::Crypto::Sha1Hex("kelpmoor:" + machineId));
}
