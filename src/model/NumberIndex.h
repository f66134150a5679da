#pragma once
// Numbers that items bear (instance numbers, the numbers in instance names, wire numbers).
//
// NumberSet is a multiset of numbers that tells the smallest positive number not in it, kept as
// runs of consecutive numbers so that neither a change nor the question walks the numbers.
//
// NumberIndex follows the items of a list: the first item from the head bearing each number, and
// the smallest free number. The owner tells it of the changes it makes itself, so that it is kept
// up item by item; any other change of the list (its version moved on unseen) makes it rebuild
// from the list at its next use.

#include "model/DoubleLinkedList.h"

#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <unordered_map>

namespace tnw {

class NumberSet {
public:
    void Add(int n) {
        if (m_counts[n]++ == 0) Use(n);
    }
    void Remove(int n) {
        const auto it = m_counts.find(n);
        if (it == m_counts.end()) return;
        if (--it->second == 0) {
            m_counts.erase(it);
            Release(n);
        }
    }
    int Count(int n) const {
        const auto it = m_counts.find(n);
        return it == m_counts.end() ? 0 : it->second;
    }
    void Clear() {
        m_counts.clear();
        m_runs.clear();
    }

    // The smallest positive number not in the set; the largest int when every positive one is.
    int SmallestFree() const {
        auto run = m_runs.upper_bound(1);
        if (run == m_runs.begin()) return 1;
        --run;
        if (run->second < 1) return 1;
        return run->second == std::numeric_limits<int>::max() ? run->second : run->second + 1;
    }

private:
    void Use(int n) {
        auto next = m_runs.upper_bound(n);
        const bool joinsNext =
            next != m_runs.end() && n < std::numeric_limits<int>::max() && next->first == n + 1;
        if (next != m_runs.begin()) {
            auto before = std::prev(next);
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

    std::unordered_map<int, int> m_counts;
    // The numbers in the set as runs of consecutive numbers: first -> last.
    std::map<int, int> m_runs;
};

template <typename T, int T::*Number> class NumberIndex {
public:
    T* Find(const DoubleLinkedList<T>& list, int n) {
        Sync(list);
        const auto it = m_first.find(n);
        return it == m_first.end() ? nullptr : it->second;
    }

    int SmallestFree(const DoubleLinkedList<T>& list) {
        Sync(list);
        return m_numbers.SmallestFree();
    }

    // Before the owner changes the list: true when the index is current, so that the change
    // can be told to it afterwards.
    bool Current(const DoubleLinkedList<T>& list) const {
        return m_list == &list && m_version == list.Version();
    }

    // item was just added at the head of the list, which was current before.
    void AddedAtHead(const DoubleLinkedList<T>& list, T* item) {
        m_first[item->*Number] = item;
        m_numbers.Add(item->*Number);
        m_version = list.Version();
    }

    // item was just appended at the tail of the list, which was current before: an item
    // nearer the head bearing its number stays the first.
    void AddedAtTail(const DoubleLinkedList<T>& list, T* item) {
        m_first.try_emplace(item->*Number, item);
        m_numbers.Add(item->*Number);
        m_version = list.Version();
    }

    // item just left the list, which was current before.
    void Removed(const DoubleLinkedList<T>& list, T* item) {
        const int n = item->*Number;
        m_numbers.Remove(n);
        const auto it = m_first.find(n);
        if (m_numbers.Count(n) == 0) {
            if (it != m_first.end()) m_first.erase(it);
        } else if (it != m_first.end() && it->second == item) {
            // Another item bears the number too: which one now comes first needs the list.
            m_list = nullptr;
            return;
        }
        m_version = list.Version();
    }

private:
    void Sync(const DoubleLinkedList<T>& list) {
        if (Current(list)) return;
        m_first.clear();
        m_numbers.Clear();
        for (T* item : list) {
            if (!item) continue;
            m_first.try_emplace(item->*Number, item);
            m_numbers.Add(item->*Number);
        }
        m_list = &list;
        m_version = list.Version();
    }

    std::unordered_map<int, T*> m_first;
    NumberSet m_numbers;
    const DoubleLinkedList<T>* m_list = nullptr;
    std::uint64_t m_version = 0;
};

} // namespace tnw
