#pragma once
// The CJK font of the running engine, found through fontconfig ("WenQuanYi Micro Hei" first,
// then any face that covers Chinese), opened once per pixel size. Glyph advances are cached, and
// glyph images live in its atlas. Made on first use; closing it closes the fonts and shuts
// fontconfig down.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/text/GlyphAtlas.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The current engine's library; null when no engine runs.
    static FontLibrary* Current();

    bool Available() const { return !_file.empty(); }
    const std::string& FontFile() const { return _file; }
    int FaceIndex() const { return _index; }
    // Null when there is no font (logged once).
    TTF_Font* Get(int pixelSize);
    int Advance(int pixelSize, char32_t codepoint);
    int LineSkip(int pixelSize);
    int Ascent(int pixelSize);
    GlyphAtlas& Glyphs() { return *_glyphs; }

private:
    void Find();

    std::string _file;
    int _index = 0;
    bool _ttfStarted = false;
    bool _fontconfigStarted = false;
    bool _missingLogged = false;
    std::map<int, TTF_Font*> _fonts;
    std::map<std::pair<int, char32_t>, int> _advances;
    std::unique_ptr<GlyphAtlas> _glyphs = std::make_unique<GlyphAtlas>(*this);
};

}  // namespace engine
