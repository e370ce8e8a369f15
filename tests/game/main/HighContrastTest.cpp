// High contrast recolours the deepest depth on the main screen the moment it is turned on.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Preferences.h"
#include "game/main/MainViewFixture.h"
#include "ui/DisplaySettings.h"

TEST_F(MainViewTest, HighContrastRecoloursTheDepthAtOnce) {
    Build();
    const std::string normal = view->tMaxDepth->GetText();
    EXPECT_NE(normal.find(DisplaySettings::Single().DepthOnLight()), std::string::npos) << normal;
    DisplaySettings::Single().SetHighContrast(true);
    const std::string contrast = view->tMaxDepth->GetText();
    EXPECT_NE(contrast, normal);
    EXPECT_NE(contrast.find(DisplaySettings::Single().DepthOnLight()), std::string::npos) << contrast;
    DisplaySettings::Single().SetHighContrast(false);
    EXPECT_EQ(view->tMaxDepth->GetText(), normal);
}
