#pragma once
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace db {

struct Null {};
inline constexpr Null null{};

// A database value: Null, a whole number, a real number or a text.
// Dates travel as ISO text ("YYYY-MM-DD").
class Value {
public:
    using Storage = std::variant<std::monostate, std::int64_t, double, QString>;

    Value() = default;
    Value(Null) {}
    Value(std::nullptr_t) {}
    Value(int v) : v_(std::int64_t{v}) {}
    Value(long v) : v_(std::int64_t{v}) {}
    Value(long long v) : v_(std::int64_t{v}) {}
    Value(unsigned v) : v_(std::int64_t{v}) {}
    Value(bool v) : v_(std::int64_t{v ? 1 : 0}) {}
    Value(double v) : v_(v) {}
    Value(const QString& v) : v_(v) {}
    Value(const char* v) : v_(QString::fromUtf8(v)) {}
    Value(const QDate& d);  // Null when invalid
    template <class T>
    Value(const std::optional<T>& o) {
        if (o) *this = Value(*o);
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(v_); }
    bool isReal() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<QString>(v_); }

    // Lenient readers: Null gives 0 / "" ; a numeric text gives its number
    // (toInt: rounded, halves to even; 0 beyond what an int64 holds).
    std::int64_t toInt() const;
    double toDouble() const;
    // Text form: whole numbers as plain digits ("2500001"), reals shortest
    // with a decimal comma, Null as "".
    QString toText() const;

    const Storage& storage() const { return v_; }
    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    Storage v_;
};

using Params = std::vector<Value>;

// A text to store: Null when it is empty, else the text as it stands.
inline Value textOrNull(const QString& t) { return t.isEmpty() ? Value(null) : Value(t); }

}  // namespace db
