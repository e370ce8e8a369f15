/*
 * Registers a state field that is worked out afresh from the live world on each query. The
 * callback finds its nodes by path and captures nothing, so it holds no pointer that a scene
 * change could leave dangling.
 */
#include "scenes/LoadingState.h"

#include "engine/core/World.h"
#include "engine/driver/Driver.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/DataErrorView.h"

void RegisterLoadingState() {
    engine::Driver::AddStateField("StartLoading", []() -> engine::Json {
        auto& world = engine::World::Get();
        engine::Node* bar = world.FindPath("StartLoading/progressSlider");
        engine::Node* label = world.FindPath("StartLoading/progressTxt");
        const auto* slider = bar ? bar->GetComponent<engine::Slider>() : nullptr;
        const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
        // Bar and label are both required; the error view below is optional and gives an empty
        // string when absent.
        if (!slider || !text) return nullptr;
        engine::Json json = engine::Json::object();
        json["progressSlider"] = slider->Value();
        json["progressTxt"] = text->GetText();
        engine::Node* error = world.FindPath("StartLoading/DataErrorView");
        const auto* view = error ? error->GetComponent<DataErrorView>() : nullptr;
        json["dataError"] = view ? view->Message() : std::string{};
        return json;
    });
}
