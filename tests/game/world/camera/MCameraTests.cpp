// The map camera: the bounds clamp, the pan, the zoom by pinch and wheel, the glides, the home
// province's layout, the start glide on clamped indices, and the tap of a press on the map that
// the HUD keeps to itself.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/app/data/SaveKeys.h"
#include "game/economy/bars/MapPress.h"
#include "game/economy/firstrun/GuidPanel.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/world/ChooseArea.h"
#include "game/world/camera/CameraFixture.h"
#include "game/world/camera/HomeProvince.h"
#include "game/world/utilities/ConstantLookAtCamera.h"

namespace {

using engine::Vector2;
using engine::Vector3;

void ExpectAt(Vector3 actual, Vector3 expected, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class MCameraTest : public camera_test::CameraTest {
protected:
    // A booted world of one region of three areas, the camera after its start glide (size 5).
    void BootSettled(engine::Rect bounds = engine::Rect(-100, -100, 200, 200)) {
        ASSERT_NE(Boot(MakeContinent({3})), nullptr);
        PlaceLocks();
        ASSERT_NE(AddCamera(bounds), nullptr);
        Run(2.1);
        ASSERT_FALSE(camera->CameraIsControlled);
        ASSERT_FLOAT_EQ(mainCamera->OrthographicSize(), 5);
    }
    void Drag(Vector2 from, Vector2 to, int pointer = 0) {
        engine::Input::InjectPointerDown(from, pointer);
        Step();
        engine::Input::InjectPointerMove(to, pointer);
        Step();
        engine::Input::InjectPointerUp(to, pointer);
        Step();
    }
};

TEST_F(MCameraTest, ClampKeepsTheViewInsideTheBounds) {
    // Size 5 at aspect 0.5: the view is 5 wide and 10 high.
    BootSettled(engine::Rect(0, 0, 20, 20));
    struct Case {
        engine::Rect bounds;
        Vector3 position, expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 20, 20}, {10, 10, -20}, {10, 10, -20}},  // inside: unchanged, z kept
        {{0, 0, 20, 20}, {19, 10, 3}, {17.5f, 10, 3}},   // past the right edge
        {{0, 0, 20, 20}, {1, 10, 0}, {2.5f, 10, 0}},     // past the left edge
        {{0, 0, 20, 20}, {10, 18, 0}, {10, 15, 0}},      // past the top
        {{0, 0, 20, 20}, {10, 2, 0}, {10, 5, 0}},        // past the bottom
        {{0, 0, 20, 20}, {-50, 50, 0}, {2.5f, 15, 0}},   // past two edges
        // Bounds narrower (4) than the view (5): the right edge wins when the view passes it,
        // else the left edge is pinned.
        {{0, 0, 4, 20}, {3, 10, 0}, {1.5f, 10, 0}},
        {{0, 0, 4, 20}, {0.5f, 10, 0}, {2.5f, 10, 0}},
        // Lower (8) than the view (10): the same with the top and bottom.
        {{0, 0, 20, 8}, {10, 4, 0}, {10, 3, 0}},
        {{0, 0, 20, 8}, {10, -4, 0}, {10, 5, 0}},
    };
    for (const Case& c : cases) {
        camera->_cameraBoundsRect = c.bounds;
        ExpectAt(camera->ClampPositionInBounds(c.position), c.expected,
                 "from " + std::to_string(c.position.x) + "," + std::to_string(c.position.y));
    }
}

