/*
 * Builds the UI layers, creates the configured entities and transitions in them, and keeps the
 * registry that lookups read. Awake runs Initialize, which subscribes to announcements and makes
 * the layers, and then starts CreateEntities; both must be in place before the first entity is
 * built. CreateEntity places and hides an instance and announces it through _newEntity, whose
 * subscriber runs AddEntity. AddEntity awaits the entity's creation, stores it by its runtime type
 * and announces it through _newRegisteredEntity, which ResolveUIEntityAsync waits on. Transitions
 * skip that path and are stored by key.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>
#include <sstream>

#include "engine/async/Awaiters.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/extensions/TypeName.h"
#include "framework/core/managers/ManagersContainer.h"
#include "framework/ui/UIClassChain.h"
#include "framework/ui/UIPanelKinds.h"

namespace quillon {

namespace {
// Bounds the walk in CreateEntity: entries 0 to 9 of an entity's class chain are tried against the
// layers.
constexpr int kPlacementSteps = 10;

// Ends a subscription when the waiting frame ends, also when its chain is stopped.
struct DisposeOnExit {
    engine::DisposablePtr subscription;
    ~DisposeOnExit() {
        if (subscription) subscription->Dispose();
    }
};
}  // namespace

// The camera is read from the _settings member, not from the parameter, which has been moved from
// by then. This relies on _settings being declared before _uiCamera, as members are initialised in
// declaration order.
UIManager::UIManager(UIManagerSettings settings)
    : _settings(std::move(settings)), _uiCamera(_settings.UiCamera) {}

void UIManager::Awake() {
    if (!Initialize()) return;
    RunParallel(CreateEntities());
}

void UIManager::OnEnable() {
    if (!_initialized) return;  // removed for want of a configuration
    // The manager can be found from here on, while entities are still being created one per frame.
    // A caller that gets the manager early may thus find an entity missing and should use the
    // waiting lookup.
    if (ManagersContainer* container = ManagersContainer::Instance()) container->RegisterManager(this);
}

void UIManager::OnDisable() {
    if (!_initialized) return;
    if (ManagersContainer* container = ManagersContainer::Instance()) container->UnregisterManager(this);
    // The registration subscription stays: entities announced while disabled still register.
}

// The subscription's handler captures a bare this, so it must not outlive the manager.
void UIManager::OnDestroy() {
    _lifetimeDisposables.Clear();
}

bool UIManager::Initialize() {
    if (!_settings.UiConfig) {
        LogError("UIConfig should be stated!");
        LogError("Self destructed.");
        engine::SceneObject::Destroy(this);
        return false;
    }
    engine::SceneObject& object = GetSceneObject();
    _mainCanvas = object.GetComponent<engine::Canvas>();
    _mainCanvasScaler = object.GetComponent<engine::CanvasScaler>();
    _mainCG = object.GetComponent<engine::CanvasGroup>();
    // The fade overlay is drawn by the root canvas and only catches input through its raycaster.
    if (!object.GetComponent<engine::GraphicRaycaster>()) object.AddComponent<engine::GraphicRaycaster>();

    // Announcements without a type or a living entity are ignored. Each registration runs as its
    // own task, so a slow creation does not hold up the others.
    _lifetimeDisposables.Add(_newEntity.Subscribe([this](const AnnouncedEntity& announced) {
        if (announced.type && announced.entity) RunParallel(AddEntity(*announced.type, announced.entity));
    }));
    CreateHierarchy();
    _windowsStack.clear();
    _initialized = true;
    // Follows CreateHierarchy, which makes the overlay that is faded; the zero duration sets the
    // starting state without a visible fade.
    RunParallel(_settings.StartFaded ? Fade(0) : FadeOut(0));
    return true;
}

// Anchors at the parent's two corners with zero offsets make the layer exactly as large as the
// manager's rect. The offsets come last, so no later step of this method can shift them.
void UIManager::AddAsEntitiesParent(engine::SceneObject& layer) {
    layer.SetParent(&GetSceneObject());
    engine::RectTransform& rect = engine::RectTransform::Of(layer);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    layer.GetTransform().SetLocalPosition({0, 0, 0});
    layer.GetTransform().SetLocalScale({1, 1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

// Creation order is stacking order, bottom first: the default parent, the layers, the transitions,
// and the fade overlay above them all.
void UIManager::CreateHierarchy() {
    engine::SceneObject* defaultParent = engine::SceneObject::Create("DefaultParent");
    defaultParent->SetLayer(engine::UILayer);
    AddAsEntitiesParent(*defaultParent);
    _defaultEntitiesParent = defaultParent;

    std::vector<UIHierarchyContainer::Layer> layers;
    // An override that returns an empty list leaves the transitions layer as the only keyed one.
    if (_settings.UiHierarchyOverrideContainer) {
        layers = _settings.UiHierarchyOverrideContainer->GetHierarchyStructureOverride();
    } else {
        layers = {{engine::SceneObject::Create("UnderWindowPanels"), typeid(UIUnderWindowPanel)},
                  {engine::SceneObject::Create("Windows"), typeid(UIWindow)},
                  {engine::SceneObject::Create("DefaultPanels"), typeid(UIPanel)},
                  {engine::SceneObject::Create("PopUpPanels"), typeid(UIPopUpPanel)},
                  {engine::SceneObject::Create("OnTopPanels"), typeid(UIOnTopPanel)}};
    }
    layers.emplace_back(engine::SceneObject::Create("Transitions"), typeid(UITransition));
    for (auto& [layer, keyType] : layers) {
        // An override may hold a null layer; its key is then left out of the hierarchy, and
        // entities of that type look further up their class chain.
        if (!layer) continue;
        layer->SetLayer(engine::UILayer);
        AddAsEntitiesParent(*layer);
        _showHierarchy.emplace_back(keyType, layer);
    }

    engine::SceneObject* fade = engine::SceneObject::Create("FadeImage");
    fade->SetLayer(engine::UILayer);
    AddAsEntitiesParent(*fade);
    _fadeCG = fade->AddComponent<engine::CanvasGroup>();
    _fadeImage = fade->AddComponent<engine::Image>();
    _fadeImage->SetRaycastTarget(false);
    // The configured colour's own alpha is discarded: 0.3 becomes 1, which leaves the overlay's
    // opacity to its canvas group.
    _fadeImage->SetColor(_settings.StartFadeColor.WithAlpha(1));
}

void UIManager::RunParallel(engine::Task<void> task) {
    RunTask(std::move(task));
}

engine::Task<void> UIManager::CreateEntities() {
    engine::Ref<UIManager> self(this);
    // The list below points into this configuration across many frames; the shared pointer keeps
    // it alive even if the manager goes away.
    const std::shared_ptr<const UIConfig> config = _settings.UiConfig;
    std::vector<const UIEntityData*> taken;
    for (const UIEntityData& data : config->UIEntities)
        if (data.Prefab) taken.push_back(&data);

    for (const auto& [key, prefab] : config->Transitions.Entries())
        if (prefab) CreateTransition(key, *prefab);

    bool createdAtStartUp = false;
    for (const UIEntityData* data : taken) {
        if (!data->LoadAtStartUp) continue;
        CreateEntity(*data);
        createdAtStartUp = true;
    }
    // Starting in frame N with two start-up and three lazy entities, both start-up ones are built
    // in N and the lazy ones in N+1, N+2 and N+3. Without a start-up batch the first lazy one is
    // built in N.
    if (createdAtStartUp) {
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    for (const UIEntityData* data : taken) {
        if (data->LoadAtStartUp) continue;
        CreateEntity(*data);
        co_await engine::NextFrame();
        if (!self) co_return;
    }
}

std::string UIManager::TraceText(const std::string& name, const char* what) const {
    std::ostringstream out;
    out << name << " => " << what << " at " << static_cast<float>(engine::Time::RealtimeSinceStartup())
        << " -> frame = " << engine::Time::FrameCount();
    return out.str();
}

void UIManager::OptionalLog(const std::string& message) const {
    if (_settings.LogEnabled) Log(message);
}

// Builds under the default parent first and moves the instance once its class is known. An
// instance without a UIEntity is destroyed, so nothing unmanaged stays in the scene.
void UIManager::CreateEntity(const UIEntityData& data) {
    engine::SceneObject* parent = _defaultEntitiesParent.Get();
    if (!parent) return;
    engine::SceneObject* instance = data.Prefab->Build(*parent);
    if (!instance) {
        LogError("Template " + data.Prefab->Name + " built nothing.");
        return;
    }
    OptionalLog(TraceText(data.Prefab->Name, "instantiated"));
    UIEntity* entity = instance->GetComponent<UIEntity>();
    if (!entity) {
        LogError("Template " + data.Prefab->Name + " built no UIEntity.");
        engine::SceneObject::Destroy(instance);
        return;
    }
    // The runtime class, not UIEntity: it becomes the registry key, so two templates that build
    // the same class compete for one place.
    const std::type_index type(typeid(*entity));
    // A list that is set but empty still replaces the window's own and leaves it with no
    // accompanying panels.
    if (data.AccompanyingPanels)
        if (auto* window = dynamic_cast<UIWindow*>(entity))
            window->SetAccompanyingPanels(*data.AccompanyingPanels);

    const std::vector<std::type_index> chain = UIClassChain(*entity);
    // The order of the chain decides, not that of the layers: the first class on it that has a
    // layer wins. An entity that finds none is logged, stays under the default parent and is still
    // announced.
    for (int step = 0; step < kPlacementSteps; ++step) {
        if (step >= static_cast<int>(chain.size())) {
            LogError("Couldnt find hierarchy object for entity of type " + FullTypeName(type) + "." +
                     " EntityName: " + data.Prefab->Name);
            break;
        }
        auto layer = std::find_if(_showHierarchy.begin(), _showHierarchy.end(),
                                  [&](const auto& entry) { return entry.first == chain[step]; });
        if (layer != _showHierarchy.end()) {
            if (engine::SceneObject* target = layer->second.Get())
                engine::RectTransform::Of(*instance).SetParent(target, true);
            break;
        }
    }

    // Starts the entity hidden. The disabled canvas also makes its first show reset the animations
    // to their default state.
    if (auto* canvas = instance->GetComponent<engine::Canvas>()) canvas->SetEnabled(false);
    if (auto* raycaster = instance->GetComponent<engine::GraphicRaycaster>()) raycaster->SetEnabled(false);
    // Announced last, because the subscriber starts the registration and the entity should be
    // placed and hidden by then.
    _newEntity.SetValue(AnnouncedEntity{type, engine::Ref<UIEntity>(entity)});
}

void UIManager::CreateTransition(const std::string& key, const UITemplate& prefab) {
    engine::SceneObject* parent = _defaultEntitiesParent.Get();
    if (!parent) return;
    engine::SceneObject* instance = prefab.Build(*parent);
    if (!instance) {
        LogError("Template " + prefab.Name + " built nothing.");
        return;
    }
    OptionalLog(TraceText(prefab.Name, "instantiated"));
    UITransition* transition = instance->GetComponent<UITransition>();
    if (!transition) {
        LogError("Template " + prefab.Name + " built no UITransition.");
        engine::SceneObject::Destroy(instance);
        return;
    }
    // The first layer keyed by the transition's own class or one it derives from.
    const std::vector<std::type_index> chain = UIClassChain(*transition);
    // Unlike in CreateEntity, the layers are walked here and the chain is searched, so the lowest
    // layer with a matching class wins.
    for (const auto& [keyType, layer] : _showHierarchy) {
        if (!layer || std::find(chain.begin(), chain.end(), keyType) == chain.end()) continue;
        engine::RectTransform::Of(*instance).SetParent(layer.Get(), true);
        break;
    }
    if (auto* canvas = instance->GetComponent<engine::Canvas>()) canvas->SetEnabled(false);
    if (auto* raycaster = instance->GetComponent<engine::GraphicRaycaster>()) raycaster->SetEnabled(false);
    _availableTransitions[key] = transition;
}

engine::Task<void> UIManager::AddEntity(std::type_index type, engine::Ref<UIEntity> entity) {
    // The second set covers types whose creation is still being awaited; without it, two instances
    // announced close together would both pass the check. The first one wins and the newcomer's
    // whole object is destroyed.
    if (_registeredEntities.contains(type) || _registeringTypes.contains(type)) {
        LogError("Couldn't register ui entity " + FullTypeName(type) +
                 " -> Another instance of this entity is already registered.");
        if (entity) engine::SceneObject::Destroy(&entity->GetSceneObject());
        co_return;
    }
    engine::Ref<UIManager> self(this);
    _registeringTypes.insert(type);
    try {
        co_await entity->OnCreationInternal();
    } catch (...) {
        // A failed creation frees the type again, so that a later instance can still register, and
        // the exception goes on to the task's owner.
        if (self) _registeringTypes.erase(type);
        throw;
    }
    if (!self) co_return;
    _registeringTypes.erase(type);
    if (!entity) co_return;
    entity->AdoptManager(*this);
    // Stored before it is announced, so a subscriber that looks the type up in its handler already
    // finds it.
    _registeredEntities[type] = entity;
    _newRegisteredEntity.SetValue(entity);
    if (self && entity) OptionalLog(TraceText(entity->GetSceneObject().Name(), "registered"));
}

// Matches the exact runtime class: asking for a base class does not find an entity registered
// under a derived one.
UIEntity* UIManager::ResolveUIEntity(std::type_index entityType) const {
    auto it = _registeredEntities.find(entityType);
    return it == _registeredEntities.end() ? nullptr : it->second.Get();
}

// Registration and time-out race for one result, and the first to set it wins: with 30 s allowed,
// an entity registered after 12 s is returned and the time-out changes nothing. There is no wait
// between the first lookup and the subscription, so no registration can slip through unseen.
engine::Task<engine::Ref<UIEntity>> UIManager::ResolveUIEntityAsync(std::type_index entityType,
                                                                    float timeOut) {
    if (UIEntity* found = ResolveUIEntity(entityType)) co_return engine::Ref<UIEntity>(found);
    engine::Ref<UIManager> self(this);
    // Empty when the time-out came first.
    engine::TaskCompletionSource<std::optional<engine::Ref<UIEntity>>> result;
    engine::CancellationTokenSource timeout;
    // Without a running engine no time-out is armed, and only a registration ends the wait.
    if (engine::Engine* running = engine::Engine::Current()) timeout.CancelAfter(timeOut, running->Tasks());
    timeout.Token().Register([result]() mutable { result.TrySetResult(std::nullopt); });
    DisposeOnExit subscription{
        _newRegisteredEntity.Subscribe([result, entityType](const engine::Ref<UIEntity>& entity) mutable {
            if (entity && std::type_index(typeid(*entity.Get())) == entityType) result.TrySetResult(entity);
        })};
    std::optional<engine::Ref<UIEntity>> outcome = co_await result;
    // Ends the subscription as soon as the race is decided. The guard disposes again on exit, so
    // Dispose has to tolerate a second call.
    subscription.subscription->Dispose();
    if (outcome) co_return *outcome;
    // Logging needs the manager, which may have been destroyed during the wait; the caller gets
    // null either way.
    if (self) LogError("Awaiting for UI Entity (" + FullTypeName(entityType) + ") registration timed out!");
    co_return nullptr;
}

UITransition* UIManager::FindTransition(const std::string& key) const {
    auto it = _availableTransitions.find(key);
    return it == _availableTransitions.end() ? nullptr : it->second.Get();
}

}  // namespace quillon
