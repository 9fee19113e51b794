#pragma once
// The number of fields of an aggregate (a struct with no constructor of its
// own and no base), counted as the program is built: the most initializers
// a brace list of it takes. A check beside a list that names every field of
// a struct holds the list to the struct, so a field added to the struct and
// left out of the list stops the build:
//
//   static_assert(FieldCountOf<CranePose>() == kPoseFields.size());
#include <cstddef>
#include <type_traits>
#include <utility>

namespace veltrano {

namespace field_count_detail {

// Stands for the initializer of any field; only ever named where nothing is
// evaluated.
struct AnyField {
    template <class T> operator T() const;
};

template <class T, class... Fields>
concept BraceInitializable = requires {
    T{std::declval<Fields>()...};
};

template <class T, class... Fields> constexpr std::size_t Count() {
    if constexpr (BraceInitializable<T, Fields..., AnyField>)
        return Count<T, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}

} // namespace field_count_detail

template <class T> constexpr std::size_t FieldCountOf() {
    static_assert(std::is_aggregate_v<T> && std::is_class_v<T>,
                  "fields are counted of a plain struct only");
    return field_count_detail::Count<T>();
}

} // namespace veltrano
