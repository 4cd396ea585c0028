/*
 * Picks one font file through fontconfig at construction and opens it with SDL_ttf on demand, one
 * handle per pixel size. The measuring methods get their font from Get(), which also starts
 * SDL_ttf the first time a size has to be opened. Without a font they still answer, with zero
 * advances and the pixel size as line height and ascent.
 */
#include "engine/text/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kPreferredFamily = "WenQuanYi Micro Hei";
constexpr FcChar32 kProbeChar = 0x94B1;  // 钱

// The file and face of the best match for `pattern`, when `accept` likes the match.
template <typename Accept>
bool MatchFont(FcPattern* pattern, Accept accept, std::string& file, int& index) {
    // Fontconfig expects both substitutions before FcFontMatch(), which answers with the nearest
    // font it has even when nothing really fits; accept is there to turn such a match down.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool ok = false;
    if (match && result == FcResultMatch && accept(match)) {
        FcChar8* path = nullptr;
        int face = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
            if (FcPatternGetInteger(match, FC_INDEX, 0, &face) != FcResultMatch) face = 0;
            // The path belongs to match, so it is copied before the pattern is destroyed. Without
            // a usable match file and index stay untouched, which lets Find() test _file to decide
            // on the next step.
            file = reinterpret_cast<const char*>(path);
            index = face;
            ok = true;
        }
    }
    if (match) FcPatternDestroy(match);
    return ok;
}

bool CoversChinese(FcPattern* match) {
    FcCharSet* set = nullptr;
    // The set belongs to the pattern, so it is not freed here.
    return FcPatternGetCharSet(match, FC_CHARSET, 0, &set) == FcResultMatch && set &&
           FcCharSetHasChar(set, kProbeChar);
}
}  // namespace

FontLibrary::FontLibrary() {
    Find();
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit().
    for (auto& [size, font] : _fonts) TTF_CloseFont(font);
    _fonts.clear();
    if (_ttfStarted) TTF_Quit();
    // Fontconfig keeps caches until it is shut down; leak checkers report them otherwise.
    if (_fontconfigStarted) FcFini();
}

FontLibrary* FontLibrary::Current() {
    return Engine::CurrentScoped<FontLibrary>();
}

void FontLibrary::Find() {
    if (!FcInit()) {
        Log::Error("Fontconfig could not start; labels draw no text");
        return;
    }
    _fontconfigStarted = true;
    {
        FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(kPreferredFamily));
        // A font can list several family names, for instance in different languages, so they are
        // compared one by one until the index runs out.
        auto isPreferred = [](FcPattern* m) {
            FcChar8* family = nullptr;
            for (int i = 0; FcPatternGetString(m, FC_FAMILY, i, &family) == FcResultMatch; ++i)
                if (std::string(reinterpret_cast<const char*>(family)) == kPreferredFamily) return true;
            return false;
        };
        MatchFont(p, isPreferred, _file, _index);
        FcPatternDestroy(p);
    }
    if (_file.empty()) {
        FcPattern* p = FcPatternCreate();
        FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
        MatchFont(p, CoversChinese, _file, _index);
        FcPatternDestroy(p);
    }
    if (_file.empty()) Log::Error("No font with Chinese glyphs was found; labels draw no text");
}

TTF_Font* FontLibrary::Get(int pixelSize) {
    if (_file.empty()) return nullptr;
    // Clamping comes before the lookup, so requests for 600 and 512 share one font.
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (auto it = _fonts.find(pixelSize); it != _fonts.end()) return it->second;
    if (!_ttfStarted) {
        if (TTF_Init() != 0) {
            if (!_missingLogged)
                Log::Error(std::string("The font engine could not start: ") + TTF_GetError());
            _missingLogged = true;
            return nullptr;
        }
        _ttfStarted = true;
    }
    TTF_Font* font = TTF_OpenFontIndex(_file.c_str(), pixelSize, _index);
    if (!font) {
        if (!_missingLogged) Log::Error("Font " + _file + " could not be opened: " + TTF_GetError());
        _missingLogged = true;
        return nullptr;
    }
    // Only opened fonts are stored: after a failure the next call tries again, though without
    // logging again.
    _fonts[pixelSize] = font;
    return font;
}

// The key holds the size as asked, before Get() clamps it. A zero from a missing font or glyph is
// stored too, so that lookup is not repeated.
int FontLibrary::Advance(int pixelSize, char32_t codepoint) {
    auto key = std::make_pair(pixelSize, codepoint);
    if (auto it = _advances.find(key); it != _advances.end()) return it->second;
    int advance = 0;
    if (TTF_Font* font = Get(pixelSize)) {
        int minx, maxx, miny, maxy;
        if (TTF_GlyphMetrics32(font, Uint32(codepoint), &minx, &maxx, &miny, &maxy, &advance) != 0)
            advance = 0;
    }
    _advances[key] = advance;
    return advance;
}

// The fallback to the pixel size keeps lines apart when there is no font.
int FontLibrary::LineSkip(int pixelSize) {
    TTF_Font* font = Get(pixelSize);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

int FontLibrary::Ascent(int pixelSize) {
    TTF_Font* font = Get(pixelSize);
    return font ? TTF_FontAscent(font) : pixelSize;
}

}  // namespace engine
