#pragma once
// The loading screen's stage chain: localisation, the configuration tables, the local player
// record, then the switch to the main scene. Each stage moves the bar to its fixed value and
// sets its fixed label, and starts the next one from its completion callback.
// The bar and label belong to the scene builder, which connects them through the two hooks.
//
// The cloud stages (GetServerConfig -> GetGameData -> GoinGame) are complete but the default
// chain does not enter them; a failure there opens a one-button retry dialog.
//
// What stops the chain: a data folder the game cannot use, or a save file it cannot read, opens
// a dialog naming the folder or file and the reason, with retry and quit (the player can fix
// the folder and go on; nothing was touched). Defective shipped data (a table or the
// localisation) shows the error view with the file, line, column and reason; headless, the
// game then exits with code 1 at once.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "localization/Localised.h"

class StartLoading : public engine::Component {
public:
    /// The cloud save client as the cloud stages use it. Its callbacks run later, on the main
    /// thread; `fail` receives the client's error text.
    struct CloudClient {
        std::function<void(std::function<void()> success, std::function<void(const std::string&)> fail)> getConfigUrl;
        /// `success` receives the remote record's JSON text, possibly empty.
        std::function<void(std::function<void(const std::string&)> success,
                           std::function<void(const std::string&)> fail)>
            getData;
        /// The player's cloud user id.
        std::function<std::string()> openId;
        /// When it answers true, the login stage goes through the cloud stages instead.
        std::function<bool()> enabled;
    };
    /// The tips service's dialog: message, confirm and cancel callbacks, title, captions, and
    /// whether the cancel button shows.
    using DialogFn =
        std::function<void(const std::string& mes, std::function<void()> okBack, std::function<void()> noBack,
                           const std::string& title, const std::string& okTxt, const std::string& noTxt, bool showNo)>;

    /// The main scene the chain ends in.
    static constexpr const char* MainScene = "FishingBoats";

    /// Moves the bar (0 to 1) to `value`: at once when `seconds` is 0, else with a linear tween
    /// of that many unscaled seconds from its current value. Optional.
    std::function<void(float value, float seconds)> showProgress;
    /// Sets the status label. Optional.
    std::function<void(const std::string& text)> showLabel;
    /// Used only by the cloud stages; a stage without its operation fails with a message.
    CloudClient cloud;
    /// Opens the retry dialog of the cloud stages and the data folder dialog; without it the
    /// failure is only logged.
    DialogFn showDialog;
    /// Shows the defective-data error with its message. Optional.
    std::function<void(const std::string& mes)> showError;

    /// The first stage: localisation (a stored language is read when the preferences can be),
    /// the data folder check, then LoadConfig.
    void Start() override;
    /// Configuration tables, then StartGame.
    void LoadConfig();
    /// The local record (user id "local"), then GoinGame in the same call; a save file that
    /// cannot be read opens the data dialog instead.
    void StartGame();
    /// 0.3 s of real time later, the main scene loads in the background.
    void GoinGame();
    /// Cloud: the save service's address, then GetGameData; on failure the retry dialog with
    /// the client's error text.
    void GetServerConfig();
    /// Cloud: the remote record, loaded for the cloud user id, then GoinGame; on failure the
    /// retry dialog with "获取云端存档失败，请重试!\n错误代码：" and the error text.
    void GetGameData();

private:
    /// The log names the stage as written; the player reads it in the current language.
    void Stage(float value, float seconds, const char* key, const std::string& label);
    /// The first stage, whose label reads in the player's language also when the texts fail.
    void TextsStage();
    void ShowStage(float value, float seconds, const std::string& label, const std::string& shown);
    /// The texts are read: the first stage's label, then the data folder check.
    void TextsLoaded();
    /// The folder is usable (strays of interrupted saves swept), or the data dialog is open.
    bool CheckDataFolder();
    /// The dialog for a folder or file the game cannot use: retry runs `stage` again, quit ends
    /// the game with exit code 1.
    void ShowDataProblem(const std::string& mes, void (StartLoading::*stage)());
    /// Shipped data is defective: the error view, and headless an exit with code 1.
    void StopOnDefect(const LocalisedMessage& error);
    /// Confirming the dialog runs `stage` again from its beginning.
    void ShowRetry(const std::string& mes, void (StartLoading::*stage)());
    engine::Routine EnterMainScene();
};
