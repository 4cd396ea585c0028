#pragma once
// The one behaviour that owns the screen UI, on the root canvas. It builds the layers, creates
// one instance of every configured window, panel and transition (transitions and start-up
// entities inside its creation hook, the rest one per frame), keeps the registry by exact type,
// the window stack, the shown panels, the transitions by key and a full-screen fade overlay that
// catches input while raised. Entities raise its five signals.
//
// Index: set-up and registry (UIManager.cpp), fade overlay (UIManagerFade.cpp), windows and
// panels (UIManagerNavigation.cpp), window transitions (UIManagerTransitions.cpp).
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/core/managers/Manager.h"
#include "framework/ui/UIEntity.h"
#include "framework/ui/UIManagerSettings.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UITransition.h"
#include "framework/ui/UIWindow.h"

namespace quillon {

class UIM;

class UIManager : public Manager<> {
public:
    using TaskFactory = std::function<engine::Task<void>()>;

    static constexpr float DEFAULT_TIMEOUT = 30.0f;

    explicit UIManager(UIManagerSettings settings = {});

    // Signals; the entities execute them.
    engine::ReactiveCommand<> UiButtonClicked;
    engine::ReactiveCommand<engine::Ref<UIEntity>> UiEntityShowBegin;
    engine::ReactiveCommand<engine::Ref<UIEntity>> UiEntityShowEnd;
    engine::ReactiveCommand<engine::Ref<UIEntity>> UiEntityHideBegin;
    engine::ReactiveCommand<engine::Ref<UIEntity>> UiEntityHideEnd;

    engine::Camera* UiCamera() const { return _uiCamera.Get(); }
    engine::Canvas* MainCanvas() const { return _mainCanvas.Get(); }
    engine::CanvasScaler* MainCanvasScaler() const { return _mainCanvasScaler.Get(); }
    engine::CanvasGroup* MainCG() const { return _mainCG.Get(); }
    const engine::ReadOnlyReactiveProperty<engine::Ref<UIWindow>>& CurrentWindow() const {
        return _currentWindow.AsReadOnly();
    }
    // A live view, in the order shown.
    const std::vector<engine::Ref<UIPanel>>& ShowedPanels() const { return _showedPanels; }

    // Registry, by exact type.
    UIEntity* ResolveUIEntity(std::type_index entityType) const;
    template <typename T>
    T* ResolveUIEntity() const {
        return dynamic_cast<T*>(ResolveUIEntity(std::type_index(typeid(T))));
    }
    engine::Task<engine::Ref<UIEntity>> ResolveUIEntityAsync(std::type_index entityType,
                                                             float timeOut = DEFAULT_TIMEOUT);
    template <typename T>
    engine::Task<engine::Ref<T>> ResolveUIEntityAsync(float timeOut = DEFAULT_TIMEOUT) {
        engine::Ref<UIEntity> found = co_await ResolveUIEntityAsync(std::type_index(typeid(T)), timeOut);
        co_return engine::Ref<T>(dynamic_cast<T*>(found.Get()));
    }

    // Whole-UI switches and the fade overlay.
    void SetAllUiInteractable(bool interactable);
    void SetFadeColor(engine::Color newColor);
    engine::Task<void> Fade(float duration) { return FadeTo(1, duration); }
    engine::Task<void> FadeOut(float duration) { return FadeTo(0, duration); }
    engine::Task<void> FadeTo(float targetAlpha, float duration);

    // Windows and panels.
    template <typename T>
    engine::Task<void> ShowWindow(bool withPreviousWindowCloseAnimation = true) {
        return ShowWindowOfType(std::type_index(typeid(T)), withPreviousWindowCloseAnimation);
    }
    engine::Task<void> HideWindow(UIWindow* window, bool withAnimation);
    engine::Task<void> HideCurrentWindow(bool withAnimation);
    template <typename T>
    engine::Task<void> ShowPanel(bool withAnimation = true) {
        return ShowPanel(std::type_index(typeid(T)), withAnimation);
    }
    engine::Task<void> HidePanel(UIPanel* panel, bool withAnimation = true);
    // Hides, with animation, every shown panel that is a T (T may be an interface) but the exceptions.
    template <typename T>
    void HideAllPanelsOfType(const std::vector<UIPanel*>& exceptions = {}) {
        HideAllPanelsMatching(
            [](UIPanel& p) {
                if constexpr (std::is_base_of_v<T, UIPanel>) {
                    (void)p;
                    return true;
                } else {
                    return dynamic_cast<T*>(&p) != nullptr;
                }
            },
            exceptions);
    }
    void HideAllUI();

