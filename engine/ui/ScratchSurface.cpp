/*
 * Keeps a cover texture and clears its alpha along the pointer's path, while a coarse grid of
 * cells measures how much is gone. SetCover or CoverImage makes the texture and builds the grid.
 * Pointer events then lead to ScratchAlong, which erases pixels, marks cells, and reports progress
 * or completes. Erasing works in cover pixels counted from the top row, so screen points first
 * pass through ToCoverPixels. After completion strokes are ignored until a new cover is set.
 */
#include "engine/ui/ScratchSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// At four bytes a pixel, a cover of this size on both sides takes 64 MiB.
constexpr int kMaxCoverSide = 4096;

// Bilinear sample of a texture's pixels (top row first) at a point in pixel units.
void Sample(const std::vector<std::uint8_t>& px, int w, int h, float x, float y, std::uint8_t* out) {
    // Pixel centres lie at halves, so 3.75 becomes 3.25: three quarters of pixel 3 and one quarter
    // of pixel 4. The clamp repeats the border pixels instead of reading past them.
    x = std::clamp(x - 0.5f, 0.0f, float(w - 1));
    y = std::clamp(y - 0.5f, 0.0f, float(h - 1));
    const int x0 = int(x), y0 = int(y);
    const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    const float fx = x - float(x0), fy = y - float(y0);
    for (int c = 0; c < 4; ++c) {
        auto at = [&](int xx, int yy) {
            return float(px[(std::size_t(yy) * std::size_t(w) + std::size_t(xx)) * 4 + c]);
        };
        const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
        const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
        out[c] = std::uint8_t(std::lround(top + (bottom - top) * fy));
    }
}

// Distance squared from p to the segment a-b.
float SegmentDistance2(Vector2 p, Vector2 a, Vector2 ab, float abLength2) {
    // A segment of no length gives t = 0, so a single dot uses the same path as a stroke. Clamping
    // t measures to the nearer end beyond the segment, which makes the stroke's ends round.
    float t = abLength2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / abLength2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float dx = p.x - (a.x + ab.x * t), dy = p.y - (a.y + ab.y * t);
    return dx * dx + dy * dy;
}
}  // namespace

void ScratchSurface::SetCover(const SpritePtr& sprite, int pixelWidth, int pixelHeight) {
    // A refused size leaves the earlier cover and its grid as they were.
    if (pixelWidth <= 0 || pixelHeight <= 0 || pixelWidth > kMaxCoverSide || pixelHeight > kMaxCoverSide) {
        Log::Error("ScratchSurface: a cover of " + std::to_string(pixelWidth) + " x " +
                   std::to_string(pixelHeight) + " pixels cannot be made");
        return;
    }
    // Starts as opaque white, which remains when there is no sprite or texture; CoverImage can
    // then tint it to the image's colour.
    std::vector<std::uint8_t> out(std::size_t(pixelWidth) * std::size_t(pixelHeight) * 4, 255);
    if (sprite && sprite->GetTexture()) {
        const Texture& source = *sprite->GetTexture();
        const std::vector<std::uint8_t> px = source.GetPixels();
        const Rect r = sprite->GetRect();
        const int tw = source.Width(), th = source.Height();
        for (int y = 0; y < pixelHeight; ++y)
            for (int x = 0; x < pixelWidth; ++x) {
                // Maps the centre of each cover pixel into the sprite's rect: for a cover 100 wide
                // and a rect of width 50 at x = 10, the first pixel samples 10.25.
                const float u = r.x + (float(x) + 0.5f) / float(pixelWidth) * r.width;
                // The sprite's rect counts y from the bottom but pixel rows run from the top,
                // hence the flip here and in the Sample call. With all heights 64, row 0 gives
                // 63.5 from the bottom and samples at 0.5, the top row.
                const float fromBottom = r.YMax() - (float(y) + 0.5f) / float(pixelHeight) * r.height;
                Sample(px, tw, th, u, float(th) - fromBottom,
                       &out[(std::size_t(y) * std::size_t(pixelWidth) + std::size_t(x)) * 4]);
            }
    }
    _cover = Texture::FromRGBA(pixelWidth, pixelHeight, out, "scratch cover");
    _completed = false;
    // A pointer still held down then begins a fresh stroke at its next drag, not a line from its
    // old position.
    _stroking = false;
    BuildGrid();
}

