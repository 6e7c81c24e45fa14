#pragma once

#include "runtime/Array.h"
#include "runtime/ClassInfo.h"
#include "runtime/Error.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace rt {

template <class T> const ClassInfo& classOf();

// How a typed list keeps its elements as values: engine objects (held as T*), Ints (any number or
// null, read by the 32-bit rule) or Strings (null reads as empty).
// Only the members that are used need T complete, so a header can hold a list of a class it
// merely declares.
template <class T> struct ListElement {
    static_assert(std::is_class_v<T>);
    static bool accepts(const Value& v) { return v.isObject() && dynamic_cast<T*>(v.asObject()); }
    static T* read(const Value& v) { return static_cast<T*>(v.asObject()); }
    static Value write(T* item) { return Value(static_cast<Object*>(item)); }
    static std::string name() { return classOf<T>().name; }
};

template <> struct ListElement<int32_t> {
    static bool accepts(const Value& v) { return v.isNull() || v.isNumber(); }
    static int32_t read(const Value& v) { return v.asInt(); }
    static Value write(int32_t item) { return Value(item); }
    static std::string name() { return "Int"; }
};

template <> struct ListElement<std::string> {
    static bool accepts(const Value& v) { return v.isNull() || v.isString(); }
    static std::string read(const Value& v) { return v.asString(); }
    static Value write(const std::string& item) { return Value(item); }
    static std::string name() { return "String"; }
};

// An engine object's list that scripts see as an Array: every read from a script gives the same
// Array, and a script's push, sort or assignment changes what C++ reads here. Copies of a ListOf
// share the one list. The Array is typed, so a script cannot store an element of another class,
// nor a null unless the list has holes (a group's removed members).
template <class T, bool HasHoles = false> class ListOf {
    using Element = ListElement<T>;

  public:
    static constexpr bool holdsObjects = !std::is_same_v<T, int32_t> && !std::is_same_v<T, std::string>;
    using Item = std::conditional_t<holdsObjects, T*, T>;
    // What a copy of the contents keeps: objects stay alive in it.
    using Held = std::conditional_t<holdsObjects, Ref<T>, T>;

    ListOf() = default;
    ListOf(std::initializer_list<Held> items) {
        for (const Held& item : items)
            push_back(itemOf(item));
    }

    // The script's own Array when its elements fit (it becomes typed), else a checked copy.
    static ListOf adopt(const Value& v) {
        ListOf out;
        if (v.isNull()) return out;
        Array* given = v.asArray();
        if (!given) throw Error("Expected a list of " + Element::name() + ", got " + v.typeName());
        if (given->elementType() == &elementType()) {
            out.array_ = given;
        } else if (!given->elementType()) {
            given->setElementType(elementType());
            out.array_ = given;
        } else {
            auto copy = make<Array>(given->items());
            copy->setElementType(elementType());
            out.array_ = copy;
        }
        return out;
    }

    size_t size() const noexcept { return array_ ? array_->size() : 0; }
    bool empty() const noexcept { return size() == 0; }
    Item operator[](size_t i) const { return Element::read(array_->items()[i]); }
    Item front() const { return (*this)[0]; }
    Item back() const { return (*this)[size() - 1]; }

    void push_back(const Item& item) { array().items().push_back(Element::write(item)); }
    void set(size_t i, const Item& item) { array().items().at(i) = Element::write(item); }
    void insert(size_t i, const Item& item) {
        auto& items = array().items();
        items.insert(items.begin() + std::min(i, items.size()), Element::write(item));
    }
    void erase(size_t i) {
        auto& items = array().items();
        items.erase(items.begin() + i);
    }
    // Takes out the first occurrence; false when there is none.
    bool remove(const Item& item) {
        int32_t i = indexOf(item);
        if (i >= 0) erase(size_t(i));
        return i >= 0;
    }
    void clear() {
        if (array_) array_->items().clear();
    }
    // Replaces the contents in place, so a script holding the list sees the new ones.
    void assign(const std::vector<Item>& items) {
        auto& values = array().items();
        values.clear();
        for (const Item& item : items)
            values.push_back(Element::write(item));
    }
    int32_t indexOf(const Item& item) const {
        for (size_t i = 0; i < size(); ++i)
            if ((*this)[i] == item) return int32_t(i);
        return -1;
    }
    bool contains(const Item& item) const { return indexOf(item) >= 0; }
    // A copy of the contents, for a loop whose body may change the list.
    std::vector<Held> toVector() const {
        std::vector<Held> out;
        for (Item item : *this)
            out.push_back(Held(item));
        return out;
    }

    // Empties the list in place and gives what it held, alive, for the caller to finish off (a
    // destroy or a removal hook may touch the list again).
    std::vector<Held> takeAll() {
        std::vector<Held> out = toVector();
        clear();
        return out;
    }

    // Visits by index while holding the list, so a loop body may change or replace it.
    class Iterator {
      public:
        Iterator(Ref<Array> list, size_t i) : list_(std::move(list)), i_(i) {}
        Item operator*() const { return Element::read(list_->items()[i_]); }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        // For range-for, against end(): the bound is the list's size at each step.
        bool operator!=(const Iterator&) const { return list_ && i_ < list_->size(); }

      private:
        Ref<Array> list_;
        size_t i_;
    };
    Iterator begin() const { return Iterator(array_, 0); }
    Iterator end() const { return Iterator(nullptr, 0); }

    // The Array scripts see, made on first use.
    Array& array() const {
        if (!array_) {
            array_ = make<Array>();
            array_->setElementType(elementType());
        }
        return *array_;
    }

  private:
    static Item itemOf(const Held& held) {
        if constexpr (holdsObjects)
            return held.get();
        else
            return held;
    }
    static bool accepts(const Value& v) { return (HasHoles && v.isNull()) || Element::accepts(v); }
    static const ElementType& elementType() {
        static const ElementType type{&Element::name, &accepts};
        return type;
    }

    mutable Ref<Array> array_;
};

// A list whose empty slots are nulls.
template <class T> using ListWithHoles = ListOf<T, true>;

} // namespace rt
