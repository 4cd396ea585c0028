/*
 * Turns pointer events and frame ticks into gestures. Each feeding call publishes to one subject;
 * the bindings made by Bind subscribe to these, keep their state in members or shared captures,
 * and write the published commands and properties. Frame runs due timers, then the every-frame
 * stream behind the swipe watchers and the smooth joystick anchor. Scaled distances, the history
 * delay and the joystick modes are read once at Bind, so changing them needs a new Bind;
 * sensitivities, axis coefficients and the tap time are read as they are used.
 */
#include "framework/core/input/MInputGestures.h"

#include <algorithm>
#include <cmath>

#include "engine/rx/AddTo.h"
#include "engine/rx/Disposable.h"

namespace quillon {

using engine::Vector2;

namespace {

constexpr float kReferenceArea = 2073600.0f;  // 1920 x 1080

// Zero counts as positive: a delta of 0 agrees with a rightward or upward direction and disagrees
// with a leftward or downward one.
float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

Vector2 MoveTowards(Vector2 from, Vector2 to, float step) {
    const Vector2 d = to - from;
    const float distance = d.Magnitude();
    if (distance <= step || distance == 0) return to;
    return from + d / distance * step;
}

// Unit direction from centre to pointer times the strength between the dead zone and the maximum.
Vector2 JoystickOutput(Vector2 centre, Vector2 pointer, float min, float max) {
    const float distance = Vector2::Distance(centre, pointer);
    if (distance < min) return {};
    // With min 20 and max 120, a distance of 70 gives (70 - 20) / 100 = 0.5, and 120 or more gives
    // 1. At exactly min the strength is 0, so the output grows without a jump at the dead zone's
    // edge.
    const float strength = std::clamp((distance - min) / (max - min), 0.0f, 1.0f);
    return (pointer - centre).Normalized() * strength;
}

}  // namespace

MInputGestures::MInputGestures(const MInputEnvironment& environment, MInputSettings settings)
    : _env(environment), _settings(settings) {}

// Distances are configured for a 1920 x 1080 screen and scaled by the ratio of areas, not of
// widths: at 1280 x 720 the ratio is 921600 / 2073600 = 0.444, so 90 becomes 40.
float MInputGestures::Scaled(float configured) const {
    const std::int32_t area = _env.ScreenWidth() * _env.ScreenHeight();
    return configured / kReferenceArea * static_cast<float>(area);
}

void MInputGestures::Bind(engine::CompositeDisposable& lifetime, std::optional<Vector2> presetAnchor) {
    BindSwipeInput(lifetime);
    BindHoldInput(lifetime);
    BindTapInput(lifetime);
    BindJoystickInput(lifetime, presetAnchor);
    BindPointerMovementInput(lifetime);
    BindDragDirectionalInput(lifetime);
    BindInputEvents(lifetime);
}

// These four collections are not part of the lifetime given to Bind, so clearing that lifetime
// does not end them; this call does.
void MInputGestures::StopPressWatchers() {
    _absenceOfPointerHorizontalMovementDisposable.Clear();
    _absenceOfPointerVerticalMovementDisposable.Clear();
    _absenceOfPointerDirectionalMovementDisposable.Clear();
    _absenceOfPointerMovementDisposable.Clear();
}

void MInputGestures::PointerDown(const MInputPointerData& data) {
    _pressFrameMovement = {};
    _pressLastFrameMovement = {};
    _pointerDown.OnNext(data);
}
void MInputGestures::PointerUp(const MInputPointerData& data) {
    _pointerUp.OnNext(data);
}
void MInputGestures::DragBegin(const MInputPointerData& data) {
    _dragBegin.OnNext(data);
}
void MInputGestures::Drag(const MInputPointerData& data) {
    _pressFrameMovement += data.delta;
    _drag.OnNext(data);
}
void MInputGestures::DragEnd(const MInputPointerData& data) {
    _dragEnd.OnNext(data);
}

void MInputGestures::Frame() {
    // Moved before anything else runs, so the directional watcher at the end of this call sees the
    // movement gathered since the preceding Frame.
    _pressLastFrameMovement = _pressFrameMovement;
    _pressFrameMovement = {};

    const double now = _env.UnscaledTime();
    std::erase_if(_timers, [](const Timer& t) { return *t.cancelled; });
    // Due timers are moved out before any action runs, because an action may call Schedule and
    // grow _timers; a timer added that way waits for a later frame.
    std::vector<Timer> due;
    for (auto it = _timers.begin(); it != _timers.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = _timers.erase(it);
        } else {
            ++it;
        }
    }
    // Equal times run in the order they were scheduled, so when several remembered positions fall
    // due in one frame, the newest drag position is the one that stays.
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // The flag is tested again here since an earlier action in this batch may have cancelled a
    // later timer.
    for (Timer& timer : due)
        if (!*timer.cancelled) {
            *timer.cancelled = true;
            timer.action();
        }
    // Last, so the swipe watchers compare against a remembered position that this frame's timers
    // have already brought up to date.
    _everyFrame.OnNext(engine::Unit{});
}

