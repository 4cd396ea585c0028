/*
 * Turns a tree of scene objects into a texture, a sprite, encoded bytes or a file. The
 * asynchronous methods start a routine on the behaviour they are given, wait for the end of the
 * frame and then go through TakePhotoTexture2D. That method moves the tree to the photo layer,
 * measures it, and lets a temporary camera that sees only this layer render it through the
 * attached renderer. The measured box stays in pMin, pMax and center, which all captures on the
 * instance share, so each capture overwrites the previous one's values.
 */
#include "services/capture/CaptureTools.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <utility>

#include "engine/async/Awaiters.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "services/core/InstanceSlot.h"

namespace orvik {

namespace {
// World box of a sprite renderer: the sprite's size in units, scaled, placed by its pivot.
std::optional<engine::Bounds> RendererBounds(engine::SceneObject& obj) {
    auto* renderer = obj.GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->GetSprite()) return std::nullopt;
    const auto& sprite = *renderer->GetSprite();
    const engine::Vector3 scale = obj.GetTransform().LossyScale();
    const engine::Vector2 units = sprite.WorldSize();
    // A mirrored sprite has a negative scale; the absolute value keeps the size positive, so min
    // stays below max.
    const engine::Vector3 size{std::abs(units.x * scale.x), std::abs(units.y * scale.y), 0};
    const engine::Vector3 pos = obj.GetTransform().Position();
    // The pivot is a fraction of the size. A sprite 4 units wide with pivot 0.5 at x = 10 starts
    // at 10 - 0.5 * 4 = 8 and ends at 12.
    const engine::Vector3 min{pos.x - sprite.Pivot().x * size.x, pos.y - sprite.Pivot().y * size.y, pos.z};
    engine::Bounds b;
    b.SetMinMax(min, min + size);
    return b;
}

// Lists the object itself and then its descendants. The Refs let the restore step skip objects
// destroyed in the meantime.
void CollectLayers(engine::SceneObject* obj,
                   std::vector<std::pair<engine::Ref<engine::SceneObject>, int>>& out) {
    out.emplace_back(obj, obj->Layer());
    for (auto& child : obj->Children()) CollectLayers(child.get(), out);
}

// Puts every object of the tree back on its own layer when the capture ends, however it ends.
class LayerRestore {
public:
    explicit LayerRestore(engine::SceneObject* root) { CollectLayers(root, _layers); }
    ~LayerRestore() {
        for (auto& [ref, layer] : _layers)
            if (auto* o = ref.Get()) o->SetLayer(layer);
    }
    // A copy would put the layers back a second time, and possibly too early, when it is
    // destroyed.
    LayerRestore(const LayerRestore&) = delete;
    LayerRestore& operator=(const LayerRestore&) = delete;

private:
    std::vector<std::pair<engine::Ref<engine::SceneObject>, int>> _layers;
};

// Replaces an existing file. A failed open leaves the stream in a failed state in which the write
// does nothing, so the one test at the end covers both failures.
bool WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}
}  // namespace

CaptureTools* CaptureTools::Instance() {
    return InstanceSlot<CaptureTools>::FindOrMake();
}

void CaptureTools::ChangeObjLayer(engine::SceneObject* obj, int layer) {
    if (!obj) return;
    obj->SetLayer(layer);
    for (auto& child : obj->Children()) ChangeObjLayer(child.get(), layer);
}

// Objects without a sprite add nothing, so plain grouping nodes do not stretch the box.
void CaptureTools::Include(engine::SceneObject& obj) {
    auto b = RendererBounds(obj);
    if (!b) return;
    // Both corners at zero mean that no box has been taken yet. The first box is then copied as it
    // is; merging it with the zeros would pull in the origin, turning a span of 8 to 12 into 0 to
    // 12.
    const bool empty = pMax == engine::Vector3{} && pMin == engine::Vector3{};
    if (empty) {
        pMax = b->Max();
        pMin = b->Min();
    }
    const engine::Vector3 hi = b->Max(), lo = b->Min();
    pMax = {std::max(pMax.x, hi.x), std::max(pMax.y, hi.y), std::max(pMax.z, hi.z)};
    pMin = {std::min(pMin.x, lo.x), std::min(pMin.y, lo.y), std::min(pMin.z, lo.z)};
}

