/*
 * Finds the pixel size of a PNG, JPG or SVG without decoding a pixel, and turns down pictures past
 * the limits in PictureBounds. ReadPictureHeader checks the byte count, picks a reader by the
 * leading bytes, then applies the side and pixel limits to what that reader returns. The three
 * readers share one contract: a header on success, or nullopt with the reason in `why`, which is
 * left untouched on success. The SVG reader also limits the path numbers itself, since that count
 * is not part of the header.
 */
#include "engine/render/PictureBounds.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace engine {

namespace {

// Each new byte enters at the low end, so 00 00 02 80 gives 640. The cast keeps bytes from 0x80 up
// from sign-extending over the others. The range is not checked here: callers make sure that at +
// bytes stays within b, with at most 4 bytes.
std::uint32_t BigEndian(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + std::size_t(i)]);
    return v;
}

bool StartsWith(std::string_view b, std::string_view prefix) {
    return b.size() >= prefix.size() && b.substr(0, prefix.size()) == prefix;
}

// The signature takes 8 bytes and the chunk length 4, which puts the type at 12, the width at 16
// and the height at 20; 24 bytes cover it all.
std::optional<PictureHeader> Png(std::string_view b, std::string& why) {
    // Signature, then the IHDR chunk: length, type, width, height.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") {
        why = "a PNG without its header";
        return std::nullopt;
    }
    const std::uint32_t w = BigEndian(b, 16, 4), h = BigEndian(b, 20, 4);
    // Anything larger would turn negative in the casts to int below.
    if (w > 0x7fffffffu || h > 0x7fffffffu) {
        why = "a PNG of an impossible size";
        return std::nullopt;
    }
    return PictureHeader{PictureHeader::Kind::Png, int(w), int(h)};
}

// Walks the segments from just past the two-byte start marker until a frame header gives the size.
// Running out of bytes, or meeting something other than a marker, ends in the error at the bottom.
std::optional<PictureHeader> Jpeg(std::string_view b, std::string& why) {
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) break;
        const unsigned marker = static_cast<unsigned char>(b[at + 1]);
        // Moves one byte only, so the last 0xFF of a run is still there to pair with the marker
        // code after it.
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone, with no length after them; reading one would take the next
        // marker for a length.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const std::uint32_t length = BigEndian(b, at + 2, 2);
        // 0xC4, 0xC8 and 0xCC lie in the range of the frame markers but do not start a frame.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Past the marker and the length come one byte of sample precision, the height at 5
            // and the width at 7, so the fields end at 9. Height is stored first.
            if (at + 9 > b.size()) break;
            return PictureHeader{PictureHeader::Kind::Jpeg, int(BigEndian(b, at + 7, 2)),
                                 int(BigEndian(b, at + 5, 2))};
        }
        // The length counts its own two bytes but not the marker: 16 at offset 2 puts the next
        // marker at 20. Less than 2 can only be damage.
        if (length < 2) break;
        at += 2 + length;
    }
    why = "a JPG without its frame header";
    return std::nullopt;
}

// The value of attribute `name` within `tag`, empty when absent.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // Whitespace must come before the name, so looking for width passes over stroke-width,
        // where the hit follows a dash.
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t eq = at + name.size();
        while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
        if (starts && eq + 1 < tag.size() && tag[eq] == '=') {
            std::size_t open = eq + 1;
            while (open < tag.size() && std::isspace(static_cast<unsigned char>(tag[open]))) ++open;
            if (open < tag.size() && (tag[open] == '"' || tag[open] == '\'')) {
                const std::size_t close = tag.find(tag[open], open + 1);
                if (close == std::string_view::npos) return {};
                return tag.substr(open + 1, close - open - 1);
            }
        }
        at += name.size();
    }
    return {};
}

// A length in pixels at 96 per inch; negative when it is not one.
double Length(std::string_view text) {
    // strtod needs a terminated string, which a view into the file does not give.
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str()) return -1;
    // The whole rest has to be a known unit: "72pt" gives 96, while "100%" gives -1 and so counts
    // as no size.
    const std::string unit(end);
    if (unit.empty() || unit == "px") return v;
    if (unit == "pt") return v * 96 / 72;
    if (unit == "in") return v * 96;
    if (unit == "cm") return v * 96 / 2.54;
    if (unit == "mm") return v * 96 / 25.4;
    return -1;
}

