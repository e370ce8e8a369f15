#pragma once
// Keyboard and wheel play of the scraping screen on a desktop; each input works the screen's
// own widgets, so it does exactly what a tap there does, sound included:
//   mouse wheel        moves the zoom slider (up zooms in)
//   N / Tab (pad Y)    the next-fish button, while it is on screen
//   Escape (pad B)     the close button
// Dragging with the left button (or a finger) is the scraping area's own press and release.
// Nothing acts while the screen is hidden or the dialog is open.
#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

class ScrapeView;

class ScrapeControls : public engine::Component {
public:
    engine::ComponentRef<ScrapeView> view;
    engine::ComponentRef<engine::Button> next;
    engine::ComponentRef<engine::Button> close;
    engine::ComponentRef<engine::Slider> zoom;

    void Update() override;
};
