#pragma once
// The scripted chat of the very first run: the player's three bubbles, two answers and three
// reply buttons over a panel that fades in. It plays only while "MyChatGuide" is absent; its end
// stores that key and, unless a car was already bought, points the player at the add-car button.
// Quitting in the middle replays it from the start next time.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace tarnwick {

class GameCGPanel : public engine::Behaviour {
public:
    static constexpr float FadeInSeconds = 2, FadeOutSeconds = 1;

    engine::Ref<engine::SceneObject> MyChat_1, MyChat_2, MyChat_3;
    engine::Ref<engine::SceneObject> XMChat_1, XMChat_2;
    engine::Ref<engine::Button> MyChatBtns_1, MyChatBtns_2, MyChatBtns_3;
    engine::Ref<engine::CanvasGroup> myCG;

    // Whether the chat started on this run (the key was absent on the first frame).
    bool Playing() const { return _playing; }

protected:
    void Start() override;

private:
    void FadeTo(float alpha, float seconds);
    void Reply1();
    void Reply2();
    void Reply3();
    engine::Routine ShowFirstReply();
    engine::Routine AfterReply1();
    engine::Routine AfterReply2();
    engine::Routine AfterReply3();

    static void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);
    static void SetShown(const engine::Ref<engine::Button>& button, bool shown);

    bool _playing = false;
};

}  // namespace tarnwick
