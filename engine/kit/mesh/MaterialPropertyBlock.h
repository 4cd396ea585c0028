#pragma once
// Per-renderer shader values laid over a shared material, so renderers of one material need no
// material copies.
#include <map>
#include <string_view>

#include "engine/kit/mesh/Shader.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { _floats[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    // 0 when the block has no such value.
    float GetFloat(int id) const {
        auto it = _floats.find(id);
        return it == _floats.end() ? 0.0f : it->second;
    }
    bool HasFloat(int id) const { return _floats.contains(id); }
    bool IsEmpty() const { return _floats.empty(); }
    void Clear() { _floats.clear(); }
    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    std::map<int, float> _floats;
};

}  // namespace engine
