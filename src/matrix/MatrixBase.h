#pragma once
// What the two matrix templates share: size rules, messages and the range warning.

#include "core/Report.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace tnw::detail {

// Largest element count a matrix may hold.
inline constexpr std::int64_t kMaxElements = std::numeric_limits<std::int32_t>::max();

// A requested count as stored: negative counts keep 0.
inline std::uint32_t StoredCount(std::int64_t n) noexcept {
    if (n < 0) return 0;
    if (n > std::numeric_limits<std::uint32_t>::max())
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(n);
}

// Storage lent by a matrix about to be replaced to the next storage of exactly its size made on
// this thread: the value computed for a wire lands in the wire's own storage instead of new
// storage. One block at a time; what nobody took goes back when the loan ends.
template <typename T> class StorageLoan {
public:
    StorageLoan() = default;
    StorageLoan(const StorageLoan&) = delete;
    StorageLoan& operator=(const StorageLoan&) = delete;
    ~StorageLoan() {
        if (m_lending && s_block) std::allocator<T>().deallocate(s_block, s_size);
        if (m_lending) s_block = nullptr;
        s_catching = false;
    }

    // Takes the storage of elements (left empty); false when another loan is running or the
    // storage is not exactly its elements.
    template <typename Store> bool Lend(Store& elements) {
        if (s_block || s_catching || elements.empty() || elements.capacity() != elements.size())
            return false;
        s_catching = true;
        Store().swap(elements);
        s_catching = false;
        m_lending = s_block != nullptr;
        return m_lending;
    }

    // For the allocator: the lent block when it has n elements.
    static T* Take(std::size_t n) noexcept {
        if (!s_block || s_size != n) return nullptr;
        T* block = s_block;
        s_block = nullptr;
        return block;
    }
    // For the allocator: true when the block freed is the one being lent.
    static bool Catch(T* block, std::size_t n) noexcept {
        if (!s_catching) return false;
        s_catching = false;
        s_block = block;
        s_size = n;
        return true;
    }

private:
    bool m_lending = false;
    static inline thread_local T* s_block = nullptr;
    static inline thread_local std::size_t s_size = 0;
    static inline thread_local bool s_catching = false;
};

// The allocator of matrix storage: an element made without a value is left unset, so storage
// that a computation writes whole need not be zeroed first. Filled storage is asked for
// explicitly (assign with a value). Storage on loan is taken first.
template <typename T> struct ElementAllocator : std::allocator<T> {
    template <typename U> struct rebind { using other = ElementAllocator<U>; };
    ElementAllocator() = default;
    template <typename U> ElementAllocator(const ElementAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (T* lent = StorageLoan<T>::Take(n)) return lent;
        return std::allocator<T>::allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (!StorageLoan<T>::Catch(p, n)) std::allocator<T>::deallocate(p, n);
    }
    template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <typename U, typename... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
template <typename T> using ElementVector = std::vector<T, ElementAllocator<T>>;

// The elements of a matrix: its own, or shared with other matrices after Share until one of
// them writes. Every access that can write (the non-const ones) first makes the elements its
// own, copying them when another matrix still shares them; reading needs no copy. A copy of a
// store has elements of its own.
template <typename T> class ElementStore {
public:
    ElementStore() = default;
    ElementStore(const ElementStore& other)
        : m_own(other.m_shared ? ElementVector<T>(other.m_shared->begin(), other.m_shared->end())
                               : other.m_own) {}
    ElementStore(ElementStore&& other) noexcept = default;
    ElementStore& operator=(const ElementStore&) = delete;
    ElementStore& operator=(ElementStore&&) = delete;

    // A store with the same elements, shared until either side writes.
    ElementStore Share() {
        if (!m_shared && !m_own.empty()) {
            m_shared = std::make_shared<ElementVector<T>>(std::move(m_own));
            ElementVector<T>().swap(m_own);
        }
        ElementStore shared;
        if (m_shared)
            shared.m_shared = m_shared;
        else
            shared.m_own = m_own;
        return shared;
    }

    // True while another store still shares the elements: writing would copy them.
    bool Shared() const noexcept { return m_shared && m_shared.use_count() > 1; }

    const T* data() const noexcept { return Values().data(); }
    T* data() { return Own().data(); }
    std::size_t size() const noexcept { return Values().size(); }
    bool empty() const noexcept { return Values().empty(); }
    // Of the storage it owns: shared elements are never lent.
    std::size_t capacity() const noexcept { return m_own.capacity(); }
    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + size(); }
    T* begin() { return data(); }
    T* end() { return Own().data() + m_own.size(); }
    const T& operator[](std::size_t i) const noexcept { return Values()[i]; }
    T& operator[](std::size_t i) { return Own()[i]; }

    void assign(std::size_t count, const T& value) {
        m_shared.reset();
        m_own.assign(count, value);
    }
    void resize(std::size_t count) { Own().resize(count); }
    void swap(ElementStore& other) noexcept {
        m_own.swap(other.m_own);
        m_shared.swap(other.m_shared);
    }

private:
    const ElementVector<T>& Values() const noexcept { return m_shared ? *m_shared : m_own; }
    ElementVector<T>& Own() {
        if (m_shared) [[unlikely]]
            Unshare();
        return m_own;
    }
    void Unshare() {
        if (m_shared.use_count() == 1)
            m_own.swap(*m_shared);
        else
            ElementVector<T>(m_shared->begin(), m_shared->end()).swap(m_own);
        m_shared.reset();
    }

    ElementVector<T> m_own;
    std::shared_ptr<ElementVector<T>> m_shared;
};

// Marks the constructors that leave every element unset, for results written whole at once.
struct Unset {};

// Obtains zero-filled storage of rows x cols x width values (with `zeroed` clear, storage whose
// values are left unset), or reports and leaves it empty. Returns false when the matrix must be
// left 0 x 0 (too big or out of memory).
template <typename T>
bool AllocateElements(ElementStore<T>& elements, std::int64_t rows, std::int64_t cols, int width,
                      const char* word, bool zeroed = true) {
    if (rows < 1 || cols < 1) {
        ReportError("Number of Rows or Columns was negative");
        return true;
    }
    if (rows > kMaxElements || cols > kMaxElements || rows * cols > kMaxElements) {
        ReportError(std::string("Not enough memory for ") + word + " Matrix");
        return false;
    }
    try {
        const auto count = static_cast<std::size_t>(rows * cols * width);
        if (zeroed)
            elements.assign(count, T{});
        else
            elements.resize(count);
    } catch (const std::bad_alloc&) {
        ReportError(std::string("Not enough memory for ") + word + " Matrix");
        return false;
    }
    return true;
}

// Counts a failed range check and shows its warning; from the fifth on the object goes silent,
// and the fifth aborts a run in progress.
inline void RangeWarning(std::int32_t& overflowCount, bool overflow) {
    if (overflowCount < std::numeric_limits<std::int32_t>::max()) ++overflowCount;
    const char* title = overflow ? "Overflow!" : "Underflow!";
    if (overflowCount <= 4)
        ReportWarning(title, title);
    else if (overflowCount == 5)
        RunState::Abort();
}

inline constexpr std::uint32_t kIllegalIndex = 0xFFFFFFFFu;

} // namespace tnw::detail
