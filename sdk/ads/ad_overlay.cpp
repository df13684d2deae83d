/*
 * Draws test banners and full-screen ads above the world and turns time and input into ad reports.
 * attach() hooks a draw layer, two systems and an input sink into the world and becomes the
 * network's presenter; detach() takes them back. Shown ads arrive through present() and form a
 * stack whose top alone is drawn, timed and tapped. The first draw reports the impression and
 * starts the clock, update() pays the reward, and pointer or Back input closes the ad. Drawing and
 * hit testing share layout() and the last drawn screen, so taps match what is visible.
 */
#include "sdk/ads/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_context.h"
#include "sdk/ads/banner_view.h"
#include "sdk/ads/full_screen_ad.h"

namespace sdk {
namespace {

using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::Vector2;

// One palette for every test ad, so they read as one family and never as part of a game.
namespace palette {
constexpr Color backdrop = Color::hex("#0f131d");
constexpr Color card = Color::hex("#222b3f");
constexpr Color cardEdge = Color::hex("#2f3a54");
constexpr Color badge = Color::hex("#ffb02e");
constexpr Color badgeText = Color::hex("#1b1f2a");
constexpr Color text = Color::hex("#f4f6fb");
constexpr Color muted = Color::hex("#a9b4cc");
constexpr Color track = Color::hex("#2c3750");
constexpr Color earned = Color::hex("#51cf66");
constexpr Color tiles[4] = {Color::hex("#ff6b6b"), Color::hex("#4dabf7"), Color::hex("#51cf66"),
                            Color::hex("#fcc419")};
}  // namespace palette

constexpr const char* kBold = "OpenSans-Bold";

bool contains(const Rect& r, Vector2 p) {
    // The left and top edges count as inside, the right and bottom ones do not, so two touching
    // rectangles cannot both claim a point.
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

void roundedRect(DrawList& list, const Rect& r, float radius, Color color) {
    // The radius is capped at half the shorter side, so asking for half the height of a wide
    // rectangle gives a capsule, as badge() does.
    radius = std::min({radius, r.width / 2, r.height / 2});
    if (radius <= 0.5f) {
        list.addRect(r, color);
        return;
    }
    constexpr int kSteps = 6;
    Vector2 pts[4 * (kSteps + 1)];
    // The centres run top right, bottom right, bottom left, top left, matching the start angles
    // -90, 0, 90 and 180 degrees with y pointing down. Changing one order without the other makes
    // the outline cross itself.
    const Vector2 centres[4] = {{r.x + r.width - radius, r.y + radius},
                                {r.x + r.width - radius, r.y + r.height - radius},
                                {r.x + radius, r.y + r.height - radius},
                                {r.x + radius, r.y + radius}};
    int n = 0;
    for (int c = 0; c < 4; ++c) {
        const float start = -std::numbers::pi_v<float> / 2 + c * std::numbers::pi_v<float> / 2;
        for (int i = 0; i <= kSteps; ++i) {
            const float a = start + (std::numbers::pi_v<float> / 2) * float(i) / kSteps;
            pts[n++] = {centres[c].x + radius * std::cos(a), centres[c].y + radius * std::sin(a)};
        }
    }
    list.addPolygon(pts, color);
}

// A thick line as a quad.
void line(DrawList& list, Vector2 a, Vector2 b, float thickness, Color color) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Points that coincide give no direction, and the division below would be by zero.
    if (len <= 0) return;
    // This is the line's normal scaled to half the thickness: a horizontal line of length 10 and
    // thickness 4 gets (0, 2), so the quad reaches 2 pixels to either side. The ends are cut
    // square at a and b.
    const float nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
    const Vector2 pts[4] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    list.addPolygon(pts, color);
}

// Part of a ring, from fraction `from` to `to` of a turn, clockwise from the top.
void ring(DrawList& list, Vector2 c, float inner, float outer, float from, float to, Color color) {
    if (to <= from) return;
    // A full turn gets 64 steps and a quarter 16, with at least 2 for a sliver. Each step boundary
    // adds two vertices, so a full ring has 130, well within 16-bit indices.
    const int steps = std::max(2, int(64 * (to - from)));
    std::vector<engine::Vertex> v;
    std::vector<std::uint16_t> idx;
    for (int i = 0; i <= steps; ++i) {
        const float t = from + (to - from) * float(i) / steps;
        // Subtracting a quarter turn puts fraction 0 at the top; with y pointing down, a growing
        // angle runs clockwise.
        const float a = -std::numbers::pi_v<float> / 2 + t * 2 * std::numbers::pi_v<float>;
        const float ca = std::cos(a), sa = std::sin(a);
        v.push_back({{c.x + outer * ca, c.y + outer * sa}, color, {}});
        v.push_back({{c.x + inner * ca, c.y + inner * sa}, color, {}});
        // Even indices are outer points and odd ones inner. Each step after the first joins its
        // pair to the previous pair with two triangles.
        if (i > 0) {
            const auto k = std::uint16_t(2 * i);
            for (std::uint16_t j : {std::uint16_t(k - 2), std::uint16_t(k - 1), k, std::uint16_t(k - 1),
                                    std::uint16_t(k + 1), k})
                idx.push_back(j);
        }
    }
    list.addTriangles(v, idx);
}

void text(DrawList& list, std::string s, const char* font, float size, Color color, const Rect& box,
          engine::TextAlign align = engine::TextAlign::Center,
          engine::TextVerticalAlign valign = engine::TextVerticalAlign::Middle, bool wrap = false) {
    engine::TextCommand t;
    t.text = std::move(s);
    t.font = font ? font : "";
    t.size = size;
    t.color = color;
    t.box = box;
    t.align = align;
    t.verticalAlign = valign;
    // The box still positions the text when wrapping is off; just the wrap width becomes 0.
    t.wrapWidth = wrap ? box.width : 0;
    t.lineSpacing = 1.15f;
    list.addText(t);
}

void badge(DrawList& list, const Rect& r) {
    roundedRect(list, r, r.height / 2, palette::badge);
    text(list, "TEST AD", kBold, r.height * 0.55f, palette::badgeText, r);
}

// The app's four-tile mark, so a test ad still shows whose it is.
void tiles(DrawList& list, Vector2 centre, float size) {
    // The two tiles and the gap add up to the full size: for 100 the gap is 8 and each tile 46.
    const float gap = size * 0.08f, tile = (size - gap) / 2;
    for (int i = 0; i < 4; ++i) {
        const Rect r{centre.x - size / 2 + (i % 2) * (tile + gap), centre.y - size / 2 + (i / 2) * (tile + gap), tile,
                     tile};
        roundedRect(list, r, tile * 0.22f, palette::tiles[i]);
    }
}

void cross(DrawList& list, const Rect& r, Color color) {
    const Vector2 c{r.x + r.width / 2, r.y + r.height / 2};
    // The arms reach a fifth of the width from the centre, so a 40-pixel button gets a cross 16
    // pixels wide. The stroke stays at least 2 pixels thick on small buttons.
    const float h = r.width * 0.2f, t = std::max(2.f, r.width * 0.07f);
    line(list, {c.x - h, c.y - h}, {c.x + h, c.y + h}, t, color);
    line(list, {c.x - h, c.y + h}, {c.x + h, c.y - h}, t, color);
}

}  // namespace

// The network is held by reference and must outlive the attachment, because drawing, input and
// detach() all use it.
AdOverlay::AdOverlay(AdNetwork& network) : network_(network) {}

// The layer and systems hold callbacks that capture this object, so they have to be gone before it
// is.
AdOverlay::~AdOverlay() { detach(); }

bool AdOverlay::attach(engine::World& world) {
    // Detaching first lets the overlay move to another world. It also means a failed attach leaves
    // it detached, even if it was attached before.
    detach();
    auto* context = world.service<engine::RenderContext>();
    if (!context) {
        engine::logWarning("ads: no RenderContext, so the test ads cannot be drawn");
        return false;
    }
    world_ = &world;
    context_ = context;
    layer_ = context->addLayer(engine::RenderContext::kOverlayOrder, [this](DrawList& list) { draw(list); });
    updateSystem_ = world.addSystem(engine::Phase::Update, [this] { update(); });
    // Another module may install its own sink later; stay in front of whichever it is.
    frontSystem_ = world.addSystem(engine::Phase::Render, [this] { keepInFront(); });
    // The Render system repeats this each frame; calling it here as well catches input that
    // arrives before the first one.
    keepInFront();
    network_.presenter = this;
    return true;
}

void AdOverlay::detach() {
    // Makes repeated calls harmless, including the one from the destructor. While attached, the
    // world must still be alive here, since its systems and services are changed below.
    if (!world_) return;
    // A presenter installed by someone else in the meantime is left in place.
    if (network_.presenter == this) network_.presenter = nullptr;
    // The host may already have taken its context away (and freed it).
    if (world_->service<engine::RenderContext>() == context_) context_->removeLayer(layer_);
    world_->removeSystem(updateSystem_);
    world_->removeSystem(frontSystem_);
    // The earlier sink is put back just when this overlay is still the front one; otherwise the
    // newer sink stays.
    if (world_->service<engine::InputSink>() == this) world_->setService<engine::InputSink>(downstream_);
    world_ = nullptr;
    context_ = nullptr;
    downstream_ = nullptr;
    views_.clear();
}

void AdOverlay::keepInFront() {
    engine::InputSink* sink = world_->service<engine::InputSink>();
    // Without this check the overlay would record itself as its own downstream, and forwarding an
    // event would recurse without end.
    if (sink == this) return;
    downstream_ = sink;
    world_->setService<engine::InputSink>(this);
}

void AdOverlay::present(const std::shared_ptr<FullScreenAd>& ad) {
    // An unattached overlay would never draw or close the ad, so the show is ended at once with a
    // failure.
    if (!world_) {
        ad->reportFailedToShow("No window to present the ad in");
        return;
    }
    // The stack shares ownership, so the ad stays alive while it is up. An ad below the newest one
    // is paused until it becomes the top again.
    views_.push_back({ad});
}

// The pointer is borrowed and stays valid only while something, such as the stack, still holds the
// ad.
FullScreenAd* AdOverlay::current() const { return views_.empty() ? nullptr : views_.back().ad.get(); }

float AdOverlay::rewardedRemaining() const {
    // Zero means either that the time is up or that no rewarded ad is on top.
    if (views_.empty() || views_.back().ad->format() != AdFormat::Rewarded) return 0;
    return std::max(0.f, rewardedSeconds - views_.back().elapsed);
}

void AdOverlay::prune() {
    // Ads can also end outside the overlay, for instance through closeShown(). Update, draw and
    // input each prune first, so the top view they use is still showing.
    std::erase_if(views_, [](const View& v) { return v.ad->isDestroyed() || !v.ad->isShowing(); });
}

void AdOverlay::update() {
    prune();
    if (views_.empty()) return;
    View& top = views_.back();
    // Time before the ad has been on screen does not count towards the reward.
    if (!top.drawn) return;
    // Unscaled time keeps the countdown running when the game pauses or slows its own clock.
    top.elapsed += world_->time().unscaledDeltaTime;
    if (top.ad->format() == AdFormat::Rewarded && !top.paid && top.elapsed >= rewardedSeconds) {
        // The flag is set before the report and limits the reward to one per view. The ad stays
        // open afterwards until it is closed.
        top.paid = true;
        static_cast<RewardedAd&>(*top.ad).reportReward();
    }
}

void AdOverlay::closeTop() {
    if (views_.empty()) return;
    // This copy keeps the ad alive after the pop. Popping first means that code reacting to the
    // report already sees the ad gone from the stack.
    std::shared_ptr<FullScreenAd> ad = views_.back().ad;
    views_.pop_back();
    ad->reportClosed();
}

AdOverlay::Layout AdOverlay::layout(const engine::ScreenMetrics& s) {
    Layout l;
    // One unit is a pixel on a 360 by 640 screen. At 720 by 1280 it is 2, at 1280 by 720 the
    // height limits it to 1.125, and it does not fall below 0.5.
    const float u = std::max(0.5f, std::min(s.width / 360.f, s.height / 640.f));
    l.unit = u;
    const Rect safe = s.safeArea();
    // The backdrop covers the whole screen, while the controls are placed inside the safe area to
    // stay clear of notches and rounded corners.
    l.panel = {0, 0, s.width, s.height};
    l.badge = {safe.x + 16 * u, safe.y + 18 * u, 72 * u, 24 * u};
    l.formatLabel = {l.badge.x + l.badge.width + 10 * u, l.badge.y, 160 * u, l.badge.height};
    const float close = 40 * u;
    l.closeButton = {safe.x + safe.width - 12 * u - close, safe.y + 10 * u, close, close};
    const float cardW = std::min(safe.width - 40 * u, 420 * u);
    const float cardH = std::min(safe.height * 0.56f, 360 * u);
    // Taking 45 percent of the free height sets the card slightly above the middle.
    l.card = {safe.x + (safe.width - cardW) / 2, safe.y + (safe.height - cardH) * 0.45f, cardW, cardH};
    l.ringCentre = {safe.x + safe.width / 2, safe.y + safe.height * 0.38f};
    l.ringRadius = std::min(80 * u, safe.width * 0.28f);
    l.progressBar = {safe.x + 32 * u, safe.y + safe.height - 84 * u, safe.width - 64 * u, 6 * u};
    l.hint = {safe.x + 16 * u, safe.y + safe.height - 58 * u, safe.width - 32 * u, 30 * u};
    return l;
}

engine::Rect AdOverlay::bannerRect(bool& found) const {
    found = false;
    auto banners = network_.banners();
    // The newest loaded banner wins, so one banner at most is drawn and tappable even when several
    // are alive. With none loaded, found stays false and the rectangle is empty.
    for (auto it = banners.rbegin(); it != banners.rend(); ++it) {
        if ((*it)->isLoaded()) {
            found = true;
            return (*it)->frameOn(lastScreen_);
        }
    }
    return {};
}

void AdOverlay::draw(DrawList& list) {
    // The screen is stored before the banner is placed, and input arriving later is tested against
    // this same copy.
    lastScreen_ = context_->screen;
    prune();
    // The banner goes in first, so a full-screen ad covers it.
    drawBanner(list);
    if (views_.empty()) return;
    View& top = views_.back();
    if (!top.drawn) {
        // Set on the first draw, this reports the impression once per view and lets update() start
        // counting.
        top.drawn = true;
        top.ad->reportImpression();
    }
    drawFullScreen(list, lastScreen_, top);
}

float AdOverlay::fitSize(const char* s, const char* font, float size, float width) const {
    engine::FontMetrics* metrics = context_ ? context_->fontMetrics : nullptr;
    if (!metrics || width <= 0) return size;
    const float w = metrics->measure(font, size, s);
    // Text width is taken to grow in proportion to its size: text of size 20 that measures 200 in
    // a width of 150 becomes 15. Rounding down keeps it from spilling over, and the size stops at
    // 1.
    return w > width ? std::max(1.f, std::floor(size * width / w)) : size;
}

void AdOverlay::drawBanner(DrawList& list) {
    bool found = false;
    const Rect r = bannerRect(found);
    if (!found) return;
    list.addRect(r, palette::card);
    list.addRect({r.x, r.y, r.width, std::max(1.f, r.height * 0.04f)}, palette::badge);
    const float h = r.height;
    const Rect b{r.x + h * 0.22f, r.y + h * 0.29f, h * 1.55f, h * 0.46f};
    badge(list, b);
    const float textX = b.x + b.width + h * 0.25f;
    const float logo = h * 0.56f;
    // What remains between the badge and the tiles, with a quarter of the height as margin on both
    // sides of the tiles. A 320 by 50 banner leaves 166 pixels; a very narrow one is held at 0
    // instead of going negative.
    const float textW = std::max(0.f, r.x + r.width - textX - logo - h * 0.5f);
    if (h < 40) {  // too low for two readable lines
        text(list, "Quartet test banner", kBold, fitSize("Quartet test banner", kBold, h * 0.36f, textW),
             palette::text, {textX, r.y, textW, h}, engine::TextAlign::Left);
    } else {
        text(list, "Quartet test banner", kBold, fitSize("Quartet test banner", kBold, h * 0.30f, textW), palette::text, {textX, r.y + h * 0.12f, textW, h * 0.42f},
             engine::TextAlign::Left, engine::TextVerticalAlign::Bottom);
        text(list, "Desktop ad stand-in", nullptr, h * 0.22f, palette::muted,
             {textX, r.y + h * 0.54f, textW, h * 0.34f}, engine::TextAlign::Left, engine::TextVerticalAlign::Top);
    }
    tiles(list, {r.x + r.width - h * 0.25f - logo / 2, r.y + h / 2}, logo);
}

void AdOverlay::drawFullScreen(DrawList& list, const engine::ScreenMetrics& screen, const View& view) {
    const Layout l = layout(screen);
    const float u = l.unit;
    const bool rewarded = view.ad->format() == AdFormat::Rewarded;
    list.addRect(l.panel, palette::backdrop);
    badge(list, l.badge);
    text(list, rewarded ? "Rewarded video" : "Interstitial", nullptr, 15 * u, palette::muted, l.formatLabel,
         engine::TextAlign::Left);

    // Uses the same threshold as update(), so the picture turns to "earned" when the reward is
    // due.
    const bool done = rewarded && view.elapsed >= rewardedSeconds;
    const Vector2 cc{l.closeButton.x + l.closeButton.width / 2, l.closeButton.y + l.closeButton.height / 2};
    // The dim look is a hint, not a lock: a tap on the cross closes an unfinished rewarded ad too,
    // without the reward.
    engine::Color closeFill = rewarded && !done ? palette::track : palette::cardEdge;
    list.addRegularPolygon(cc, l.closeButton.width / 2, 40, closeFill);
    cross(list, l.closeButton, rewarded && !done ? palette::muted : palette::text);

    if (!rewarded) {
        const Rect& c = l.card;
        // A rectangle one pixel larger on each side lies under the card and shows as its border.
        roundedRect(list, {c.x - 1, c.y - 1, c.width + 2, c.height + 2}, 18 * u, palette::cardEdge);
        roundedRect(list, c, 17 * u, palette::card);
        tiles(list, {c.x + c.width / 2, c.y + c.height * 0.27f}, std::min(c.width, c.height) * 0.26f);
        text(list, "Quartet test ad", kBold, 26 * u, palette::text,
             {c.x + 20 * u, c.y + c.height * 0.50f, c.width - 40 * u, 36 * u});
        text(list, "A stand-in for a full-screen ad. Tap here to record a click; nothing opens.", nullptr, 15 * u,
             palette::muted, {c.x + 28 * u, c.y + c.height * 0.50f + 44 * u, c.width - 56 * u, 60 * u},
             engine::TextAlign::Center, engine::TextVerticalAlign::Top, true);
        text(list, "Press Esc or Back, or the cross, to close", nullptr, 13 * u, palette::muted, l.hint);
        return;
    }

    const float remaining = std::max(0.f, rewardedSeconds - view.elapsed);
    // A duration of zero counts as complete, which also avoids dividing by zero.
    const float progress = rewardedSeconds > 0 ? std::clamp(view.elapsed / rewardedSeconds, 0.f, 1.f) : 1.f;
    const float outer = l.ringRadius, inner = l.ringRadius - 10 * u;
    // The full track is drawn first and the progress arc over it.
    ring(list, l.ringCentre, inner, outer, 0, 1, palette::track);
    ring(list, l.ringCentre, inner, outer, 0, progress, done ? palette::earned : palette::badge);
    const Rect ringBox{l.ringCentre.x - inner, l.ringCentre.y - inner, inner * 2, inner * 2};
    if (done) {
        const float s = inner * 0.6f, t = 9 * u;
        // The tick runs from the left point down to b and up to the right, in fractions of s, so
        // it scales with the ring.
        const Vector2 a{l.ringCentre.x - s * 0.5f, l.ringCentre.y + s * 0.02f};
        const Vector2 b{l.ringCentre.x - s * 0.12f, l.ringCentre.y + s * 0.4f};
        const Vector2 c{l.ringCentre.x + s * 0.55f, l.ringCentre.y - s * 0.38f};
        line(list, a, b, t, palette::earned);
        line(list, b, c, t, palette::earned);
        for (Vector2 p : {a, b, c}) list.addRegularPolygon(p, t / 2, 16, palette::earned);  // round joints
    } else {
        // Rounding up shows 5 at the start of five seconds and 1 during the last. The small offset
        // absorbs float error, so 3.00005 seconds reads as 3 and not 4.
        const int secs = int(std::ceil(remaining - 1e-4f));
        // The shortened box lifts the number above the centre to make room for the word below it.
        text(list, std::to_string(secs), kBold, 54 * u, palette::text,
             {ringBox.x, ringBox.y, ringBox.width, ringBox.height * 0.78f});
        text(list, secs == 1 ? "second" : "seconds", nullptr, 14 * u, palette::muted,
             {ringBox.x, ringBox.y + ringBox.height * 0.58f, ringBox.width, 22 * u});
    }
    const float below = l.ringCentre.y + outer + 28 * u;
    const Rect titleBox{l.panel.x + 20 * u, below, l.panel.width - 40 * u, 36 * u};
    const Rect subBox{l.panel.x + 32 * u, below + 40 * u, l.panel.width - 64 * u, 48 * u};
    if (done) {
        text(list, "Reward earned!", kBold, 26 * u, palette::earned, titleBox);
        text(list, "Close the ad to collect it.", nullptr, 15 * u, palette::muted, subBox,
             engine::TextAlign::Center, engine::TextVerticalAlign::Top, true);
    } else {
        text(list, "Quartet test reward", kBold, 24 * u, palette::text, titleBox);
        text(list, "Watch to the end to earn your reward.", nullptr, 15 * u, palette::muted, subBox,
             engine::TextAlign::Center, engine::TextVerticalAlign::Top, true);
    }
    roundedRect(list, l.progressBar, l.progressBar.height / 2, palette::track);
    // At zero progress nothing is drawn. A fill narrower than its height still works, because
    // roundedRect() reduces the radius to fit.
    if (progress > 0)
        roundedRect(list, {l.progressBar.x, l.progressBar.y, l.progressBar.width * progress, l.progressBar.height},
                    l.progressBar.height / 2, done ? palette::earned : palette::badge);
    text(list, done ? "Press Esc or Back, or the cross, to close" : "Closing now gives no reward", nullptr, 13 * u,
         palette::muted, l.hint);
}

void AdOverlay::onPlatformEvent(const engine::PlatformEvent& e) {
    using T = engine::PlatformEvent::Type;
    prune();
    const bool fullScreen = !views_.empty();
    auto forward = [&] {
        if (downstream_) downstream_->onPlatformEvent(e);
    };
    switch (e.type) {
        case T::PointerDown: {
            bool onBanner = false;
            const Rect banner = bannerRect(onBanner);
            onBanner = onBanner && contains(banner, e.position);
            // With a full-screen ad up, a press anywhere belongs to the ad; otherwise just a press
            // on the banner does.
            if (!fullScreen && !onBanner) return forward();
            // Capturing claims the whole gesture, so the game does not get the move or release of
            // a press it never saw.
            captured_ = true;
            pressAt_ = e.position;
            return;
        }
        case T::PointerMove:
            if (!captured_) forward();
            return;
        case T::PointerUp: {
            // A press that began before the ad appeared was not captured, so its release still
            // reaches the game and nothing there stays held down.
            if (!captured_) return forward();
            captured_ = false;
            if (!fullScreen) {
                engine::logInfo("ads: test banner tapped (nothing opens)");
                return;
            }
            const Layout l = layout(lastScreen_);
            // Closing needs both press and release on the cross. Sliding off it, or tapping
            // elsewhere, counts as a click once the ad has been drawn.
            if (contains(l.closeButton, pressAt_) && contains(l.closeButton, e.position))
                closeTop();
            else if (views_.back().drawn)
                views_.back().ad->reportClick();
            return;
        }
        case T::KeyDown:
            if (!fullScreen) return forward();
            // Other keys are swallowed while the ad is up. Ignoring repeats means that holding
            // Back closes one ad and not the whole stack.
            if (e.key == engine::Key::Back && !e.repeat) closeTop();
            return;
        case T::TextInput:
        case T::Scroll:
            // A banner alone does not block typing or scrolling.
            if (!fullScreen) forward();
            return;
        default: return forward();
    }
}

}  // namespace sdk
