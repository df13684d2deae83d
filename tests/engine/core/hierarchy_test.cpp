/*
 * Checks the object tree of a world: lookup by name or path, sibling order, reparenting,
 * destruction, and component searches up and down the tree. Searches that start from an object
 * look at its direct children one path segment at a time, while the global ones look at any depth
 * and skip what is inactive. Activity is inherited, so switching off a parent hides its
 * descendants without changing their own flags. Most checks run without stepping a frame, because
 * changes to the tree take effect at once.
 */
#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "recorder.h"

using engine::GameObject;
using engine::TestHost;
using engine::Vector3;

namespace {

// Joins the child names in sibling order, so one string comparison checks both membership and
// order.
std::string childNames(GameObject* go) {
    std::string s;
    for (int i = 0; i < go->childCount(); ++i) s += (i ? "," : "") + go->child(i)->name();
    return s;
}

TEST(Hierarchy, FindByNameAndPath) {
    TestHost host;
    auto& w = host.world();
    auto* canvas = w.createObject("Canvas");
    auto* panel = w.createObject("Panel", canvas);
    auto* button = w.createObject("Button", panel);
    w.createObject("Label", button);
    auto* second = w.createObject("Panel", canvas);  // a later sibling of the same name
    w.createObject("Only", second);
    button->setActive(false);  // find sees inactive objects

    struct Case { const char* path; const char* parentOf; } cases[] = {
        {"Panel", "Canvas"}, {"Panel/Button", "Panel"}, {"Panel/Button/Label", "Button"},
    };
    for (auto& c : cases) {
        GameObject* g = canvas->find(c.path);
        // ASSERT ends the test here, since the next line would dereference a null result.
        ASSERT_NE(g, nullptr) << c.path;
        EXPECT_EQ(g->parent()->name(), c.parentOf) << c.path;
    }
    EXPECT_EQ(canvas->find("Panel"), panel);             // first by sibling order
    EXPECT_EQ(canvas->find("Panel/Only"), nullptr);      // does not backtrack into the second Panel
    EXPECT_EQ(canvas->find("Button"), nullptr);          // not a direct child
    EXPECT_EQ(canvas->find("Panel/Missing"), nullptr);
    EXPECT_EQ(canvas->find(""), nullptr);
    EXPECT_EQ(host.find("Canvas/Panel/Button/Label")->name(), "Label");
    EXPECT_EQ(host.find("Canvas"), canvas);
    EXPECT_EQ(host.find("Nope/Panel"), nullptr);
}

TEST(Hierarchy, FindActiveAnywhere) {
    TestHost host;
    auto& w = host.world();
    auto* a = w.createObject("A");
    auto* hidden = w.createObject("Hidden", a);
    w.createObject("Target", hidden)->setName("Target");
    // Target keeps its own active flag but becomes inactive through Hidden, and the global search
    // goes by the inherited state.
    hidden->setActive(false);
    auto* b = w.createObject("B");
    auto* shown = w.createObject("Target", b);
    EXPECT_EQ(engine::findGameObject("Target"), shown);  // the inactive one is skipped
    EXPECT_EQ(engine::findGameObject("B/Target"), shown);
    // Spelling out the full path does not make an inactive object visible to the global search.
    EXPECT_EQ(engine::findGameObject("A/Hidden/Target"), nullptr);
    EXPECT_EQ(engine::findGameObject("Nobody"), nullptr);
}

TEST(Hierarchy, SiblingOrder) {
    TestHost host;
    auto* p = host.world().createObject("P");
    for (const char* n : {"a", "b", "c", "d"}) host.world().createObject(n, p);
    EXPECT_EQ(childNames(p), "a,b,c,d");
    p->child(0)->setAsLastSibling();
    EXPECT_EQ(childNames(p), "b,c,d,a");
    p->find("d")->setAsFirstSibling();
    EXPECT_EQ(childNames(p), "d,b,c,a");
    // The index is the final position: from d,b,c,a, moving c to 1 pushes b back and gives
    // d,c,b,a.
    p->find("c")->setSiblingIndex(1);
    EXPECT_EQ(childNames(p), "d,c,b,a");
    // An index past the end is clamped, so d becomes the last of the four.
    p->find("d")->setSiblingIndex(99);
    EXPECT_EQ(childNames(p), "c,b,a,d");
    EXPECT_EQ(p->find("a")->siblingIndex(), 2);
    // Valid indexes are 0 to 3; one past the end and a negative one both give null.
    EXPECT_EQ(p->child(4), nullptr);
    EXPECT_EQ(p->child(-1), nullptr);
    // The same through the transform.
    auto* t = p->transform();
    EXPECT_EQ(t->childCount(), 4);
    t->find("d")->setAsFirstSibling();
    EXPECT_EQ(t->child(0)->gameObject()->name(), "d");
    EXPECT_EQ(t->child(9), nullptr);
    EXPECT_EQ(t->find("zz"), nullptr);
}

TEST(Hierarchy, SetParentRefusesCyclesAndTracksActivity) {
    TestHost host;
    auto* a = host.world().createObject("A");
    auto* b = host.world().createObject("B", a);
    a->setParent(b);
    // The refused call changes nothing: A stays a root with B below it.
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(host.logs().contains("cycle"));
    a->setActive(false);
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_TRUE(b->activeSelf());
    b->setParent(nullptr);
    // B was inactive only through A, so leaving A makes it active again with no setActive call.
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(a->childCount(), 0);
    // An object detached to the top level goes to the end of the list of roots.
    EXPECT_EQ(host.world().root(host.world().rootCount() - 1), b);
}

TEST(Hierarchy, DestroyDetachesAtOnce) {
    TestHost host;
    auto* p = host.world().createObject("P");
    auto* c = host.world().createObject("C", p);
    host.world().createObject("D", p);
    c->transform()->setLocalPosition({1, 0, 0});
    p->transform()->setLocalPosition({10, 0, 0});
    engine::destroy(c);
    EXPECT_EQ(childNames(p), "D");
    EXPECT_EQ(c->parent(), nullptr);
    // World position is kept on detaching: the parent's 10 plus the local 1 gives 11. Reading c is
    // still possible because no frame has ended since destroy.
    EXPECT_TRUE(nearlyEqual(c->transform()->position(), Vector3{11, 0, 0}));  // still where it was
    EXPECT_EQ(p->find("C"), nullptr);
}

struct Marker : engine::Component {
    int n = 0;
};
// Lets the lookups below show that asking for Marker also finds a type derived from it.
struct SubMarker : Marker {};

TEST(Hierarchy, ComponentLookups) {
    TestHost host;
    auto& w = host.world();
    auto* root = w.createObject("Root");
    auto* mid = w.createObject("Mid", root);
    auto* hidden = w.createObject("Hidden", mid);
    auto* leaf = w.createObject("Leaf", mid);
    hidden->addComponent<Marker>()->n = 1;
    leaf->addComponent<SubMarker>()->n = 2;
    hidden->setActive(false);

    EXPECT_EQ(root->getComponent<Marker>(), nullptr);
    // The result is Leaf's SubMarker, found as a Marker. With inactive objects included, Hidden
    // comes first as the earlier sibling and gives 1.
    EXPECT_EQ(root->getComponentInChildren<Marker>()->n, 2);        // skips the inactive one
    EXPECT_EQ(root->getComponentInChildren<Marker>(true)->n, 1);    // not when asked
    EXPECT_EQ(root->getComponentsInChildren<Marker>(false).size(), 1u);
    EXPECT_EQ(root->getComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(root->getComponentInChildren<SubMarker>(true)->n, 2);
    root->addComponent<Marker>()->n = 9;
    // Root now has a Marker with 9, but the search starts at Leaf and stops at its own.
    EXPECT_EQ(leaf->getComponentInParent<Marker>()->n, 2);   // itself first
    // The upward search visits Hidden, Mid and Root but not siblings, so Leaf's SubMarker is not
    // found.
    EXPECT_EQ(hidden->getComponentInParent<SubMarker>(), nullptr);
    // Disabling a component hides it from the default global searches just as an inactive object
    // does, which leaves only Root's Marker; passing true counts all three.
    leaf->getComponent<SubMarker>()->setEnabled(false);
    EXPECT_EQ(engine::findObjectOfType<Marker>()->n, 9);
    EXPECT_EQ(engine::findObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(engine::findObjectsOfType<Marker>(true).size(), 3u);
    EXPECT_EQ(engine::findObjectOfType<SubMarker>(), nullptr);
}

TEST(Hierarchy, ChildrenVersionSeesEveryChange) {
    TestHost host;
    auto& w = host.world();
    auto* p = w.createObject("P");
    auto* other = w.createObject("Other");
    std::uint64_t v = p->childrenVersion();
    auto* a = w.createObject("A", p);
    auto* b = w.createObject("B", p);
    // Compares with the last version seen and then stores the new one, so each call reports only
    // changes made since the previous call.
    auto bumped = [&] {
        bool changed = p->childrenVersion() != v;
        v = p->childrenVersion();
        return changed;
    };
    EXPECT_TRUE(bumped());
    b->setAsFirstSibling();
    EXPECT_TRUE(bumped());
    // A child's active flag counts as a change of the list, although neither membership nor order
    // moves.
    a->setActive(false);
    EXPECT_TRUE(bumped());
    a->transform()->setLocalPosition({1, 2, 0});  // not a change of the children list
    EXPECT_FALSE(bumped());
    a->setParent(other);
    EXPECT_TRUE(bumped());
    engine::destroy(b);
    EXPECT_TRUE(bumped());
    EXPECT_EQ(p->childCount(), 0);
}

TEST(Hierarchy, IdsAreUnique) {
    TestHost host;
    auto* a = host.world().createObject("A");
    auto* b = host.world().createObject("B");
    auto* c = a->addComponent<Marker>();
    EXPECT_NE(a->id(), b->id());
    // Objects and components draw their ids from one space, so an id alone cannot be mistaken
    // between the two kinds.
    EXPECT_NE(a->id(), c->id());
    EXPECT_NE(b->id(), c->id());
}

}  // namespace