// The returned disposable only raises the shared flag; the entry itself stays in _timers until a
// later Frame removes it.
engine::DisposablePtr MInputGestures::Schedule(double delay, std::function<void()> action) {
    auto cancelled = std::make_shared<bool>(false);
    _timers.push_back({_env.UnscaledTime() + delay, _nextTimerOrder++, std::move(action), cancelled});
    return engine::Disposable::Create([cancelled] { *cancelled = true; });
}

// ---- Swipes

void MInputGestures::BindSwipeInput(engine::CompositeDisposable& lifetime) {
    const float resetDistance = Scaled(_settings._swipeResetDistance);
    const double historyDelay = _settings._pointerPositionTimeAgoTime;
    struct Tracking {
        float lastX = 0, lastY = 0;
    };
    auto tracking = std::make_shared<Tracking>();

    engine::AddTo(_pointerDown.Subscribe([this, resetDistance](const MInputPointerData& d) {
        // Current and remembered position start equal and the counts at zero, so each press begins
        // from its own point with the first sensitivities. The watchers start only after this
        // state is set.
        _currentPointerPosition = d.position;
        _pointerPositionTimeAgo = d.position;
        _horizontalSwipesCount = 0;
        _verticalSwipesCount = 0;
        _directionalSwipesCount = 0;
        _swipeStartPositionX = d.position.x;
        _swipeStartPositionY = d.position.y;
        _directionalSwipeStartPosition = d.position;
        StartSwipeWatchers(resetDistance);
    }),
                  lifetime);

    // Restarts a swipe when the pointer turns around. Given delivery in subscription order, this
    // runs before the handler that stores the new position, so a restart measures from the
    // preceding position and the turning step already counts.
    engine::AddTo(_drag.Subscribe([this, tracking](const MInputPointerData& d) {
        const Vector2 p = d.position;
        if ((p.x > tracking->lastX && _swipeHorizontalDirection != SwipeDirection::Right) ||
            (p.x < tracking->lastX && _swipeHorizontalDirection != SwipeDirection::Left))
            ResetHorizontalSwipe();
        _swipeHorizontalDirection = d.delta.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
        tracking->lastX = p.x;

        if ((p.y > tracking->lastY && _swipeVerticalDirection != SwipeDirection::Up) ||
            (p.y < tracking->lastY && _swipeVerticalDirection != SwipeDirection::Down))
            ResetVerticalSwipe();
        _swipeVerticalDirection = d.delta.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
        tracking->lastY = p.y;

        // Right after a reset the stored direction is zero and there is nothing to compare with. A
        // reset by the x test clears it too, so the y test may reset once more, which changes
        // nothing.
        if (!(_directionalSwipeDir.SqrMagnitude() < 1e-5f * 1e-5f)) {
            if (Sign(d.delta.x) != Sign(_directionalSwipeDir.x)) ResetDirectionalSwipe();
            if (Sign(d.delta.y) != Sign(_directionalSwipeDir.y)) ResetDirectionalSwipe();
        }
        _directionalSwipeDir = d.delta;
    }),
                  lifetime);

    // Each drag position comes back `historyDelay` seconds later as the remembered position,
    // also after the release; releasing the binding drops the ones still pending.
    auto bound = std::make_shared<bool>(true);
    engine::AddTo(engine::Disposable::Create([bound] { *bound = false; }), lifetime);
    engine::AddTo(_drag.Subscribe([this, bound, historyDelay](const MInputPointerData& d) {
        const Vector2 p = d.position;
        engine::DisposablePtr pending = Schedule(historyDelay, [this, bound, p] {
            if (*bound) _pointerPositionTimeAgo = p;
        });
        (void)pending;  // ends by itself once delivered; the binding's flag covers its release
    }),
                  lifetime);

    // Fires a swipe once the pointer is far enough from the start point, then moves the start
    // there, so a long drag repeats swipes. Repeats use the second sensitivity until a reset sets
    // the count back to zero.
    engine::AddTo(_drag.Subscribe([this](const MInputPointerData& d) {
        const Vector2 p = d.position;
        _currentPointerPosition = p;
        const float width = static_cast<float>(_env.ScreenWidth());
        const float height = static_cast<float>(_env.ScreenHeight());

        const float hs = _horizontalSwipesCount == 0 ? _settings._horizontalSwipeSensitivity
                                                     : _settings._secondHorizontalSwipeSensitivity;
        // With a sensitivity of 0.8 on a 1920 wide screen the threshold is 0.2 * 1920 = 384
        // pixels.
        if (std::abs(p.x - _swipeStartPositionX) >= (1 - hs) * width) {
            if (p.x > _swipeStartPositionX)
                OnSwipeRight.Execute();
            else
                OnSwipeLeft.Execute();
            ++_horizontalSwipesCount;
            _swipeStartPositionX = p.x;
        }

        // Taken from the width like the horizontal one, so equal sensitivities need equal travel
        // on both axes. For repeats, a second sensitivity of 0 means the full height: 1080 on a
        // 1920 x 1080 screen, where the formula would give 1920.
        float verticalThreshold = (1 - _settings._verticalSwipeSensitivity) * width;
        if (_verticalSwipesCount != 0)
            verticalThreshold = _settings._secondVerticalSwipeSensitivity == 0
                                    ? height
                                    : (1 - _settings._secondVerticalSwipeSensitivity) * width;
        if (std::abs(p.y - _swipeStartPositionY) >= verticalThreshold) {
            if (p.y > _swipeStartPositionY)
                OnSwipeUp.Execute();
            else
                OnSwipeDown.Execute();
            _swipeStartPositionY = p.y;
            ++_verticalSwipesCount;
        }

        const Vector2 fromStart = p - _directionalSwipeStartPosition;
        const float ds = _directionalSwipesCount == 0 ? _settings._directionalSwipeSensitivity
                                                      : _settings._secondDirectionalSwipeSensitivity;
        if (fromStart.Magnitude() >= (1 - ds) * width) {
            OnSwipe.Execute(fromStart.Normalized());
            _directionalSwipeStartPosition = p;
            ++_directionalSwipesCount;
        }
    }),
                  lifetime);

    engine::AddTo(_pointerUp.Subscribe([this](const MInputPointerData& d) {
        _currentPointerPosition = d.position;
        _absenceOfPointerHorizontalMovementDisposable.Clear();
        _absenceOfPointerVerticalMovementDisposable.Clear();
        _absenceOfPointerDirectionalMovementDisposable.Clear();
    }),
                  lifetime);
}

