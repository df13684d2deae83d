// The shipped fonts are subsets, so a text the app draws could hit a character they lack and show a box. Every
// font file must hold every character of the term tables, of the string literals in the app's sources, and of
// what a player may type into the editors' fields.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "sdk/i18n/localization.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = QUARTET_SOURCE_ASSETS;

// Binary mode keeps the bytes as stored, so the UTF-8 check sees the real content. A file that
// can't be opened reads as an empty string, which is one reason the tests count what they have
// examined.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The code points of a UTF-8 text; nothing when it is malformed.
std::optional<std::u32string> decodeUtf8(std::string_view s) {
    // An empty text gives an empty result, not nullopt.
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many continuation bytes follow; a continuation byte
        // in lead position matches no pattern and gives -1.
        const int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        // Also rejects a sequence cut off by the end of the text, so the reads below stay in
        // bounds.
        if (extra < 0 || i + size_t(extra) >= s.size()) return std::nullopt;
        // The shifted mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // extra bytes. For C3 A9 that is 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((cont & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (cont & 0x3F);
        }
        out += c;
        i += size_t(extra) + 1;
    }
    return out;
}

// The inverse of decodeUtf8: the size of the code point picks one to four bytes, and each
// continuation byte carries six bits. U+00E9 becomes C3 A9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

struct Literal {
    int line;
    std::string bytes;  // escapes resolved
};

// The string literals of a C++ source, skipping comments and character literals; raw strings taken as written.
std::vector<Literal> stringLiterals(const std::string& src) {
    std::vector<Literal> out;
    int line = 1;
    // In 10'000 it holds "10" at the quote, so the quote is passed over and not taken for the
    // start of a character literal; in R"( it ends in R, which selects the raw string branch.
    // Branches that consume a whole construct clear it, so that nothing before them acts as a
    // prefix.
    std::string token;  // the identifier or number just before, for encoding prefixes and digit separators
    auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '\n') ++line;
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i < src.size() && src[i] != '\n') ++i;
            // The skip stops on the newline and the outer loop then steps over it, so it has to be
            // counted here.
            ++line;
            token.clear();
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            for (i += 2; i + 1 < src.size() && !(src[i] == '*' && src[i + 1] == '/'); ++i)
                if (src[i] == '\n') ++line;
            // Moves from the star to the slash; the outer loop's increment then leaves the
            // comment.
            ++i;
            token.clear();
        } else if (c == '\'' && !token.empty() && std::isdigit(static_cast<unsigned char>(token[0]))) {
            // a digit separator: 10'000
        } else if (c == '\'') {
            // Skipping the character after a backslash keeps an escaped quote from ending the
            // literal. A double quote in here must not open a string either.
            for (++i; i < src.size() && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
            token.clear();
        } else if (c == '"' && !token.empty() && token.back() == 'R') {
            const size_t open = src.find('(', i);
            // The delimiter between the quote and the parenthesis belongs to the terminator: R"x(
            // ends only at )x", so quotes inside the text are kept.
            const std::string close = ")" + src.substr(i + 1, open - i - 1) + "\"";
            const size_t end = src.find(close, open);
            out.push_back({line, src.substr(open + 1, end - open - 1)});
            // A raw string may span lines. It is reported at its first line, and its newlines are
            // counted only after it has been stored.
            for (size_t k = i; k < end; ++k)
                if (src[k] == '\n') ++line;
            // Lands on the closing quote, which the outer loop steps over.
            i = end + close.size() - 1;
            token.clear();
        } else if (c == '"') {
            Literal lit{line, {}};
            for (++i; i < src.size() && src[i] != '"'; ++i) {
                if (src[i] != '\\') {
                    lit.bytes += src[i];
                    continue;
                }
                const char e = src[++i];
                // Up to maxDigits digits of the given base after the escape letter.
                auto digits = [&](int base, int maxDigits) {
                    // Looks one character ahead and advances only over digits it accepts, so i
                    // rests on the last one used and the loop's increment reaches the next
                    // character. Anything that is no digit scores 99 and ends the number in every
                    // base.
                    char32_t v = 0;
                    for (int n = 0; n < maxDigits && i + 1 < src.size(); ++n) {
                        const char d = src[i + 1];
                        const int dv = std::isdigit(static_cast<unsigned char>(d)) ? d - '0'
                                       : std::isxdigit(static_cast<unsigned char>(d)) ? std::tolower(d) - 'a' + 10
                                                                                      : 99;
                        if (dv >= base) break;
                        v = v * char32_t(base) + char32_t(dv);
                        ++i;
                    }
                    return v;
                };
                if (e == 'u') appendUtf8(lit.bytes, digits(16, 4));
                else if (e == 'U') appendUtf8(lit.bytes, digits(16, 8));
                else if (e == 'x') lit.bytes += char(digits(16, 2));
                else if (e == 'n') lit.bytes += '\n';
                else if (e == 't') lit.bytes += '\t';
                else if (e >= '0' && e <= '7') {
                    // For \101 this puts i back on the backslash, so the look-ahead starts at the
                    // first 1 and yields 65, an 'A'.
                    --i;  // the escape letter is the first octal digit
                    lit.bytes += char(digits(8, 3));
                }
                else lit.bytes += e;
            }
            // Adjacent literals stay separate entries; they are not joined.
            out.push_back(std::move(lit));
            token.clear();
        } else if (isWord(c)) {
            token += c;
        } else {
            token.clear();
        }
    }
    return out;
}

