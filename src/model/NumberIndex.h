#pragma once
// The numbers that the items of a list bear (a sheet's instance numbers): the first item from
// the head bearing each number, and the smallest positive number that none bears. The owner
// tells it of the changes it makes itself, so that it is kept up item by item; any other change
// of the list (its version moved on unseen) makes it rebuild from the list at its next use.

#include "model/DoubleLinkedList.h"

#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <unordered_map>

namespace tnw {

template <typename T, int T::*Number> class NumberIndex {
public:
    T* Find(const DoubleLinkedList<T>& list, int n) {
        Sync(list);
        const auto it = m_items.find(n);
        return it == m_items.end() ? nullptr : it->second.First;
    }

    int SmallestFree(const DoubleLinkedList<T>& list) {
        Sync(list);
        auto run = m_runs.upper_bound(1);
        if (run == m_runs.begin()) return 1;
        --run;
        if (run->second < 1) return 1;
        // A run reaching the largest int leaves no number above it: the search gives up there.
        return run->second == std::numeric_limits<int>::max() ? run->second : run->second + 1;
    }

    // Before the owner changes the list: true when the index is current, so that the change
    // can be told to it afterwards.
    bool Current(const DoubleLinkedList<T>& list) const {
        return m_list == &list && m_version == list.Version();
    }

    // item was just added at the head of the list, which was current before.
    void AddedAtHead(const DoubleLinkedList<T>& list, T* item) {
        Entry& e = m_items[item->*Number];
        e.First = item;
        if (e.Count++ == 0) Use(item->*Number);
        m_version = list.Version();
    }

    // item just left the list, which was current before.
    void Removed(const DoubleLinkedList<T>& list, T* item) {
        const int n = item->*Number;
        const auto it = m_items.find(n);
        if (it == m_items.end()) {
            m_version = list.Version();
            return;
        }
        Entry& e = it->second;
        if (--e.Count == 0) {
            m_items.erase(it);
            Release(n);
        } else if (e.First == item) {
            // Another item bears the number too: which one now comes first needs the list.
            m_list = nullptr;
            return;
        }
        m_version = list.Version();
    }

private:
    struct Entry {
        T* First = nullptr;
        int Count = 0;
    };

    void Sync(const DoubleLinkedList<T>& list) {
        if (Current(list)) return;
        m_items.clear();
        m_runs.clear();
        for (T* item : list) {
            if (!item) continue;
            Entry& e = m_items[item->*Number];
            if (e.Count++ == 0) {
                e.First = item;
                Use(item->*Number);
            }
        }
        m_list = &list;
        m_version = list.Version();
    }

    // The numbers in use as runs of consecutive numbers: first -> last.
    void Use(int n) {
        auto next = m_runs.upper_bound(n);
        const bool joinsNext =
            next != m_runs.end() && n < std::numeric_limits<int>::max() && next->first == n + 1;
        if (next != m_runs.begin()) {
            auto before = std::prev(next);
            if (before->second >= n) return;
            if (before->second == n - 1) {
                before->second = joinsNext ? next->second : n;
                if (joinsNext) m_runs.erase(next);
                return;
            }
        }
        const int last = joinsNext ? next->second : n;
        if (joinsNext) m_runs.erase(next);
        m_runs.emplace(n, last);
    }

    void Release(int n) {
        auto run = m_runs.upper_bound(n);
        if (run == m_runs.begin()) return;
        --run;
        const int first = run->first;
        const int last = run->second;
        if (last < n) return;
        m_runs.erase(run);
        if (first < n) m_runs.emplace(first, n - 1);
        if (n < last) m_runs.emplace(n + 1, last);
    }

    std::unordered_map<int, Entry> m_items;
    std::map<int, int> m_runs;
    const DoubleLinkedList<T>* m_list = nullptr;
    std::uint64_t m_version = 0;
};

} // namespace tnw