TEST_F(MCameraTest, PanMovesBySpeedTimesSizeAndStaysInBounds) {
    BootSettled();
    struct Case {
        Vector2 delta;
        float panSpeed;
        Vector2 shift;
    };
    // A whole screen width (1000 px) at size 5, speed 1 and aspect 0.5 is 2.5 units.
    const std::vector<Case> cases = {
        {{1000, 0}, 1, {2.5f, 0}},       {{0, 2000}, 1, {0, 5}},           {{-500, 0}, 2, {-2.5f, 0}},
        {{0, -1000}, 0.5f, {0, -1.25f}}, {{250, 500}, 1, {0.625f, 1.25f}},
    };
    for (const Case& c : cases) {
        camera->_panSpeed = c.panSpeed;
        const Vector3 before = CameraAt();
        engine::PointerEventData drag;
        drag.delta = c.delta;
        camera->HandlePanGesture(drag);
        ExpectAt(CameraAt(), before + Vector3{c.shift.x, c.shift.y, 0},
                 std::to_string(c.delta.x) + "," + std::to_string(c.delta.y));
    }
    // Far past the bounds: pinned on the edge.
    camera->_panSpeed = 1;
    engine::PointerEventData far;
    far.delta = {1000000, 0};
    camera->HandlePanGesture(far);
    EXPECT_FLOAT_EQ(CameraAt().x, 100 - 2.5f);
    // While a glide runs the pan does nothing.
    camera->MoveAndZoomSmoothlyTo({0, 0}, 5, 1, false);
    const Vector3 gliding = CameraAt();
    camera->HandlePanGesture(far);
    ExpectAt(CameraAt(), gliding);
}

TEST_F(MCameraTest, ADragOnTheMapPansAndADragOnTheHudDoesNot) {
    BootSettled();
    const Vector3 start = CameraAt();
    Drag(OnButton(), OnButton() + Vector2{300, 0});
    ExpectAt(CameraAt(), start, "a drag that began on the HUD");
    Drag(OnMap(), OnMap() + Vector2{300, 0});
    EXPECT_GT(CameraAt().x, start.x + 0.1f);
    EXPECT_FLOAT_EQ(CameraAt().y, start.y);
}

TEST_F(MCameraTest, ZoomClampsToTheRangeAndRefitsTheBounds) {
    BootSettled(engine::Rect(0, 0, 20, 30));
    camera->_minMaxZoomSize = {3, 8};
    camera->HandleZoomGesture(1.5f);  // spreading the fingers zooms in
    EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), 4.5f);
    camera->HandleZoomGesture(0.0f);
    camera->HandleZoomGesture(-10.0f);
    EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), 8);
    // At size 8 a view centred at y 5 reaches below the bounds and is pushed up.
    EXPECT_FLOAT_EQ(CameraAt().y, 8);
    camera->HandleZoomGesture(100);
    EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), 3);
}

TEST_F(MCameraTest, TheWheelZoomsOnlyOverTheMap) {
    BootSettled();
    engine::Input::InjectPointerMove(OnButton());
    engine::Input::InjectWheel({0, 2});
    Step();
    EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), 5);
    engine::Input::InjectPointerMove(OnMap());
    engine::Input::InjectWheel({0, 2});  // two steps away from the user: closer
    Step();
    EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), 4);
    engine::Input::InjectWheel({0, -1});
    Step();
    EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), 4.5f);
}

TEST_F(MCameraTest, APinchDuringAGlideWaitsAndItsFirstFreeFrameOnlyMeasures) {
    BootSettled();
    camera->MoveAndZoomSmoothlyTo({0, 0}, 6, 0.5f, false);
    engine::Input::InjectPointerDown({400, 1000}, 1);
    engine::Input::InjectPointerDown({500, 1000}, 2);
    Step();
    engine::Input::InjectPointerMove({300, 1000}, 1);
    engine::Input::InjectPointerMove({600, 1000}, 2);
    Run(0.6);
    ASSERT_FALSE(camera->CameraIsControlled);
    EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), 6);  // the glide's zoom, not the pinch's
    Step();                                              // the first free frame records 300 px
    EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), 6);
    engine::Input::InjectPointerMove({150, 1000}, 1);
    engine::Input::InjectPointerMove({750, 1000}, 2);  // 600 px: twice the distance
    Step();
    EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), 5);
    engine::Input::InjectPointerUp({150, 1000}, 1);
    engine::Input::InjectPointerUp({750, 1000}, 2);
    Step();
}

