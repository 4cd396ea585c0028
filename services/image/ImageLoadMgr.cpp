/*
 * Each LoadImageAsync overload builds a key from target and URL, returns if TaskList already holds
 * it, and gives BeginLoad a callback that applies the texture to its kind of target. BeginLoad
 * starts DownloadImageByCache, which tries memory, disk and network in turn and reports the
 * outcome through that callback before it stores anything. StopLoadImage and OnDisable find
 * running loads through the same TaskList. The memory cache is used only when isMemCache was set
 * before Start ran.
 */
#include "services/image/ImageLoadMgr.h"

#include "engine/render/SpriteRenderer.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/net/TextureDownload.h"
#include "engine/net/WebRequest.h"
#include "engine/render/ImageEncoding.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace orvik {

namespace {
// UTF-8 text to UTF-16 code units; a bad sequence counts as one replacement unit.
std::u16string Utf16(const std::string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // These defaults stand when the lead byte fits no pattern or the text ends inside a
        // sequence: one replacement unit is written and the scan moves on by one byte.
        std::uint32_t cp = 0xFFFD;
        std::size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6 && i + 1 < text.size()) {
            // The lead byte gives the high bits and the next byte the low six: C3 A9 becomes 0xE9.
            cp = ((c & 0x1Fu) << 6) | (text[i + 1] & 0x3Fu);
            n = 2;
        } else if ((c >> 4) == 14 && i + 2 < text.size()) {
            cp = ((c & 0x0Fu) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
            n = 3;
        } else if ((c >> 3) == 30 && i + 3 < text.size()) {
            cp = ((c & 0x07u) << 18) | ((text[i + 1] & 0x3Fu) << 12) | ((text[i + 2] & 0x3Fu) << 6) |
                 (text[i + 3] & 0x3Fu);
            n = 4;
        }
        i += n;
        if (cp >= 0x10000) {
            // Code points beyond 16 bits become a surrogate pair: 0x1F600 leaves 0xF600, which
            // gives 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

std::string ImageLoadMgr::UrlHash(const std::string& url) {
    const std::u16string units = Utf16(url);
    // Two running hashes take turns, h1 on the even units and h2 on the odd ones, with unsigned
    // wrap-around; a zero unit ends the text. For "a", h1 becomes 177604, h2 stays 5381 and the
    // result is "372029373".
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    const std::uint32_t hash = h1 + h2 * 1566083941u;
    // The cast makes the upper half of the range negative, so 4294967295 reads "-1". This text
    // names the files on disk, so a change to the hash leaves the pictures already stored there
    // unfound.
    return std::to_string(static_cast<std::int32_t>(hash));
}

std::string ImageLoadMgr::GetTaskKey(const std::string& url, const engine::Object& obj) {
    // The object's life token is its identity: it stays unique while a load holds a handle to it.
    const auto id = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(obj.LifeHandle().get()));
    return std::to_string(id) + "_" + UrlHash(url);
}

std::filesystem::path ImageLoadMgr::GetImageCacheDir() {
    // The folder is settled on the first call; a later change of persistentDataPath has no effect.
    if (ImageCacheDir.empty()) {
        std::filesystem::path base = persistentDataPath;
        if (base.empty())
            if (auto* app = engine::Application::Current()) base = app->DataDir();
        if (base.empty()) base = std::filesystem::temp_directory_path() / "richmerge";
        ImageCacheDir = base / "imgs";
        // The error code keeps a failed creation from throwing. Loads still work then, and the
        // later attempt to write a file logs the error.
        std::error_code ec;
        std::filesystem::create_directories(ImageCacheDir, ec);
    }
    return ImageCacheDir;
}

std::filesystem::path ImageLoadMgr::GetImagePath(const std::string& _url) {
    return GetImageCacheDir() / UrlHash(_url);
}

void ImageLoadMgr::Start() {
    if (isMemCache && !ImageCacheList) ImageCacheList.emplace();
}

void ImageLoadMgr::OnDisable() {
    // The entries are moved out first, so nothing that happens while a routine stops can change
    // the map being walked. The clear() is needed because a moved-from map has no specified
    // content.
    auto tasks = std::move(TaskList);
    TaskList.clear();
    for (auto& [key, life] : tasks) StopRoutine(life);
    // Textures are shared with whatever shows them; the cache lets go of its hold on them.
    if (isMemCache && ImageCacheList) ImageCacheList->clear();
}

void ImageLoadMgr::LoadImageAsync(const std::optional<std::string>& url, engine::Image* image) {
    if (!url || !image) return;
    const std::string key = GetTaskKey(*url, *image);
    // This test comes before the default sprite is set, so a repeated call during a load changes
    // nothing on the image.
    if (TaskList.count(key)) return;
    if (defalutSprite) image->SetSprite(defalutSprite);
    engine::Ref<engine::Image> target(image);
    // Taken now, so the load falls back to the sprite that was the default when it began.
    engine::SpritePtr fallback = defalutSprite;
    BeginLoad(key, *url, [target, fallback](bool ok, const std::shared_ptr<engine::Texture>& texture) {
        engine::Image* shown = target.Get();
        if (!shown) return;
        if (ok && texture) {
            shown->SetSprite(engine::Sprite::Create(texture,
                                                    engine::Rect(0, 0, static_cast<float>(texture->Width()),
                                                                 static_cast<float>(texture->Height())),
                                                    {0, 0}, 100));
        } else if (fallback) {
            shown->SetSprite(fallback);
        }
    });
}

void ImageLoadMgr::LoadImageAsync(const std::optional<std::string>& url, engine::RawImage* rawImage) {
    if (!url || !rawImage) return;
    const std::string key = GetTaskKey(*url, *rawImage);
    if (TaskList.count(key)) return;
    engine::Ref<engine::RawImage> target(rawImage);
    BeginLoad(key, *url, [target](bool ok, const std::shared_ptr<engine::Texture>& texture) {
        engine::RawImage* shown = target.Get();
        if (shown && ok && texture) shown->SetTexture(texture);
    });
}

void ImageLoadMgr::LoadImageAsync(const std::optional<std::string>& url, engine::SpriteRenderer* renderer,
                                  float pixelsPerUnit) {
    if (!url || !renderer) return;
    const std::string key = GetTaskKey(*url, *renderer);
    if (TaskList.count(key)) return;
    engine::Ref<engine::SpriteRenderer> target(renderer);
    BeginLoad(key, *url, [target, pixelsPerUnit](bool ok, const std::shared_ptr<engine::Texture>& texture) {
        engine::SpriteRenderer* shown = target.Get();
        if (!shown || !ok || !texture) return;
        // The rect spans the whole texture, whose size is known only once it has been decoded.
        shown->SetSprite(engine::Sprite::Create(
            texture,
            engine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
            {0.5f, 0.5f}, pixelsPerUnit));
    });
}

void ImageLoadMgr::BeginLoad(const std::string& key, const std::string& url, LoadEnd onLoaded) {
    // A memory-cache hit completes inside StartRoutine; such a load must leave no entry behind.
    auto finished = std::make_shared<bool>(false);
    LoadEnd completion = [this, key, finished, onLoaded = std::move(onLoaded)](
                             bool ok, const std::shared_ptr<engine::Texture>& texture) {
        *finished = true;
        // The entry goes before the callback runs, so a callback that asks for the same target and
        // URL again is not turned away as a duplicate.
        TaskList.erase(key);
        onLoaded(ok, texture);
    };
    auto life = StartRoutine(DownloadImageByCache(url, std::move(completion)));
    // An entry written after the load had ended would not be erased by it, and later calls for
    // this target and URL would return at once.
    if (!*finished && life) TaskList[key] = life;
}

void ImageLoadMgr::StopLoadImage(const std::optional<std::string>& _url, engine::Object* _image) {
    if (!_url || !_image) return;
    auto it = TaskList.find(GetTaskKey(*_url, *_image));
    if (it == TaskList.end()) return;
    // Copied out because erasing the entry invalidates the iterator.
    auto life = it->second;
    TaskList.erase(it);
    StopRoutine(life);
}

void ImageLoadMgr::Remember(const std::string& url, const std::shared_ptr<engine::Texture>& texture) {
    // The first texture stored for a URL stays. Two targets can load the same URL at the same
    // time, and the one that ends second keeps its own texture without replacing the cached one.
    if (isMemCache && ImageCacheList && !ImageCacheList->count(url)) (*ImageCacheList)[url] = texture;
}

// Both parameters are taken by value because the routine outlives the call that started it; a
// reference could dangle after the first suspension.
engine::Routine ImageLoadMgr::DownloadImageByCache(std::string url, LoadEnd loadEnd) {
    if (isMemCache && ImageCacheList) {
        auto hit = ImageCacheList->find(url);
        if (hit != ImageCacheList->end()) {
            loadEnd(true, hit->second);
            co_return;
        }
    }
    const std::filesystem::path path = GetImagePath(url);
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as not cached and does not throw.
    if (std::filesystem::is_regular_file(path, ec)) {
        co_await engine::NextFrame();  // the copy is read as a load of its own, in a later frame
        // A file that cannot be read or decoded falls through to the download, which then
        // overwrites it if it succeeds.
        if (auto bytes = ReadFile(path)) {
            if (auto texture = engine::TextureDownload::Decode(*bytes, url)) {
                loadEnd(true, texture);
                Remember(url, texture);
                co_return;
            }
        }
    }
    auto request = engine::WebRequest::Get(url);
    request->SetTimeout(downloadTimeoutSeconds);
    request->SetMaxResponseBytes(maxDownloadBytes);
    // The raw pointer stays valid during the wait because `request` lives in the routine's frame
    // until the routine ends.
    engine::WebRequest* r = request.get();
    r->Send();
    co_await engine::WaitUntil([r] { return r->IsDone(); });
    // A failed request and a reply that is not a picture both end as a null texture, and so as one
    // failed load.
    std::shared_ptr<engine::Texture> texture =
        r->Succeeded() ? engine::TextureDownload::Decode(r->Text(), url) : nullptr;
    if (!texture) {
        loadEnd(false, nullptr);
        co_return;
    }
    // The target gets its picture first, so it does not wait for the PNG encoding and the file
    // write.
    loadEnd(true, texture);
    Remember(url, texture);
    Save2LocalPath(url, *texture);
}

void ImageLoadMgr::Save2LocalPath(const std::string& url, const engine::Texture& texture) {
    try {
        // The decoded pixels are encoded anew, so the file is a PNG whatever format was
        // downloaded.
        const auto png = engine::EncodePng(texture.GetPixels(), texture.Width(), texture.Height());
        if (png.empty()) throw std::runtime_error("the picture could not be encoded as PNG");
        const auto path = GetImagePath(url);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + path.string());
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) throw std::runtime_error("cannot write " + path.string());
    } catch (const std::exception& e) {
        // A failure here is only logged: the picture has already been delivered, and the disk copy
        // merely spares a later download.
        engine::Log::Error(e.what());
    }
}

}  // namespace orvik
