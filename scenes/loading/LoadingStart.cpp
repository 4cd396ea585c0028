/*
 * Sets up the tools and the clock, then activates the loader object, so whatever it starts finds
 * both initialised.
 */
#include "scenes/loading/LoadingStart.h"

#include "services/time/XTimeManager.h"
#include "services/tools/XTools.h"

namespace scenes {

void LoadingStart::Start() {
    XToolsData::InitXTools();
    // Without a clock instance this step is skipped and the loader is still activated.
    if (orvik::XTimeManager* clock = orvik::XTimeManager::Instance()) clock->Init();
    if (engine::SceneObject* loader = _loader.Get()) loader->SetActive(true);
}

}  // namespace scenes
