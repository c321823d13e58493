#pragma once
// ComponentList: the components of a scene object, in the order they were added. The first few
// are held inside the object itself, so that building an object with up to four components (nearly
// all of a level's tiles, pucks and walls) asks the heap for nothing beyond the components; a
// longer list moves to the heap and grows there. It reads like a vector of owning pointers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

class Component;

class ComponentList {
public:
    using value_type = std::unique_ptr<Component>;
    using iterator = value_type*;
    using const_iterator = const value_type*;

    ComponentList() = default;
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;
    // Components go first to last, as they were added.
    ~ComponentList() {
        for (uint32_t i = 0; i < size_; ++i) data_[i].reset();
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    value_type& operator[](size_t i) { return data_[i]; }
    const value_type& operator[](size_t i) const { return data_[i]; }
    iterator begin() { return data_; }
    iterator end() { return data_ + size_; }
    const_iterator begin() const { return data_; }
    const_iterator end() const { return data_ + size_; }

    void push_back(value_type c) {
        if (size_ == capacity_) Grow();
        data_[size_++] = std::move(c);
    }
    // Removes one component, keeping the order of the others; returns where the next one now is.
    iterator erase(const_iterator at) {
        const auto i = static_cast<uint32_t>(at - data_);
        value_type gone = std::move(data_[i]);
        for (uint32_t k = i; k + 1 < size_; ++k) data_[k] = std::move(data_[k + 1]);
        --size_;
        return data_ + i;
    }

private:
    static constexpr uint32_t kInline = 4;

    void Grow() {
        const uint32_t capacity = capacity_ * 2;
        auto bigger = std::make_unique<value_type[]>(capacity);
        for (uint32_t i = 0; i < size_; ++i) bigger[i] = std::move(data_[i]);
        heap_ = std::move(bigger);
        data_ = heap_.get();
        capacity_ = capacity;
    }

    value_type inline_[kInline];
    std::unique_ptr<value_type[]> heap_;
    value_type* data_ = inline_;
    uint32_t size_ = 0, capacity_ = kInline;
};
