#pragma once
// Process-wide publish-and-subscribe hub keyed by text. Dispatch is synchronous, on the main
// thread; a listener's exception reaches the code that raised the event.
#include <any>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

class EventManager {
public:
    using Callback = std::function<void(const std::any& arg)>;

    /// A subscribed callback with an identity, so that a listener built anew for the same
    /// object and method removes the one subscribed earlier.
    struct Listener {
        /// `method` of `target`; identity is the pair.
        template <typename T>
        Listener(T* target, void (T::*method)(const std::any&))
            : target(target),
              method(MethodId(method)),
              call([target, method](const std::any& a) { (target->*method)(a); }) {}
        /// A function with an explicit identity: the owner and a name unique for that owner.
        Listener(const void* owner, std::string name, Callback call)
            : target(owner), method(std::move(name)), call(std::move(call)) {}

        bool operator==(const Listener& other) const { return target == other.target && method == other.method; }

        const void* target;
        std::string method;
        Callback call;

    private:
        template <typename M>
        static std::string MethodId(M method) {
            std::string id = std::type_index(typeid(M)).name();
            id.push_back(':');
            const auto at = id.size();
            id.resize(at + sizeof(M));
            std::memcpy(id.data() + at, &method, sizeof(M));
            return id;
        }
    };

    static EventManager& Single();

    /// Appends `call` to the key's list (created on first use); no duplicate check.
    void AddListener(const std::string& key, Listener call);
    /// Removes the first listener equal to `call`; anything else changes nothing.
    void RemoveListener(const std::string& key, const Listener& call);
    /// Calls the key's listeners in subscription order, walking the live list by position:
    /// one added during the dispatch is called in it; removing one at or before the current
    /// position makes the next one skip this dispatch. An unknown key does nothing.
    void InvokeEvent(const std::string& key, const std::any& arg = {});
    /// Removes the key and all its listeners.
    void RemoveKey(const std::string& key);

    /// Key -> listeners in subscription order; a list lives until RemoveKey.
    std::map<std::string, std::vector<Listener>> EventDic;
};
