/*
 * Gives each object its number from an atomic counter and nulls the shared handle's target on
 * destruction.
 */
#include "engine/core/object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextObjectId{1};
}

Object::Object() : id_(nextObjectId++), handle_(std::make_shared<detail::RefHandle>()) { handle_->target = this; }

Object::~Object() { handle_->target = nullptr; }

}  // namespace engine
