#include "engine/platform/FileIO.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>

using engine::FileIO;

namespace {

size_t EntriesIn(const std::filesystem::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// Makes writes beyond `bytes` fail with EFBIG, the way a full disk fails a write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
};

}  // namespace

TEST(FileIO, WriteThenReadGivesTheBytesBackIncludingZeros) {
    TempFolder folder;
    const std::string bytes("save\0data\n\xff", 11);
    std::string error;
    ASSERT_TRUE(FileIO::WriteFileAtomic(folder / "gamedata_local.dt", bytes, &error)) << error;
    EXPECT_EQ(FileIO::ReadFile(folder / "gamedata_local.dt"), bytes);
}

TEST(FileIO, ReplacingLeavesOnlyTheNewContentAndNoTemporaryFile) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    ASSERT_TRUE(FileIO::WriteFileAtomic(file, std::string(5000, 'a')));
    ASSERT_TRUE(FileIO::WriteFileAtomic(file, "short"));
    EXPECT_EQ(FileIO::ReadFile(file), "short");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(FileIO, AFailedWriteKeepsTheOldFileAndNamesPathAndReason) {
    TempFolder folder;
    const auto file = folder / "gamedata_local.dt";
    ASSERT_TRUE(FileIO::WriteFileAtomic(file, "old record"));

    std::string error;
    bool written;
    {
        FileSizeLimit limit(4096);
        written = FileIO::WriteFileAtomic(file, std::string(100000, 'n'), &error);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(FileIO::ReadFile(file), "old record");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u) << "temporary file left behind";
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
}

TEST(FileIO, WritingIntoAMissingFolderFailsWithTheReason) {
    TempFolder folder;
    const auto file = folder / "missing" / "prefs.json";
    std::string error;
    EXPECT_FALSE(FileIO::WriteFileAtomic(file, "x", &error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos) << error;
}

TEST(FileIO, ReadingAMissingFileIsNulloptWithTheReason) {
    TempFolder folder;
    std::string error;
    EXPECT_EQ(FileIO::ReadFile(folder / "nothing.txt", &error), std::nullopt);
    EXPECT_NE(error.find("nothing.txt"), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos) << error;
}
