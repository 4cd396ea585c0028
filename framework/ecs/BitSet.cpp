/*
 * Implements a bit set over 32-bit words, used to match component masks against filters. Two
 * helpers split an index into a word and a mask, and the single-bit methods build on them. Sets of
 * different lengths can be compared, since a word that one of them lacks counts as zero.
 */
#include "framework/ecs/BitSet.h"

#include <algorithm>
#include <stdexcept>

namespace quillon {

namespace {
std::size_t WordOf(int index) {
    if (index < 0) throw std::out_of_range("index");
    // Index 37 gives word 37 >> 5 = 1 and, in MaskOf, bit 37 & 31 = 5.
    return static_cast<std::size_t>(index) >> BitSet::ByteSize;
}
std::uint32_t MaskOf(int index) {
    return 1u << (static_cast<unsigned>(index) & BitSet::BitSize);
}
}  // namespace

bool BitSet::IsSet(int index) const {
    const std::size_t word = WordOf(index);
    return word < _bits.size() && (_bits[word] & MaskOf(index)) != 0;
}

void BitSet::SetBit(int index) {
    const std::size_t word = WordOf(index);
    if (word >= _bits.size()) _bits.resize(word + 1, 0u);
    _bits[word] |= MaskOf(index);
}

void BitSet::ClearBit(int index) {
    const std::size_t word = WordOf(index);
    if (word < _bits.size()) _bits[word] &= ~MaskOf(index);
}

void BitSet::SetAll() {
    // Fills only the words that exist: on a new set this sets bits 0 to 31, and bit 32 still reads
    // as clear.
    std::fill(_bits.begin(), _bits.end(), ~0u);
}

void BitSet::ClearAll() {
    std::fill(_bits.begin(), _bits.end(), 0u);
}

bool BitSet::IsSubsetOf(const BitSet& other) const {
    const std::size_t shared = std::min(_bits.size(), other._bits.size());
    for (std::size_t i = 0; i < shared; ++i)
        if ((_bits[i] & ~other._bits[i]) != 0) return false;
    // Words that the other set lacks must be zero here. An empty set is therefore a subset of any
    // set.
    for (std::size_t i = shared; i < _bits.size(); ++i)
        if (_bits[i] != 0) return false;
    return true;
}

bool BitSet::IsIntersectWith(const BitSet& other) const {
    const std::size_t shared = std::min(_bits.size(), other._bits.size());
    for (std::size_t i = 0; i < shared; ++i)
        if ((_bits[i] & other._bits[i]) != 0) return true;
    return false;
}

}  // namespace quillon
