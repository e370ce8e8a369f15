#include "services/EventManager.h"

#include <algorithm>

EventManager& EventManager::Single() {
    static EventManager single;
    return single;
}

void EventManager::AddListener(const std::string& key, Listener call) { EventDic[key].push_back(std::move(call)); }

void EventManager::RemoveListener(const std::string& key, const Listener& call) {
    auto it = EventDic.find(key);
    if (it == EventDic.end()) return;
    auto& list = it->second;
    if (auto found = std::find(list.begin(), list.end(), call); found != list.end()) list.erase(found);
}

void EventManager::InvokeEvent(const std::string& key, const std::any& arg) {
    for (size_t i = 0;; ++i) {
        // Listeners may add, remove or drop the key while we run, so look the list up each time
        // and call a copy: the vector may move under a running callback.
        auto it = EventDic.find(key);
        if (it == EventDic.end() || i >= it->second.size()) return;
        const Callback call = it->second[i].call;
        call(arg);
    }
}

void EventManager::RemoveKey(const std::string& key) { EventDic.erase(key); }
