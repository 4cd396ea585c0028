/*
 * Holds a line's points, shown count and style, and has BuildLine make the triangles afresh on
 * each request. The buffer pointer is never left null, since the other methods read through it
 * unchecked.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPositions(Buffer points) {
    // Read before the move below empties `points`.
    _count = static_cast<int>(points.size());
    _buffer = std::make_shared<Buffer>(std::move(points));
}

void LineRenderer::SetSharedPositions(std::shared_ptr<Buffer> buffer) {
    _buffer = buffer ? std::move(buffer) : std::make_shared<Buffer>();
}

// Writes into the buffer itself, so other lines sharing it see the change too.
void LineRenderer::SetPosition(int index, Vector3 point) {
    if (index < 0 || index >= static_cast<int>(_buffer->size())) return;
    (*_buffer)[static_cast<std::size_t>(index)] = point;
}

int LineRenderer::PositionCount() const {
    // Clamped on reading because a shared buffer can change size elsewhere: a count of 5 shows 3
    // points of 3, and 5 again once it grows.
    return std::min(_count, static_cast<int>(_buffer->size()));
}

void LineRenderer::SetWidth(float start, float end) {
    _style.startWidth = std::max(0.0f, start);
    _style.endWidth = std::max(0.0f, end);
}

void LineRenderer::SetColors(Color start, Color end) {
    _style.startColor = start;
    _style.endColor = end;
}

void LineRenderer::SetTiling(float length, float fill) {
    _style.tileLength = std::max(0.0f, length);
    _style.tileFill = std::clamp(fill, 0.0f, 1.0f);
}

std::vector<LineVertex> LineRenderer::WorldGeometry() const {
    const int count = PositionCount();
    std::vector<Vector2> points;
    points.reserve(static_cast<std::size_t>(count));
    const Transform& transform = GetTransform();
    for (int i = 0; i < count; ++i) {
        Vector3 p = (*_buffer)[static_cast<std::size_t>(i)];
        if (!_worldSpace) p = transform.TransformPoint(p);
        // Depth is dropped only after the transform, since rotation can turn local z into x or y.
        points.push_back({p.x, p.y});
    }
    return BuildLine(points, _style);
}

}  // namespace engine
