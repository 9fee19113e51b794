#pragma once
// Keys of kept measurements are the bytes of the values they were worked out
// from: two keys are equal only when every value is equal bit for bit.
#include <string>
#include <type_traits>
#include <vector>

namespace veltrano {

template <class T> void AppendBytes(std::string& key, const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// The count, then the elements.
template <class T> void AppendList(std::string& key, const std::vector<T>& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    AppendBytes(key, v.size());
    key.append(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T));
}

} // namespace veltrano
