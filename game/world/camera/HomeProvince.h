#pragma once
// The home province: the index of the province table (0 to 34) the player's map is laid out
// for. The loading scene decides it and keeps it in "MyAreaCode"; until it hands in its own
// choice, the stored value is read here. An index outside the table means the default province.
namespace tarnwick {

struct HomeProvince {
    static constexpr int Count = 35;
    static constexpr int Default = 28;

    // `index` when it names a province of the table, else the default.
    static int Clamp(int index) { return index >= 0 && index < Count ? index : Default; }
    // The stored "MyAreaCode", clamped; the default when absent.
    static int Stored();
};

}  // namespace tarnwick
