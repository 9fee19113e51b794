#pragma once
// An operation that can fail returns its error as a value: a number in the
// classic run-time error numbering (so logs keep their familiar shape) and a
// description that names the file and what could not be done.
#include <string>
#include <utility>
#include <variant>

namespace veltrano {

struct AppError {
    int number = 0;
    std::string description;
};

// Classic run-time error numbers used in messages and logs.
namespace errnum {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int InputPastEnd = 62;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
} // namespace errnum

// Either a value or an AppError.
template <class T> class Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(AppError error) : v_(std::move(error)) {}
    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<0>(v_); }
    T& value() & { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }
    const AppError& error() const { return std::get<1>(v_); }
    T value_or(T fallback) const { return ok() ? value() : fallback; }

private:
    std::variant<T, AppError> v_;
};

// Success or an AppError, for operations with no value.
class Status {
public:
    Status() = default;
    Status(AppError error) : failed_(true), error_(std::move(error)) {}
    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const AppError& error() const { return error_; }

private:
    bool failed_ = false;
    AppError error_;
};

} // namespace veltrano
