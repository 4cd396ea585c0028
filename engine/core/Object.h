#pragma once
// Base of everything a Ref<T> can point at: scene objects and their components.
// The life token is shared with every Ref; it reads dead once the object is destroyed,
// so a handle never dereferences freed memory.
#include <memory>

namespace engine {

struct LifeToken {
    bool alive = true;
    bool released = false;  // the memory is gone too (an object can read dead before that)
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        _life->alive = false;
        _life->released = true;
    }

    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<LifeToken>& LifeHandle() const { return _life; }

protected:
    void MarkDead() { _life->alive = false; }

private:
    std::shared_ptr<LifeToken> _life = std::make_shared<LifeToken>();
};

}  // namespace engine
