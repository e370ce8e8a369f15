/*
 * Assembles the start-up scene: the service roots come first, then one canvas root that carries
 * both the widgets and the StartLoading controller. The controller gets four callbacks here, for
 * progress, dialog, error and label text. Each callback tests its target when it is called, so a
 * call that comes after the target is gone does nothing.
 */
#include "scenes/LoadingScene.h"

#include "cloud/CloudSetup.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "localization/LocalInit.h"
#include "platform/SDK.h"
#include "scenes/DataErrorView.h"
#include "scenes/LoadingScreen.h"
#include "services/SoundManager.h"
#include "startup/GameStatus.h"
#include "startup/StartLoading.h"
#include "tables/ConfigInit.h"
#include "ui/Popups.h"
#include "ui/Tips.h"

void BuildLoadingScene(engine::Scene& scene) {
    scene.CreateRoot("ConfigInit").AddComponent<ConfigInit>();
    scene.CreateRoot("GameStatus").AddComponent<GameStatus>();
    scene.CreateRoot("LocalInit").AddComponent<LocalInit>();
    BuildTips();
    BuildAdBackend();
    // The retry dialog's buttons click.
    BuildSoundManager();

    engine::Node& screen = scene.CreateRoot("StartLoading");
    screen.AddComponent<engine::Canvas>();
    const LoadingScreenWidgets widgets = BuildLoadingScreen(screen);
    auto& loading = screen.AddComponent<StartLoading>();
    loading.cloud = StartCloudClient();
    // The callbacks outlive this function, so they hold references that can be tested rather than
    // the raw pointers in `widgets`.
    auto bar = RefTo(*widgets.progressSlider);
    loading.showProgress = [bar](float value, float seconds) {
        engine::Slider* slider = bar.Get();
        if (!slider) return;
        // A stage that follows at once takes the bar over from the previous stage's tween.
        engine::Tweens::Kill(bar);
        // Zero or negative seconds means jump at once. The kill above has to come first, or a
        // running tween would overwrite the value on its next step.
        if (seconds <= 0) return slider->SetValue(value);
        // Passing `bar` as the last argument ties the tween to the same reference that the kill
        // above is given.
        engine::Tweens::To<float>([slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); },
                                  value, seconds, bar)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(true);
    };
    loading.showDialog = [](const std::string& mes, std::function<void()> okBack, std::function<void()> noBack,
                            const std::string& title, const std::string& okTxt, const std::string& noTxt, bool showNo) {
        if (Tips* tips = Tips::single())
            tips->ShowDialog(mes, std::move(okBack), std::move(noBack), title, okTxt, noTxt, showNo);
    };
    DataErrorView& errorView = BuildDataErrorView(screen);
    auto errorRef = RefTo(errorView);
    loading.showError = [errorRef](const std::string& mes) {
        if (errorRef) errorRef->Show(mes);
    };
    auto label = RefTo(*widgets.progressTxt);
    loading.showLabel = [label](const std::string& text) {
        if (label) label->SetText(text);
    };
}
