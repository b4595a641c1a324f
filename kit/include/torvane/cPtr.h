#pragma once
#include <cstddef>
#include <type_traits>
#include <utility>

#include "torvane/cRefCount.h"

namespace torvane {

// Counted pointer: the object pointer (possibly an interface of the object) and a
// pointer to the cRefCount inside the same object. Copying adds a reference,
// destruction and reset release it.
template <class T>
class cPtr {
public:
    cPtr() noexcept = default;
    cPtr(std::nullptr_t) noexcept {}

    // From a concrete object that carries its own count.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_base_of_v<cRefCount, U>>>
    cPtr(U* object) noexcept : m_Obj(object), m_Count(object)
    {
        if (m_Count)
            m_Count->addRef();
        else
            m_Obj = nullptr;
    }

    // From an interface pointer and the count of the object behind it.
    cPtr(T* object, const cRefCount* count) noexcept : m_Obj(object), m_Count(object ? count : nullptr)
    {
        if (!m_Count)
            m_Obj = nullptr;
        if (m_Count)
            m_Count->addRef();
    }

    cPtr(const cPtr& other) noexcept : m_Obj(other.m_Obj), m_Count(other.m_Count)
    {
        if (m_Count)
            m_Count->addRef();
    }
    cPtr(cPtr&& other) noexcept : m_Obj(other.m_Obj), m_Count(other.m_Count)
    {
        other.m_Obj = nullptr;
        other.m_Count = nullptr;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    cPtr(const cPtr<U>& other) noexcept : m_Obj(other.get()), m_Count(other.getRefCount())
    {
        if (m_Count)
            m_Count->addRef();
    }

    ~cPtr() { reset(); }

    cPtr& operator=(const cPtr& other) noexcept
    {
        cPtr copy(other);
        swap(copy);
        return *this;
    }
    cPtr& operator=(cPtr&& other) noexcept
    {
        cPtr moved(std::move(other));
        swap(moved);
        return *this;
    }
    cPtr& operator=(std::nullptr_t) noexcept
    {
        reset();
        return *this;
    }

    void reset() noexcept
    {
        const cRefCount* count = m_Count;
        m_Obj = nullptr;
        m_Count = nullptr;
        if (count)
            count->release();
    }
    void swap(cPtr& other) noexcept
    {
        std::swap(m_Obj, other.m_Obj);
        std::swap(m_Count, other.m_Count);
    }

    T* get() const noexcept { return m_Obj; }
    T* operator->() const noexcept { return m_Obj; }
    T& operator*() const noexcept { return *m_Obj; }
    explicit operator bool() const noexcept { return m_Obj != nullptr; }
    bool isValid() const noexcept { return m_Obj != nullptr; }
    const cRefCount* getRefCount() const noexcept { return m_Count; }

    template <class U>
    bool operator==(const cPtr<U>& other) const noexcept
    {
        return m_Count == other.getRefCount();
    }
    bool operator==(std::nullptr_t) const noexcept { return m_Obj == nullptr; }

private:
    T* m_Obj = nullptr;
    const cRefCount* m_Count = nullptr;
};

// Interface query: the same object seen through another of its interfaces, or null.
template <class T, class U>
cPtr<T> ptrCast(const cPtr<U>& from)
{
    if (!from)
        return cPtr<T>();
    T* cast = dynamic_cast<T*>(from.get());
    return cast ? cPtr<T>(cast, from.getRefCount()) : cPtr<T>();
}

} // namespace torvane
