// Methods by name: registration, every argument type, conversions, wrong types, inheritance,
// sendMessage.
#include "engine/core/method_table.h"

#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"

using engine::Color;
using engine::GameObject;
using engine::TestHost;
using engine::Value;
using engine::Vector3;

namespace {

// Its methods write the parameter type and the value into one string, so a test can see both which
// method ran and how the argument arrived.
class Receiver : public engine::Component {
public:
    // Fills the name table for this class. A method is reachable by name only if it is added here,
    // and the name is the string given, not the C++ identifier.
    static void Methods(engine::MethodTable<Receiver>& m) {
        m.add("Ping", &Receiver::Ping);
        m.add("SetInt", &Receiver::SetInt);
        m.add("SetFloat", &Receiver::SetFloat);
        m.add("SetBool", &Receiver::SetBool);
        m.add("SetString", &Receiver::SetString);
        m.add("SetRefString", &Receiver::SetRefString);
        m.add("SetObject", &Receiver::SetObject);
        m.add("SetVector", &Receiver::SetVector);
        m.add("SetColor", &Receiver::SetColor);
    }
    void Ping() { last = "ping"; }
    void SetInt(int v) { last = "int " + std::to_string(v); }
    void SetFloat(float v) { last = "float " + std::to_string(v); }
    void SetBool(bool v) { last = v ? "bool true" : "bool false"; }
    void SetString(std::string v) { last = "string " + v; }
    void SetRefString(const std::string& v) { last = "cref " + v; }
    // Null is a valid argument here: an empty Value arrives as a null pointer instead of being
    // refused.
    void SetObject(GameObject* g) { last = g ? "object " + g->name() : "object null"; }
    void SetVector(Vector3 v) { last = "vector " + std::to_string(int(v.x)) + "," + std::to_string(int(v.y)); }
    void SetColor(Color c) { last = "color " + std::to_string(c.rgba8()); }
    std::string last;
};

TEST(Methods, EveryArgumentTypeAndConversion) {
    TestHost host;
    auto* target = host.world().createObject("Target");
    auto* r = host.world().createObject("R")->addComponent<Receiver>();
    // The arguments are Values, so the last three rows also test the implicit conversions from a
    // double, a C string and a raw pointer. The colour row packs red into the top byte and alpha
    // into the lowest: 255 * 16777216 + 255 = 4278190335.
    struct Case { const char* method; Value arg; const char* want; } cases[] = {
        {"Ping", {}, "ping"},
        {"Ping", Value{5}, "ping"},  // an argument to a method without one is dropped
        {"SetInt", Value{3}, "int 3"},
        {"SetInt", Value{2.9f}, "int 2"},  // float -> int truncates
        {"SetFloat", Value{0.5f}, "float 0.500000"},
        {"SetFloat", Value{4}, "float 4.000000"},  // int -> float
        {"SetBool", Value{true}, "bool true"},
        {"SetString", Value{std::string("hi")}, "string hi"},
        {"SetRefString", Value{std::string("yo")}, "cref yo"},
        {"SetObject", Value{engine::Ref<GameObject>(target)}, "object Target"},
        {"SetObject", Value{}, "object null"},
        {"SetVector", Value{Vector3{1, 2, 3}}, "vector 1,2"},
        {"SetColor", Value{Color{1, 0, 0, 1}}, "color 4278190335"},
        {"SetFloat", 2.5, "float 2.500000"},          // a double literal
        {"SetString", "lit", "string lit"},           // a C string
        {"SetObject", target, "object Target"},       // a raw pointer
    };
    for (auto& c : cases) {
        // The first two rows both expect "ping". Without clearing, the second would pass on the
        // first one's result.
        r->last.clear();
        EXPECT_TRUE(r->callMethod(c.method, c.arg)) << c.method;
        EXPECT_EQ(r->last, c.want) << c.method;
    }
}

TEST(Methods, WrongArgumentIsLoggedAndIgnored) {
    TestHost host;
    auto* r = host.world().createObject("R")->addComponent<Receiver>();
    // Numbers convert between int and float, but not to bool, and a string is not parsed even when
    // it holds digits. typeName is the type that was passed, not the one the method wanted.
    struct Case { const char* method; Value arg; const char* typeName; } cases[] = {
        {"SetInt", Value{std::string("3")}, "string"},
        {"SetBool", Value{1}, "int"},
        {"SetString", Value{}, "none"},
        {"SetVector", Value{Color{}}, "Color"},
        {"SetObject", Value{2.f}, "float"},
    };
    for (auto& c : cases) {
        host.logs().clear();
        // A marker that must survive the call, which shows that the method was not entered with a
        // default value.
        r->last = "untouched";
        EXPECT_FALSE(r->callMethod(c.method, c.arg)) << c.method;
        EXPECT_EQ(r->last, "untouched") << c.method;
        EXPECT_TRUE(host.logs().contains(std::string("argument of type ") + c.typeName)) << c.method;
    }
    EXPECT_FALSE(r->callMethod("Missing"));
    EXPECT_FALSE(r->hasMethod("Missing"));
    EXPECT_TRUE(r->hasMethod("Ping"));
}

// Covers signatures other than a plain void setter: methods that return a value and const methods.
// The counters show that the calls really happened.
class Odd : public engine::Component {
public:
    static void Methods(engine::MethodTable<Odd>& m) {
        m.add("Check", &Odd::Check);
        m.add("Peek", &Odd::Peek);
        m.add("Scaled", &Odd::Scaled);
    }
    bool Check() { return ++calls > 0; }
    void Peek() const { ++peeks; }
    int Scaled(float f) const { return int(f * 2); }
    int calls = 0;
    // Mutable so that the const method Peek can count its calls.
    mutable int peeks = 0;
};

TEST(Methods, ReturnValuesAreDroppedAndConstMembersWork) {
    TestHost host;
    auto* o = host.world().createObject("O")->addComponent<Odd>();
    EXPECT_TRUE(o->callMethod("Check"));
    EXPECT_TRUE(o->callMethod("Peek"));
    // The int 2 becomes 2.0f and Scaled returns 4, which is dropped. The result of callMethod says
    // whether the call was made.
    EXPECT_TRUE(o->callMethod("Scaled", 2));
    // A bool does not convert to float, so the call is refused.
    EXPECT_FALSE(o->callMethod("Scaled", true));
    EXPECT_EQ(o->calls, 1);
    EXPECT_EQ(o->peeks, 1);
}

class BaseScreen : public engine::Component {
public:
    static void Methods(engine::MethodTable<BaseScreen>& m) {
        m.add("Show", &BaseScreen::Show);
        m.add("Hello", &BaseScreen::Hello);
    }
    void Show() { shown = true; }
    void Hello(int n) { hello = n; }
    bool shown = false;
    int hello = 0;
};

class GameScreen : public BaseScreen {
public:
    static void Methods(engine::MethodTable<GameScreen>& m) {
        // This Methods hides the base's, so without the call "Show" and "Hello" would be missing
        // from the table of GameScreen.
        BaseScreen::Methods(m);
        m.add("Play", &GameScreen::Play);
        // In C++ this expression has the type of a pointer to a BaseScreen member, so add must
        // accept members of a base class too.
        m.add("Echo", &GameScreen::Hello);  // an inherited member under a new name
    }
    void Play() { played = true; }
    bool played = false;
};

// No Methods of its own: it gets the base's.
class PlainScreen : public BaseScreen {};

TEST(Methods, DerivedClassesInheritNames) {
    TestHost host;
    auto* g = host.world().createObject("G")->addComponent<GameScreen>();
    EXPECT_TRUE(g->callMethod("Show"));
    EXPECT_TRUE(g->callMethod("Play"));
    EXPECT_TRUE(g->callMethod("Echo", 4));
    EXPECT_TRUE(g->shown && g->played);
    EXPECT_EQ(g->hello, 4);
    auto* p = host.world().createObject("P")->addComponent<PlainScreen>();
    EXPECT_TRUE(p->callMethod("Hello", 8));
    EXPECT_EQ(p->hello, 8);
    // "Play" was added for GameScreen. Another class with the same base must not pick it up.
    EXPECT_FALSE(p->callMethod("Play"));
}

TEST(Methods, SendMessageReachesEveryLiveReceiverOnAnActiveObject) {
    TestHost host;
    auto* go = host.world().createObject("Go");
    auto* a = go->addComponent<Receiver>();
    auto* b = go->addComponent<Receiver>();
    go->addComponent<BaseScreen>();  // no such method: silently skipped
    b->setEnabled(false);           // disabled components still receive
    // Returns how many components took the message: a and b, but not the BaseScreen.
    EXPECT_EQ(go->sendMessage("SetInt", 1), 2);
    EXPECT_EQ(a->last, "int 1");
    EXPECT_EQ(b->last, "int 1");
    EXPECT_EQ(go->sendMessage("Nobody"), 0);
    // A name that nobody has gives 0 and no log line, unlike an argument of the wrong type.
    EXPECT_FALSE(host.logs().contains("Nobody"));
    engine::destroy(a);
    // Destroyed components are passed over at once. No frame has been stepped, so a is not freed
    // yet and its last value can still be read below.
    EXPECT_EQ(go->sendMessage("SetInt", 2), 1);
    EXPECT_EQ(a->last, "int 1");
    go->setActive(false);
    EXPECT_EQ(go->sendMessage("SetInt", 3), 0);
    EXPECT_EQ(b->last, "int 2");
}

TEST(Methods, BroadcastReachesActiveDescendants) {
    TestHost host;
    auto* root = host.world().createObject("Root");
    auto* a = root->addComponent<Receiver>();
    auto* kid = host.world().createObject("Kid", root);
    auto* b = kid->addComponent<Receiver>();
    auto* off = host.world().createObject("Off", kid);
    auto* c = off->addComponent<Receiver>();
    off->setActive(false);
    // Counts Root and Kid. Off is inactive, so its Receiver keeps an empty string.
    EXPECT_EQ(root->broadcastMessage("SetInt", 6), 2);
    EXPECT_EQ(a->last, "int 6");
    EXPECT_EQ(b->last, "int 6");
    EXPECT_EQ(c->last, "");
}

TEST(Methods, DestroyedComponentTakesNoCalls) {
    TestHost host;
    auto* r = host.world().createObject("R")->addComponent<Receiver>();
    engine::destroy(r);
    // The raw pointer is still usable because no frame has been stepped since destroy. The call is
    // refused on the destroyed state alone.
    EXPECT_FALSE(r->callMethod("Ping"));
    EXPECT_EQ(r->last, "");
}

}  // namespace
