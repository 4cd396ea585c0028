// The erasable picture's helper: it finds its image or says why not, and fits its height to the
// parent's when asked.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/UIFactory.h"
#include "features/lottery/ImageErasure.h"
#include "support/EngineFixture.h"

namespace {

class ImageErasureTest : public testing_support::EngineTest {};

TEST_F(ImageErasureTest, TakesItsImageAndFitsToTheParentsHeight) {
    engine::SceneObject* canvas = engine::CreateCanvas("Canvas");
    engine::SceneObject* parent = engine::CreateUIObject("parent", canvas, {0, 0}, {400, 300});
    engine::SceneObject* picture = engine::CreateUIObject("picture", parent, {0, 0}, {200, 100});
    // Kept inactive until the image and fitBgOnAwake are in place, because the helper looks for
    // its image and fits itself when it wakes. On an active object that happens inside
    // AddComponent, too early for the flag.
    picture->SetActive(false);
    picture->AddComponent<engine::Image>();
    auto* erasure = picture->AddComponent<features::ImageErasure>();
    erasure->fitBgOnAwake = true;
    picture->SetActive(true);
    EXPECT_TRUE(erasure->image);
    // The parent is 300 tall and the picture 100, so the scale is 3. It applies to both axes,
    // which keeps the proportions even though 200 * 3 is wider than the parent's 400.
    EXPECT_FLOAT_EQ(picture->GetTransform().LocalScale().x, 3);
    EXPECT_FLOAT_EQ(picture->GetTransform().LocalScale().y, 3);

    // Must exist before the bare object gets its helper, since the error is logged during
    // AddComponent.
    engine::LogCapture log;
    engine::SceneObject* bare = engine::CreateUIObject("bare", parent, {0, 0}, {200, 100});
    auto* lonely = bare->AddComponent<features::ImageErasure>();
    EXPECT_FALSE(lonely->image);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, features::ImageErasure::MissingImage));
    EXPECT_FLOAT_EQ(bare->GetTransform().LocalScale().x, 1) << "not asked to fit";
}

}  // namespace
