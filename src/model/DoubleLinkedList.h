#pragma once
// The doubly linked list of sheets, components and wires. It owns its nodes only, never the
// listed objects; insertion is at the head, so lists read newest first.
//
// Find keeps an index of the nodes by item, made at its first use and kept up by every change
// after that, so that removing items from a large list costs no walk per item. Nodes come from
// blocks that the list keeps until it goes: a node given up is used again by the next insertion.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tnw {

template <typename T> class DoubleLinkedList {
public:
    struct Node {
        Node* Prev = nullptr;
        T* Item = nullptr;
        Node* Next = nullptr;
    };

    Node* Head = nullptr;
    Node* Tail = nullptr;

    DoubleLinkedList() = default;
    DoubleLinkedList(const DoubleLinkedList&) = delete;
    DoubleLinkedList& operator=(const DoubleLinkedList&) = delete;
    ~DoubleLinkedList() = default;

    bool Add(T* item) {
        Node* node = NewNode(nullptr, item, Head);
        if (Head)
            Head->Prev = node;
        else
            Tail = node;
        Head = node;
        if (m_indexed) {
            // The new node is the item's first from the head.
            Entry& e = m_index[item];
            e.First = node;
            ++e.Count;
        }
        Changed(+1);
        return true;
    }

    bool Append(T* item) {
        Node* node = NewNode(Tail, item, nullptr);
        if (Tail)
            Tail->Next = node;
        else
            Head = node;
        Tail = node;
        if (m_indexed) {
            Entry& e = m_index[item];
            if (e.Count++ == 0) e.First = node;
        }
        Changed(+1);
        return true;
    }

    // The node nearest the head holding item; null when item is not listed.
    Node* Find(const T* item) const {
        if (!m_indexed) BuildIndex();
        const auto it = m_index.find(item);
        return it == m_index.end() ? nullptr : it->second.First;
    }

    // The item after the first node holding item; null at the tail or when item is not listed.
    T* Next(const T* item) const {
        Node* n = Find(item);
        return n && n->Next ? n->Next->Item : nullptr;
    }

    int Count() const { return static_cast<int>(m_count); }

    // Null for an index outside the list.
    T* Get(int index) const {
        if (index < 0) return nullptr;
        Node* n = Head;
        for (int i = 0; n && i < index; ++i)
            n = n->Next;
        return n ? n->Item : nullptr;
    }

    int IndexOf(const T* item) const {
        int i = 0;
        for (Node* n = Head; n; n = n->Next, ++i)
            if (n->Item == item) return i;
        return i;
    }

    // The node must belong to this list.
    bool Remove(Node* node) {
        if (!node) return false;
        if (m_indexed) Unindex(node);
        if (node->Prev)
            node->Prev->Next = node->Next;
        else
            Head = node->Next;
        if (node->Next)
            node->Next->Prev = node->Prev;
        else
            Tail = node->Prev;
        FreeNode(node);
        Changed(-1);
        return true;
    }

    bool Clear() {
        Node* n = Head;
        while (n) {
            Node* next = n->Next;
            FreeNode(n);
            n = next;
        }
        Head = Tail = nullptr;
        m_count = 0;
        m_index.clear();
        m_indexed = false;
        m_version = ++s_versions;
        return true;
    }
    bool Reset() { return Clear(); }

    bool IsEmpty() const { return Head == nullptr; }

    // Null for an empty list.
    T* Last() const { return Tail ? Tail->Item : nullptr; }

    // Changes with every insertion and removal, to a value no list had before; lets indexes
    // over the list know they are stale.
    std::uint64_t Version() const { return m_version; }

    // Walks the items from the head: for (T* item : list).
    class Iterator {
    public:
        explicit Iterator(Node* n) : m_node(n) {}
        T* operator*() const { return m_node->Item; }
        Iterator& operator++() {
            m_node = m_node->Next;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_node != other.m_node; }

    private:
        Node* m_node;
    };
    Iterator begin() const { return Iterator(Head); }
    Iterator end() const { return Iterator(nullptr); }

private:
    struct Entry {
        Node* First = nullptr;
        std::size_t Count = 0;
    };

    Node* NewNode(Node* prev, T* item, Node* next) {
        if (!m_free) Grow();
        Node* node = m_free;
        m_free = node->Next;
        *node = Node{prev, item, next};
        return node;
    }

    void FreeNode(Node* node) {
        *node = Node{nullptr, nullptr, m_free};
        m_free = node;
    }

    // Each block as large as all before it, so a list of n items takes about log n blocks.
    void Grow() {
        const std::size_t size = std::clamp<std::size_t>(m_capacity, 16, std::size_t{1} << 16);
        m_blocks.push_back(std::make_unique<Node[]>(size));
        Node* block = m_blocks.back().get();
        for (std::size_t i = 0; i < size; ++i)
            block[i].Next = i + 1 < size ? &block[i + 1] : m_free;
        m_free = block;
        m_capacity += size;
    }

    void Changed(int delta) {
        m_count += delta;
        m_version = ++s_versions;
    }

    void BuildIndex() const {
        m_index.clear();
        for (Node* n = Head; n; n = n->Next) {
            Entry& e = m_index[n->Item];
            if (e.Count++ == 0) e.First = n;
        }
        m_indexed = true;
    }

    // Before node leaves the list: a later node holding the same item becomes its first.
    void Unindex(Node* node) {
        const auto it = m_index.find(node->Item);
        if (it == m_index.end()) return;
        Entry& e = it->second;
        if (--e.Count == 0) {
            m_index.erase(it);
            return;
        }
        if (e.First != node) return;
        Node* next = node->Next;
        while (next && next->Item != node->Item)
            next = next->Next;
        e.First = next;
    }

    std::vector<std::unique_ptr<Node[]>> m_blocks;
    Node* m_free = nullptr;
    std::size_t m_capacity = 0;
    std::ptrdiff_t m_count = 0;
    std::uint64_t m_version = ++s_versions;
    mutable std::unordered_map<const T*, Entry> m_index;
    mutable bool m_indexed = false;
    static inline std::uint64_t s_versions = 0;
};

} // namespace tnw
