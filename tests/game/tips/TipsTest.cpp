/*
 * Drives the tips layer on a hand-stepped clock and reads back what it recorded, the nodes it made
 * and the state it reports. Toasts depend on game time: the tests step to a chosen second, ask for
 * a toast and compare the accepted texts with the copies placed beside a hidden template. The
 * dialog tests press buttons or call the click handler and check which callback ran and which is
 * still stored. Time, earlier toasts and the last dialog carry over between the cases of one test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/WorldFixture.h"
#include "engine/core/Time.h"
#include "platform/LogCapture.h"
#include "ui/Popups.h"
#include "ui/Tips.h"
#include "ui/ViewState.h"

namespace {

// The tips layer of the loading scene; frames are 0.1 s of game time.
class TipsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        BuildTips();
        tips = Tips::single();
        ASSERT_NE(tips, nullptr);
    }
    // Steps 0.1 s frames until the clock has reached the given second; a time already past steps
    // nothing. The small tolerance absorbs the rounding of summed frames, so a clock at 0.1999999
    // counts as 0.2 and gets no extra frame.
    void At(double seconds) {
        while (engine::Time::TimeSinceStart() + 1e-6 < seconds) Frames(1, 0.1f);
    }
    // Lists the toasts as nodes: the template's siblings, without those already marked as
    // destroyed. The offset test relies on the order of the children and takes the last as the
    // newest.
    std::vector<engine::Node*> Copies() const {
        std::vector<engine::Node*> out;
        for (engine::Node* n : tips->tipObj->Parent()->Children())
            if (n != tips->tipObj.Get() && !n->IsDestroyed()) out.push_back(n);
        return out;
    }

    LogCapture log;  // pictures are missing in this folder-less world
    Tips* tips = nullptr;
};

}  // namespace

TEST_F(TipsTest, ToastInTheFirstHalfSecondIsDropped) {
    At(0.2);
    tips->ShowTip("early");
    EXPECT_TRUE(tips->ShownTips().empty());
    At(0.6);
    tips->ShowTip("later");
    EXPECT_EQ(tips->ShownTips(), std::vector<std::string>{"later"});
}

TEST_F(TipsTest, ToastsCloserThanHalfASecondAreDropped) {
    struct Request {
        double after;  // seconds after the case starts
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<Request> requests;
        std::vector<std::string> shown;
    };
    // The gap runs from the last toast that was shown: in the third case c comes 0.6 s after a and
    // appears, though it is only 0.3 s after the dropped b.
    const std::vector<Case> cases = {
        {"0.3 s apart", {{0, "first"}, {0.3, "second"}}, {"first"}},
        {"0.6 s apart", {{0, "first"}, {0.6, "second"}}, {"first", "second"}},
        {"a dropped toast does not restart the gap", {{0, "a"}, {0.3, "b"}, {0.6, "c"}}, {"a", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double start = engine::Time::TimeSinceStart() + 4;  // earlier toasts are gone by then
        for (const auto& r : c.requests) {
            At(start + r.after);
            tips->ShowTip(r.text);
        }
        EXPECT_EQ(tips->ShownTips(), c.shown);
        EXPECT_EQ(TipsState(), engine::Json(c.shown));
        EXPECT_EQ(Copies().size(), c.shown.size());
    }
}

TEST_F(TipsTest, ToastLivesThreeSeconds) {
    At(1.0);
    tips->ShowTip("鱼饵不足");
    // Shown at 1.0 s, the toast ends at 4.0 s, so 3.9 and 4.1 check one frame on each side.
    At(3.9);
    EXPECT_EQ(tips->ShownTips(), std::vector<std::string>{"鱼饵不足"});
    At(4.1);
    EXPECT_TRUE(tips->ShownTips().empty());
    Frames(1);
    EXPECT_TRUE(Copies().empty());
    EXPECT_TRUE(tips->tipObj.Get()) << "the template stays";
}

TEST_F(TipsTest, ToastAppearsAtItsOffsetAboveTheTemplate) {
    double at = 1.0;
    for (float offset : {0.0f, 100.0f, 200.0f}) {
        SCOPED_TRACE(offset);
        // Steps of 0.6 s clear the half-second gap, and the toasts from 1.6, 2.2 and 2.8 s are all
        // alive together, so the last copy is the one just made.
        At(at += 0.6);
        tips->ShowTip("tip", offset);
        engine::Node* copy = Copies().back();
        EXPECT_EQ(copy->Parent(), tips->tipObj->Parent());
        EXPECT_EQ(copy->LocalPosition().x, 0.0f);
        EXPECT_EQ(copy->LocalPosition().y, offset);
        EXPECT_TRUE(copy->ActiveSelf());
        EXPECT_EQ(copy->GetComponentInChildren<engine::Text>()->GetText(), "tip");
    }
    EXPECT_FALSE(tips->tipObj->ActiveSelf()) << "the template itself is never shown";
    EXPECT_EQ(tips->tipTxt->GetText(), "tip");
}

TEST_F(TipsTest, DialogButtonsRunOnlyTheirOwnCallback) {
    struct Case {
        const char* name;
        bool pressOk;
        int okRuns, noRuns;
        // Which callbacks are still stored after the click: the pressed button's is emptied, the
        // other's stays.
        bool okKept, noKept;
    };
    const Case cases[] = {
        {"confirm", true, 1, 0, false, true},
        {"cancel", false, 0, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int ok = 0, no = 0;
        tips->ShowDialog(
            "网络错误", [&] { ++ok; }, [&] { ++no; }, "提示", "重试", "取消");
        EXPECT_EQ(DialogState(),
                  engine::Json({{"title", "提示"}, {"message", "网络错误"}, {"confirm", "重试"}, {"cancel", "取消"}}));
        (c.pressOk ? tips->btnOk : tips->btnNo)->onClick();
        EXPECT_EQ(ok, c.okRuns);
        EXPECT_EQ(no, c.noRuns);
        EXPECT_EQ(static_cast<bool>(tips->okAction), c.okKept);
        EXPECT_EQ(static_cast<bool>(tips->noAction), c.noKept);
        EXPECT_FALSE(tips->DialogOpen());
        EXPECT_TRUE(DialogState().is_null());
    }
}

TEST_F(TipsTest, OneButtonDialogHidesCancelButKeepsItsCaption) {
    tips->ShowDialog("重新连接？", nullptr, nullptr, "提示", "重试", "", false);
    EXPECT_TRUE(tips->btnOk->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(tips->btnNo->GetNode().ActiveSelf());
    EXPECT_EQ(tips->btnNoTxt->GetText(), "");
    EXPECT_TRUE(DialogState()["cancel"].is_null());

    // This dialog leaves out its captions and gets the defaults, and its cancel button is back:
    // hiding it does not carry over.
    tips->ShowDialog("second", nullptr, nullptr);
    EXPECT_EQ(tips->titleTxt->GetText(), "Tips");
    EXPECT_EQ(tips->btnOkTxt->GetText(), "SURE");
    EXPECT_EQ(tips->btnNoTxt->GetText(), "CANCEL");
    EXPECT_TRUE(tips->btnNo->GetNode().ActiveSelf());
}

// The action has to leave its slot before it runs. Clearing the slot afterwards would wipe the
// retry that the callback has just stored, and the second click would leave the count at 1.
TEST_F(TipsTest, ConfirmThatOpensTheNextDialogKeepsItsCallbacks) {
    int retries = 0;
    std::function<void()> retry = [&] {
        ++retries;
        tips->ShowDialog("still failing", retry, nullptr, "提示", "重试", "", false);
    };
    tips->ShowDialog("failed", retry, nullptr, "提示", "重试", "", false);
    tips->OnClickOk();
    tips->OnClickOk();
    EXPECT_EQ(retries, 2);
    EXPECT_TRUE(tips->DialogOpen());
}

TEST_F(TipsTest, WaitIndicatorShowsItsMessage) {
    tips->ShowWait(true);
    EXPECT_TRUE(tips->waitObj->ActiveSelf());
    EXPECT_EQ(tips->waitTxt->GetText(), "waiting...");
    tips->ShowWait(false, "done");
    EXPECT_FALSE(tips->waitObj->ActiveSelf());
}

TEST_F(TipsTest, SecondTipsDestroysItself) {
    engine::Node& second = BuildTips();
    // No frame runs in between: the second instance is marked while it is being built.
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(Tips::single(), tips);
}
