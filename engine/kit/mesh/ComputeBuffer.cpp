/*
 * Allocates zeroed storage of count times stride bytes and gives it up on Release.
 */
#include "engine/kit/mesh/ComputeBuffer.h"

namespace engine {

ComputeBuffer::ComputeBuffer(int count, int stride) : _count(count), _stride(stride) {
    if (count < 0) throw std::invalid_argument("count");
    if (stride < 1) throw std::invalid_argument("stride");
    // Widening both factors first keeps their product from overflowing int.
    _bytes.resize(static_cast<std::size_t>(count) * static_cast<std::size_t>(stride));
}

void ComputeBuffer::Release() {
    _released = true;
    _bytes.clear();
    _bytes.shrink_to_fit();
}

}  // namespace engine