TEST_F(MCameraTest, OnlyTheLastOfTwoGlidesRunsAndCompletes) {
    BootSettled();
    int first = 0, second = 0;
    camera->MoveAndZoomSmoothlyTo({30, 40}, 3, 1, false, [&] { ++first; });
    camera->MoveAndZoomSmoothlyTo({-30, -40}, 7, 1, false, [&] { ++second; });
    EXPECT_TRUE(camera->CameraIsControlled);
    Run(0.5);
    EXPECT_TRUE(camera->CameraIsControlled);
    EXPECT_LT(CameraAt().x, 0);
    Run(0.6);
    EXPECT_FALSE(camera->CameraIsControlled);
    ExpectAt(CameraAt(), {-30, -40, -20});
    EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), 7);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Run(1);
    EXPECT_EQ(second, 1);
}

TEST_F(MCameraTest, AClampedGlideKeepsTheViewInsideOnTheWayAndEndsOnItsTarget) {
    BootSettled(engine::Rect(0, 0, 20, 20));
    camera->MoveAndZoomSmoothlyTo({19, 10}, 5, 1, true);
    for (int frame = 0; frame < 55; ++frame) {
        Step();
        ASSERT_LE(CameraAt().x, 17.5f + 1e-4f) << frame;
    }
    Run(0.2);
    // The last step does not clamp.
    ExpectAt(CameraAt(), {19, 10, -20});
}

TEST_F(MCameraTest, APressOnTheMapBoostsPaysAndHidesTheHintAndAPressOnTheHudDoesNone) {
    BootSettled();
    auto* hints = AddManager<tarnwick::GuidPanel>("GuidPanel", [](tarnwick::GuidPanel&) {});
    hints->TouchScreen01 = engine::SceneObject::Create("TapHint");
    hints->ShowOrHideScreen01(true);
    auto* tap = AddManager<tarnwick::ClickAddMoneyController>(
        "Tap", [&](tarnwick::ClickAddMoneyController& c) { c.m_Data = data; });
    tarnwick::ConnectMapPress(*camera);  // as the main scene connects its camera
    Step(2);
    tap->SetClickEarningNums(7);
    const mpz_class before = data->Money.Value();

    engine::Input::InjectClick(OnButton());
    Step();
    // The button took the press (it is selected) and the map saw none of it.
    ASSERT_NE(engine::EventSystem::Current(), nullptr);
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelected(), &hudButton->GetSceneObject());
    EXPECT_EQ(data->Money.Value(), before);
    EXPECT_FALSE(world->SpeedIncreased.Value());
    EXPECT_TRUE(hints->TouchScreen01_bool);

    engine::Input::InjectClick(OnMap());
    Step();
    EXPECT_EQ(data->Money.Value() - before, 7);
    EXPECT_TRUE(world->SpeedIncreased.Value());
    EXPECT_FALSE(hints->TouchScreen01_bool);
    EXPECT_FALSE(hints->TouchScreen01->ActiveSelf());
}

TEST_F(MCameraTest, WithoutACameraTheManagerIsNotRegistered) {
    ASSERT_NE(Boot(MakeContinent({3})), nullptr);
    engine::LogCapture capture;
    AddManager<tarnwick::MCamera>("MCamera", [](tarnwick::MCamera&) {});
    Step(3);
    EXPECT_EQ(Registered<tarnwick::MCamera>(), nullptr);
    EXPECT_TRUE(capture.Contains("[CameraManager]: Main camera is not stated"));
}

TEST_F(MCameraTest, TheManagerRegistersOnlyOnceTheUiManagerIsUp) {
    ASSERT_NE(Boot(MakeContinent({3})), nullptr);
    AddCamera(engine::Rect(-100, -100, 200, 200), /*withUi=*/false);
    Step(60);
    EXPECT_EQ(Registered<tarnwick::MCamera>(), nullptr);
    AddUiManager();
    Step(3);
    EXPECT_NE(Registered<tarnwick::MCamera>(), nullptr);
}

// A follower enabled before the camera manager exists waits for it, then turns with the camera
// until it is disabled.
TEST_F(MCameraTest, ALookAtCameraFollowerWaitsForTheManagerAndStopsWhenDisabled) {
    ASSERT_NE(Boot(MakeContinent({3})), nullptr);
    auto* label = engine::SceneObject::Create("label");
    label->AddComponent<tarnwick::ConstantLookAtCamera>();
    Step(5);
    ASSERT_NE(AddCamera(), nullptr);
    const auto turned = engine::Quaternion::Euler(0, 0, 30);
    mainCamera->GetTransform().SetRotation(turned);
    Step();
    EXPECT_NEAR(engine::Quaternion::Dot(label->GetTransform().Rotation(), turned), 1.0f, 1e-5f);
    label->SetActive(false);
    mainCamera->GetTransform().SetRotation(engine::Quaternion::Identity());
    Step();
    EXPECT_NEAR(engine::Quaternion::Dot(label->GetTransform().Rotation(), turned), 1.0f, 1e-5f);
}

