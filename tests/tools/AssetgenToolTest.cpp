// Runs the assetgen executable itself on small manifests in a temporary folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, with the manifests as input and `out`, `stamp` and the captured
// error text beside them. A test writes its manifests first, then calls `Run`, then looks at
// `errors` and the files.
class AssetgenTool : public testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        // The random number keeps tests that run at the same time in separate processes out of
        // each other's folder.
        root = fs::temp_directory_path() / ("assetgen_test_" + std::to_string(seed()));
        fs::create_directories(root / "manifest");
    }
    void TearDown() override { fs::remove_all(root); }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before `Run` starts the tool. Writing the same name again replaces the file.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / "manifest" / name) << text; }

    // Runs the tool; returns its exit status and keeps its error output in `errors`.
    int Run(const fs::path& art = fs::path(KELPMOOR_SOURCE_DIR) / "node_modules" / "fluentui-emoji") {
        fs::path errFile = root / "stderr.txt";
        // The command goes through the shell, so each path is in single quotes to survive spaces.
        // Standard output is discarded and only the error output is kept.
        std::string command = std::string("'") + KELPMOOR_ASSETGEN + "' --manifests '" + (root / "manifest").string() +
                              "' --art '" + art.string() + "' --out '" + (root / "out").string() + "' --stamp '" +
                              (root / "stamp").string() + "' > /dev/null 2> '" + errFile.string() + "'";
        int status = std::system(command.c_str());
        std::ifstream err(errFile);
        std::stringstream text;
        text << err.rdbuf();
        errors = text.str();
        // `std::system` returns a wait status, not the exit code. An abnormal end gives -1, which
        // no real exit code (0 to 255) can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path root;
    // Overwritten by each `Run`, so it holds the output of the latest one only.
    std::string errors;
};

TEST_F(AssetgenTool, WritesPicturesAndSoundsAndTheStamp) {
    Write("art.txt", "Image/fish/1/11001 emoji:fish 64x48 hue=40 flipx\nImage/ui/panel draw:panel 96x96\n");
    Write("sounds.txt", "Audio/Bell synth:bell seconds=0.5\n");
    ASSERT_EQ(Run(), 0) << errors;
    EXPECT_TRUE(fs::is_regular_file(root / "out" / "Image" / "fish" / "1" / "11001.png"));
    EXPECT_TRUE(fs::is_regular_file(root / "out" / "Image" / "ui" / "panel.png"));
    // A 44-byte header, then 0.5 s at 44100 Hz, which is 22050 mono samples of 2 bytes: 44144
    // bytes in total.
    EXPECT_EQ(fs::file_size(root / "out" / "Audio" / "Bell.wav"), 44u + 2 * 22050);
    EXPECT_TRUE(fs::exists(root / "stamp"));
}

TEST_F(AssetgenTool, MalformedLineStopsWithFileLineAndReason) {
    struct Case {
        const char* file;
        const char* text;
        int line;
        const char* reason;
    };
    // The last case collides with the `Image/a` of the default art.txt, which shows that keys are
    // unique across both manifests. Its reason stops at "at " because the place of the first
    // listing follows.
    const Case cases[] = {
        {"art.txt", "# pictures\nImage/a draw:panel 64x64\nImage/b draw:panel 64by64\n", 3,
         "size '64by64' is not <W>x<H>"},
        {"art.txt", "Image/a draw:no_such_painter 8x8\n", 1, "unknown painter 'no_such_painter'"},
        {"art.txt", "Image/a draw:panel 8x8 wobble=2\n", 1, "painter 'panel' has no parameter 'wobble'"},
        {"art.txt", "Image/a draw:panel 8x8 radius=big\n", 1, "parameter radius='big' is not a number"},
        {"art.txt", "\nImage/a emoji:no-such-icon 8x8\n", 2, "no icon 'no-such-icon' in the vector art"},
        {"sounds.txt", "Audio/x synth:no_such_recipe\n", 1, "unknown synth recipe 'no_such_recipe'"},
        {"sounds.txt", "Audio/x synth:music_above seconds=3\n", 1,
         "recipe 'music_above' is a loop of fixed length; drop seconds="},
        {"sounds.txt", "Image/a synth:bell\n", 1, "resource key 'Image/a' already listed at "},
    };
    for (const Case& c : cases) {
        // Without this a sounds.txt left by one case would be read again in the next and could
        // fail the run for the wrong reason.
        fs::remove_all(root / "manifest");
        fs::create_directories(root / "manifest");
        Write("art.txt", "Image/a draw:panel 8x8\n");  // replaced when the case is about art.txt
        Write(c.file, c.text);
        EXPECT_NE(Run(), 0) << c.text;
        std::string where = (root / "manifest" / c.file).string() + ":" + std::to_string(c.line) + ": ";
        EXPECT_NE(errors.find(where + c.reason), std::string::npos) << "got: " << errors;
        EXPECT_FALSE(fs::exists(root / "stamp")) << "a failed run must not look complete";
    }
}

// The manifest lists only a `draw:` picture, so the missing art folder is reported even when no
// icon from it is needed.
TEST_F(AssetgenTool, MissingArtNamesTheSetupCommand) {
    Write("art.txt", "Image/a draw:panel 8x8\n");
    EXPECT_NE(Run(root / "no_art_here"), 0);
    EXPECT_NE(errors.find("bash scripts/setup.sh"), std::string::npos) << errors;
}

}  // namespace
