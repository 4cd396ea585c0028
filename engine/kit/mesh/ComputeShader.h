#pragma once
// A compute step run on the CPU: named kernels with thread-group sizes, parameters set by name,
// and a dispatch that runs the kernel once per thread of every group, in order.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/kit/mesh/ComputeBuffer.h"
#include "engine/kit/mesh/RenderTexture.h"

namespace engine {

struct ThreadId {
    int x = 0, y = 0, z = 0;
};

// What a kernel reads while it runs. Missing parameters read as 0, false or null.
class ComputeContext {
public:
    int GetInt(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    ComputeBuffer* GetBuffer(const std::string& name) const;
    RenderTexture* GetTexture(const std::string& name) const;

private:
    friend class ComputeShader;
    const std::map<std::string, int>* _ints = nullptr;
    const std::map<std::string, std::shared_ptr<ComputeBuffer>>* _buffers = nullptr;
    const std::map<std::string, std::shared_ptr<RenderTexture>>* _textures = nullptr;
};

class ComputeShader {
public:
    using Kernel = std::function<void(const ComputeContext&, ThreadId)>;

    explicit ComputeShader(std::string name = "ComputeShader") : name(std::move(name)) {}
    std::string name;

    // Group sizes below 1 throw std::invalid_argument.
    void AddKernel(const std::string& kernelName, int groupX, int groupY, int groupZ, Kernel kernel);
    // Throws std::invalid_argument naming the kernel when there is none of that name.
    int FindKernel(const std::string& kernelName) const;
    void GetKernelThreadGroupSizes(int kernelIndex, unsigned& x, unsigned& y, unsigned& z) const;

    void SetInt(const std::string& name, int value) { _ints[name] = value; }
    void SetBool(const std::string& name, bool value) { _ints[name] = value ? 1 : 0; }
    void SetBuffer(int kernelIndex, const std::string& name, std::shared_ptr<ComputeBuffer> buffer);
    void SetTexture(int kernelIndex, const std::string& name, std::shared_ptr<RenderTexture> texture);
    // Throws std::out_of_range for an unknown kernel index.
    void Dispatch(int kernelIndex, int groupsX, int groupsY, int groupsZ);

private:
    struct KernelEntry {
        std::string name;
        int group[3];
        Kernel run;
        std::map<std::string, std::shared_ptr<ComputeBuffer>> buffers;
        std::map<std::string, std::shared_ptr<RenderTexture>> textures;
    };
    KernelEntry& At(int kernelIndex);
    const KernelEntry& At(int kernelIndex) const;

    std::vector<KernelEntry> _kernels;
    std::map<std::string, int> _ints;
};

}  // namespace engine
