#pragma once
// Short floating messages (toasts), the waiting indicator and the one- or two-button dialog:
// how every part of the game tells the player about refusals and errors. One instance for the
// process: it survives scene switches, and a later duplicate destroys its own node.
// Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/SceneSingleton.h"

class Tips : public SceneSingleton<Tips> {
public:
    /// Toasts closer together than this (seconds of the game clock) are dropped.
    static constexpr float TipGap = 0.5f;
    /// Seconds a toast stays on screen (game clock).
    static constexpr float TipLife = 3.0f;

    /// Makes one toast object under `parent` with the template's layout and motion, inactive.
    /// The engine cannot copy nodes, so the layout that built `tipObj` builds every copy.
    using TipFactory = std::function<engine::Node&(engine::Node& parent)>;

    engine::NodeRef dialogObj;
    engine::ComponentRef<engine::Text> titleTxt;
    engine::ComponentRef<engine::Text> content;
    engine::ComponentRef<engine::Text> btnOkTxt;
    engine::ComponentRef<engine::Text> btnNoTxt;
    engine::ComponentRef<engine::Button> btnOk;
    engine::ComponentRef<engine::Button> btnNo;
    /// Template of one toast; stays inactive and is copied for every toast.
    engine::NodeRef tipObj;
    engine::ComponentRef<engine::Text> tipTxt;
    TipFactory makeTip;
    engine::NodeRef waitObj;
    engine::ComponentRef<engine::Text> waitTxt;
    /// Game clock (Time::TimeSinceStart) of the last toast shown.
    double tipTime = 0;
    std::function<void()> okAction;
    std::function<void()> noAction;

    /// The one instance, or nullptr before the loading scene made it.
    static Tips* single() { return Instance; }

    /// Claims the instance and binds the dialog buttons.
    void Awake() override;

    /// A toast of `mes` at height `offset` (canvas units above the template's place), unless
    /// the last one came less than TipGap ago. It lives TipLife seconds.
    void ShowTip(const std::string& mes, float offset = 0);
    void ShowWait(bool show, const std::string& mes = "waiting...");
    /// Opens the dialog, replacing the callbacks of any earlier one; the cancel button shows
    /// only with `showNo`.
    void ShowDialog(const std::string& mes, std::function<void()> okBack, std::function<void()> noBack,
                    const std::string& title = "Tips", const std::string& okTxt = "SURE",
                    const std::string& noTxt = "CANCEL", bool showNo = true);
    /// Hides the dialog, then runs and forgets `okAction`.
    void OnClickOk();
    /// Hides the dialog, then runs and forgets `noAction`.
    void OnClickNo();
    void HideDialog();

    /// Texts of the toasts on screen, oldest first.
    std::vector<std::string> ShownTips() const;
    bool DialogOpen() const;

private:
    struct ShownTip {
        engine::NodeRef node;
        std::string text;
    };

    std::vector<ShownTip> shown;
};
