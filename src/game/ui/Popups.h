#pragma once
// Builders of the small popups and of the tips layer, as the scenes lay them out. Each popup is
// a child of `canvasRoot` (a node with a Canvas, or below one) named after its class, with
// `content` hidden at first; the view component sits on that child and is ready when the
// builder returns.
namespace engine {
class Node;
}

/// "Notice": title, message and the close button "ClickClose".
engine::Node& BuildNotice(engine::Node& canvasRoot);
/// "SettingView": the music and sound switches ("musicSwitchs/ClickMusicSwitch_0" is the on
/// look, which turns music off; "_1" the off look), "btnKefu" and the close button "Hide".
engine::Node& BuildSettingView(engine::Node& canvasRoot);
/// "ShareView": the share button "ClickShare" and the close button "Hide".
engine::Node& BuildShareView(engine::Node& canvasRoot);
/// "Tips": a root of the active scene with its own canvas above every screen, holding the
/// toast template, the waiting indicator and the dialog. It moves to the surviving scene; a
/// second one destroys itself.
engine::Node& BuildTips();
