#pragma once
#include <filesystem>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UITemplateCatalog.h"

namespace scenes {

// The bottom bar's buttons the tutorial points at.
struct TutorButtons {
    engine::Ref<engine::SceneObject> addCar, merge, addArea;
};

// The finger ("PTutorFinger") and the tap step's text panel ("PTutorText") the UI configuration
// names.
void RegisterTutorTemplates(quillon::UITemplateCatalog& catalog, const std::filesystem::path& assetDir);
// The tutorial's system, pointing at `buttons`.
void BuildTutorial(const TutorButtons& buttons);

}  // namespace scenes