// The watchers restart a swipe whose pointer has slowed down, so slow travel does not add up to a
// threshold. Old subscriptions are cleared first; a second press without a release would otherwise
// leave two sets running.
void MInputGestures::StartSwipeWatchers(float resetDistance) {
    _absenceOfPointerHorizontalMovementDisposable.Clear();
    _absenceOfPointerHorizontalMovementDisposable.Add(_everyFrame.Subscribe([this,
                                                                             resetDistance](engine::Unit) {
        // With a reset distance of 10, a pointer 4 pixels from its remembered position counts as
        // resting on this axis, and the start point moves along with it.
        if (std::abs(_currentPointerPosition.Value().x - _pointerPositionTimeAgo.Value().x) < resetDistance)
            ResetHorizontalSwipe();
    }));
    _absenceOfPointerVerticalMovementDisposable.Clear();
    _absenceOfPointerVerticalMovementDisposable.Add(_everyFrame.Subscribe([this,
                                                                           resetDistance](engine::Unit) {
        if (std::abs(_currentPointerPosition.Value().y - _pointerPositionTimeAgo.Value().y) < resetDistance)
            ResetVerticalSwipe();
    }));
    _absenceOfPointerDirectionalMovementDisposable.Clear();
    _absenceOfPointerDirectionalMovementDisposable.Add(
        _everyFrame.Subscribe([this, resetDistance](engine::Unit) {
            const Vector2 m = _pressLastFrameMovement;
            // Judged by one frame's movement instead of the remembered position. A y coefficient
            // of 2 makes 6 pixels of vertical travel count as 12, which passes a reset distance of
            // 10.
            const Vector2 weighted{m.x * _settings._swipeResetDistanceXCoef,
                                   m.y * _settings._swipeResetDistanceYCoef};
            if (weighted.Magnitude() < resetDistance) ResetDirectionalSwipe();
        }));
}

