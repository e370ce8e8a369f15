#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

// A world with one empty scene loaded, stepped at 60 frames per second.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.RegisterScene("Test", [](engine::Scene&) {});
        world.LoadScene(0);
    }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    /// Frees every node now, while the test's folders and stores still exist: components that
    /// hand their state off as they go write it there, not into the next test's. For a
    /// TearDown: `world` is gone after it.
    void FreeWorld() { own.reset(); }

private:
    std::optional<engine::World> own{std::in_place};

protected:
    engine::World& world = *own;
};

// Records its lifecycle calls into a shared journal.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>& journal, std::string name = "r")
        : journal(journal), name(std::move(name)) {}
    void Awake() override { journal.push_back(name + ".Awake"); }
    void OnEnable() override { journal.push_back(name + ".OnEnable"); }
    void Start() override { journal.push_back(name + ".Start"); }
    void Update() override { journal.push_back(name + ".Update"); }
    void LateUpdate() override { journal.push_back(name + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(name + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(name + ".OnDestroy"); }

    std::vector<std::string>& journal;
    std::string name;
};
