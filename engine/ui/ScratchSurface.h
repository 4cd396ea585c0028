#pragma once
// A cover over what lies beneath, rubbed off under the pointer with a round brush. The path
// between two pointer samples is erased as one stroke, so a fast finger leaves no gaps. The
// erased fraction is kept on a coarse grid of cells (a cell counts once its centre has been under
// the brush; cells the cover leaves transparent do not count), so a move costs only the pixels and
// cells near its stroke. Progress (0..1) is reported whenever a cell is erased; completion only
// once every cell is gone, right after the progress of 1: the rest of the cover is cleared then,
// and the surface takes no more strokes.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/rx/Subject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image;

class ScratchSurface : public Graphic,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IBeginDragHandler,
                       public IDragHandler {
public:
    static constexpr int kDefaultGridCells = 24;

    // The cover: the sprite's pixels scaled to `pixelWidth` x `pixelHeight` (the size it is drawn
    // at, so no backend scales it per frame), stretched over the rect. Starts a new scratch.
    void SetCover(const SpritePtr& sprite, int pixelWidth, int pixelHeight);
    // Covers with the image's sprite at the image's size in UI units and stops the image drawing
    // itself: from here on this surface shows it. Without a sprite the cover is the image's colour.
    void CoverImage(Image& image);
    const std::shared_ptr<Texture>& CoverTexture() const { return _cover; }

    // Radius in UI units of the rect.
    float BrushRadius() const { return _brushRadius; }
    void SetBrushRadius(float units) { _brushRadius = units > 0 ? units : 1; }
    // Cells across and down of the grid that measures progress; takes effect at the next cover.
    void SetGrid(int columns, int rows);

    float Progress() const;
    bool Completed() const { return _completed; }
    Subject<float>& OnProgress() { return _progress; }
    Subject<float>& OnCompleted() { return _completion; }

    // Erases a dot, or the stroke between two screen points, as the pointer does.
    void ScratchAt(Vector2 screen) { ScratchAlong(screen, screen); }
    void ScratchAlong(Vector2 fromScreen, Vector2 toScreen);

    void Draw(DrawList& list, const UIDrawState& state) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    struct Cell {
        bool counted = false;
        bool erased = false;
    };
    Vector2 ToCoverPixels(Vector2 screen) const;
    float PixelsPerUnit() const;
    void EraseStroke(Vector2 a, Vector2 b, float radius);
    int EraseCells(Vector2 a, Vector2 b, float radius);
    void BuildGrid();
    void Complete();

    std::shared_ptr<Texture> _cover;
    float _brushRadius = 30;
    int _columns = kDefaultGridCells, _rows = kDefaultGridCells;
    std::vector<Cell> _cells;
    int _countedCells = 0;
    int _erasedCells = 0;
    bool _completed = false;
    bool _stroking = false;
    Vector2 _last{};
    Subject<float> _progress;
    Subject<float> _completion;
};

}  // namespace engine
