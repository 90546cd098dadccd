#pragma once
// Result<T>: what every database read returns — a value and a valid flag.
// Invalid means the call failed (already logged) or found nothing; the value is
// then zero, false, the empty string or the type's default (an invalid id, a new
// record).
#include <utility>

namespace ob {

template <class T>
class Result {
 public:
  Result() : m_value(), m_valid(false) {}
  Result(const T& value) : m_value(value), m_valid(true) {}
  Result(T&& value) : m_value(std::move(value)), m_valid(true) {}
  // From a flag only: the default value, valid as given (in practice false).
  explicit Result(bool valid) requires(!std::is_same_v<T, bool>) : m_value(), m_valid(valid) {}
  Result(const Result&) = default;
  Result(Result&&) = default;
  Result& operator=(const Result&) = default;
  Result& operator=(Result&&) = default;
  virtual ~Result() = default;

  static Result invalid() { return Result(T(), false); }

  bool isValid() const { return m_valid; }
  const T& value() const { return m_value; }
  T& value() { return m_value; }
  // Moves the value out (a record's texts go with it).
  T take() { return std::move(m_value); }

 private:
  Result(T&& value, bool valid) : m_value(std::move(value)), m_valid(valid) {}

  T m_value;
  bool m_valid;
};

}  // namespace ob
