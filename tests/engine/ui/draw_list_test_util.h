#pragma once
// Reads a draw list back as a sequence of labels, so tests can state the draw order.
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine::testing {

// Each command as "rect #rrggbbaa", "quad <sprite key> #rrggbbaa", "text <string> #rrggbbaa", "clip", "pop".
inline std::vector<std::string> describe(const DrawList& l) {
    auto hex = [](Color c) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "#%08x", unsigned(c.rgba8()));
        return std::string(buf);
    };
    std::vector<std::string> out;
    for (const DrawCommand& c : l.commands()) {
        switch (c.kind) {
            case DrawKind::Quad: out.push_back("quad " + l.quad(c).sprite->key + " " + hex(l.quad(c).tint)); break;
            case DrawKind::Geometry: {
                const auto& g = l.geometry(c);
                out.push_back((g.vertexCount == 4 ? "rect " : "poly ") + hex(l.vertices(g)[0].color));
                break;
            }
            case DrawKind::Text: out.push_back("text " + l.text(c).text + " " + hex(l.text(c).color)); break;
            case DrawKind::PushClip: out.push_back("clip"); break;
            case DrawKind::PopClip: out.push_back("pop"); break;
        }
    }
    return out;
}

inline std::string hexOf(Color c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%08x", unsigned(c.rgba8()));
    return buf;
}

}  // namespace engine::testing
