/*
 * Drives a bare ViewBase through its popup and fade animations and samples scale or alpha, content
 * visibility, the waiting flag, click sounds and callbacks at chosen moments. The fixture wires
 * content and panel by hand and steps fixed frames, so a test can look before, during and after a
 * tween. Popup tweens take 0.2 s and fades 0.4 s. A request made while waiting is set is refused,
 * but a growing popup leaves it clear and can be interrupted. A hide runs its action first and
 * switches the content off after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/sound/SoundFixture.h"
#include "ui/ViewBase.h"

namespace {

// A view as the layouts make it: root with the component, content below, the panel inside.
// Frames are 0.05 s with the game's time scale at 0, so only unscaled time moves the tweens.
class ViewBaseTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        BuildSoundManager();
        engine::Node& root = world.CreateNode("View");
        view = &root.AddComponent<ViewBase>();
        content = &root.CreateChild("content");
        panel = &content->CreateChild("anim");
        // Content starts hidden, so a test that finds it shown knows that the call under test did
        // it.
        content->SetActive(false);
        view->content = content->Ref();
        view->anim = panel->Ref();
        engine::Time::SetTimeScale(0);
    }
    void TearDown() override {
        // The time scale is global state: left at 0, it would stop game time for the tests that
        // follow.
        engine::Time::SetTimeScale(1);
        SoundTest::TearDown();
    }
    // Adding 0.5 rounds to the nearest frame before the cast cuts off the fraction: 0.15 s is 3
    // frames even if the float division gives slightly less than 3.
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f), kDt); }
    float Scale() const { return panel->LocalScale().x; }
    /// A callback that notes whether the content was still shown when it ran.
    std::function<void()> Note(const std::string& name) {
        // The state is read when the callback runs, not when it is made: "closed" becomes
        // "closed:shown" if the action comes before the content is switched off, "closed:hidden"
        // if after.
        return [this, name] { notes.push_back(name + (content->ActiveSelf() ? ":shown" : ":hidden")); };
    }

    static constexpr float kDt = 0.05f;
    ViewBase* view = nullptr;
    engine::Node* content = nullptr;
    engine::Node* panel = nullptr;
    std::vector<std::string> notes;
};

}  // namespace

TEST_F(ViewBaseTest, PopupGrowsFromHalfSizeOnUnscaledTime) {
    view->AnimPopupShow();
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_FALSE(view->waiting) << "the grow never keeps the view busy";
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_EQ(engine::Audio::PlayCount("UIClick"), 1);

    // Three of the tween's four frames; the two after them reach 0.25 s, one frame past the end.
    Seconds(0.15f);
    EXPECT_GT(Scale(), 1.0f) << "out-back overshoots before it settles";
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(panel->LocalScale().z, 1.0f);
}

TEST_F(ViewBaseTest, PopupShrinksThenRunsItsActionJustBeforeHiding) {
    view->ShowWithoutAnim();
    view->AnimPopupHide(Note("closed"));
    EXPECT_TRUE(view->waiting);

    // The samples fall at 0.05, 0.15 and 0.25 s: in the pull-back, in the shrink and after the
    // end.
    Seconds(0.05f);
    EXPECT_GT(Scale(), 1.0f) << "in-back pulls back before it shrinks";
    Seconds(0.1f);
    EXPECT_LT(Scale(), 1.0f);
    EXPECT_TRUE(view->waiting) << "busy during the whole shrink";
    EXPECT_TRUE(notes.empty());
    Seconds(0.1f);
    EXPECT_EQ(notes, std::vector<std::string>{"closed:shown"});
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_FALSE(view->waiting);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_EQ(engine::Audio::PlayCount("UIClick"), 0) << "closing plays nothing";
}

// A second request 0.1 s into the first one's 0.2 s tween.
TEST_F(ViewBaseTest, PopupRequestsDuringATween) {
    enum Op { Show, Hide };
    struct Case {
        const char* name;
        Op first, second;
        bool endShown;
        std::vector<std::string> notes;
        // A refused request leaves the first tween its remaining 0.1 s, while an accepted one
        // starts a full 0.2 s of its own.
        float secondsToEnd;  // from the second request
    };
    const Case cases[] = {
        {"hide while hiding is ignored", Hide, Hide, false, {"hide1:shown"}, 0.1f},
        {"show while hiding is ignored", Hide, Show, false, {"hide1:shown"}, 0.1f},
        {"hide while growing shrinks from there", Show, Hide, false, {"hide2:shown"}, 0.2f},
        {"show while growing grows again from half size", Show, Show, true, {}, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins in the state its first request has to change: shown before a hide,
        // hidden before a show.
        c.first == Hide ? view->ShowWithoutAnim() : view->HideWithoutAnim();
        // A case that ended hidden leaves the panel at 0.5, which would otherwise carry over into
        // the next one.
        panel->SetLocalScale({1, 1, 1});
        notes.clear();
        const int clicksBefore = engine::Audio::PlayCount("UIClick");
        auto run = [&](Op op, const char* note) {
            op == Show ? view->AnimPopupShow() : view->AnimPopupHide(Note(note));
        };

        run(c.first, "hide1");
        Seconds(0.1f);
        const float scaleAtSecond = Scale();
        run(c.second, "hide2");
        // Only a growing popup takes up the second request: a new show jumps back to half size, a
        // hide carries on from the current scale. After a hide the request is refused, which the
        // end checks cover.
        if (c.first == Show) {
            EXPECT_FLOAT_EQ(Scale(), c.second == Show ? 0.5f : scaleAtSecond);
        }

        const float endScale = c.endShown ? 1.0f : 0.5f;
        // Stops one frame short of the end, then runs two more to pass it: for 0.2 s that is 3
        // frames, then 5 in all.
        Seconds(c.secondsToEnd - kDt);
        EXPECT_NE(Scale(), endScale) << "not finished a frame early";
        EXPECT_TRUE(content->ActiveSelf());
        Seconds(2 * kDt);

        EXPECT_EQ(content->ActiveSelf(), c.endShown);
        EXPECT_FLOAT_EQ(Scale(), endScale);
        EXPECT_FALSE(view->waiting);
        EXPECT_EQ(notes, c.notes) << "a refused hide never runs its action";
        // Hide followed by Show counts 1, although that show is refused and the view still ends
        // hidden.
        const int shows = int(c.first == Show) + int(c.second == Show);
        EXPECT_EQ(engine::Audio::PlayCount("UIClick") - clicksBefore, shows) << "every show clicks, a refused one too";
    }
}

TEST_F(ViewBaseTest, ViewWithoutPanelShowsAndHidesAtOnce) {
    // With no panel there is nothing to scale; no frame runs in this test, so show and hide must
    // both finish inside their calls.
    view->anim = {};
    view->AnimPopupShow();
    EXPECT_TRUE(content->ActiveSelf());
    view->AnimPopupHide(Note("closed"));
    EXPECT_EQ(notes, std::vector<std::string>{"closed:shown"}) << "the action runs before the view hides";
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_EQ(engine::Audio::PlayCount("UIClick"), 1);
}

TEST_F(ViewBaseTest, FadesRunLinearOverFourTenthsOfASecond) {
    auto& group = panel->AddComponent<engine::CanvasGroup>();
    view->canvasGroup = RefTo(group);

    view->AnimAlphaShow(Note("in"));
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    Seconds(0.2f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    EXPECT_TRUE(view->waiting);
    // Comes halfway through the fade-in, while waiting is set. The fade-in carries on to full
    // alpha, and the refused action leaves no note.
    view->AnimAlphaHide(Note("refused"));
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_FALSE(view->waiting);
    EXPECT_EQ(notes, std::vector<std::string>{"in:shown"});

    view->AnimAlphaHide(Note("out"));
    Seconds(0.2f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_EQ(notes, (std::vector<std::string>{"in:shown", "out:shown"}));
}

TEST_F(ViewBaseTest, FadeWithoutGroupOnlyRunsTheAction) {
    // Without a group the action runs inside the call. The two directions differ: a show leaves
    // the content hidden, while a hide still switches it off.
    view->AnimAlphaShow(Note("in"));
    EXPECT_FALSE(content->ActiveSelf()) << "nothing to fade: the view is not shown";
    view->ShowWithoutAnim();
    view->AnimAlphaHide(Note("out"));
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_EQ(notes, (std::vector<std::string>{"in:hidden", "out:shown"}));
}
