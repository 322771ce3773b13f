/*
 * Wraps a std::vector behind int indexes. Access by index goes through Checked, while GetData and
 * the iterators reach the elements without a range test. Calls that grow the array may move its
 * storage, so pointers, references and iterators taken earlier hold only while the reserved room
 * suffices.
 */
#pragma once
// The class library's growable array: indexes are int, a bad index throws (as its release build
// did), new elements are default-constructed, and assignment copies every element.

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// ARG is how the setters take an element. The moving Add exists only for the default ARG, because
// beside a by-value ARG it would make a call with a temporary ambiguous.
template <class T, class ARG = const T&>
class CArray {
public:
    CArray() = default;
    CArray(const CArray&) = default;
    CArray& operator=(const CArray&) = default;
    // Moving hands over the storage without copying elements; noexcept lets a std::vector of
    // arrays move them when it reallocates.
    CArray(CArray&&) noexcept = default;
    CArray& operator=(CArray&&) noexcept = default;

    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return GetSize(); }
    // -1 when empty, so a loop up to and including it does not run.
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_data.empty(); }

    void SetSize(int newSize, int /*growBy*/ = -1)
    {
        // Tested first, since resize takes an unsigned size and would see -1 as a huge count.
        if (newSize < 0)
            throw std::invalid_argument("CArray::SetSize");
        m_data.resize(newSize);
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    // Room for count elements in all: adding up to there moves none of them.
    void Reserve(int count) { m_data.reserve(static_cast<size_t>(std::max(count, 0))); }
    // The elements it has room for in all.
    int GetRoom() const { return static_cast<int>(std::min<size_t>(m_data.capacity(), INT_MAX)); }
    // Destroys the elements but keeps their room for refilling; FreeExtra asks for it to be given
    // back.
    void RemoveAll() { m_data.clear(); }

    const T& GetAt(int index) const { return m_data[Checked(index)]; }
    T& GetAt(int index) { return m_data[Checked(index)]; }
    void SetAt(int index, ARG element) { m_data[Checked(index)] = element; }
    T& ElementAt(int index) { return m_data[Checked(index)]; }
    const T& ElementAt(int index) const { return m_data[Checked(index)]; }
    const T& operator[](int index) const { return GetAt(index); }
    T& operator[](int index) { return GetAt(index); }
    T* GetData() { return m_data.data(); }
    const T* GetData() const { return m_data.data(); }

    void SetAtGrow(int index, ARG element)
    {
        if (index < 0)
            throw std::invalid_argument("CArray::SetAtGrow");
        // Setting index 5 in an array of 3 makes the size 6, with elements 3 and 4
        // default-constructed.
        if (index >= GetSize())
            m_data.resize(index + 1);
        m_data[index] = element;
    }
    int Add(ARG element)
    {
        m_data.push_back(element);
        return GetSize() - 1;
    }
    int Add(T&& element)
        requires std::is_same_v<ARG, const T&>
    {
        m_data.push_back(std::move(element));
        return GetSize() - 1;
    }
    // A default element added at the end, for a reader to fill in place.
    T& AddNew() { return m_data.emplace_back(); }
    int Append(const CArray& source)
    {
        // The old size is also the index of the first element appended.
        const int old = GetSize();
        if (&source == this) {
            // A vector may not insert a range of its own elements, so appending an array to itself
            // goes through a copy.
            const std::vector<T> copy(m_data);
            m_data.insert(m_data.end(), copy.begin(), copy.end());
        } else {
            m_data.insert(m_data.end(), source.m_data.begin(), source.m_data.end());
        }
        return old;
    }
    void Copy(const CArray& source)
    {
        if (&source != this)
            m_data = source.m_data;
    }
    // An index at or past the end grows the array up to it, as the class library does.
    void InsertAt(int index, ARG element, int count = 1)
    {
        if (index < 0 || count < 0)
            throw std::invalid_argument("CArray::InsertAt");
        // Copied before the resize, which could move the storage that element refers to. Inserting
        // 2 at index 5 into an array of 3 first grows it to 5, then ends at 7.
        const T value(element);
        if (index >= GetSize())
            m_data.resize(index);
        m_data.insert(m_data.begin() + index, count, value);
    }
    void InsertAt(int start, const CArray& source)
    {
        if (start < 0)
            throw std::invalid_argument("CArray::InsertAt");
        // The source may be this array, which the resize would change and insert may not read
        // from.
        const std::vector<T> copy(source.m_data);
        if (start > GetSize())
            m_data.resize(start);
        m_data.insert(m_data.begin() + start, copy.begin(), copy.end());
    }
    void RemoveAt(int index, int count = 1)
    {
        // A count of 0 passes even at index GetSize() and removes nothing.
        if (index < 0 || count < 0 || index + count > GetSize())
            throw std::invalid_argument("CArray::RemoveAt");
        m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    }

    typename std::vector<T>::iterator begin() { return m_data.begin(); }
    typename std::vector<T>::iterator end() { return m_data.end(); }
    typename std::vector<T>::const_iterator begin() const { return m_data.begin(); }
    typename std::vector<T>::const_iterator end() const { return m_data.end(); }

private:
    size_t Checked(int index) const
    {
        if (index < 0 || index >= GetSize())
            throw std::invalid_argument("CArray index out of range");
        // The range test has ruled out negatives, so the cast keeps the value.
        return static_cast<size_t>(index);
    }

    std::vector<T> m_data;
};