void MInputGestures::ResetHorizontalSwipe() {
    _horizontalSwipesCount = 0;
    _swipeStartPositionX = _currentPointerPosition.Value().x;
    _swipeHorizontalDirection = SwipeDirection::None;
}

void MInputGestures::ResetVerticalSwipe() {
    _verticalSwipesCount = 0;
    _swipeStartPositionY = _currentPointerPosition.Value().y;
    _swipeVerticalDirection = SwipeDirection::None;
}

void MInputGestures::ResetDirectionalSwipe() {
    _directionalSwipesCount = 0;
    _directionalSwipeStartPosition = _currentPointerPosition.Value();
    _directionalSwipeDir = {};
}

// ---- Hold and tap

void MInputGestures::BindHoldInput(engine::CompositeDisposable& lifetime) {
    auto start = std::make_shared<double>(0);
    engine::AddTo(_pointerDown.Subscribe([this, start](const MInputPointerData&) {
        // The hold commands fire before IsPressed is written, here and on release, so their
        // handlers still read the value from before the event.
        OnHoldStarted.Execute();
        IsPressed = true;
        *start = _env.ScaledTime();
    }),
                  lifetime);
    engine::AddTo(_pointerUp.Subscribe([this, start](const MInputPointerData&) {
        // Measured on the scaled clock, unlike a tap, so slowed game time shortens the reported
        // hold.
        OnHoldReleased.Execute(static_cast<float>(_env.ScaledTime() - *start));
        IsPressed = false;
    }),
                  lifetime);
}

void MInputGestures::BindTapInput(engine::CompositeDisposable& lifetime) {
    auto start = std::make_shared<double>(_env.UnscaledTime());
    engine::AddTo(
        _pointerDown.Subscribe([this, start](const MInputPointerData&) { *start = _env.UnscaledTime(); }),
        lifetime);
    engine::AddTo(_pointerUp.Subscribe([this, start](const MInputPointerData& d) {
        // Only the press time decides: a quick press that also dragged or swiped still reports a
        // tap, and one lasting exactly the limit counts.
        if (_env.UnscaledTime() - *start > _settings._tapMaxHoldTime) return;
        OnTap.Execute();
        OnTapWithPosition.Execute(d.position);
        if (d.position.x > static_cast<float>(_env.ScreenWidth() / 2))
            OnRightTap.Execute();
        else
            OnLeftTap.Execute();
    }),
                  lifetime);
}

