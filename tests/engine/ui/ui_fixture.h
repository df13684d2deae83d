#pragma once
// A world with a RenderContext of a chosen screen size and deterministic font metrics, for UI tests.
#include <gtest/gtest.h>

#include "engine/backend/null/approx_font_metrics.h"
#include "engine/backend/null/test_host.h"
#include "engine/render/render_context.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

class UiScreen {
public:
    explicit UiScreen(float width = 720, float height = 1280) {
        rc.fontMetrics = &fonts;
        setScreen(width, height);
        host.world().setService<RenderContext>(&rc);
    }
    ~UiScreen() { host.world().setService<RenderContext>(nullptr); }

    World& world() { return host.world(); }
    void setScreen(float width, float height) {
        rc.screen.width = width;
        rc.screen.height = height;
    }
    // One frame, as the host runs it: the list is what the frame drew.
    const DrawList& frame() {
        rc.beginFrame();
        host.step();
        rc.finishFrame();
        return rc.list();
    }

    ApproxFontMetrics fonts;
    RenderContext rc;
    TestHost host;
};

inline void expectNear(Vector2 got, Vector2 want, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
}

inline void expectNear(Vector3 got, Vector3 want, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

}  // namespace engine::testing
