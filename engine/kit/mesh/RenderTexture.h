#pragma once
// A render target held in memory. A created texture stays alive in its engine, findable by name,
// until it is released: baking leaves its results there without anyone holding them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class RenderTextureFormat { ARGBHalf };

class RenderTexture : public std::enable_shared_from_this<RenderTexture> {
public:
    static std::shared_ptr<RenderTexture> New(int width, int height, int depth,
                                              RenderTextureFormat format = RenderTextureFormat::ARGBHalf);
    // The running engine's created textures, in creation order; empty without an engine.
    static std::vector<std::shared_ptr<RenderTexture>> Live();
    static std::shared_ptr<RenderTexture> FindLive(const std::string& name);

    std::string name;
    bool enableRandomWrite = false;

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Depth() const { return _depth; }
    RenderTextureFormat Format() const { return _format; }
    bool IsCreated() const { return _created; }

    // Allocates the texels (transparent black) and keeps the texture alive in the running engine.
    void Create();
    void Release();
    void Clear(bool clearDepth, bool clearColor, Color color);

    // Both throw std::out_of_range outside the texture or before Create().
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;

private:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format)
        : _width(width), _height(height), _depth(depth), _format(format) {}
    std::size_t Index(int x, int y) const;

    int _width;
    int _height;
    int _depth;
    RenderTextureFormat _format;
    bool _created = false;
    std::vector<std::uint16_t> _texels;  // four half floats per texel, row by row
};

}  // namespace engine
