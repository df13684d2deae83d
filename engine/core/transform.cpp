/*
 * Hierarchy calls are forwarded to the owning GameObject, while local values live here beside a
 * world matrix that is rebuilt on demand. The setters end in changed(), which raises the version
 * and marks the subtree dirty; localToWorldMatrix later cleans it, ancestors first. World-space
 * setters solve for a local value and go through the local setters.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? p->transform() : nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    owner_->setParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return owner_->childCount(); }
Transform* Transform::child(int i) const {
    GameObject* c = owner_->child(i);
    return c ? c->transform() : nullptr;
}
Transform* Transform::find(std::string_view path) const {
    GameObject* g = owner_->find(path);
    return g ? g->transform() : nullptr;
}
int Transform::siblingIndex() const { return owner_->siblingIndex(); }
void Transform::setSiblingIndex(int index) { owner_->setSiblingIndex(index); }
void Transform::setAsFirstSibling() { owner_->setAsFirstSibling(); }
void Transform::setAsLastSibling() { owner_->setAsLastSibling(); }

void Transform::changed() {
    ++version_;
    markWorldDirty();
}

// A dirty transform has only dirty descendants (a child is cleaned only after its parent), so
// the walk stops at the first one already dirty.
void Transform::markWorldDirty() {
    if (worldDirty_) return;
    worldDirty_ = true;
    for (int i = 0, n = owner_->childCount(); i < n; ++i) owner_->child(i)->transform()->markWorldDirty();
}

void Transform::setLocalPosition(Vector3 p) {
    // Writing an equal value leaves version() alone, so code that compares versions does not take
    // it for a foreign change, and the cached matrices stay valid.
    if (p == localPosition_) return;
    localPosition_ = p;
    changed();
}

void Transform::setLocalEulerAngles(Vector3 e) {
    if (e == localEuler_) return;
    localEuler_ = e;
    changed();
}

void Transform::setLocalScale(Vector3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    changed();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        Matrix4x4 local = Matrix4x4::trs(localPosition_, localEuler_.z, localScale_);
        Transform* p = parent();
        // Asking the parent first cleans all ancestors before this one, the invariant
        // markWorldDirty relies on.
        world_ = p ? p->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

void Transform::setPosition(Vector3 p) {
    Transform* par = parent();
    setLocalPosition(par ? par->inverseTransformPoint(p) : p);
}

Vector3 Transform::eulerAngles() const {
    Vector3 e = localEuler_;
    // Angles add up per axis without wrapping: a parent at z 350 and a local z of 20 read as 370.
    for (Transform* p = parent(); p; p = p->parent()) e += p->localEuler_;
    return e;
}

void Transform::setEulerAngles(Vector3 e) {
    Transform* par = parent();
    setLocalEulerAngles(par ? e - par->eulerAngles() : e);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s = Vector3::scale(s, p->localScale_);
    return s;
}

void Transform::setLossyScale(Vector3 s) {
    Transform* par = parent();
    if (!par) return setLocalScale(s);
    Vector3 ps = par->lossyScale();
    // A zero parent scale cannot be divided out, so the wanted value is stored as it is; otherwise
    // parent 2 and wanted 6 give local 3.
    auto div = [](float a, float b) { return b == 0.f ? a : a / b; };
    setLocalScale({div(s.x, ps.x), div(s.y, ps.y), div(s.z, ps.z)});
}

}  // namespace engine
