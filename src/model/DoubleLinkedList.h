#pragma once
// The doubly linked list of sheets, components and wires. It owns its nodes only, never the
// listed objects; insertion is at the head, so lists read newest first.

#include <cstddef>
#include <cstdint>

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
    ~DoubleLinkedList() { Clear(); }

    bool Add(T* item) {
        Node* node = new Node{nullptr, item, Head};
        if (Head)
            Head->Prev = node;
        else
            Tail = node;
        Head = node;
        Changed(+1);
        return true;
    }

    bool Append(T* item) {
        Node* node = new Node{Tail, item, nullptr};
        if (Tail)
            Tail->Next = node;
        else
            Head = node;
        Tail = node;
        Changed(+1);
        return true;
    }

    Node* Find(const T* item) const {
        for (Node* n = Head; n; n = n->Next)
            if (n->Item == item) return n;
        return nullptr;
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
        if (node->Prev)
            node->Prev->Next = node->Next;
        else
            Head = node->Next;
        if (node->Next)
            node->Next->Prev = node->Prev;
        else
            Tail = node->Prev;
        delete node;
        Changed(-1);
        return true;
    }

    bool Clear() {
        Node* n = Head;
        while (n) {
            Node* next = n->Next;
            delete n;
            n = next;
        }
        Head = Tail = nullptr;
        m_count = 0;
        ++m_version;
        return true;
    }
    bool Reset() { return Clear(); }

    bool IsEmpty() const { return Head == nullptr; }

    // Null for an empty list.
    T* Last() const { return Tail ? Tail->Item : nullptr; }

    // Changes with every insertion and removal; lets indexes over the list know they are stale.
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
    void Changed(int delta) {
        m_count += delta;
        ++m_version;
    }

    std::ptrdiff_t m_count = 0;
    std::uint64_t m_version = 0;
};

} // namespace tnw
