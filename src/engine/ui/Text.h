#pragma once
// A text label on a widget rectangle: UTF-8 (Chinese included), colour tags when rich text is
// on, alignment inside the rectangle, wrapping at its width, optional outline. The font size is
// in canvas units, so labels scale with the window like everything else. Labels let the
// pointer through by default; the button they sit on takes it.
#include <string>

#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    /// Canvas units.
    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { fontSize = value > 1 ? value : 1; }
    void SetAlignment(TextAlignX x, TextAlignY y) {
        alignX = x;
        alignY = y;
    }
    bool RichText() const { return richText; }
    void SetRichText(bool value) { richText = value; }
    /// Breaks lines at the rectangle's width.
    void SetWrap(bool value) { wrap = value; }
    bool Wraps() const { return wrap; }
    /// Outline thickness in canvas units (0: none).
    void SetOutline(int thickness, Color colour = Color::Black()) {
        outline = thickness;
        outlineColor = colour;
    }

    /// The look the label renders with, at `pixelsPerUnit` window pixels per canvas unit.
    TextStyle Style(float pixelsPerUnit, float groupAlpha) const;

    void Draw(const WidgetDraw& d) override;

private:
    std::string text;
    int fontSize = 36;
    TextAlignX alignX = TextAlignX::Center;
    TextAlignY alignY = TextAlignY::Middle;
    bool richText = true;
    bool wrap = true;
    int outline = 0;
    Color outlineColor = Color::Black();
};

}  // namespace engine
