#pragma once
// The texture download handler: decodes a fetched reply body (PNG or JPG) into a readable texture.
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class TextureDownload {
public:
    // Null when the bytes are not a picture.
    static std::shared_ptr<Texture> Decode(const std::string& bytes, std::string name = "download");
};

}  // namespace engine
