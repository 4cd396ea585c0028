#pragma once
// A fading trail behind a moving object: while emitting it drops a point wherever the object
// has moved far enough, and every point lives `time` seconds of scaled time. The newest end is
// `startWidth` wide in `startColor`, the oldest end narrows and fades to the end values.
#include <deque>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/LineGeometry.h"
#include "engine/render/Texture.h"

namespace engine {

class TrailRenderer final : public Behaviour {
public:
    void SetTime(float seconds) { _time = seconds > 0 ? seconds : 0; }
    float Time() const { return _time; }
    void SetMinVertexDistance(float d) { _minDistance = d > 0 ? d : 0; }
    void SetWidth(float start, float end);
    void SetColors(Color start, Color end);
    void SetEmitting(bool emitting) { _emitting = emitting; }
    bool Emitting() const { return _emitting; }
    // Forgets every point.
    void Clear() { _points.clear(); }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    int PointCount() const { return static_cast<int>(_points.size()); }
    // Newest point first, the object's current position leading when it is emitting.
    std::vector<LineVertex> WorldGeometry() const;

protected:
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Point {
        Vector2 position;
        double bornAt;
    };
    std::deque<Point> _points;  // oldest first
    float _time = 0.5f;
    float _minDistance = 0.05f;
    LineStyle _style;
    bool _emitting = true;
    std::shared_ptr<Texture> _texture;
    int _sortingOrder = 0;
};

}  // namespace engine
