#pragma once
// Ties a subscription to one or more lifetimes: AddTo(source.Subscribe(...), _lifetime).
#include <concepts>
#include <memory>
#include <stdexcept>

#include "engine/rx/CompositeDisposable.h"

namespace engine {

// Adds `disposable` to `container`, then to each further container in order, and hands the same
// handle back so a chain can go on with it. A null handle throws std::invalid_argument "disposable".
template <typename D, typename... More>
requires std::derived_from<D, IDisposable> &&(std::same_as<More, CompositeDisposable>&&...)
    std::shared_ptr<D> AddTo(std::shared_ptr<D> disposable, CompositeDisposable& container, More&... more) {
    if (!disposable) throw std::invalid_argument("disposable");
    container.Add(disposable);
    (more.Add(disposable), ...);
    return disposable;
}

}  // namespace engine