    // Window transitions.
    template <typename T>
    engine::Task<void> ShowWindowWithTransition(std::string transitionKey,
                                                TaskFactory taskToAwait = nullptr) {
        return ShowWindowWithTransitionOfType(std::type_index(typeid(T)), std::move(transitionKey),
                                              std::move(taskToAwait));
    }
    engine::Task<void> ShowTransition(std::string transitionKey, TaskFactory taskToAwait = nullptr);

    // The transitions by key, for tests and tools.
    UITransition* FindTransition(const std::string& key) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class UIEntity;
    friend class UIWindow;
    friend class UIM;

    struct AnnouncedEntity {
        std::optional<std::type_index> type;
        engine::Ref<UIEntity> entity;
        bool operator==(const AnnouncedEntity&) const = default;
    };

    // Set-up and creation.
    bool Initialize();
    void CreateHierarchy();
    void AddAsEntitiesParent(engine::SceneObject& object);
    engine::Task<void> CreateEntities();
    void CreateEntity(const UIEntityData& data);
    void CreateTransition(const std::string& key, const UITemplate& prefab);
    engine::Task<void> AddEntity(std::type_index type, engine::Ref<UIEntity> entity);
    void OptionalLog(const std::string& message) const;
    std::string TraceText(const std::string& name, const char* what) const;
    // Starts a step without waiting; it ends with this manager and its failure is logged.
    void RunParallel(engine::Task<void> task);

    // Fade.
    engine::Task<void> FadeLerp(float to, float duration);
    void SetFadeRaycast(bool catchesInput);

    // Navigation.
    engine::Task<void> ShowUIEntityInternal(UIEntity* uiEntity, bool withAnimation);
    engine::Task<void> HideUIEntityInternal(UIEntity* uiEntity, bool withAnimation);
    engine::Task<void> ShowWindowOfType(std::type_index windowType, bool withPreviousWindowCloseAnimation);
    engine::Task<void> ShowWindow(UIWindow* window, bool withAnimation);
    engine::Task<void> OpenWindowBase(UIWindow* window, bool withAnimation);
    engine::Task<void> HideWindowBase(UIWindow* window, bool withAnimation);
    engine::Task<void> ShowPanel(UIPanel* panel, bool withAnimation = true);
    engine::Task<void> ShowPanel(std::type_index panelType, bool withAnimation = true);
    void HideAllPanels();
    void HideAllWindowDependentPanels();
    void HideAllPanelsMatching(const std::function<bool(UIPanel&)>& matches,
                               const std::vector<UIPanel*>& exceptions);
    // Shown window-dependent panels whose exact type `window` does not list (all of them without a window).
    std::vector<UIPanel*> WindowDependentPanelsNotListedBy(const UIWindow* window) const;
    void HideEachWithoutWaiting(const std::vector<UIPanel*>& panels, bool withAnimation);
    bool IsShown(const UIPanel* panel) const;
    void WarnWindowNotOpened(const std::type_info& windowType);

    // Transitions.
    engine::Task<void> ShowWindowWithTransitionOfType(std::type_index windowType, std::string transitionKey,
                                                      TaskFactory taskToAwait);
    engine::Task<void> ShowWindowWithTransition(UIWindow* windowToOpen, std::string transitionKey,
                                                TaskFactory taskToAwait);

    UIManagerSettings _settings;
    engine::Ref<engine::Camera> _uiCamera;
    std::unordered_map<std::string, engine::Ref<UITransition>> _availableTransitions;
    std::unordered_map<std::type_index, engine::Ref<UIEntity>> _registeredEntities;
    std::unordered_set<std::type_index> _registeringTypes;
    engine::ReactiveProperty<engine::Ref<UIEntity>> _newRegisteredEntity;
    engine::ReactiveProperty<AnnouncedEntity> _newEntity;
    std::vector<std::pair<std::type_index, engine::Ref<engine::SceneObject>>> _showHierarchy;
    engine::Ref<engine::SceneObject> _defaultEntitiesParent;
    std::vector<engine::Ref<UIPanel>> _showedPanels;
    std::vector<engine::Ref<UIWindow>> _windowsStack;
    engine::ReactiveProperty<engine::Ref<UIWindow>> _currentWindow;
    engine::Ref<engine::Canvas> _mainCanvas;
    engine::Ref<engine::CanvasScaler> _mainCanvasScaler;
    engine::Ref<engine::CanvasGroup> _mainCG;
    engine::Ref<engine::CanvasGroup> _fadeCG;
    engine::Ref<engine::Image> _fadeImage;
    engine::CompositeDisposable _fadeDisposable;
    engine::CompositeDisposable _lifetimeDisposables;
    bool _initialized = false;
};

}  // namespace quillon
