#pragma once
// A texture shown as it is, stretched over the rect and tinted by the colour; for pictures made
// or downloaded at run time that have no sprite. Without a texture it draws nothing, but it
// still catches the pointer like an image.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

    void Draw(DrawList& list, const UIDrawState& state) override;

private:
    std::shared_ptr<Texture> _texture;
};

}  // namespace engine
