/*
 * Runs kernels as ordinary functions on the calling thread. AddKernel appends an entry and
 * FindKernel turns its name into the index the other calls take. Buffers and textures are bound to
 * one kernel, while integers and booleans share one map for the whole shader. Dispatch lends these
 * maps to a ComputeContext, through which the kernel reads them by name.
 */
#include "engine/kit/mesh/ComputeShader.h"

#include <stdexcept>

namespace engine {

int ComputeContext::GetInt(const std::string& name) const {
    // The map pointers are null until Dispatch sets them, so a context is usable only within a
    // kernel run.
    auto it = _ints->find(name);
    return it == _ints->end() ? 0 : it->second;
}

bool ComputeContext::GetBool(const std::string& name) const {
    return GetInt(name) != 0;
}

ComputeBuffer* ComputeContext::GetBuffer(const std::string& name) const {
    auto it = _buffers->find(name);
    // The pointer does not own the buffer; the kernel's binding keeps it alive.
    return it == _buffers->end() ? nullptr : it->second.get();
}

RenderTexture* ComputeContext::GetTexture(const std::string& name) const {
    auto it = _textures->find(name);
    return it == _textures->end() ? nullptr : it->second.get();
}

void ComputeShader::AddKernel(const std::string& kernelName, int groupX, int groupY, int groupZ,
                              Kernel kernel) {
    if (groupX < 1 || groupY < 1 || groupZ < 1) throw std::invalid_argument("group size");
    // An index is a position in this list. Entries are only appended, so indices already handed
    // out stay valid.
    _kernels.push_back({kernelName, {groupX, groupY, groupZ}, std::move(kernel), {}, {}});
}

int ComputeShader::FindKernel(const std::string& kernelName) const {
    for (std::size_t i = 0; i < _kernels.size(); ++i)
        if (_kernels[i].name == kernelName) return static_cast<int>(i);
    throw std::invalid_argument("kernel " + kernelName);
}

ComputeShader::KernelEntry& ComputeShader::At(int kernelIndex) {
    if (kernelIndex < 0 || static_cast<std::size_t>(kernelIndex) >= _kernels.size())
        throw std::out_of_range("kernelIndex");
    return _kernels[static_cast<std::size_t>(kernelIndex)];
}

const ComputeShader::KernelEntry& ComputeShader::At(int kernelIndex) const {
    // Shares the bounds check with the other overload, which changes nothing, so casting const
    // away has no effect on the object.
    return const_cast<ComputeShader*>(this)->At(kernelIndex);
}

void ComputeShader::GetKernelThreadGroupSizes(int kernelIndex, unsigned& x, unsigned& y, unsigned& z) const {
    const KernelEntry& k = At(kernelIndex);
    x = static_cast<unsigned>(k.group[0]);
    y = static_cast<unsigned>(k.group[1]);
    z = static_cast<unsigned>(k.group[2]);
}

void ComputeShader::SetBuffer(int kernelIndex, const std::string& name,
                              std::shared_ptr<ComputeBuffer> buffer) {
    At(kernelIndex).buffers[name] = std::move(buffer);
}

void ComputeShader::SetTexture(int kernelIndex, const std::string& name,
                               std::shared_ptr<RenderTexture> texture) {
    At(kernelIndex).textures[name] = std::move(texture);
}

void ComputeShader::Dispatch(int kernelIndex, int groupsX, int groupsY, int groupsZ) {
    KernelEntry& k = At(kernelIndex);
    // Calling an empty std::function would throw, so a kernel without a body does nothing.
    if (!k.run) return;
    ComputeContext context;
    context._ints = &_ints;
    context._buffers = &k.buffers;
    context._textures = &k.textures;
    // Example: 2 x 1 x 1 groups of size 8 x 8 x 1 give 16 x 8 x 1 threads, or 128 calls, with x
    // changing fastest. A group count of 0 gives none. `k` refers into _kernels, so a kernel must
    // not call AddKernel on this shader while it runs.
    const int sx = groupsX * k.group[0], sy = groupsY * k.group[1], sz = groupsZ * k.group[2];
    for (int z = 0; z < sz; ++z)
        for (int y = 0; y < sy; ++y)
            for (int x = 0; x < sx; ++x) k.run(context, {x, y, z});
}

}  // namespace engine
