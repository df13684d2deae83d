#pragma once
// A least-recently-used cache bounded by the summed cost of its entries. The evict callback frees a value.
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    using Evict = std::function<void(Value&)>;
    LruCache(std::size_t maxCost, Evict evict) : maxCost_(maxCost), evict_(std::move(evict)) {}
    ~LruCache() { clear(); }
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The value, marked most recently used; null when absent.
    Value* find(const Key& k) {
        auto it = map_.find(k);
        if (it == map_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }
    // Inserts (replacing an entry with the same key), then evicts the oldest until within budget.
    // The new entry itself is kept even when it alone exceeds the budget.
    Value& insert(const Key& k, Value v, std::size_t cost) {
        if (auto it = map_.find(k); it != map_.end()) erase(it);
        order_.push_front({k, std::move(v), cost});
        map_.emplace(k, order_.begin());
        cost_ += cost;
        while (cost_ > maxCost_ && order_.size() > 1) erase(map_.find(order_.back().key));
        return order_.front().value;
    }
    void clear() {
        for (auto& e : order_) evict_(e.value);
        order_.clear();
        map_.clear();
        cost_ = 0;
    }
    std::size_t size() const { return map_.size(); }
    std::size_t cost() const { return cost_; }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };
    using It = typename std::list<Entry>::iterator;
    void erase(typename std::unordered_map<Key, It, Hash>::iterator it) {
        It e = it->second;
        cost_ -= e->cost;
        evict_(e->value);
        map_.erase(it);
        order_.erase(e);
    }

    std::size_t maxCost_, cost_ = 0;
    Evict evict_;
    std::list<Entry> order_;
    std::unordered_map<Key, It, Hash> map_;
};

}  // namespace engine
