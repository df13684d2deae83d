#pragma once
// Screen captures asked for by the app and taken by the host after the frame is drawn: the whole screen scaled
// by a factor, or a rectangle of it. A host that has pixels puts one on the world as a service and drains it
// after each presented frame; without one nothing is captured.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ScreenCapture {
public:
    // A rectangle in drawable pixels, y counted from the top.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };
    struct Request {
        std::string path;
        float scale = 1;             // of the whole screen; ignored with an area
        std::optional<Area> area;    // a part of the screen, clipped to it
        std::function<void(bool written)> done;  // after the file is written or has failed
    };

    void request(Request r) { pending_.push_back(std::move(r)); }
    bool hasPending() const { return !pending_.empty(); }
    // The requests so far, oldest first; the queue is left empty.
    std::vector<Request> take() {
        std::vector<Request> out;
        out.swap(pending_);
        return out;
    }

private:
    std::vector<Request> pending_;
};

}  // namespace engine