// Covers only what lies below obj; ClacBounds has already taken the object's own box.
void CaptureTools::RecursionClacBounds(engine::SceneObject* obj) {
    for (auto& child : obj->Children()) {
        Include(*child);
        RecursionClacBounds(child.get());
    }
}

// Needs a non-null object. Corners (8, 0) and (12, 2) give the center (10, 1) and the size (4, 2).
// Resetting the fields first keeps the previous capture's box out of this one.
engine::Bounds CaptureTools::ClacBounds(engine::SceneObject* obj) {
    pMax = pMin = center = engine::Vector3{};
    if (auto own = RendererBounds(*obj)) {
        pMax = own->Max();
        pMin = own->Min();
    }
    RecursionClacBounds(obj);
    center = (pMax + pMin) * 0.5f;
    return engine::Bounds(center, pMax - pMin);
}

// Only the size of rect is used, cut to whole pixels. The result is null when no renderer is
// attached, when it reports failure or throws a standard exception, or when the target stayed
// without content.
std::shared_ptr<engine::Texture> CaptureTools::CaptureCamera(engine::Camera& camera, engine::Rect rect) {
    const int width = static_cast<int>(rect.width);
    const int height = static_cast<int>(rect.height);
    auto target = engine::RenderTarget::Create(width, height);
    camera.SetTargetTexture(target);
    bool drawn = false;
    try {
        drawn = _renderer && _renderer(camera);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CaptureTools: rendering failed: ") + e.what());
    }
    // Reached after a caught exception too, so the camera does not keep pointing at a target that
    // is about to be released.
    camera.SetTargetTexture(nullptr);
    if (!_renderer) engine::Log::Error("CaptureTools: no renderer is attached; nothing was captured");
    if (!drawn || !target->HasContent()) return nullptr;
    return engine::Texture::FromRGBA(width, height, target->Pixels(), "capture");
}

std::shared_ptr<engine::Texture> CaptureTools::TakePhotoTexture2D(engine::SceneObject* obj) {
    if (!obj) return nullptr;
    // Has to come before the layer change, because it records the layers as they are now. Its
    // destructor puts them back on each way out, including an exception.
    LayerRestore restore(obj);
    ChangeObjLayer(obj, PhotoLayerIndex);
    const engine::Bounds bounds = ClacBounds(obj);
    const engine::Vector3 extents = bounds.Extents();

    engine::SceneObject* cameraObject = engine::SceneObject::Create("CameraPhoto");
    // Reads center as ClacBounds just left it. The camera stands 10 units before the nearest part
    // of the box: center z 0 and extent 2 put it at -12.
    cameraObject->GetTransform().SetPosition({center.x, center.y, center.z - (extents.z + 10)});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The shift is done on an unsigned value because layer 31 is the top bit of a 32-bit mask.
    camera->SetCullingMask(1u << PhotoLayerIndex);
    camera->SetClearFlags(engine::Camera::ClearFlags::SolidColor);
    // Zero alpha leaves the area around the object transparent.
    camera->SetBackgroundColor(engine::Color(0, 0, 0, 0));
    // Extents are half sizes and the picture is square, so the larger one makes both directions
    // fit: 2 by 1 gives 2.
    camera->SetOrthographicSize(std::max(extents.x, extents.y));
    std::shared_ptr<engine::Texture> texture;
    try {
        texture = CaptureCamera(
            *camera, engine::Rect(0, 0, static_cast<float>(ImageSize), static_cast<float>(ImageSize)));
    } catch (...) {
        // Without this the temporary camera would stay in the scene when the capture throws.
        engine::SceneObject::DestroyImmediate(cameraObject);
        throw;
    }
    engine::SceneObject::DestroyImmediate(cameraObject);
    engine::Log::Error("======B===1++++===========");
    return texture;
}

