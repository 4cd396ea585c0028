/*
 * Reads cells and sizes of a two-dimensional array, with x as the index of dimension 0 and y as
 * that of dimension 1. Cells are answered by reference, so the array must outlive their use.
 */
#pragma once
// Access to two-dimensional arrays through Int2 coordinates.
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/types/Array2D.h"
#include "framework/core/types/Int2.h"

namespace quillon {

class TwoDimensionalArrayExtension {
public:
    template <typename T>
    static const T& Get(const Array2D<T>& source, Int2 coords) {
        return source.At(coords.x, coords.y);
    }
    template <typename T>
    static Int2 GetSize(const Array2D<T>& source) {
        return {source.GetLength(0), source.GetLength(1)};
    }
    template <typename T>
    static const T& GetRandomElement(const Array2D<T>& source) {
        // Either length being 0 means there is no cell: a 0 x 5 array is as empty as a 0 x 0 one.
        if (source.GetLength(0) == 0 || source.GetLength(1) == 0) {
            engine::Log::Error("Couldn't get random element. Source array is empty.");
            throw std::out_of_range("source array is empty");
        }
        // One draw per dimension; the lengths serve as exclusive upper bounds.
        const int i = engine::Random::Range(0, source.GetLength(0));
        const int j = engine::Random::Range(0, source.GetLength(1));
        return source.At(i, j);
    }
};

}  // namespace quillon
