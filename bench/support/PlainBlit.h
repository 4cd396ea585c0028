#pragma once
// The anchor of a drawn screen: the same sprite pixels, each copied with SDL's plain alpha blit
// at the size and place the screen shows it, onto a surface of the frame's size. It takes every
// picture the screen draws (the map camera's sprites in view and the canvases' pictures), scaled
// once beforehand, and leaves out what is not a picture (boxes, texts, lines).
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphics.h"

namespace bench {

class PlainBlit {
public:
    PlainBlit(int width, int height) : _width(width), _height(height) {
        _frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    ~PlainBlit() {
        for (SDL_Surface* s : _pictures) SDL_FreeSurface(s);
        SDL_FreeSurface(_frame);
    }
    PlainBlit(const PlainBlit&) = delete;
    PlainBlit& operator=(const PlainBlit&) = delete;

    // Takes the pictures of the screen as it stands.
    void Gather() {
        if (engine::Camera* camera = engine::Camera::Main()) {
            const float pixelsPerUnit = float(_height) / (2 * camera->OrthographicSize());
            for (auto* sprite :
                 engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::SpriteRenderer>()) {
                if (!sprite->IsActiveAndEnabled() || !sprite->GetSprite() || sprite->GetColor().a <= 0)
                    continue;
                const engine::Transform& t = sprite->GetSceneObject().GetTransform();
                const engine::Vector3 scale = t.LossyScale();
                const engine::Vector2 size = sprite->GetSprite()->WorldSize();
                const float w = std::abs(size.x * scale.x) * pixelsPerUnit,
                            h = std::abs(size.y * scale.y) * pixelsPerUnit;
                const engine::Vector3 at = camera->WorldToScreenPoint(t.Position());
                Add(*sprite->GetSprite(), at.x - w / 2, at.y - h / 2, w, h);
            }
        }
        for (const engine::UIGraphicEntry& entry : engine::CollectUIGraphics()) {
            auto* image = dynamic_cast<engine::Image*>(entry.graphic);
            if (!image || !image->GetSprite() || entry.alpha * image->GetColor().a <= 0) continue;
            const engine::Rect r = engine::RectTransform::Of(image->GetSceneObject()).WorldRect();
            Add(*image->GetSprite(), r.x, r.y, r.width, r.height);
        }
    }

    void Draw() {
        SDL_FillRect(_frame, nullptr, 0xff181c28);
        for (std::size_t i = 0; i < _pictures.size(); ++i) {
            SDL_Rect to = _places[i];
            SDL_BlitSurface(_pictures[i], nullptr, _frame, &to);
        }
    }

    std::size_t Pictures() const { return _pictures.size(); }
    std::int64_t Pixels() const { return _pixels; }

private:
    // `x`, `y` from the lower-left corner of the screen, in pixels.
    void Add(const engine::Sprite& sprite, float x, float y, float w, float h) {
        const int iw = int(std::lround(w)), ih = int(std::lround(h));
        const int left = int(std::lround(x)), top = _height - int(std::lround(y)) - ih;
        if (iw <= 0 || ih <= 0 || left >= _width || top >= _height || left + iw <= 0 || top + ih <= 0) return;
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, iw, ih, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!picture) return;
        const engine::Texture* texture = sprite.GetTexture().get();
        SDL_Surface* source = texture ? texture->Surface() : nullptr;
        if (source) {
            const engine::Rect r = sprite.GetRect();  // from the lower-left corner of the texture
            SDL_Rect from{int(r.x), source->h - int(r.y + r.height), int(r.width), int(r.height)};
            SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
            SDL_GetSurfaceBlendMode(source, &mode);
            SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(source, &from, picture, nullptr);
            SDL_SetSurfaceBlendMode(source, mode);
        } else {
            SDL_FillRect(picture, nullptr, 0x80ffffff);
        }
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        _pictures.push_back(picture);
        _places.push_back({left, top, iw, ih});
        const int visibleW = std::min(left + iw, _width) - std::max(left, 0);
        const int visibleH = std::min(top + ih, _height) - std::max(top, 0);
        _pixels += std::int64_t(visibleW) * visibleH;
    }

    int _width, _height;
    SDL_Surface* _frame = nullptr;
    std::vector<SDL_Surface*> _pictures;
    std::vector<SDL_Rect> _places;
    std::int64_t _pixels = 0;
};

}  // namespace bench
