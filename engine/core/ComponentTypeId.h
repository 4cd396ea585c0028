#pragma once
// An id per component class, taken from the address of a tag the class's instantiation owns, so
// telling two classes apart is one pointer compare instead of a walk over RTTI names.
namespace engine {

using ComponentTypeId = const void*;

template <typename T>
ComponentTypeId ComponentTypeIdOf() {
    static const char tag = 0;
    return &tag;
}

}  // namespace engine
