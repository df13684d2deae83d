/*
 * Breaks text into measured lines and picks font sizes that fit a box. layoutText splits at
 * newlines and hands each paragraph to Breaker, which appends byte ranges into the original text
 * and widens the total as it goes. The two sizing functions run that same layout on a changed copy
 * of the style, so their answers agree with the lines later produced.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Byte length of the UTF-8 sequence starting with lead byte c (1 for stray continuation bytes).
size_t utf8Length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

struct Breaker {
    FontMetrics& m;
    std::string_view text;
    const TextStyle& st;
    TextLayout& out;

    // Measures the whole range afresh instead of adding up word widths, so the result is what the
    // font reports for that exact run.
    float width(size_t b, size_t e) { return e > b ? m.measure(st.font, st.size, text.substr(b, e - b)) : 0.f; }

    // Trailing spaces count neither in the range nor in the width.
    void emit(size_t b, size_t e) {
        while (e > b && text[e - 1] == ' ') --e;
        float w = width(b, e);
        out.lines.push_back({std::uint32_t(b), std::uint32_t(e), w});
        out.width = std::max(out.width, w);
    }

    // Lays out one paragraph [b, e) (no '\n' inside).
    void paragraph(size_t b, size_t e) {
        if (st.wrapWidth <= 0) {
            emit(b, e);
            return;
        }
        size_t lineStart = b;
        while (lineStart < e) {
            // Extend word by word while the line fits.
            size_t lineEnd = lineStart;  // end of the last word that fits
            size_t i = lineStart;
            while (i < e) {
                size_t wordEnd = i;
                while (wordEnd < e && text[wordEnd] == ' ') ++wordEnd;
                while (wordEnd < e && text[wordEnd] != ' ') wordEnd += utf8Length(static_cast<unsigned char>(text[wordEnd]));
                // A lead byte near the end can announce more bytes than are left.
                wordEnd = std::min(wordEnd, e);
                // With 10 units per character and a wrapWidth of 50, "aaa bbb" measures 70, so the
                // lines are [0, 3) and [4, 7). The 0.01 absorbs rounding in the measured widths.
                if (width(lineStart, wordEnd) <= st.wrapWidth + 0.01f) {
                    lineEnd = wordEnd;
                    i = wordEnd;
                } else {
                    break;
                }
            }
            if (lineEnd == lineStart) {
                // The first word alone is too wide: take as many code points as fit (at least one).
                size_t j = lineStart;
                while (j < e && text[j] == ' ') ++j;
                size_t cut = j + utf8Length(static_cast<unsigned char>(text[j]));
                cut = std::min(cut, e);
                while (cut < e && text[cut] != ' ') {
                    // Steps by whole UTF-8 sequences, so a cut never lands inside a character.
                    size_t next = std::min(e, cut + utf8Length(static_cast<unsigned char>(text[cut])));
                    if (width(lineStart, next) > st.wrapWidth + 0.01f) break;
                    cut = next;
                }
                lineEnd = cut;
            }
            emit(lineStart, lineEnd);
            lineStart = lineEnd;
            while (lineStart < e && text[lineStart] == ' ') ++lineStart;  // spaces at a break vanish
        }
        // An empty paragraph still takes a line: "a\n\nb" gives three.
        if (b == e) emit(b, e);
    }
};

}  // namespace

TextLayout layoutText(FontMetrics& metrics, std::string_view text, const TextStyle& style) {
    TextLayout out;
    out.lineHeight = metrics.lineHeight(style.font, style.size);
    out.lineAdvance = out.lineHeight * style.lineSpacing;
    // Empty text has no lines, yet the line metrics are already filled in.
    if (text.empty()) return out;
    Breaker br{metrics, text, style, out};
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string_view::npos ? text.size() : nl;
        size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;
        br.paragraph(start, stop);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    // The last line adds no spacing: three lines of height 20 at lineSpacing 1.5 give 20 + 30 * 2
    // = 80.
    out.height = out.lines.empty() ? 0 : out.lineHeight + out.lineAdvance * float(out.lines.size() - 1);
    return out;
}

Vector2 preferredTextSize(FontMetrics& metrics, std::string_view text, const TextStyle& style) {
    TextStyle s = style;
    s.wrapWidth = 0;
    TextLayout l = layoutText(metrics, text, s);
    return {l.width, l.height};
}

float bestFitTextSize(FontMetrics& metrics, std::string_view text, const TextStyle& style, Vector2 box,
                      float minSize, float maxSize) {
    int lo = int(std::ceil(minSize)), hi = int(std::floor(maxSize));
    // No whole size lies in the range, as with 10.5 to 10.8.
    if (hi < lo) return minSize;
    auto fits = [&](int size) {
        TextStyle s = style;
        s.size = float(size);
        if (style.wrapWidth > 0) s.wrapWidth = box.x;
        TextLayout l = layoutText(metrics, text, s);
        return l.width <= box.x + 0.01f && l.height <= box.y + 0.01f;
    };
    // minSize is returned even though the text may overflow the box; past this point lo is known
    // to fit.
    if (!fits(lo)) return minSize;
    // Text extent grows with size, so the largest fitting size is found by bisection.
    while (lo < hi) {
        // Rounded up, since with hi == lo + 1 rounding down would give lo again and never end. For
        // 10 to 20 with 13 the largest fit, mid runs 15, 12, 13, 14.
        int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return float(lo);
}

}  // namespace engine