// Numbers in path data and point lists: what the rasteriser's work grows with.
long long PathNumbers(std::string_view b) {
    long long numbers = 0;
    // The leading space keeps id= from being taken for d=.
    for (std::string_view attr : {std::string_view(" d="), std::string_view(" points=")}) {
        std::size_t at = 0;
        while ((at = b.find(attr, at)) != std::string_view::npos) {
            std::size_t open = at + attr.size();
            // Moved on before the quote check, so the `continue` below cannot find the same hit
            // again.
            at = open;
            if (open >= b.size() || (b[open] != '"' && b[open] != '\'')) continue;
            const std::size_t close = b.find(b[open], open + 1);
            const std::string_view data =
                b.substr(open + 1, (close == std::string_view::npos ? b.size() : close) - open - 1);
            bool inNumber = false;
            for (char c : data) {
                // A run of digits and dots counts as one number and any other character ends it:
                // "M10.5-3 4" holds three.
                const bool digit = std::isdigit(static_cast<unsigned char>(c)) || c == '.';
                if (digit && !inNumber) ++numbers;
                inNumber = digit;
            }
            at = open + 1 + data.size();
        }
    }
    return numbers;
}

std::optional<PictureHeader> Svg(std::string_view b, std::string& why) {
    const std::size_t open = b.find("<svg");
    const std::size_t close = open == std::string_view::npos ? open : b.find('>', open);
    if (close == std::string_view::npos) {
        why = "an SVG without its <svg> element";
        return std::nullopt;
    }
    const std::string_view tag = b.substr(open, close - open);
    // An absent attribute comes back empty, which Length turns into -1, so missing and unusable
    // sizes both lead to the view box.
    double w = Length(Attribute(tag, "width")), h = Length(Attribute(tag, "height"));
    if (w < 0 || h < 0) {
        // Without a size of its own the rasteriser takes the view box's.
        const std::string box(Attribute(tag, "viewBox"));
        double x = 0, y = 0, bw = -1, bh = -1;
        // The cast only suits strtod's end pointer; the text is not written to. Each call moves p
        // past the number it read, and where there is none it yields 0, which the size check below
        // refuses.
        char* p = const_cast<char*>(box.c_str());
        x = std::strtod(p, &p);
        for (double* v : {&y, &bw, &bh}) {
            while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
            *v = std::strtod(p, &p);
        }
        (void)x;
        // Only the side that is missing is replaced: width="96" with a view box of "0 0 48 24"
        // gives 96 by 24.
        if (w < 0) w = bw;
        if (h < 0) h = bh;
    }
    // Written as a negation so that NaN, which fails every comparison, is refused too. The upper
    // limit keeps the later conversion to int in range.
    if (!(w > 0 && h > 0) || w > 1e9 || h > 1e9) {
        why = "an SVG that says no size in pixels";
        return std::nullopt;
    }
    const long long numbers = PathNumbers(b);
    if (numbers > PictureBounds::MaxSvgPathNumbers) {
        why = "an SVG whose paths hold " + std::to_string(numbers) + " numbers (at most " +
              std::to_string(PictureBounds::MaxSvgPathNumbers) + ")";
        return std::nullopt;
    }
    // The rasteriser rounds the size up to whole pixels.
    return PictureHeader{PictureHeader::Kind::Svg, int(w + 0.999), int(h + 0.999)};
}

}  // namespace

// The byte limit comes first, so the SVG scans never run over a larger file. PNG and JPG are known
// by their first bytes; an SVG may open with a prolog or comments, so its tag is looked for in the
// first 4096 bytes.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes, std::string& why) {
    if (bytes.size() > PictureBounds::MaxFileBytes) {
        why = "a file of " + std::to_string(bytes.size()) + " bytes";
        return std::nullopt;
    }
    std::optional<PictureHeader> header;
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n"))
        header = Png(bytes, why);
    else if (StartsWith(bytes, "\xFF\xD8"))
        header = Jpeg(bytes, why);
    else if (bytes.substr(0, 4096).find("<svg") != std::string_view::npos)
        header = Svg(bytes, why);
    else
        why = "not a PNG, JPG or SVG picture";
    if (!header) return std::nullopt;
    // Both limits are inclusive: 4096x2048 is exactly MaxPixels and passes, 4096x2049 does not.
    if (header->width <= 0 || header->height <= 0 || header->width > PictureBounds::MaxSide ||
        header->height > PictureBounds::MaxSide ||
        static_cast<long long>(header->width) * header->height > PictureBounds::MaxPixels) {
        why = "a picture of " + std::to_string(header->width) + "x" + std::to_string(header->height) +
              " pixels (at most " + std::to_string(PictureBounds::MaxSide) + " a side and " +
              std::to_string(PictureBounds::MaxPixels) + " in all)";
        return std::nullopt;
    }
    return header;
}

}  // namespace engine
