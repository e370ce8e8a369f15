// Crafted defects in the shipped data, each through the real executable: the game stops within a
// second of game time with exit code 1, naming the file, line, column and reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "RunGame.h"

namespace {

namespace fs = std::filesystem;

// A copy of the assets root whose tables and localisation may be edited (the rest is linked).
fs::path CopyAssets(const fs::path& folder) {
    // The copy lives inside the caller's folder, so it goes when that folder is removed.
    const fs::path assets = folder / "assets";
    fs::create_directories(assets);
    // Only the two folders that cases edit are real copies. A write through a link would land in
    // the shipped data itself, so a new case that edits another folder needs that folder added to
    // the copied names.
    for (const auto& entry : fs::directory_iterator(KELPMOOR_ASSETS_DIR)) {
        const auto name = entry.path().filename();
        if (name == "csv" || name == "localization") {
            fs::copy(entry.path(), assets / name, fs::copy_options::recursive);
        } else {
            fs::create_directory_symlink(entry.path(), assets / name);
        }
    }
    return assets;
}

// Binary mode writes the "\r\n" of the crafted rows byte for byte. The text becomes a row of its
// own only because the table already ends with a line break.
void Append(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::app | std::ios::binary) << text;
}
// The old content is dropped as the stream opens. Passing `Lf` of the same file still works,
// because the argument is a finished string before this function truncates anything.
void Replace(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::trunc | std::ios::binary) << text;
}

// Reads in binary and drops each '\r', so "1,2\r\n" becomes "1,2\n" and the rows stay otherwise
// unchanged.
std::string Lf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {}), out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

TEST(ShippedData, EachDefectStopsStartUpWithFileLineColumnAndReason) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& assets)> craft;
        std::string where;  // file below the assets root, and line/column where there is one
        std::string reason;
    };
    const Case cases[] = {
        {"bad cell", [](auto& a) { Append(a / "csv/RodConfig.txt", "99,1,x,1.0,10,0\r\n"); }, "csv/RodConfig.txt line ",
         "column 3: 'x' is not an integer"},
        {"short row", [](auto& a) { Append(a / "csv/HookConfig.txt", "99,1,2\r\n"); }, "csv/HookConfig.txt line ",
         "has 3 of the 4 columns"},
        {"duplicate id", [](auto& a) { Append(a / "csv/PropConfig.txt", "101,again\r\n"); }, "csv/PropConfig.txt line ",
         "column 1: duplicate id 101"},
        {"missing table", [](auto& a) { fs::remove(a / "csv/KnifeConfig.txt"); }, "csv/KnifeConfig.txt", "文件缺失"},
        {"unknown Config field", [](auto& a) { Append(a / "csv/Config.txt", "fishMox,3\r\n"); }, "csv/Config.txt line ",
         "column 1: 'fishMox' is not a field of the global values"},
        {"LF-only table", [](auto& a) { Replace(a / "csv/FishConfig.txt", Lf(a / "csv/FishConfig.txt")); },
         "csv/FishConfig.txt line 1 column ", "lines end in LF only"},
        {"bad Base64", [](auto& a) { Append(a / "localization/language.txt", "zzbird,@@,QmlyZA==\r\n"); },
         "localization/language.txt line ", "column 2: '@@' is not Base64"},
        {"too many cells",
         [](auto& a) { Append(a / "localization/language.txt", "zzbird,QmlyZA==,QmlyZA==,QmlyZA==\r\n"); },
         "localization/language.txt line ", "column 4: 4 cells, the header has 3"},
        {"Base64 of invalid UTF-8",
         [](auto& a) { Append(a / "localization/language.txt", "zzbird,/w==,QmlyZA==\r\n"); },
         "localization/language.txt line ", "column 2: '/w==' decodes to bytes that are not UTF-8"},
        {"missing assets folder", [](auto& a) { fs::remove_all(a); }, "localization/language.txt", "文件缺失"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sandbox and copy for each case keeps one defect from hiding or causing the
        // message of the next.
        GameSandbox sandbox;
        const fs::path assets = CopyAssets(sandbox.Folder());
        // Removing the whole assets folder is harmless to the shipped data: `remove_all` deletes
        // the symlinks and does not follow them.
        c.craft(assets);
        // The state answer comes only if the game still runs a second later.
        const GameRun run = sandbox.Run("frames 60\nstate\nquit\n", "--assets '" + assets.string() + "'");
        EXPECT_EQ(run.exitCode, 1) << run.log;
        EXPECT_EQ(run.answers.size(), 1u) << run.log;
        // `where` is joined as if it were a file name, so its " line " tail simply stays at the
        // end of the path text.
        const std::string expected = (assets / c.where).string();
        const auto at = run.log.find("游戏数据有误，启动中止：" + expected);
        // Must be an ASSERT: with `npos` the `substr` below would throw. It also ends the test, so
        // the cases after a missing message do not run.
        ASSERT_NE(at, std::string::npos) << expected << "\n" << run.log;
        // Cut at the line break so that the reason has to stand in the same message as the place.
        // If no line break follows, the length is huge and `substr` stops at the end of the log.
        const std::string line = run.log.substr(at, run.log.find('\n', at) - at);
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    }
}

}  // namespace
