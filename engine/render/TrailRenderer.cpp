/*
 * Records where the object has been and turns that into line geometry. LateUpdate drops expired
 * points from the front of the queue and appends new ones at the back, which keeps them in order
 * of age; WorldGeometry reads the queue backwards.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::SetWidth(float start, float end) {
    _style.startWidth = std::max(0.0f, start);
    _style.endWidth = std::max(0.0f, end);
}

void TrailRenderer::SetColors(Color start, Color end) {
    _style.startColor = start;
    _style.endColor = end;
}

void TrailRenderer::LateUpdate() {
    const double now = engine::Time::TimeSinceStart();
    while (!_points.empty() && now - _points.front().bornAt >= _time) _points.pop_front();
    // Expiry has already run, so a trail that stops emitting still fades out.
    if (!_emitting) return;
    const Vector3 p = GetTransform().Position();
    const Vector2 here{p.x, p.y};
    if (_points.empty() || (here - _points.back().position).Magnitude() >= _minDistance)
        _points.push_back({here, now});
}

std::vector<LineVertex> TrailRenderer::WorldGeometry() const {
    std::vector<Vector2> newestFirst;
    newestFirst.reserve(_points.size() + 1);
    // The last recorded point can lag behind the object by up to the minimum distance; the live
    // position closes that gap.
    if (_emitting) {
        const Vector3 p = GetTransform().Position();
        newestFirst.push_back({p.x, p.y});
    }
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) newestFirst.push_back(it->position);
    return BuildLine(newestFirst, _style);
}

}  // namespace engine
