#pragma once
// A multicast callback list; a listener may be removed while the signal is being raised.
#include <functional>
#include <map>

namespace engine {

template <typename... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback cb) {
        listeners[nextId] = std::move(cb);
        return nextId++;
    }
    void Remove(int id) { listeners.erase(id); }
    void Clear() { listeners.clear(); }
    bool Empty() const { return listeners.empty(); }

    void operator()(Args... args) const {
        auto copy = listeners;  // listeners added or removed during dispatch take effect next time
        for (auto& [id, cb] : copy) {
            if (listeners.count(id)) cb(args...);
        }
    }

private:
    std::map<int, Callback> listeners;
    int nextId = 1;
};

}  // namespace engine
