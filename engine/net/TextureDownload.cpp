/*
 * Passes the raw bytes to Texture::FromEncoded and moves the name along.
 */
#include "engine/net/TextureDownload.h"

namespace engine {

std::shared_ptr<Texture> TextureDownload::Decode(const std::string& bytes, std::string name) {
    return Texture::FromEncoded(bytes, std::move(name));
}

}  // namespace engine
