/*
 * Sets up what a service test runs on in a fixed order: the service and its address, then the
 * store, then the engine. Teardown goes the other way. Restart() replaces the engine and the
 * store, while the service with its recorded requests and the folder live on.
 */
#pragma once
// A game on a manual clock with its own store and a loopback game service. Restart() ends the
// run as the app would (saving the store) and starts a fresh engine on the same files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempDir.h"
#include "services/core/ServiceSettings.h"
#include "support/NetFrames.h"
#include "tools/loopback/LoopbackService.h"

namespace services_test {

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() {
        engine::Log::SetStderr(false);
        engine::Settings::Clear();
        EXPECT_TRUE(service.Start());
        // The service must be started before its address is read, and the address must be in the
        // settings before an engine exists to use it.
        engine::Settings::Set(orvik::ServiceSettings::KeyGameServiceUrl, service.BaseUrl());
        OpenStore();
        game = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>());
    }
    ~ServicesTest() override {
        // The engine goes first, while preferences are still installed, so its shutdown can still
        // reach them. PlayerPrefs then drops its raw pointer before the store is freed.
        game.reset();
        engine::PlayerPrefs::Install(nullptr);
        store.reset();
        engine::Settings::Clear();
        engine::Log::SetStderr(true);
    }

    void OpenStore() {
        store = engine::PrefStore::Open(dir.Path() / "prefs.db");
        engine::PlayerPrefs::Install(store.get());
    }
    void Restart() {
        game->Quit();
        game.reset();
        // Saving after the engine is gone includes values written during its shutdown, and it
        // needs the store still installed.
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::Install(nullptr);
        store.reset();
        OpenStore();
        game = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>());
    }
    void Step(int frames = 1, double dt = 1.0 / 60.0) { game->Step(frames, dt); }
    bool StepUntil(const std::function<bool()>& done) { return testing_support::StepUntil(*game, done); }
    void StepIdle(int frames = 50) { testing_support::StepIdle(*game, frames); }
    std::string Url(const std::string& path) const { return service.BaseUrl() + path; }

    loopback::LoopbackService service;
    storage_test::TempDir dir;
    std::unique_ptr<engine::PrefStore> store;
    std::unique_ptr<engine::Engine> game;
};

}  // namespace services_test
