#pragma once
// Draws nothing; keeps what was submitted so tests can look at the frame.
#include "engine/backend/null/approx_font_metrics.h"
#include "engine/render/render_backend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(PixelSize size = {450, 800}) : size_(size) {}

    void beginFrame(Color clearColor) override;
    void submit(const DrawList& list) override;
    void present() override;
    // Writes nothing; returns false so a caller never believes a file exists.
    bool screenshot(const std::string& path) override;
    PixelSize outputSize() const override { return size_; }
    FontMetrics& fontMetrics() override { return metrics_; }

    void setOutputSize(PixelSize s) { size_ = s; }
    const DrawList& lastList() const { return last_; }
    Color lastClearColor() const { return clear_; }
    int framesBegun() const { return begun_; }
    int framesPresented() const { return presented_; }

private:
    PixelSize size_;
    ApproxFontMetrics metrics_;
    DrawList last_;
    Color clear_;
    int begun_ = 0, presented_ = 0;
};

}  // namespace engine
