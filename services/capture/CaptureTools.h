#pragma once
// Photographs one scene object and everything below it against a transparent background: the
// tree moves to the photo layer, a temporary orthographic camera frames its box and renders it
// into a 128 x 128 picture, and every object goes back to its own layer, also when rendering fails.
//
// Rendering one camera on demand belongs to whoever owns the scene renderer (the app); it hands
// that in through SetRenderer. Without it a capture logs an error and gives nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
class Behaviour;
class Camera;
class SceneObject;
}  // namespace engine

namespace orvik {

enum class XImageType { JPG = 1, PNG = 2 };

class CaptureTools {
public:
    // Draws what the camera sees into its target texture now; false when it could not.
    using CameraRenderer = std::function<bool(engine::Camera&)>;
    using ByteCallback = std::function<void(bool, const std::vector<std::uint8_t>&)>;
    // The engine has no layer names; the photo layer is this number.
    static constexpr int PhotoLayerIndex = 31;

    static CaptureTools* Instance();

    std::string LayerName = "PhotoLayer";
    std::int32_t ImageSize = 128;
    engine::Vector3 pMax{};
    engine::Vector3 pMin{};
    engine::Vector3 center{};

    void SetRenderer(CameraRenderer renderer) { _renderer = std::move(renderer); }

    std::shared_ptr<engine::Texture> TakePhotoTexture2D(engine::SceneObject* obj);
    // Null for a missing object.
    engine::SpritePtr TakePhotoSprite(engine::SceneObject* obj);
    void CaptureAndSaveAsync(engine::Behaviour* behaviour, engine::SceneObject* _CaptureTarget,
                             std::optional<std::string> _FilePath, XImageType _ImageType);
    void CaptureReByteAsync(engine::Behaviour* behaviour, engine::SceneObject* _CaptureTarget,
                            ByteCallback _callback, XImageType _ImageType);

    static std::vector<std::uint8_t> TexToByte(const engine::Texture& _tex, XImageType _ImageType);
    static void ChangeObjLayer(engine::SceneObject* obj, int layer);
    engine::Bounds ClacBounds(engine::SceneObject* obj);
    std::shared_ptr<engine::Texture> CaptureCamera(engine::Camera& camera, engine::Rect rect);

private:
    void RecursionClacBounds(engine::SceneObject* obj);
    void Include(engine::SceneObject& obj);

    CameraRenderer _renderer;
};

}  // namespace orvik
