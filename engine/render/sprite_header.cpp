/*
 * Extracts a sprite's native size, and for SVG its border, pivot and raster scale, from the
 * leading bytes of a file. The SVG path cuts out the root tag's attribute text, looks up single
 * attributes in it and parses them as lengths or number lists; the PNG path reads fixed offsets.
 * Both return nullopt when they find no usable size, while an optional attribute with the wrong
 * count of numbers leaves its default in place. The helpers pass views into the caller's text and
 * copy none of it.
 */
#include "engine/render/sprite_header.h"

#include <cctype>
#include <charconv>
#include <string>
#include <vector>

namespace engine {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Finds the root <svg ...> start tag and returns its attribute text (between "<svg" and ">").
std::optional<std::string_view> svgTagAttributes(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        size_t lt = s.find('<', i);
        if (lt == std::string_view::npos) return std::nullopt;
        std::string_view rest = s.substr(lt);
        // Tested before the general "<!" case below, since a comment may contain '>' and ends only
        // at "-->".
        if (rest.starts_with("<!--")) {
            size_t end = s.find("-->", lt + 4);
            if (end == std::string_view::npos) return std::nullopt;
            i = end + 3;
            continue;
        }
        // The character after the name is checked too, so that a tag such as <svgx> does not pass
        // for the root.
        if (rest.starts_with("<svg") && rest.size() > 4 && (isSpace(rest[4]) || rest[4] == '>' || rest[4] == '/')) {
            size_t gt = rest.find('>');
            if (gt == std::string_view::npos) return std::nullopt;
            return rest.substr(4, gt - 4);
        }
        if (rest.starts_with("<?") || rest.starts_with("<!")) {
            size_t end = s.find('>', lt + 2);
            if (end == std::string_view::npos) return std::nullopt;
            i = end + 1;
            continue;
        }
        return std::nullopt;  // some other root element
    }
    return std::nullopt;
}

// Walks the name="value" pairs from the left and compares whole names, so "width" matches neither
// "stroke-width" nor text inside another quoted value. The result is the raw text between the
// quotes. An unquoted or unterminated value ends the search, even if the wanted name comes later.
std::optional<std::string_view> attribute(std::string_view attrs, std::string_view name) {
    size_t i = 0;
    while (i < attrs.size()) {
        while (i < attrs.size() && isSpace(attrs[i])) ++i;
        size_t nameStart = i;
        while (i < attrs.size() && !isSpace(attrs[i]) && attrs[i] != '=') ++i;
        std::string_view n = attrs.substr(nameStart, i - nameStart);
        while (i < attrs.size() && isSpace(attrs[i])) ++i;
        // A name without '=' is skipped, such as the "/" left from a self-closing tag; i already
        // stands past it, so the loop still advances.
        if (i >= attrs.size() || attrs[i] != '=') {
            if (n.empty()) ++i;
            continue;
        }
        ++i;
        while (i < attrs.size() && isSpace(attrs[i])) ++i;
        if (i >= attrs.size()) return std::nullopt;
        char q = attrs[i];
        if (q != '"' && q != '\'') return std::nullopt;
        size_t end = attrs.find(q, i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        if (n == name) return attrs.substr(i + 1, end - i - 1);
        i = end + 1;
    }
    return std::nullopt;
}

// Numbers separated by spaces and/or commas.
std::vector<float> numbers(std::string_view s) {
    std::vector<float> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (isSpace(s[i]) || s[i] == ',')) ++i;
        if (i >= s.size()) break;
        float v = 0;
        auto [ptr, ec] = std::from_chars(s.data() + i, s.data() + s.size(), v);
        // Stops at the first thing that is no number and keeps what came before: "4 8 x" gives {4,
        // 8}. Callers therefore check the count.
        if (ec != std::errc()) break;
        out.push_back(v);
        i = size_t(ptr - s.data());
    }
    return out;
}

// A length in pixels (CSS: 96 px per inch); nullopt for percentages and garbage.
std::optional<float> length(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    float v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Zero and negative lengths count as not given, which lets readSvgHeader fall back on the
    // viewBox.
    if (ec != std::errc() || v <= 0) return std::nullopt;
    std::string_view unit = s.substr(size_t(ptr - s.data()));
    if (unit.empty() || unit == "px") return v;
    if (unit == "pt") return v * 96.f / 72.f;
    if (unit == "in") return v * 96.f;
    if (unit == "mm") return v * 96.f / 25.4f;
    if (unit == "cm") return v * 96.f / 2.54f;
    return std::nullopt;
}

}  // namespace

std::optional<SpriteHeader> readSvgHeader(std::string_view svgText) {
    auto attrs = svgTagAttributes(svgText);
    if (!attrs) return std::nullopt;
    std::optional<float> w, h;
    if (auto a = attribute(*attrs, "width")) w = length(*a);
    if (auto a = attribute(*attrs, "height")) h = length(*a);
    float vbW = 0, vbH = 0;
    if (auto a = attribute(*attrs, "viewBox")) {
        auto n = numbers(*a);
        // vbW and vbH are set together or not at all, so testing vbW alone is enough below.
        if (n.size() == 4 && n[2] > 0 && n[3] > 0) {
            vbW = n[2];
            vbH = n[3];
        }
    }
    SpriteHeader out;
    // Two given sides win over the viewBox. With only width="50" and viewBox="0 0 200 100", the
    // height becomes 50 * 100 / 200 = 25.
    if (w && h) {
        out.size = {*w, *h};
    } else if (vbW > 0) {
        // One given side keeps the viewBox aspect.
        if (w) out.size = {*w, *w * vbH / vbW};
        else if (h) out.size = {*h * vbW / vbH, *h};
        else out.size = {vbW, vbH};
    } else {
        return std::nullopt;
    }
    if (auto a = attribute(*attrs, "data-border")) {
        auto n = numbers(*a);
        // One number serves all four sides; four are left, top, right, bottom.
        if (n.size() == 1) out.border = {n[0], n[0], n[0], n[0]};
        else if (n.size() == 4) out.border = {n[0], n[1], n[2], n[3]};
    }
    if (auto a = attribute(*attrs, "data-pivot")) {
        auto n = numbers(*a);
        if (n.size() == 2) out.pivot = {n[0], n[1]};
    }
    if (auto a = attribute(*attrs, "data-raster-scale")) {
        auto n = numbers(*a);
        // Anything else is a typo in the art: drawn at full resolution, as without the attribute.
        if (n.size() == 1 && n[0] > 0 && n[0] <= 1) out.rasterScale = n[0];
    }
    return out;
}

std::optional<SpriteHeader> readPngHeader(std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach the end of the height: signature 8, chunk length 4, chunk type 4, width 4,
    // height 4.
    if (b.size() < 24) return std::nullopt;
    for (int i = 0; i < 8; ++i)
        if (b[i] != sig[i]) return std::nullopt;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
    auto be32 = [&](size_t o) {
        // PNG integers are big-endian: 00 00 01 2C gives 300. Each byte is widened first, so that
        // shifting by 24 cannot run into the sign bit of an int.
        return (std::uint32_t(b[o]) << 24) | (std::uint32_t(b[o + 1]) << 16) | (std::uint32_t(b[o + 2]) << 8) |
               std::uint32_t(b[o + 3]);
    };
    std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return std::nullopt;
    SpriteHeader out;
    out.size = {float(w), float(h)};
    return out;
}

}  // namespace engine