// ---- Joysticks

void MInputGestures::BindJoystickInput(engine::CompositeDisposable& lifetime,
                                       std::optional<Vector2> presetAnchor) {
    const float min = Scaled(_settings._sJoystickMinInputDistanceFromAnchor);
    float max = Scaled(_settings._sJoystickMaxInputDistanceFromAnchor);
    // Keeps the strength's divisor away from zero when both distances are 0; a pointer 1 pixel or
    // more from the centre then gives full strength.
    if (max == 0) max = 1;
    struct Joystick {
        Vector2 centre{};
        Vector2 last{};
    };
    auto stick = std::make_shared<Joystick>();
    StaticJoystickInputActive = false;

    auto output = [this, stick, min, max](Vector2 pointer) {
        stick->last = pointer;
        CurrentStaticJoystickInput = JoystickOutput(stick->centre, pointer, min, max);
    };

    // With a preset centre the press alone gives an output and activates the stick. Otherwise the
    // press only places the centre, and the stick becomes active when a drag begins.
    if (_settings._usePresetAnchorPosition) {
        stick->centre = presetAnchor.value_or(Vector2{});
        StaticJoystickInputStartPoint = stick->centre;
        engine::AddTo(_pointerDown.Subscribe([this, output](const MInputPointerData& d) {
            output(d.position);
            StaticJoystickInputActive = true;
        }),
                      lifetime);
        engine::AddTo(
            _pointerUp.Subscribe([this](const MInputPointerData&) { StaticJoystickInputActive = false; }),
            lifetime);
    } else {
        engine::AddTo(_pointerDown.Subscribe([this, stick](const MInputPointerData& d) {
            stick->centre = d.position;
            StaticJoystickInputStartPoint = d.position;
        }),
                      lifetime);
        engine::AddTo(
            _dragBegin.Subscribe([this](const MInputPointerData&) { StaticJoystickInputActive = true; }),
            lifetime);
        engine::AddTo(
            _dragEnd.Subscribe([this](const MInputPointerData&) { StaticJoystickInputActive = false; }),
            lifetime);
    }
    engine::AddTo(_drag.Subscribe([output](const MInputPointerData& d) { output(d.position); }), lifetime);
}

