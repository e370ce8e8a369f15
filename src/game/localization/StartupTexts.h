#pragma once
// What a player sees when start-up stops because the localisation table itself is defective:
// the loading screen's titles and first stage, and the data-error view.
#include "localization/OwnText.h"

namespace StartupTexts {

inline constexpr OwnText GameTitle{"gametitle", "Kelpmoor", "海藻沼"};
inline constexpr OwnText GameSubtitle{"gamesubtitle", "Cast · Scrape · Serve", "Kelpmoor"};
inline constexpr OwnText StageTexts{"stage_texts", "Loading texts...", "加载本地化.."};
inline constexpr OwnText ErrorTitle{"dataerror_title", "Game Data Damaged", "游戏数据有误"};
inline constexpr OwnText ErrorHint{"dataerror_hint", "Game files are damaged. Please reinstall the game.",
                                   "游戏文件已损坏，请重新安装游戏。"};
inline constexpr OwnText QuitGame{"quitgame", "Quit game", "退出游戏"};

/// All of the above, for checks that they read as the table does.
inline constexpr const OwnText* All[] = {&GameTitle, &GameSubtitle, &StageTexts, &ErrorTitle, &ErrorHint, &QuitGame};

}  // namespace StartupTexts
