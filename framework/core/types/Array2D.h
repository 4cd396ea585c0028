#pragma once
// A rectangular two-dimensional array: element (i, j) with i below the first length and j below
// the second, stored row by row.
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace quillon {

template <typename T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int length0, int length1, const T& fill = T{})
        : _length0(length0), _length1(length1), _items(Count(length0, length1), fill) {}

    int GetLength(int dimension) const {
        if (dimension == 0) return _length0;
        if (dimension == 1) return _length1;
        throw std::out_of_range("dimension");
    }
    T& At(int i, int j) { return _items[Index(i, j)]; }
    const T& At(int i, int j) const { return _items[Index(i, j)]; }

private:
    static std::size_t Count(int a, int b) {
        if (a < 0 || b < 0) throw std::invalid_argument("length");
        return static_cast<std::size_t>(a) * static_cast<std::size_t>(b);
    }
    std::size_t Index(int i, int j) const {
        if (i < 0 || i >= _length0 || j < 0 || j >= _length1) throw std::out_of_range("index");
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(_length1) + static_cast<std::size_t>(j);
    }

    int _length0 = 0;
    int _length1 = 0;
    std::vector<T> _items;
};

}  // namespace quillon