void MInputGestures::BindDragDirectionalInput(engine::CompositeDisposable& lifetime) {
    const float anchorMax = Scaled(_settings._anchorPointMaxDistance);
    const float min = Scaled(_settings._dJoystickMinInputDistanceFromAnchor);
    const float velocity = Scaled(_settings._anchorPointVelocity);
    float max = Scaled(_settings._dJoystickMaxInputDistanceFromAnchor);
    if (max == 0) max = 1;
    const bool smooth = _settings._useSmoothAnchorMovement;
    struct Joystick {
        Vector2 centre{};
        Vector2 last{};
    };
    auto stick = std::make_shared<Joystick>();
    DynamicJoystickInputActive = false;

    engine::AddTo(_pointerDown.Subscribe([this, stick](const MInputPointerData& d) {
        stick->centre = d.position;
        DynamicJoystickInputStartPoint = d.position;
    }),
                  lifetime);
    engine::AddTo(_drag.Subscribe([this, stick, anchorMax, min, max, smooth](const MInputPointerData& d) {
        const Vector2 p = d.position;
        stick->last = p;
        // Past the maximum, the centre jumps to half of it behind the pointer. With anchorMax 100,
        // centre (0, 0) and pointer (150, 0) it becomes (100, 0), 50 away, so the next 50 pixels
        // outward cause no further jump.
        if (!smooth && Vector2::Distance(stick->centre, p) > anchorMax)
            stick->centre = p + (stick->centre - p).Normalized() * anchorMax * 0.5f;
        DynamicJoystickInputStartPoint = stick->centre;
        CurrentDynamicJoystickInput = JoystickOutput(stick->centre, p, min, max);
    }),
                  lifetime);
    if (smooth) {
        // The step is per frame, not per second: with anchorMax 100 and a velocity of 30, a
        // distance of 150 becomes 120, then 90, and the centre rests. The output is computed from
        // the moved centre at the next drag.
        engine::AddTo(_everyFrame.Subscribe([this, stick, anchorMax, velocity](engine::Unit) {
            if (!DynamicJoystickInputActive.Value()) return;
            if (Vector2::Distance(stick->centre, stick->last) <= anchorMax) return;
            stick->centre = MoveTowards(stick->centre, stick->last, velocity);
            DynamicJoystickInputStartPoint = stick->centre;
        }),
                      lifetime);
    }
    engine::AddTo(
        _dragBegin.Subscribe([this](const MInputPointerData&) { DynamicJoystickInputActive = true; }),
        lifetime);
    engine::AddTo(_dragEnd.Subscribe([this](const MInputPointerData&) {
        // Zeroed first, so whoever reacts to the active flag going false already reads no input.
        CurrentDynamicJoystickInput = Vector2{};
        DynamicJoystickInputActive = false;
    }),
                  lifetime);
}

// ---- Pointer movement and raw events

void MInputGestures::BindPointerMovementInput(engine::CompositeDisposable& lifetime) {
    auto previous = std::make_shared<Vector2>();
    engine::AddTo(_pointerDown.Subscribe([previous](const MInputPointerData& d) { *previous = d.position; }),
                  lifetime);
    engine::AddTo(_drag.Subscribe([this, previous](const MInputPointerData& d) {
        CurrentPointerMovement = d.position - *previous;
        *previous = d.position;
        // Each drag replaces the pending timer, so the value drops to zero only after a gap in
        // drags or a release. A drag at 1.000 is due at 1.010; with frames at 1.005 and 1.021 the
        // second one clears it.
        _absenceOfPointerMovementDisposable.Clear();
        _absenceOfPointerMovementDisposable.Add(
            Schedule(inputBufferTime, [this] { CurrentPointerMovement = Vector2{}; }));
    }),
                  lifetime);
    engine::AddTo(
        _pointerUp.Subscribe([this](const MInputPointerData&) { CurrentPointerMovement = Vector2{}; }),
        lifetime);
}

void MInputGestures::BindInputEvents(engine::CompositeDisposable& lifetime) {
    // Set at drag begin, not at the press, so the two movement values can differ: a press at x
    // 100, a drag begin at 110 and a drag to 115 give DragMovement 5 and CurrentPointerMovement
    // 15.
    auto remembered = std::make_shared<Vector2>();
    engine::AddTo(
        _pointerDown.Subscribe([this](const MInputPointerData& d) { OnPointerDown.Execute(d.position); }),
        lifetime);
    engine::AddTo(
        _pointerUp.Subscribe([this](const MInputPointerData& d) { OnPointerUp.Execute(d.position); }),
        lifetime);
    engine::AddTo(_dragBegin.Subscribe([this, remembered](const MInputPointerData& d) {
        OnDragBegin.Execute(d.position);
        *remembered = d.position;
    }),
                  lifetime);
    engine::AddTo(_drag.Subscribe([this, remembered](const MInputPointerData& d) {
        OnDrag.Execute(d.position);
        DragMovement.Execute(d.position - *remembered);
        *remembered = d.position;
    }),
                  lifetime);
    engine::AddTo(_dragEnd.Subscribe([this](const MInputPointerData& d) { OnDragEnd.Execute(d.position); }),
                  lifetime);
}

}  // namespace quillon
