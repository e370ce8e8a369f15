/*
 * Runs start-up as a chain of stages: texts, data folder, configuration tables, player record,
 * main scene. Each stage starts the next one itself, directly or from a service's callback, so the
 * order lives in these calls and not in a central loop. The record is loaded locally, or through
 * two cloud requests when the cloud is enabled. Folder, record and request failures offer to
 * repeat a stage, while defective game data ends start-up.
 */
#include "startup/StartLoading.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "localization/LocalInit.h"
#include "localization/Localised.h"
#include "localization/StartupTexts.h"
#include "save/GameData.h"
#include "startup/DataFolderCheck.h"
#include "tables/ConfigInit.h"

namespace {
constexpr float kBarTween = 0.2f;
// Longer than kBarTween, so a bar that takes its 0.2 s for the last move stands full for 0.1 s
// before the main scene is asked for.
constexpr float kEnterDelay = 0.3f;
constexpr const char* kNoClient = "没有云存档客户端";
constexpr const char* kRecordFailed = "获取云端存档失败，请重试!\n错误代码：";
}  // namespace

void StartLoading::Stage(float value, float seconds, const char* key, const std::string& label) {
    ShowStage(value, seconds, label, Localised(key, label));
}

void StartLoading::TextsStage() {
    ShowStage(0.1f, 0, StartupTexts::StageTexts.chinese, Localised(StartupTexts::StageTexts));
}

// The log gets the label as written in the code, the screen the localised one. The values run 0.1,
// 0.2, 0.4, 0.6, 0.8, 1.0, so one decimal tells them apart; a local start skips 0.6 and 0.8.
void StartLoading::ShowStage(float value, float seconds, const std::string& label, const std::string& shown) {
    engine::Log::Info("加载进度 {:.1f}：{}", value, label);
    if (showProgress) showProgress(value, seconds);
    if (showLabel) showLabel(shown);
}

void StartLoading::Start() {
    // The texts come first, so every message of start-up, the data folder's included, reads in
    // the player's language: the table ships with the game and needs nothing of the data folder.
    DataFolderCheck::ReopenPreferences();
    // The callbacks may run after this component is gone, so they hold a reference that they test
    // before each use.
    auto self = RefTo(*this);
    if (!LocalInit::Instance) return TextsLoaded();
    LocalInit::Instance->Init(
        [self] {
            if (self) self->TextsLoaded();
        },
        [self](const LocalisedMessage& error) {
            if (!self) return;
            // On success TextsLoaded shows this stage; on failure it is shown here, so that the
            // error still appears under the stage it belongs to.
            self->TextsStage();
            self->StopOnDefect(error);
        });
}

void StartLoading::TextsLoaded() {
    TextsStage();
    if (CheckDataFolder()) LoadConfig();
}

bool StartLoading::CheckDataFolder() {
    const DataFolderCheck::Problem problem = DataFolderCheck::Check();
    if (problem.reason.Empty()) {
        // The sweep waits until the folder has passed the check, and runs before the tables and
        // the record are loaded.
        DataFolderCheck::RemoveStrays();
        return true;
    }
    // The retry goes back to Start rather than to the check alone, because only Start reopens the
    // preferences, whose error Check would otherwise report again.
    ShowDataProblem(LocalisedFormat("folderproblem", "存档文件夹无法使用，进度无法保存：\n{}\n原因：{}", problem.folder,
                                    problem.reason.shown),
                    &StartLoading::Start);
    return false;
}

// `stage` is the method that the retry button runs again, so it must be one that can be repeated
// from its beginning. The other button ends the process with exit code 1.
void StartLoading::ShowDataProblem(const std::string& mes, void (StartLoading::*stage)()) {
    if (!showDialog) return;
    auto self = RefTo(*this);
    showDialog(
        mes,
        [self, stage] {
            if (self) (self.Get()->*stage)();
        },
        [] {
            if (auto* app = engine::Application::Current()) app->Quit(1);
        },
        Localised("saveproblem_title", "无法读写存档"), Localised("retry", "重试"), Localised("quit", "退出"), true);
}

