/*
 * Builds a line's triangles in three stages: repeated points are dropped, each point left gets a
 * miter direction and its distance along the line, and each segment becomes quads of two
 * triangles. Width and colour follow that distance from start to end. Segments that meet at a
 * point use the same sample there, so their edges join without a gap.
 */
#include "engine/render/LineGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Caps the miter at twice the half width, which is reached when the line turns by 120 degrees.
constexpr float MaxMiter = 2.0f;

// The normal points to the left of travel: going along (1, 0) it is (0, 1). Points closer than
// 1e-6 give a zero vector instead of a division by almost nothing.
Vector2 Normal(Vector2 from, Vector2 to) {
    Vector2 d = to - from;
    const float len = d.Magnitude();
    if (len <= 1e-6f) return {0, 0};
    return {-d.y / len, d.x / len};
}

struct Sample {
    Vector2 position;
    Vector2 offsetDir;  // unit normal times the miter factor
    float distance;     // along the line from its start
};

// Drops repeated points (a car standing still) so every segment has a direction.
std::vector<Vector2> Distinct(const std::vector<Vector2>& points) {
    // The squared limit 1e-12 matches the 1e-6 length in Normal. Each point is compared with the
    // last one kept, so many tiny steps still add up to a new point.
    std::vector<Vector2> out;
    out.reserve(points.size());
    for (const Vector2& p : points)
        if (out.empty() || (p - out.back()).SqrMagnitude() > 1e-12f) out.push_back(p);
    return out;
}

// Needs at least two distinct points, because the first one reads its successor; BuildLine returns
// early otherwise.
std::vector<Sample> Samples(const std::vector<Vector2>& pts) {
    std::vector<Sample> s(pts.size());
    float distance = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i > 0) distance += (pts[i] - pts[i - 1]).Magnitude();
        const Vector2 before = i > 0 ? Normal(pts[i - 1], pts[i]) : Normal(pts[i], pts[i + 1]);
        const Vector2 after = i + 1 < pts.size() ? Normal(pts[i], pts[i + 1]) : before;
        Vector2 miter = before + after;
        const float len = miter.Magnitude();
        // When the line doubles back the two normals cancel, so the incoming one is used. Its
        // cosine with the outgoing normal is then -1, and the factor becomes MaxMiter.
        miter = len > 1e-6f ? miter / len : before;
        const float cosHalf = miter.x * after.x + miter.y * after.y;
        // A right-angle turn has a cosine of about 0.707, so the offset is stretched by 1.414 to
        // keep the width even.
        const float factor = std::min(MaxMiter, cosHalf > 1e-3f ? 1.0f / cosHalf : MaxMiter);
        s[i] = {pts[i], miter * factor, distance};
    }
    return s;
}

void Quad(std::vector<LineVertex>& out, const LineVertex& a0, const LineVertex& a1, const LineVertex& b0,
          const LineVertex& b1) {
    out.insert(out.end(), {a0, a1, b1, a0, b1, b0});
}
}  // namespace

std::vector<LineVertex> BuildLine(const std::vector<Vector2>& points, const LineStyle& style) {
    const std::vector<Vector2> pts = Distinct(points);
    std::vector<LineVertex> out;
    if (pts.size() < 2) return out;
    const std::vector<Sample> s = Samples(pts);
    const float total = s.back().distance;
    // Returns the left and right vertices at a distance. Widths 1 to 3 give a width of 2 halfway,
    // so each side moves out by 1.
    auto edge = [&](Vector2 at, Vector2 dir, float distance, float u) {
        const float t = total > 0 ? distance / total : 0;
        const float half = 0.5f * (style.startWidth + (style.endWidth - style.startWidth) * t);
        const Color color = Color::LerpUnclamped(style.startColor, style.endColor, t);
        return std::pair<LineVertex, LineVertex>{{at + dir * half, color, {u, 0}},
                                                 {at - dir * half, color, {u, 1}}};
    };
    if (style.tileLength <= 0) {
        for (std::size_t i = 0; i + 1 < s.size(); ++i) {
            auto [a0, a1] = edge(s[i].position, s[i].offsetDir, s[i].distance, s[i].distance / total);
            auto [b0, b1] =
                edge(s[i + 1].position, s[i + 1].offsetDir, s[i + 1].distance, s[i + 1].distance / total);
            Quad(out, a0, a1, b0, b1);
        }
        return out;
    }
    // Tiles: walk the line and emit the drawn part of every tile, split at the polyline's joints.
    const float drawn = style.tileLength * std::clamp(style.tileFill, 0.0f, 1.0f);
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const float d0 = s[i].distance, d1 = s[i + 1].distance;
        const float segment = d1 - d0;
        if (segment <= 0) continue;
        // The first tile may begin before this segment, which carries the pattern across joints.
        // With length 2, fill 0.5 and a segment from 2.5 to 7, tiles start at 2, 4 and 6 and draw
        // 2.5 to 3, 4 to 5 and 6 to 7.
        float tileStart = std::floor(d0 / style.tileLength) * style.tileLength;
        for (; tileStart < d1; tileStart += style.tileLength) {
            const float from = std::max(d0, tileStart), to = std::min(d1, tileStart + drawn);
            // Also skips every tile when the fill is 0, before the divisions by `drawn` below.
            if (to <= from) continue;
            auto at = [&](float d) {
                return s[i].position + (s[i + 1].position - s[i].position) * ((d - d0) / segment);
            };
            auto dir = [&](float d) {
                const float k = (d - d0) / segment;
                Vector2 v = s[i].offsetDir + (s[i + 1].offsetDir - s[i].offsetDir) * k;
                return v;
            };
            auto [a0, a1] = edge(at(from), dir(from), from, (from - tileStart) / drawn);
            auto [b0, b1] = edge(at(to), dir(to), to, (to - tileStart) / drawn);
            Quad(out, a0, a1, b0, b1);
        }
    }
    return out;
}

}  // namespace engine
