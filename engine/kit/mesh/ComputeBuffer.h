#pragma once
// A typed-by-stride block of elements handed to a compute step.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace engine {

class ComputeBuffer {
public:
    // Throws std::invalid_argument for a negative count or a stride below 1.
    ComputeBuffer(int count, int stride);

    int Count() const { return _count; }
    int Stride() const { return _stride; }
    bool IsValid() const { return !_released; }

    // Copies min(data, buffer) elements; throws std::invalid_argument when T's size is not the stride.
    template <typename T>
    requires std::is_trivially_copyable_v<T>
    void SetData(std::span<const T> data) {
        if (sizeof(T) != static_cast<std::size_t>(_stride)) throw std::invalid_argument("stride");
        const std::size_t n = std::min(data.size(), static_cast<std::size_t>(_count));
        if (n) std::memcpy(_bytes.data(), data.data(), n * sizeof(T));
    }
    // Element `index` as T; throws std::out_of_range past the end or after Release().
    template <typename T>
    requires std::is_trivially_copyable_v<T> T Get(int index)
    const {
        if (_released || index < 0 || index >= _count || sizeof(T) != static_cast<std::size_t>(_stride))
            throw std::out_of_range("index");
        T value;
        std::memcpy(&value, _bytes.data() + static_cast<std::size_t>(index) * sizeof(T), sizeof(T));
        return value;
    }
    void Release();

private:
    int _count;
    int _stride;
    bool _released = false;
    std::vector<std::byte> _bytes;
};

}  // namespace engine