// No retry is offered here. A headless run quits with exit code 1, so whoever started it can see
// the failure; otherwise the error stays on show and no further stage is started.
void StartLoading::StopOnDefect(const LocalisedMessage& error) {
    engine::Log::Error("游戏数据有误，启动中止：{}", error.written);
    if (showError) showError(error.shown);
    auto* app = engine::Application::Current();
    if (app && app->Headless()) app->Quit(1);
}

void StartLoading::LoadConfig() {
    Stage(0.2f, kBarTween, "stage_tables", "加载配置文件..");
    if (!ConfigInit::Instance) {
        engine::Log::Error("加载场景缺少 ConfigInit，无法加载配置文件");
        return;
    }
    auto self = RefTo(*this);
    ConfigInit::Instance->Init(
        [self] {
            if (self) self->StartGame();
        },
        [self](const LocalisedMessage& error) {
            if (self) self->StopOnDefect(error);
        });
}

void StartLoading::StartGame() {
    Stage(0.4f, kBarTween, "stage_login", "正在登录..");
    if (cloud.enabled && cloud.enabled()) return GetServerConfig();
    // A record that cannot be read holds start-up at this stage. GoinGame is reached only after
    // LoadData has succeeded, here as in the cloud branch.
    if (!GameData::Single().LoadData("local", "")) {
        return ShowDataProblem(
            Localised("recordunreadable", "存档无法读取，未做任何改动：\n") + GameData::Single().LoadError(),
            &StartLoading::StartGame);
    }
    GoinGame();
}

void StartLoading::GoinGame() {
    Stage(1.0f, kBarTween, "stage_enter", "加载完成，进入游戏..");
    StartCoroutine(EnterMainScene());
}

engine::Routine StartLoading::EnterMainScene() {
    co_await engine::WaitForSecondsRealtime{kEnterDelay};
    engine::World::Get().LoadSceneAsync(MainScene);
}

void StartLoading::GetServerConfig() {
    Stage(0.6f, kBarTween, "stage_server", "获取服务器配置..");
    // A missing request function is treated like a failed request: the retry enters this stage
    // again and looks for the function anew.
    if (!cloud.getConfigUrl) return ShowRetry(Localised("noclient", kNoClient), &StartLoading::GetServerConfig);
    auto self = RefTo(*this);
    cloud.getConfigUrl(
        [self] {
            if (self) self->GetGameData();
        },
        [self](const std::string& error) {
            if (self) self->ShowRetry(error, &StartLoading::GetServerConfig);
        });
}

void StartLoading::GetGameData() {
    Stage(0.8f, kBarTween, "stage_record", "获取游戏数据..");
    if (!cloud.getData)
        return ShowRetry(Localised("recordfailed", kRecordFailed) + Localised("noclient", kNoClient),
                         &StartLoading::GetGameData);
    auto self = RefTo(*this);
    // Two failures are kept apart: a record that arrived but cannot be loaded goes to
    // ShowDataProblem, a failed request to ShowRetry. Either way the retry fetches the record
    // again without repeating the configuration request.
    cloud.getData(
        [self](const std::string& record) {
            if (!self) return;
            GameData& data = GameData::Single();
            if (!data.LoadData(self->cloud.openId ? self->cloud.openId() : std::string(), record))
                return self->ShowDataProblem(
                    Localised("recordunreadable", "存档无法读取，未做任何改动：\n") + data.LoadError(),
                    &StartLoading::GetGameData);
            self->GoinGame();
        },
        [self](const std::string& error) {
            if (self) self->ShowRetry(Localised("recordfailed", kRecordFailed) + error, &StartLoading::GetGameData);
        });
}

// The milder counterpart of ShowDataProblem: it logs the message itself, and its second callback
// does nothing, so the process keeps running and start-up stays at the failed stage until a retry.
void StartLoading::ShowRetry(const std::string& mes, void (StartLoading::*stage)()) {
    engine::Log::Error("{}", mes);
    if (!showDialog) return;
    auto self = RefTo(*this);
    showDialog(
        mes,
        [self, stage] {
            if (self) (self.Get()->*stage)();
        },
        [] {}, Localised("notice", "提示"), Localised("retry", "重试"), "", false);
}
