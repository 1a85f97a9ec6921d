#pragma once

#include <stdexcept>
#include <vector>

/// Copies of an array with one element more or less.
namespace game::ExtArray {

template <class T>
std::vector<T> Add(std::vector<T> array, T item) {
    array.push_back(std::move(item));
    return array;
}

template <class T>
std::vector<T> Remove(std::vector<T> array, size_t index) {
    if (index >= array.size()) throw std::out_of_range("ExtArray::Remove: no such element");
    array.erase(array.begin() + index);
    return array;
}

}  // namespace game::ExtArray
