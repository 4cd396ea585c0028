/*
 * Encodes through SDL_image, which writes to an SDL_RWops stream; the stream built here writes
 * into a vector. Encode does the shared work of checking the pixels, wrapping them in a surface
 * and wiring up the callbacks, and the two public functions differ in the save call they pass in.
 * The Sink lives on Encode's stack, so the stream must not be used after Encode returns.
 */
#include "engine/render/ImageEncoding.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct Sink {
    std::vector<std::uint8_t>* out;
    Sint64 pos = 0;
};

Sint64 SinkSize(SDL_RWops* rw) {
    return Sint64(static_cast<Sink*>(rw->hidden.unknown.data1)->out->size());
}
// A position before the start is refused and the old one kept. One past the end is allowed: the
// next write grows the vector and the gap is filled with zeros.
Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<Sink*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s->pos : Sint64(s->out->size());
    if (base + offset < 0) return -1;
    s->pos = base + offset;
    return s->pos;
}
// The stream is write-only, so a read reports zero objects.
size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* s = static_cast<Sink*>(rw->hidden.unknown.data1);
    const size_t bytes = size * count;
    // Grows only when the write passes the end: 4 bytes at position 8 of a 10 byte vector make it
    // 12. After a seek back, bytes are overwritten in place.
    if (std::size_t(s->pos) + bytes > s->out->size()) s->out->resize(std::size_t(s->pos) + bytes);
    std::memcpy(s->out->data() + s->pos, data, bytes);
    s->pos += Sint64(bytes);
    return count;
}
int SinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

template <typename Save>
std::vector<std::uint8_t> Encode(const std::vector<std::uint8_t>& rgba, int width, int height,
                                 const char* what, Save save) {
    std::vector<std::uint8_t> out;
    // Widened before multiplying so that large sizes do not overflow int; a 2 by 3 image needs
    // exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        Log::Error(std::string(what) + " encoding: pixel data does not match its size");
        return out;
    }
    std::vector<std::uint8_t> copy = rgba;  // SDL wants a mutable buffer
    // The surface borrows these pixels without copying them, so the buffer must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string(what) + " encoding failed: " + SDL_GetError());
        return out;
    }
    Sink sink{&out};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        return out;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = SinkSize;
    rw->seek = SinkSeek;
    rw->read = SinkRead;
    rw->write = SinkWrite;
    rw->close = SinkClose;
    rw->hidden.unknown.data1 = &sink;
    // Both save calls pass 1 to have SDL_image close the stream, which frees it through SinkClose.
    // Freeing it here as well would be a double free.
    const bool ok = save(surface, rw) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        Log::Error(std::string(what) + " encoding failed: " + IMG_GetError());
        // Drops bytes written before the failure, so callers can take an empty result as the sign
        // of an error.
        out.clear();
    }
    return out;
}
}  // namespace

std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height) {
    return Encode(rgba, width, height, "PNG",
                  [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 1); });
}

std::vector<std::uint8_t> EncodeJpg(const std::vector<std::uint8_t>& rgba, int width, int height,
                                    int quality) {
    quality = std::clamp(quality, 1, 100);
    return Encode(rgba, width, height, "JPG",
                  [quality](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 1, quality); });
}

}  // namespace engine
