/*
 * Builds a small world in which a cast can be played frame by frame and watched from outside.
 * SetUp opens the sandboxed record, builds the nodes with their references filled in, registers
 * the hook templates and runs the first frames. A test then adjusts the tables or the record,
 * calls StartFishing on the controller, advances with Frames and reads the results from the
 * controller, the shared flags and the record. What the controller sends to its screens lands in
 * members of the fixture. The hook exists only during a cast, so the helpers that use it need a
 * running one.
 */
#pragma once
// A main scene cut down to what a cast touches: the tables (one rod, one hook and one hook
// material level), the shared flags, the toasts, the rod tip and the controller, with the
// player record in a sandbox, and the camera rig. The screens are recorded into `journal`. The
// clock is run past the toasts' first half second, so every tip shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/WorldFixture.h"
#include "engine/core/World.h"
#include "fishing/FishingLogic.h"
#include "fishing/HookTemplates.h"
#include "game/Sandbox.h"
#include "save/GameData.h"
#include "startup/GameStatus.h"
#include "tables/ConfigInit.h"
#include "ui/Popups.h"
#include "ui/Tips.h"

class CastTest : public WorldTest {
protected:
    static constexpr engine::Vec3 RodTip{-13.4f, 5.4f, 0};

    void SetUp() override {
        WorldTest::SetUp();
        // The sandbox comes first and the preferences are opened before the record is loaded, so
        // nothing built below starts on a player record from elsewhere.
        sandbox.emplace();
        sandbox->OpenPreferences();
        Sandbox::LoadRecord();

        BuildTips();
        {
            engine::World::BuildScope scope;
            config = &world.CreateNode("ConfigInit").AddComponent<ConfigInit>();
            // Generous limits: a line of 300, 30 seconds and five catches. A test that wants a
            // particular limit to end the cast lowers that one.
            config->rodConfigs = {Rod(1, 10.0f, 300, 30)};
            config->hookConfigs = {HookLevel(1, 1, 2)};
            config->hookMatConfigs = {Material(1, 5)};
            status = &world.CreateNode("GameStatus").AddComponent<GameStatus>();
            tip = &world.CreateNode("hookPoint");
            tip->SetPosition(RodTip);
            cameraPos = &world.CreateNode("playerCameraPos");
            logic = &world.CreateNode("FishingLogic").AddComponent<FishingLogic>();
            logic->hookPoint = tip->Ref();
            logic->playerCameraPos = cameraPos->Ref();
            engine::Node& rigNode = world.CreateNode("CameraRig");
            auto& camera = rigNode.CreateChild("Main Camera").AddComponent<engine::Camera>();
            rig = &AttachCameraFollow(rigNode, camera, *cameraPos, -20, 20);
            logic->cameraFollow = RefTo(*rig);
            logic->cameraWord = RefTo(camera);
            Record(logic->screens);
        }
        // Reads the hook table, so it has to come after the table is filled and before the first
        // cast.
        RegisterHookTemplates(config->hookConfigs);
        // 40 frames are two thirds of a second, just past the half second needed.
        Frames(40);  // past the toasts' first half second; the controller has started
    }
    void TearDown() override { sandbox.reset(); }

    static IRodConfig Rod(int level, float speed, int length, int time) {
        IRodConfig r;
        r.level = level;
        r.id = 1;
        r.speed = speed;
        r.length = length;
        r.time = time;
        return r;
    }
    static IHookConfig HookLevel(int level, int id, int damage) {
        IHookConfig h;
        h.level = level;
        h.id = id;
        h.damage = damage;
        return h;
    }
    static IHookMatConfig Material(int level, int maxFishCount) {
        IHookMatConfig m;
        m.level = level;
        m.id = 1;
        m.maxFishCount = maxFishCount;
        return m;
    }

    // The two kinds of callback record differently. Events are appended to the journal, so their
    // order can be checked, while the counters overwrite their member and keep only the latest
    // value. The callbacks hold a pointer to the fixture and belong to one controller; a
    // controller made later needs its own call.
    void Record(FishingLogic::Screens& s) {
        s.goFishing = [this](bool f) { journal.push_back(fmt::format("goFishing({})", f)); };
        s.setFishCount = [this](int c, int m) { fishCount = fmt::format("{}/{}", c, m); };
        s.setDepth = [this](int d, int m) { depth = fmt::format("{}/{}", d, m); };
        s.setTimer = [this](float t) { timer = t; };
        s.refreshUI = [this] { journal.push_back("refreshUI"); };
        s.showResult = [this] { journal.push_back("showResult"); };
        s.showBait = [this] { journal.push_back("showBait"); };
    }

    GameData& Data() { return GameData::Single(); }
    // Writes to the record directly, past AddFish, so the bag fills while the controller's catch
    // counts stay as they are.
    void FillBag(int count) {
        for (int i = 0; i < count; ++i) Data().dataMap.unscaledFishes.push_back(FishData{.id = 11001});
    }
    // Setting the date alone is not enough; CheckBaitTime has to run afterwards to take it into
    // account.
    void UnlimitedBait() {
        Data().dataMap.baitTime = Data().TodayText();
        Data().CheckBaitTime();
    }
    Hook* CurrentHook() const { return logic->hook.Get(); }
    // Follows the hook pointer without a check, so call it only while a hook is out; CurrentHook
    // gives null otherwise.
    engine::Node& HookNode() const { return CurrentHook()->GetNode(); }
    /// Puts the sinking hook `metres` below the rod tip.
    void HookAtDepth(float metres) { HookNode().SetLocalPosition({0, -metres * GameStatus::depthometer, 0}); }
    bool Fishing() const { return status->isFishing; }
    bool Reeling() const { return status->isTakeBack; }
    /// Frames until the reel-in has ended (at most `limit` seconds); its length in seconds.
    double ReelSeconds(double limit = 10) {
        int frames = 0;
        while (Fishing() && frames < limit * 60) {
            Frames(1);
            ++frames;
        }
        return frames / 60.0;
    }
    // Counts tips whose whole text is equal, so a message shown twice gives 2.
    int Shown(const std::string& text) const {
        int n = 0;
        for (const auto& t : Tips::single()->ShownTips()) n += t == text;
        return n;
    }
    std::vector<std::string> Errors() const { return sandbox->log.Of(engine::LogLevel::Error); }
    std::vector<std::string> Infos() const { return sandbox->log.Of(engine::LogLevel::Info); }
    // Finds a part of a line, unlike Journaled, which needs the whole entry.
    bool Logged(const std::vector<std::string>& lines, std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    bool Journaled(const std::string& entry) const {
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    }

    // Optional so that its life runs from SetUp to TearDown instead of following the fixture
    // object.
    std::optional<Sandbox> sandbox;
    // These pointers own nothing. The world holds the nodes and components, so a test that
    // switches scenes must not use those that went with the old one.
    ConfigInit* config = nullptr;
    GameStatus* status = nullptr;
    engine::Node* tip = nullptr;
    engine::Node* cameraPos = nullptr;
    CameraFollow* rig = nullptr;
    FishingLogic* logic = nullptr;
    std::vector<std::string> journal;
    std::string fishCount, depth;
    float timer = 0;
};
