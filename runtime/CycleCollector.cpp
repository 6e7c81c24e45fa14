#include "runtime/CycleCollector.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace rt {

namespace {

struct Entry {
    Collectable* node;
    Object* object;
    // References not accounted for by other collectable objects: those come from outside.
    int32_t outside;
    bool live = false;
};

class Graph {
  public:
    explicit Graph(const std::vector<Collectable*>& nodes) {
        entries_.reserve(nodes.size());
        index_.reserve(nodes.size());
        for (Collectable* c : nodes) {
            Object& o = c->object();
            index_.emplace(&o, entries_.size());
            entries_.push_back(Entry{c, &o, o.refCount()});
        }
    }
    std::vector<Entry>& entries() noexcept { return entries_; }
    Entry* find(Object& o) {
        auto it = index_.find(&o);
        return it == index_.end() ? nullptr : &entries_[it->second];
    }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<Object*, size_t> index_;
};

class Subtract final : public RefVisitor {
  public:
    explicit Subtract(Graph& g) : g_(g) {}
    void visit(Object& target) override {
        if (Entry* e = g_.find(target)) --e->outside;
    }

  private:
    Graph& g_;
};

class Mark final : public RefVisitor {
  public:
    explicit Mark(Graph& g) : g_(g) {}
    void reach(Entry& e) {
        if (e.live) return;
        e.live = true;
        pending_.push_back(&e);
    }
    void visit(Object& target) override {
        if (Entry* e = g_.find(target)) reach(*e);
    }
    void run() {
        while (!pending_.empty()) {
            Entry* e = pending_.back();
            pending_.pop_back();
            e->node->traverse(*this);
        }
    }

  private:
    Graph& g_;
    std::vector<Entry*> pending_;
};

} // namespace

// Static initialisation runs on the main thread, before any worker can start.
const bool CycleCollector::mainThreadClaimed_ = Collectable::onMainThread();

size_t CycleCollector::collect() {
    std::vector<Collectable*> nodes;
    nodes.reserve(Collectable::count_);
    for (Collectable* c = Collectable::reveal(Collectable::first_); c; c = Collectable::reveal(c->next_))
        nodes.push_back(c);
    Graph graph(nodes);
    Subtract subtract(graph);
    for (Entry& e : graph.entries())
        e.node->traverse(subtract);
    // An object no reference owns yet is still being built by C++: keep it and what it reaches.
    Mark mark(graph);
    for (Entry& e : graph.entries())
        if (e.outside > 0 || e.object->refCount() == 0) mark.reach(e);
    mark.run();

    // Held here, no unreachable object is freed while the others drop their references.
    std::vector<std::pair<Ref<Object>, Collectable*>> unreachable;
    for (Entry& e : graph.entries())
        if (!e.live) unreachable.emplace_back(e.object, e.node);
    for (auto& [object, node] : unreachable)
        node->clearRefs();
    size_t freed = unreachable.size();
    unreachable.clear();
    return freed;
}

} // namespace rt