engine::SpritePtr CaptureTools::TakePhotoSprite(engine::SceneObject* obj) {
    auto texture = TakePhotoTexture2D(obj);
    if (!texture) return nullptr;
    // The pivot is the middle, and at 100 pixels per unit a picture of 128 pixels becomes a sprite
    // 1.28 units wide.
    return engine::Sprite::Create(
        texture,
        engine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
        {0.5f, 0.5f}, 100);
}

// Any type other than PNG is encoded as JPG at quality 75. JPG has no alpha channel, so a
// transparent background survives only in PNG.
std::vector<std::uint8_t> CaptureTools::TexToByte(const engine::Texture& _tex, XImageType _ImageType) {
    if (_ImageType == XImageType::PNG)
        return engine::EncodePng(_tex.GetPixels(), _tex.Width(), _tex.Height());
    return engine::EncodeJpg(_tex.GetPixels(), _tex.Width(), _tex.Height(), 75);
}

namespace {
engine::Routine DoCaptureAndSave(CaptureTools* tools, engine::Ref<engine::SceneObject> target,
                                 std::string path, XImageType type) {
    co_await engine::WaitForEndOfFrame();
    // The target may have been destroyed during the wait; the Ref then yields null, no photo is
    // taken and no file is written.
    auto texture = tools->TakePhotoTexture2D(target.Get());
    if (!texture) co_return;
    if (!WriteAll(path, CaptureTools::TexToByte(*texture, type)))
        engine::Log::Error("=======截图失败===写入文件失败=====" + path);
}

engine::Routine DoCaptureReByte(CaptureTools* tools, engine::Ref<engine::SceneObject> target,
                                CaptureTools::ByteCallback callback, XImageType type) {
    engine::Log::Error("======B===0===========");
    co_await engine::WaitForEndOfFrame();
    engine::Log::Error("======B===1===========");
    auto texture = tools->TakePhotoTexture2D(target.Get());
    engine::Log::Error("======B===2===========");
    std::vector<std::uint8_t> bytes =
        texture ? CaptureTools::TexToByte(*texture, type) : std::vector<std::uint8_t>();
    engine::Log::Error("======B===3===========");
    // Runs for a failed capture as well, with false and no bytes, so that the caller can stop
    // waiting.
    if (callback) callback(texture != nullptr, bytes);
    engine::Log::Error("======B===4===========");
}
}  // namespace

void CaptureTools::CaptureAndSaveAsync(engine::Behaviour* behaviour, engine::SceneObject* _CaptureTarget,
                                       std::optional<std::string> _FilePath, XImageType _ImageType) {
    if (!behaviour) return;
    if (!_CaptureTarget || !_FilePath) {
        engine::Log::Error("=======截图失败===参数不对=====");
        return;
    }
    // The path is copied and the target becomes a Ref, since the work is done after this call has
    // returned.
    behaviour->StartRoutine(DoCaptureAndSave(this, _CaptureTarget, *_FilePath, _ImageType));
}

void CaptureTools::CaptureReByteAsync(engine::Behaviour* behaviour, engine::SceneObject* _CaptureTarget,
                                      ByteCallback _callback, XImageType _ImageType) {
    if (!behaviour) return;
    if (!_CaptureTarget) {
        engine::Log::Error("=======截图失败===参数不对=====");
        // For a missing target the callback runs before this method returns, whereas a started
        // capture calls it later from the routine. Callers must cope with both orders.
        if (_callback) _callback(false, {});
        return;
    }
    behaviour->StartRoutine(DoCaptureReByte(this, _CaptureTarget, std::move(_callback), _ImageType));
}

}  // namespace orvik