void ScratchSurface::CoverImage(Image& image) {
    const Vector2 size = image.GetRectTransform().Size();
    SetCover(image.GetSprite(), int(std::lround(size.x)), int(std::lround(size.y)));
    if (!_cover) return;
    const Color tint = image.GetColor();
    // The tint goes into the pixels themselves; white at full alpha would change nothing and is
    // skipped.
    if (tint.r != 1 || tint.g != 1 || tint.b != 1 || tint.a != 1) {
        std::vector<std::uint8_t> px = _cover->GetPixels();
        for (std::size_t i = 0; i < px.size(); i += 4) {
            px[i] = std::uint8_t(std::lround(px[i] * tint.r));
            px[i + 1] = std::uint8_t(std::lround(px[i + 1] * tint.g));
            px[i + 2] = std::uint8_t(std::lround(px[i + 2] * tint.b));
            px[i + 3] = std::uint8_t(std::lround(px[i + 3] * tint.a));
        }
        _cover->SetPixels(px);
        // Tinting can round a faint alpha down to 0, and cells that are now transparent must not
        // be counted.
        BuildGrid();
    }
    image.SetEnabled(false);
}

void ScratchSurface::SetGrid(int columns, int rows) {
    _columns = std::clamp(columns, 1, 256);
    _rows = std::clamp(rows, 1, 256);
}

void ScratchSurface::BuildGrid() {
    _cells.assign(std::size_t(_columns) * std::size_t(_rows), Cell{});
    _countedCells = 0;
    _erasedCells = 0;
    if (!_cover) return;
    const int w = _cover->Width(), h = _cover->Height();
    for (int j = 0; j < _rows; ++j) {
        // Each cell is judged by the one pixel under its centre: 240 pixels over 24 cells gives
        // pixels 5, 15 and so on up to 235. In a cover smaller than the grid, neighbouring cells
        // can share a pixel.
        const int y = std::min(h - 1, int((float(j) + 0.5f) * float(h) / float(_rows)));
        const std::uint8_t* row = _cover->MutableRow(y);
        for (int i = 0; i < _columns; ++i) {
            const int x = std::min(w - 1, int((float(i) + 0.5f) * float(w) / float(_columns)));
            Cell& cell = _cells[std::size_t(j) * std::size_t(_columns) + std::size_t(i)];
            cell.counted = row[std::size_t(x) * 4 + 3] > 0;
            _countedCells += cell.counted ? 1 : 0;
        }
    }
}

float ScratchSurface::Progress() const {
    if (_completed) return 1;
    // A cover with no counted cells gives 0 instead of a division by zero.
    return _countedCells > 0 ? float(_erasedCells) / float(_countedCells) : 0;
}

float ScratchSurface::PixelsPerUnit() const {
    const Vector2 size = GetRectTransform().Size();
    if (!_cover || size.x <= 0 || size.y <= 0) return 1;
    // The brush is a circle in cover pixels, so differing scales across and down are averaged: a
    // 200 x 100 cover on a 100 x 100 rect gives 1.5, and a radius of 30 units becomes 45 pixels.
    return 0.5f * (float(_cover->Width()) / size.x + float(_cover->Height()) / size.y);
}

// Needs a cover, which ScratchAlong checks first. Points outside the rect are not clamped, so a
// stroke entering from outside keeps its direction.
Vector2 ScratchSurface::ToCoverPixels(Vector2 screen) const {
    const RectTransform& rt = GetRectTransform();
    const Vector2 local = rt.WorldToLocal(screen);
    const Rect r = rt.GetRect();
    const float u = r.width > 0 ? (local.x - r.x) / r.width : 0;
    const float v = r.height > 0 ? (local.y - r.y) / r.height : 0;
    return {u * float(_cover->Width()), (1 - v) * float(_cover->Height())};
}

void ScratchSurface::ScratchAlong(Vector2 fromScreen, Vector2 toScreen) {
    if (!_cover || _completed) return;
    const Vector2 a = ToCoverPixels(fromScreen), b = ToCoverPixels(toScreen);
    const float radius = _brushRadius * PixelsPerUnit();
    EraseStroke(a, b, radius);
    // A move may clear pixels without reaching a new cell centre; nothing is reported then.
    if (EraseCells(a, b, radius) == 0) return;
    if (_erasedCells >= _countedCells) {
        // Complete sends the final progress itself, so returning here avoids a second report.
        Complete();
        return;
    }
    _progress.OnNext(Progress());
}

