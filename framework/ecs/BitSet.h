#pragma once
// A growable set of small bit indices: the component mask of an entity and the filters of an
// archetype. A new set has one 32-bit word; setting a bit beyond the words grows the set to
// exactly the words needed, and it never shrinks. Bits beyond the words read as clear.
#include <cstdint>
#include <vector>

namespace quillon {

class BitSet {
public:
    static constexpr int ByteSize = 5;  // index >> ByteSize picks the word
    static constexpr int BitSize = 31;  // index & BitSize picks the bit in it

    BitSet() : _bits(1, 0u) {}

    bool IsSet(int index) const;
    void SetBit(int index);
    void ClearBit(int index);
    void SetAll();
    void ClearAll();
    // Every bit set here is set in `other`.
    bool IsSubsetOf(const BitSet& other) const;
    // Some word both sets have shares a set bit.
    bool IsIntersectWith(const BitSet& other) const;

    std::size_t WordCount() const { return _bits.size(); }

private:
    std::vector<std::uint32_t> _bits;
};

}  // namespace quillon