TEST(HomeProvinceTest, AnIndexOutsideTheTableMeansTheDefault) {
    const std::vector<std::pair<int, int>> cases = {{0, 0},   {5, 5},   {28, 28},  {34, 34},
                                                    {35, 28}, {-1, 28}, {1000, 28}};
    for (auto [stored, home] : cases) EXPECT_EQ(tarnwick::HomeProvince::Clamp(stored), home) << stored;
}

// The home region takes the unlock order of the home province.
class HomeLayoutTest : public camera_test::CameraTest {
protected:
    // A province table of 35 entries over three areas; entry p opens area p % 3 first.
    tarnwick::CContinent* MakeTable() {
        tarnwick::CContinent* continent = MakeContinent({3});
        auto* choose = continent->GetSceneObject().AddComponent<tarnwick::ChooseArea>();
        for (int p = 0; p < tarnwick::HomeProvince::Count; ++p) {
            tarnwick::ChooseArea::MyCAreas entry;
            for (int k = 0; k < 3; ++k)
                entry.ChildAreas.emplace_back(areas[static_cast<std::size_t>((p + k) % 3)]);
            choose->ChooseIt.push_back(entry);
        }
        continent->ChildRegions.front()->MyChooseArea = choose;
        return continent;
    }
    tarnwick::CArea* FirstHomeArea() const {
        return world->CurrentContinent->ChildRegions.front()->ChildAreas.front().Get();
    }
};

TEST_F(HomeLayoutTest, AStoredProvinceOutsideTheTableLaysOutProvince28) {
    store->SetInt(tarnwick::SaveKeys::MyAreaCode, 99);
    ASSERT_NE(Boot(MakeTable()), nullptr);
    ASSERT_NE(AddCamera(), nullptr);
    EXPECT_EQ(FirstHomeArea(), areas[28 % 3]);
}

TEST_F(HomeLayoutTest, TheLoadingScenesChoiceIsTakenAndClamped) {
    areaCount = [] { return 4; };
    ASSERT_NE(Boot(MakeTable()), nullptr);
    ASSERT_NE(AddCamera(), nullptr);
    EXPECT_EQ(FirstHomeArea(), areas[4 % 3]);
}

// The start glide goes to the last opened area, with both indices clamped to the map.
struct StartCase {
    std::vector<int> regions;
    int areasOpened;
    int regionsOpened;  // stored; -1 leaves it to the world manager
    int expectedArea;   // index into the fixture's areas
};

class StartGlideTest : public camera_test::CameraTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartGlideTest, GlidesToTheLastOpenedArea) {
    const StartCase& c = GetParam();
    store->SetInt("AreasOpened", c.areasOpened);
    if (c.regionsOpened >= 0) store->SetInt("RegionsOpened", c.regionsOpened);
    ASSERT_NE(Boot(MakeContinent(c.regions)), nullptr);
    PlaceLocks();
    ASSERT_NE(AddCamera(), nullptr);
    EXPECT_TRUE(camera->CameraIsControlled);
    Run(2.1);
    EXPECT_FALSE(camera->CameraIsControlled);
    ExpectAt(CameraAt(), {10.0f * float(c.expectedArea), 5, -20});
    EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartGlideTest,
    ::testing::Values(StartCase{{5}, 2, -1, 1},     // the second area of the first region
                      StartCase{{2, 3}, 2, -1, 1},  // exactly filled: the last of the region before
                      StartCase{{2, 3}, 4, -1, 3},  // the second area of the second region
                      StartCase{{3}, 99, 7, 2},     // beyond the map: its last area
                      StartCase{{3}, -5, -1, 1}));  // below two: the save keeps two, the second area

}  // namespace
