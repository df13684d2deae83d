/*
 * Records pointer events from several objects in one list, so that a test can check the order
 * across them. The handlers of PointerRecorder funnel into note, which keeps a copy of the event,
 * logs it and then runs the test's hook. The components only borrow the log, so it must outlive
 * their last event.
 */
#pragma once
// A component that takes every pointer event and logs it as "Object:event", for routing tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/event_handlers.h"
#include "engine/input/event_system.h"

namespace engine::testing {

class PointerLog {
public:
    std::vector<std::string> entries;
    void add(const std::string& s) { entries.push_back(s); }
    // Hands over the entries and leaves the log empty in one move.
    std::vector<std::string> take() { return std::exchange(entries, {}); }
};

class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IDropHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
public:
    explicit PointerRecorder(PointerLog* log, bool logHover = false) : log_(log), hover_(logHover) {}

    // A copy, so a test can still read the event after its delivery is over.
    PointerEventData last;
    std::function<void(const char* event, PointerEventData&)> onEvent;

    void OnPointerDown(PointerEventData& e) override { note("down", e); }
    void OnPointerUp(PointerEventData& e) override { note(e.cancelled ? "up(cancelled)" : "up", e); }
    void OnPointerClick(PointerEventData& e) override { note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { note("beginDrag", e); }
    void OnDrag(PointerEventData& e) override { note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { note(e.cancelled ? "endDrag(cancelled)" : "endDrag", e); }
    void OnDrop(PointerEventData& e) override { note("drop", e); }
    void OnPointerEnter(PointerEventData& e) override {
        // With hover off the event leaves no trace: last keeps its value and onEvent is not
        // called.
        if (hover_) note("enter", e);
    }
    void OnPointerExit(PointerEventData& e) override {
        if (hover_) note("exit", e);
    }

private:
    // The hook runs last, so events it sets off, such as a cancelled up, are logged after the one
    // that caused them. A null log is allowed.
    void note(const char* event, PointerEventData& e) {
        last = e;
        if (log_) log_->add(gameObject()->name() + ":" + event);
        if (onEvent) onEvent(event, e);
    }
    PointerLog* log_;
    bool hover_;
};

// Takes only the click, so a press bubbles to it from a child without other handlers.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    // The log must not be null here, as the click writes to it unchecked.
    explicit ClickOnly(PointerLog* log) : log_(log) {}
    void OnPointerClick(PointerEventData&) override { log_->add(gameObject()->name() + ":click"); }

private:
    PointerLog* log_;
};

}  // namespace engine::testing
