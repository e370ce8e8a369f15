// The language row of the settings: a press switches every open screen at once and the choice
// is what the next start reads.
#include "localization/LanguageChoice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Crypto.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/view/PopupFixture.h"
#include "localization/LocalInit.h"
#include "platform/DataCenter.h"
#include "ui/Notice.h"
#include "ui/Popups.h"
#include "ui/SettingView.h"

namespace {

std::string Row(const std::string& key, const std::string& cn, const std::string& en) {
    return key + "," + engine::Crypto::Base64Encode(cn) + "," + engine::Crypto::Base64Encode(en) + "\r\n";
}

class LanguageChoiceTest : public PopupTest {
protected:
    // The service as start-up leaves it, over a table of the texts these popups show.
    LocalInit& Start() {
        engine::World::BuildScope scope;
        auto& local = world.CreateNode("LocalInit").AddComponent<LocalInit>();
        local.languagefile = std::make_shared<engine::TextAsset>(engine::TextAsset{
            "key,cn,en\r\n" + Row("settings_title", "设置", "Settings") + Row("language", "语言", "Language") +
            Row("notice_title", "公告", "News") + Row("music", "音乐", "Music")});
        local.Init(nullptr);
        return local;
    }
    std::string TextAt(const std::string& path) const {
        const engine::Node* node = world.FindPath(path);
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "(no label at " + path + ")";
    }
    // Two looks a test tells apart (no pictures are loaded here), shown at once.
    void DistinctLooks() {
        auto* choice = world.FindPath("Canvas/SettingView/**/language")->GetComponent<LanguageChoice>();
        choice->looks = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
        choice->OnEnable();
    }
    // Whether the button of `index` shows the selected look.
    bool Selected(int index) const {
        const engine::Node* row = world.FindPath("Canvas/SettingView/**/language");
        const auto* choice = row ? row->GetComponent<LanguageChoice>() : nullptr;
        const engine::Node* tab = world.FindPath("Canvas/SettingView/**/ClickLanguage_" + std::to_string(index));
        const auto* back = tab ? tab->GetComponent<engine::Image>() : nullptr;
        return choice && back && back->GetSprite() == choice->looks[1];
    }
};

}  // namespace

TEST_F(LanguageChoiceTest, ASwitchInTheOpenSettingsChangesEveryOpenScreenAtOnceAndIsKept) {
    DataCenter::SetString("LanguageName", "ChineseSimplified");
    LocalInit* local = &Start();
    // The notice under the settings, both open.
    engine::Node* notice = &BuildNotice(*canvas);
    engine::Node* settings = &BuildSettingView(*canvas);
    Notice::Instance->Show();
    SettingView::Instance->Show();
    Frames(15);
    DistinctLooks();
    EXPECT_EQ(TextAt("Canvas/SettingView/**/title/Text"), "设置");
    EXPECT_EQ(TextAt("Canvas/Notice/**/title/Text"), "公告");
    EXPECT_TRUE(Selected(1));
    EXPECT_FALSE(Selected(0));

    const int clicks = engine::Audio::PlayCount("UIClick");
    Click("Canvas/SettingView/**/ClickLanguage_0");
    // No frame has run since the press: the labels changed with it.
    EXPECT_EQ(TextAt("Canvas/SettingView/**/title/Text"), "Settings");
    EXPECT_EQ(TextAt("Canvas/SettingView/**/language/caption/Text"), "Language");
    EXPECT_EQ(TextAt("Canvas/SettingView/**/music/caption/Text"), "Music");
    EXPECT_EQ(TextAt("Canvas/Notice/**/title/Text"), "News");
    EXPECT_EQ(TextAt("Canvas/SettingView/**/ClickLanguage_1/Text"), "中文") << "each language keeps its own name";
    EXPECT_TRUE(Selected(0));
    EXPECT_FALSE(Selected(1));
    EXPECT_EQ(engine::Audio::PlayCount("UIClick") - clicks, 1);
    EXPECT_EQ(DataCenter::GetString("LanguageName", ""), "English");

    // The next start: the stored choice wins over the device's language.
    world.Destroy(*settings);
    world.Destroy(*notice);
    world.Destroy(local->GetNode());
    Frames(1);
    ReopenPreferences();
    local = &Start();
    EXPECT_EQ(local->LanguageName, "en");
    BuildSettingView(*canvas);
    SettingView::Instance->Show();
    Frames(15);
    DistinctLooks();
    EXPECT_EQ(TextAt("Canvas/SettingView/**/title/Text"), "Settings");
    EXPECT_TRUE(Selected(0));

    // And back: pressing the language in use changes nothing.
    Click("Canvas/SettingView/**/ClickLanguage_0");
    EXPECT_EQ(TextAt("Canvas/SettingView/**/title/Text"), "Settings");
    Click("Canvas/SettingView/**/ClickLanguage_1");
    EXPECT_EQ(TextAt("Canvas/SettingView/**/title/Text"), "设置");
    EXPECT_EQ(DataCenter::GetString("LanguageName", ""), "Chinese");
}
