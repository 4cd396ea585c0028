#pragma once
// What the harnesses share: a reader that splits one fuzz input into typed pieces, a private
// scratch folder for harnesses whose parser reads a file, and a quiet log.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

// Reads pieces off the front of the input; an exhausted reader answers zeros and empty texts, so
// every input is a valid description.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : _data(data), _size(size) {}

    bool Empty() const { return _size == 0; }
    std::uint8_t Byte() {
        if (_size == 0) return 0;
        --_size;
        return *_data++;
    }
    template <typename T>
    T Integer() {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        return static_cast<T>(bits);
    }
    // A length byte, then that many bytes.
    std::string Text() { return Take(Byte()); }
    std::string Take(std::size_t count) {
        if (count > _size) count = _size;
        std::string out(reinterpret_cast<const char*>(_data), count);
        _data += count;
        _size -= count;
        return out;
    }
    std::string Rest() { return Take(_size); }

private:
    const std::uint8_t* _data;
    std::size_t _size;
};

inline std::string AsText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder of this process alone, in memory where the system offers it, removed at exit.
inline const std::filesystem::path& ScratchFolder() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            std::error_code ec;
            std::filesystem::path base = std::filesystem::exists("/dev/shm", ec)
                                             ? std::filesystem::path("/dev/shm")
                                             : std::filesystem::temp_directory_path();
            path = base / ("rich-fuzz-" + std::to_string(::getpid()));
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static Folder folder;
    return folder.path;
}

inline std::filesystem::path WriteScratchFile(const std::string& name, std::string_view bytes) {
    std::filesystem::path file = ScratchFolder() / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

// A finding is a crash, a sanitizer report, or a broken property; this names the last.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

inline void QuietLog() {
    engine::Log::SetStderr(false);
}

}  // namespace fuzz
