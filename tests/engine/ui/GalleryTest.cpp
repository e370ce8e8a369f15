/*
 * Builds the gallery scene over a throwaway assets folder and checks that it lists what the folder
 * holds and that its widgets react. The files are written first, then the resource root is
 * switched to the folder, and only then is the scene loaded, because the gallery's content comes
 * from that root. The root, the resource cache and the log's quiet flag are shared beyond one
 * test, so they are put back afterwards.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Gallery.h"
#include "engine/ui/Text.h"
#include "platform/TempFolder.h"

using namespace engine;

namespace {

// The gallery over a small assets root: three pictures in nested folders and two sounds.
class GalleryTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Kept so that TearDown can restore it.
        previousRoot = Resources::Root();
        for (const char* key : {"Image/ui/panel", "Image/fish/1/11001", "Image/scene/water"}) {
            std::filesystem::create_directories((folder / key).parent_path());
            // Blank 8x8 pictures are enough, since the tests ask only whether a sprite was loaded.
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
            IMG_SavePNG(s, (folder / (std::string(key) + ".png")).c_str());
            SDL_FreeSurface(s);
        }
        std::filesystem::create_directories(folder / "Audio");
        // Stubs holding four bytes: the tests look for a button per file and play nothing.
        for (const char* name : {"UIClick.wav", "Bell.wav"}) std::ofstream(folder / "Audio" / name) << "RIFF";
        Resources::SetRoot(folder.Path());
        // Drops whatever was cached under the former root, so that lookups go to the new folder.
        Resources::ClearCache();
        TextureCache::RegisterLoaders();  // no window here, and each test may run alone
        Log::SetQuiet(true);              // pictures the gallery asks for and this root lacks
        world.RegisterScene("gallery", [](Scene& scene) {
            BuildGalleryScene(scene, {.picture = "Image/fish/1/11001",
                                      .richText = "<color=#F5D62E>1</color>",
                                      .scrollingTexture = "Image/scene/water"});
        });
        world.LoadScene(1);
        Frames(1);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        // The root goes back before the cache is cleared, so nothing from the temporary folder is
        // served later.
        Resources::SetRoot(previousRoot);
        Resources::ClearCache();
        UiTest::TearDown();
    }

    TempFolder folder;
    std::filesystem::path previousRoot;
};

}  // namespace

TEST_F(GalleryTest, ShowsEveryPictureAndASoundButtonEach) {
    // A cell is named after the picture's path below Image, with underscores for slashes:
    // Image/fish/1/11001 becomes fish_1_11001.
    for (const char* key : {"fish_1_11001", "scene_water", "ui_panel"}) {
        Node* cell = world.FindPath(std::string("Gallery/pictures/**/") + key);
        ASSERT_NE(cell, nullptr) << key;
        ASSERT_NE(cell->GetComponent<Image>(), nullptr);
        EXPECT_NE(cell->GetComponent<Image>()->GetSprite(), nullptr) << key;
    }
    EXPECT_NE(world.FindPath("Gallery/sounds/**/UIClick"), nullptr);
    EXPECT_NE(world.FindPath("Gallery/sounds/**/Bell"), nullptr);
}

TEST_F(GalleryTest, WidgetsAnswerThePointer) {
    Node* button = world.FindPath("Gallery/**/btnClick");
    ASSERT_NE(button, nullptr);
    Click(Center(*button));
    Click(Center(*button));
    EXPECT_EQ(world.FindPath("Gallery/**/clicks/Text")->GetComponent<Text>()->GetText(), "点击 2 次");

    Node* hold = world.FindPath("Gallery/**/PressLeft");
    Down(Center(*hold));
    // Read while the pointer is still down, as the label describes the hold in progress.
    EXPECT_EQ(world.FindPath("Gallery/**/state/Text")->GetComponent<Text>()->GetText(), "按住中 Holding");
    Up(Center(*hold));

    Node* slider = world.FindPath("Gallery/**/slider");
    const Rect track = WidgetLayout::Of(*slider)->ScreenBounds();
    // A quarter along the track's width and at mid-height, so the fill should show 0.25.
    Click({track.x + track.w * 0.25f, track.y + track.h * 0.5f});
    EXPECT_NEAR(world.FindPath("Gallery/**/horizontal/fill")->GetComponent<Image>()->FillAmount(), 0.25f, 0.01f);
}