void ScratchSurface::EraseStroke(Vector2 a, Vector2 b, float radius) {
    const int w = _cover->Width(), h = _cover->Height();
    // One pixel beyond the radius takes in the half-pixel soft rim. The box is cut to the cover,
    // with x1 and y1 exclusive, and is empty for a stroke wholly outside.
    const float reach = radius + 1;
    const int x0 = std::max(0, int(std::floor(std::min(a.x, b.x) - reach)));
    const int x1 = std::min(w, int(std::ceil(std::max(a.x, b.x) + reach)));
    const int y0 = std::max(0, int(std::floor(std::min(a.y, b.y) - reach)));
    const int y1 = std::min(h, int(std::ceil(std::max(a.y, b.y) + reach)));
    if (x1 <= x0 || y1 <= y0) return;
    const Vector2 ab = b - a;
    const float abLength2 = ab.x * ab.x + ab.y * ab.y;
    // Squared limits settle most of the choice without a square root: up to radius - 0.5 a pixel
    // is cleared, from radius + 0.5 on it is left alone.
    const float inner2 = std::max(0.0f, radius - 0.5f) * std::max(0.0f, radius - 0.5f);
    const float outer2 = (radius + 0.5f) * (radius + 0.5f);
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* row = _cover->MutableRow(y);
        for (int x = x0; x < x1; ++x) {
            std::uint8_t& alpha = row[std::size_t(x) * 4 + 3];
            if (alpha == 0) continue;
            const float d2 = SegmentDistance2({float(x) + 0.5f, float(y) + 0.5f}, a, ab, abLength2);
            if (d2 >= outer2) continue;
            if (d2 <= inner2) {
                alpha = 0;
                continue;
            }
            // The brush's rim is soft over one pixel, so strokes do not look jagged.
            const float keep = std::clamp(std::sqrt(d2) - (radius - 0.5f), 0.0f, 1.0f);
            // At radius 10 and distance 9.75, keep is 0.25 and the alpha limit 64. Taking the
            // minimum means a rim passing over an earlier stroke cannot bring its pixels back.
            alpha = std::min(alpha, std::uint8_t(std::lround(keep * 255)));
        }
    }
    _cover->MarkChanged({x0, y0, x1 - x0, y1 - y0});
}

int ScratchSurface::EraseCells(Vector2 a, Vector2 b, float radius) {
    const float cw = float(_cover->Width()) / float(_columns), ch = float(_cover->Height()) / float(_rows);
    // Unlike the pixel box, these cell ranges include their upper ends. A stroke left of the cover
    // gives i1 below 0, so the loop does not run.
    const int i0 = std::max(0, int(std::floor((std::min(a.x, b.x) - radius) / cw)));
    const int i1 = std::min(_columns - 1, int(std::floor((std::max(a.x, b.x) + radius) / cw)));
    const int j0 = std::max(0, int(std::floor((std::min(a.y, b.y) - radius) / ch)));
    const int j1 = std::min(_rows - 1, int(std::floor((std::max(a.y, b.y) + radius) / ch)));
    const Vector2 ab = b - a;
    const float abLength2 = ab.x * ab.x + ab.y * ab.y;
    int erased = 0;
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            Cell& cell = _cells[std::size_t(j) * std::size_t(_columns) + std::size_t(i)];
            // Each cell is taken at most once, so _erasedCells can be compared with _countedCells
            // to detect the end.
            if (!cell.counted || cell.erased) continue;
            const Vector2 centre{(float(i) + 0.5f) * cw, (float(j) + 0.5f) * ch};
            if (SegmentDistance2(centre, a, ab, abLength2) > radius * radius) continue;
            cell.erased = true;
            ++erased;
        }
    _erasedCells += erased;
    return erased;
}

void ScratchSurface::Complete() {
    // The grid has seen the whole cover go; what the brush missed between cell centres goes too.
    const int w = _cover->Width(), h = _cover->Height();
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = _cover->MutableRow(y);
        for (int x = 0; x < w; ++x) row[std::size_t(x) * 4 + 3] = 0;
    }
    _cover->MarkChanged({0, 0, w, h});
    _stroking = false;
    _completed = true;  // before the reports: a listener that scratches again changes nothing
    // Progress first: whoever acts at a threshold below 1 has seen it crossed before completion.
    _progress.OnNext(1.0f);
    _completion.OnNext(1.0f);
}

void ScratchSurface::Draw(DrawList& list, const UIDrawState& state) {
    if (!_cover) return;
    const Color color = DrawColor(state);
    if (color.a <= 0) return;
    const auto c = GetRectTransform().GetWorldCorners();
    const Quad quad{{Vector2(c[0]), Vector2(c[1]), Vector2(c[2]), Vector2(c[3])}};
    list.Image(*_cover, Rect(0, 0, float(_cover->Width()), float(_cover->Height())), quad, color);
}

void ScratchSurface::OnPointerDown(PointerEventData& data) {
    _stroking = true;
    _last = data.position;
    // Erases a dot at once, so a tap without any drag scratches too.
    ScratchAt(data.position);
}

void ScratchSurface::OnPointerUp(PointerEventData&) {
    _stroking = false;
}

void ScratchSurface::OnBeginDrag(PointerEventData&) {}

void ScratchSurface::OnDrag(PointerEventData& data) {
    // Without a running stroke _last may be stale, so the stroke starts where the pointer is now.
    if (!_stroking) {
        _stroking = true;
        _last = data.position;
    }
    ScratchAlong(_last, data.position);
    _last = data.position;
}

}  // namespace engine
