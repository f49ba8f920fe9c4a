#pragma once
// What every fallible operation of the NRBF code hands back: the value, or an error message.
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace engine::nrbf {

struct Error {
  std::string message;
};

// Thrown inside the reader, writer and typed mapping; the public entry points catch it and return a
// Result instead, so game code never sees an exception from a corrupt file.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

template <class T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return checked(); }
  const T& value() const& { return const_cast<Result*>(this)->checked(); }
  T&& value() && { return std::move(checked()); }
  T& operator*() & { return checked(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &checked(); }
  const T* operator->() const { return &value(); }

  // The error message; empty when the operation succeeded.
  const std::string& error() const {
    static const std::string none;
    return ok() ? none : std::get<1>(state_).message;
  }

 private:
  T& checked() {
    if (!ok()) throw Failure("value of a failed result: " + std::get<1>(state_).message);
    return std::get<0>(state_);
  }

  std::variant<T, Error> state_;
};

}  // namespace engine::nrbf
