// The game's executable: reads the command line, starts the shell and registers the scenes.
#include <cstdio>

#include "engine/app/Application.h"
#include "scenes/Scenes.h"
#include "services/capture/CaptureTools.h"

int main(int argc, char** argv) {
    auto options = engine::CommandLine::Parse(argc, argv);
    if (options.help) {
        std::fputs(engine::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "%s\n%s", options.error.c_str(), engine::CommandLine::Usage().c_str());
        return 2;
    }
    engine::Application app(std::move(options));
    if (!app.Start()) return 1;
    // Object photos render one camera on demand through the shell's renderer.
    orvik::CaptureTools::Instance()->SetRenderer(
        [&app](engine::Camera& camera) { return app.Renderer() && app.Renderer()->RenderCamera(camera); });
    scenes::RegisterScenes(app, RICH_ASSET_DIR);
    return app.Run();
}
