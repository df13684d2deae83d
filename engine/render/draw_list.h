#pragma once
// One frame's drawing, in draw order. Coordinates are window pixels of the drawable (high-DPI corrected):
// origin top-left, y down. Backends replay it; the loop compares it with the last frame to skip idle redraws.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/sprite.h"
#include "engine/render/text_align.h"

namespace engine {

// A rectangle in sprite texture space, normalized: (0,0) top-left of the image, (1,1) bottom-right.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    constexpr bool operator==(const UvRect&) const = default;
};

struct QuadCommand {
    const Sprite* sprite = nullptr;
    std::array<Vector2, 4> corners;  // top-left, top-right, bottom-right, bottom-left of the drawn image
    UvRect uv;
    Color tint;
    // Pixel size to rasterise the whole sprite at (an SVG is rendered at this size, then uv applies).
    int rasterWidth = 0, rasterHeight = 0;
    std::uint32_t spriteRevision = 0;  // the sprite's revision when drawn; set by the list
    bool operator==(const QuadCommand&) const = default;
};

struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;  // used only when the geometry has a sprite
    constexpr bool operator==(const Vertex&) const = default;
};

// Indexed triangles; vertices and indices live in the list's shared pools.
struct GeometryCommand {
    const Sprite* sprite = nullptr;  // null: plain coloured triangles
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;  // indices are relative to firstVertex
    int rasterWidth = 0, rasterHeight = 0;
    std::uint32_t spriteRevision = 0;  // as in QuadCommand
    bool operator==(const GeometryCommand&) const = default;
};

struct TextCommand {
    std::string text{};  // UTF-8; '\n' breaks lines
    std::string font{};  // font key: file name under assets/fonts/ without extension; empty = default
    float size = 16;   // pixel size (em height)
    Color color{};
    Rect box{};          // window pixels, x/y = top-left
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    float wrapWidth = 0;     // 0: no wrapping
    float lineSpacing = 1;   // multiple of the font's line height
    bool operator==(const TextCommand&) const = default;
};

// How a partly filled image is cut (progress bars, cool-down dials).
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
// Where the fill starts: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 any (the edge the sweep
// starts from, measured from the centre).
enum class FillOrigin : std::uint8_t { Left, Right, Bottom, Top };

enum class DrawKind : std::uint8_t { Quad, Geometry, Text, PushClip, PopClip };

struct DrawCommand {
    DrawKind kind;
    std::uint32_t index;  // into quads(), geometries(), texts() or clips(); unused for PopClip
    constexpr bool operator==(const DrawCommand&) const = default;
};

class DrawList {
public:
    // Keeps capacity, so a list refilled every frame stops allocating.
    void clear();
    bool empty() const { return commands_.empty(); }

    // A whole sprite (or the uv part of it) mapped onto four corners; raster size from the corners.
    void addQuad(const Sprite& sprite, const std::array<Vector2, 4>& corners, Color tint = Color::white(),
                 UvRect uv = {});
    void addQuad(const QuadCommand& quad);
    // Axis-aligned sprite into a window rect (x, y = top-left).
    void addSprite(const Sprite& sprite, const Rect& rect, Color tint = Color::white());
    // Nine-slice: corners keep the sprite's border at borderScale times native size, edges and centre stretch.
    // The corners give the destination (so it can rotate); a sprite without border draws as one quad.
    void addSliced(const Sprite& sprite, const std::array<Vector2, 4>& corners, Color tint = Color::white(),
                   float borderScale = 1);
    void addSliced(const Sprite& sprite, const Rect& rect, Color tint = Color::white(), float borderScale = 1);

    // The part amount (0..1) of the sprite that a fill shows, cut by method from origin; clockwise applies to
    // Radial360 as seen on screen. Full and empty amounts draw the plain quad or nothing.
    void addFilled(const Sprite& sprite, const std::array<Vector2, 4>& corners, Color tint, FillMethod method,
                   float amount, FillOrigin origin, bool clockwise = true);

    // Triangles with per-vertex colour (and uv when sprite is set). Indices are 0-based into vertices.
    void addTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                      const Sprite* sprite = nullptr, int rasterWidth = 0, int rasterHeight = 0);
    void addRect(const Rect& rect, Color color);
    // Convex polygon, points in order (either winding). smoothEdges adds a one-pixel fringe fading to
    // transparent around it (the edge is then antialiased on any backend); the first points.size()
    // vertices are the polygon, inset by half a pixel.
    void addPolygon(std::span<const Vector2> points, Color color, bool smoothEdges = true);
    // Regular polygon (6 sides: a hexagon) around centre; rotation in degrees, 0 puts a vertex at +x.
    void addRegularPolygon(Vector2 center, float radius, int sides, Color color, float rotationDegrees = 0,
                           bool smoothEdges = true);

    void addText(const TextCommand& text);

    // Later draws are clipped to rect intersected with the enclosing clips, until the matching popClip.
    void pushClip(const Rect& rect);
    void popClip();

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const QuadCommand& quad(const DrawCommand& c) const { return quads_[c.index]; }
    const GeometryCommand& geometry(const DrawCommand& c) const { return geometries_[c.index]; }
    const TextCommand& text(const DrawCommand& c) const { return texts_[c.index]; }
    const Rect& clip(const DrawCommand& c) const { return clips_[c.index]; }
    std::span<const Vertex> vertices(const GeometryCommand& g) const {
        return {vertices_.data() + g.firstVertex, g.vertexCount};
    }
    std::span<const std::uint16_t> indices(const GeometryCommand& g) const {
        return {indices_.data() + g.firstIndex, g.indexCount};
    }
    const std::vector<QuadCommand>& quads() const { return quads_; }
    const std::vector<GeometryCommand>& geometries() const { return geometries_; }
    std::span<const TextCommand> texts() const { return {texts_.data(), textCount_}; }
    const std::vector<Rect>& clips() const { return clips_; }
    int clipDepth() const { return clipDepth_; }

    // Same commands with the same data, in the same order.
    bool operator==(const DrawList& o) const;

private:
    std::vector<DrawCommand> commands_;
    std::vector<QuadCommand> quads_;
    std::vector<GeometryCommand> geometries_;
    std::vector<TextCommand> texts_;  // never shrinks, so refilled strings reuse their buffers
    size_t textCount_ = 0;
    std::vector<Rect> clips_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    int clipDepth_ = 0;
};

}  // namespace engine
