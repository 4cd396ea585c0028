#pragma once
// A polyline in world space: its points, how many of them are shown, a width and a colour from
// the first point to the last, and an optional texture (stretched, or tiled for dotted lines).
// Two lines may draw from one shared buffer, each showing its own number of points.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineGeometry.h"
#include "engine/render/Texture.h"

namespace engine {

class LineRenderer final : public Behaviour {
public:
    using Buffer = std::vector<Vector3>;

    // Replaces the points with a buffer of the line's own; every point is shown.
    void SetPositions(Buffer points);
    // Draws from a buffer that others may share; the shown count is clamped to its size.
    void SetSharedPositions(std::shared_ptr<Buffer> buffer);
    const std::shared_ptr<Buffer>& Positions() const { return _buffer; }
    void SetPosition(int index, Vector3 point);
    int PositionCount() const;
    // Shows the first `count` points of the buffer (clamped to 0..its size).
    void SetPositionCount(int count) { _count = count < 0 ? 0 : count; }

    void SetWidth(float start, float end);
    float StartWidth() const { return _style.startWidth; }
    float EndWidth() const { return _style.endWidth; }
    void SetColors(Color start, Color end);
    Color StartColor() const { return _style.startColor; }
    // Tiles of `length` world units, the first `fill` part of each drawn; 0 stretches instead.
    void SetTiling(float length, float fill = 1.0f);
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // False: the points are in the object's own space and move with it.
    void SetUseWorldSpace(bool world) { _worldSpace = world; }

    // The triangles to draw, in world units.
    std::vector<LineVertex> WorldGeometry() const;

private:
    std::shared_ptr<Buffer> _buffer = std::make_shared<Buffer>();
    int _count = 0;
    LineStyle _style;
    std::shared_ptr<Texture> _texture;
    int _sortingOrder = 0;
    bool _worldSpace = true;
};

}  // namespace engine