// Opens the fonts once for the whole suite; the tests only query them through missing().
class ShippedFonts : public ::testing::Test {
protected:
    struct Font {
        std::string name;
        TTF_Font* font;
    };

    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        for (const auto& entry : fs::directory_iterator(kAssets / "fonts")) {
            if (entry.path().extension() != ".ttf") continue;
            // The size is needed to open a font but has no bearing on which glyphs it holds.
            TTF_Font* f = TTF_OpenFont(entry.path().c_str(), 16);
            ASSERT_NE(f, nullptr) << entry.path() << ": " << TTF_GetError();
            fonts_.push_back({entry.path().stem().string(), f});
        }
        // With no fonts missing() would find nothing, and every test would pass without checking
        // anything.
        ASSERT_FALSE(fonts_.empty());
    }
    static void TearDownTestSuite() {
        // Fonts have to be closed while SDL_ttf is still initialised, hence before TTF_Quit.
        for (auto& f : fonts_) TTF_CloseFont(f.font);
        fonts_.clear();
        TTF_Quit();
    }

    // Each font's missing characters of a text, one "U+XXXX 'c' in Font" each; control characters are layout.
    static std::vector<std::string> missing(const std::u32string& text) {
        // A character that occurs twice is listed twice, and once for each font that lacks it.
        std::vector<std::string> out;
        for (char32_t c : text) {
            if (c < 0x20 || c == 0x7F) continue;
            for (const auto& f : fonts_) {
                if (TTF_GlyphIsProvided32(f.font, Uint32(c))) continue;
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X '", unsigned(c));
                std::string item = code;
                appendUtf8(item, c);
                out.push_back(item + "' in " + f.name);
            }
        }
        return out;
    }

    // Static because the suite-level setup and teardown run without a fixture object.
    static inline std::vector<Font> fonts_;
};

TEST_F(ShippedFonts, HoldEveryCharacterOfTheTermTables) {
    int texts = 0;
    for (const auto& entry : fs::directory_iterator(kAssets / "i18n")) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = entry.path().filename().string();
        for (const auto& [term, text] : sdk::parseTermTable(readFile(entry.path()), file)) {
            const auto decoded = decodeUtf8(text);
            ASSERT_TRUE(decoded) << file << " '" << term << "' is not UTF-8";
            // ADD_FAILURE lets the loop go on, so one run lists all the gaps; malformed text above
            // ends the test instead.
            for (const auto& m : missing(*decoded)) ADD_FAILURE() << file << " '" << term << "': " << m;
            ++texts;
        }
    }
    // Fails when no term was read, which the loops alone would let pass.
    EXPECT_GT(texts, 0);
}

