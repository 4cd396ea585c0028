#pragma once
// The shape of one clip's bake: texture size, frame rows, sampled frames and the sampling step.
namespace quillon {

struct VATBakePlan {
    int width = 0;
    int height = 0;
    int rows = 0;    // frame rows counted for the texture height
    int frames = 0;  // frames actually sampled: rows - 2
    float dt = 0;    // seconds between samples

    // Two rows or fewer leave nothing to sample (and a zero or negative frame count to divide by).
    bool Bakeable() const { return rows > 2; }

    static int NextPowerOfTwo(int value);
    static VATBakePlan ForClip(int vertexCount, float length, bool looping, float samplingInterval,
                               bool packTightly);
};

}  // namespace quillon
