#pragma once
// Loads pictures by URL into UI images and raw images: at most one load per target and URL, from the memory
// cache, the "/imgs" disk cache (PNG files named by the URL's hash) or the network, in that order.
// Addresses come from other players, so only http and https are fetched, each download has a
// time-out and a size limit, and a failed one falls back to the default sprite.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
class Image;
class Object;
class RawImage;
class SpriteRenderer;
}  // namespace engine

namespace orvik {

class ImageLoadMgr : public engine::Behaviour {
public:
    using LoadEnd = std::function<void(bool, const std::shared_ptr<engine::Texture>&)>;

    bool isMemCache = false;
    engine::SpritePtr defalutSprite;
    // Where "/imgs" lives; empty: the application's data folder.
    std::filesystem::path persistentDataPath;
    double downloadTimeoutSeconds = 30;
    std::size_t maxDownloadBytes = 4 * 1024 * 1024;

    void LoadImageAsync(const std::optional<std::string>& url, engine::Image* image);
    // Nothing is shown while loading; a failed load leaves the raw image as it was.
    void LoadImageAsync(const std::optional<std::string>& url, engine::RawImage* rawImage);
    // A picture in the world (a map marker); its sprite keeps `pixelsPerUnit`'s scale. A failed
    // load leaves the renderer as it was.
    void LoadImageAsync(const std::optional<std::string>& url, engine::SpriteRenderer* renderer,
                        float pixelsPerUnit = 100);
    void StopLoadImage(const std::optional<std::string>& _url, engine::Object* _image);

    // Signed decimal text of the URL's hash over its UTF-16 code units.
    static std::string UrlHash(const std::string& url);
    static std::string GetTaskKey(const std::string& url, const engine::Object& obj);
    std::filesystem::path GetImageCacheDir();
    std::filesystem::path GetImagePath(const std::string& _url);

    std::size_t TaskCount() const { return TaskList.size(); }
    bool HasMemoryCache() const { return ImageCacheList.has_value(); }
    std::size_t MemoryCacheSize() const { return ImageCacheList ? ImageCacheList->size() : 0; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    // Runs the load and records it under the key until it ends; `onLoaded` sees every outcome.
    void BeginLoad(const std::string& key, const std::string& url, LoadEnd onLoaded);
    engine::Routine DownloadImageByCache(std::string url, LoadEnd loadEnd);
    void Save2LocalPath(const std::string& url, const engine::Texture& texture);
    void Remember(const std::string& url, const std::shared_ptr<engine::Texture>& texture);

    std::optional<std::map<std::string, std::shared_ptr<engine::Texture>>> ImageCacheList;
    std::map<std::string, engine::TaskLifePtr> TaskList;
    std::filesystem::path ImageCacheDir;
};

}  // namespace orvik
