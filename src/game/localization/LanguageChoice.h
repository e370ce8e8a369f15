#pragma once
// The language choice of the settings: one button per language (0 English, 1 Chinese, as
// LocalInit::GetLanguageIndex numbers them). A press stores the language and refreshes every
// localised label and screen at once; the chosen button shows selected.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"

#include "engine/ui/Image.h"

class LanguageChoice : public engine::Component {
public:
    /// The backs of the buttons, by language index.
    std::array<engine::ComponentRef<engine::Image>, 2> backs;
    /// Unselected, selected.
    std::array<std::shared_ptr<engine::Sprite>, 2> looks;

    void OnEnable() override;
    /// Switches to the language of `index` (no-op without the localisation service).
    void ClickLanguage(int index);
    /// The index of the language whose column is in use.
    static int Current();

private:
    void RefreshLooks();
};
