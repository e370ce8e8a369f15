/*
 * Exercises FileIO on real temporary folders: atomic replacement, reading, the write probe and the
 * recognition of left-over temporary files. Failed writes are provoked by lowering the process's
 * file size limit, and the folder's entries are counted afterwards to show that nothing was left
 * behind. Error texts are compared with strerror, so they must carry the system's own reason.
 */
#include "engine/platform/FileIO.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <string>

using engine::FileIO;

namespace {

// Counts hidden entries too, so a temporary file whose name starts with a dot is noticed.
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
        // Crossing the limit raises SIGXFSZ, which ends the process by default; only when it is
        // ignored does the write return EFBIG.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old;
        // Lowers the soft limit alone: an unprivileged process could not raise the hard one again.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit goes back before the handler, so the default signal action never meets the lowered
    // limit.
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
    // The length is given because the constructor would otherwise stop at the zero byte, after
    // "save".
    const std::string bytes("save\0data\n\xff", 11);
    std::string error;
    ASSERT_TRUE(FileIO::WriteFileAtomic(folder / "gamedata_local.dt", bytes, &error)) << error;
    EXPECT_EQ(FileIO::ReadFile(folder / "gamedata_local.dt"), bytes);
}

TEST(FileIO, ReplacingLeavesOnlyTheNewContentAndNoTemporaryFile) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    // The first content is the longer one, so an overwrite in place that forgot to truncate would
    // show its tail.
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
        // 4096 of the 100000 bytes fit, so the write fails partway and not at the start. The limit
        // holds for the whole process, hence the narrow scope.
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

TEST(FileIO, AProbeWriteNamesWhereItStoppedAndLeavesNothing) {
    TempFolder folder;
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // probes run.
    std::ofstream(folder / "file") << "a file, not a folder";
    {
        const auto probe = FileIO::ProbeWrite(folder.Path(), 4096);
        EXPECT_EQ(probe.stage, FileIO::ProbeStage::None) << probe.reason;
    }
    {
        // A plain file stands where the folder should be, so the probe can't even create its own
        // file.
        const auto probe = FileIO::ProbeWrite(folder / "file", 4096);
        EXPECT_EQ(probe.stage, FileIO::ProbeStage::Create);
        EXPECT_NE(probe.reason, "");
    }
    {
        // 1000 is below the 4096 bytes asked for: creating succeeds and writing is what stops.
        FileSizeLimit limit(1000);
        const auto probe = FileIO::ProbeWrite(folder.Path(), 4096);
        EXPECT_EQ(probe.stage, FileIO::ProbeStage::Write);
        EXPECT_EQ(probe.reason, std::strerror(EFBIG));
    }
    EXPECT_EQ(EntriesIn(folder.Path()), 1u) << "only the file that was there";
}

TEST(FileIO, OnlyTemporaryFilesOfEndedProcessesAreStray) {
    const std::string mine = std::to_string(::getpid());
    // A stray name has a leading dot, ".tmp-", a process id and a number, and that process must be
    // gone. Linux hands out no id as high as 999999999, so it stands for an ended one.
    const struct {
        std::string name;
        bool stray;
    } cases[] = {
        {".gamedata_local.dt.tmp-999999999-0", true},
        {".prefs.json.tmp-999999999-3", true},
        {".gamedata_local.dt.tmp-" + mine + "-7", false},  // this process may still be writing it
        {".gamedata_local.dt.tmp-1-2", false},             // init never goes
        {"notes.tmp-999999999-2", false},                  // not hidden: no write of ours
        {".gamedata_local.dt.tmp-x-2", false},
        {".gamedata_local.dt.tmp-999999999", false},
        {".gamedata_local.dt.tmp--5-1", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileIO::IsStrayTemp(c.name), c.stray) << c.name;
}
