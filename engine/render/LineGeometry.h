#pragma once
// Turns a polyline into triangles: a strip of quads whose width runs from the first point to
// the last, with mitred joins (clamped, so a sharp turn never spikes). Tiled lines are cut into
// one quad run per tile, each tile taking the whole texture, which is how a dotted road is
// drawn with a single dot picture on renderers that cannot repeat a texture.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

struct LineVertex {
    Vector2 position;  // world units
    Color color;
    Vector2 uv;  // 0..1 across the texture, v from the top
};

struct LineStyle {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    // Zero: the texture stretches once over the whole line. Positive: it repeats every
    // `tileLength` world units, and only the first `tileFill` part of each tile is drawn.
    float tileLength = 0;
    float tileFill = 1;
};

// Three vertices per triangle. Fewer than two distinct points give nothing.
std::vector<LineVertex> BuildLine(const std::vector<Vector2>& points, const LineStyle& style);

}  // namespace engine