TEST_F(ShippedFonts, HoldEveryCharacterOfTheSourcesStringLiterals) {
    // The source folders are looked up beside the assets folder.
    const fs::path root = kAssets.parent_path();
    int literals = 0;
    for (const char* dir : {"app", "engine", "sdk"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string file = fs::relative(entry.path(), root).string();
            for (const auto& lit : stringLiterals(readFile(entry.path()))) {
                ++literals;
                const auto decoded = decodeUtf8(lit.bytes);
                if (!decoded) continue;  // bytes, not text
                for (const auto& m : missing(*decoded)) ADD_FAILURE() << file << ":" << lit.line << ": " << m;
            }
        }
    }
    EXPECT_GT(literals, 0);
}

TEST_F(ShippedFonts, HoldWhatAPlayerMayTypeOrATranslationUse) {
    // Both ends are included; a single character has first equal to last.
    struct Range {
        const char* what;
        char32_t first, last;
    };
    // 0x80 to 0x9F is left out because those are control codes without a glyph, and missing()
    // would report them.
    const Range ranges[] = {
        {"printable ASCII", 0x20, 0x7E},
        {"Latin-1 Supplement", 0xA0, 0xFF},
        {"Latin Extended-A", 0x100, 0x17F},
        {"en and em dash", 0x2013, 0x2014},
        {"curly and low quotes", 0x2018, 0x201E},
        {"bullet", 0x2022, 0x2022},
        {"ellipsis", 0x2026, 0x2026},
        {"single angle quotes", 0x2039, 0x203A},
        {"euro", 0x20AC, 0x20AC},
        {"minus", 0x2212, 0x2212},
        {"replacement character for malformed text", 0xFFFD, 0xFFFD},
    };
    for (const auto& r : ranges) {
        std::u32string text;
        for (char32_t c = r.first; c <= r.last; ++c) text += c;
        for (const auto& m : missing(text)) ADD_FAILURE() << r.what << ": " << m;
    }
}

TEST(SourceStringLiterals, AreReadAsTheCompilerReadsThem) {
    const std::string src =
        "// \"in a comment\"\n"
        "/* \"in a block\n comment\" */ int n = 10'000; char q = '\"';\n"
        "auto a = \"plain \\\"quoted\\\"\"; auto b = u8\"\\u00e9\\U0001F600\";\n"
        "auto c = R\"x(raw \"text\" \\u00e9)x\"; auto d = \"\\xc3\\xa9\\101\";\n";
    const auto lits = stringLiterals(src);
    // Fatal, because the checks below index the list.
    ASSERT_EQ(lits.size(), 4u);
    EXPECT_EQ(lits[0].bytes, "plain \"quoted\"");
    EXPECT_EQ(lits[0].line, 4);
    EXPECT_EQ(lits[1].bytes, "\xc3\xa9\xf0\x9f\x98\x80");
    EXPECT_EQ(lits[2].bytes, "raw \"text\" \\u00e9");
    // Split in two because a hex escape takes every hex digit that follows, so an A right after
    // \xa9 would become part of it.
    EXPECT_EQ(lits[3].bytes, "\xc3\xa9" "A");
    EXPECT_EQ(lits[3].line, 5);
    EXPECT_EQ(decodeUtf8(lits[1].bytes), std::u32string(U"\u00e9\U0001F600"));
    // 0x89 has the form of a continuation byte, so it can't start a character.
    EXPECT_FALSE(decodeUtf8("\x89PNG"));
    // 0xC3 announces one more byte, and the text ends first.
    EXPECT_FALSE(decodeUtf8("\xc3"));
}

}  // namespace
