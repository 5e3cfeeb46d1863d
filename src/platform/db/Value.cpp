#include "db/Value.h"

#include "Convert.h"

namespace db {

Value::Value(const QDate& d) {
    if (d.isValid()) v_ = d.toString(Qt::ISODate);
}

namespace {

// The whole number, or 0 beyond what an int64 holds (as for a text that is no number).
std::int64_t entero(double valor) {
    // 2^63 is exactly representable as a double, so r < kLimite excludes every value that would
    // overflow the cast, while -2^63 itself is still allowed.
    constexpr double kLimite = 9223372036854775808.0;  // 2^63
    // The value is rounded before the range check, halves to even: 2.5 gives 2 and 3.5 gives 4.
    const double r = conv::redondeoBancario(valor, 0);
    return r >= -kLimite && r < kLimite ? static_cast<std::int64_t>(r) : 0;
}

}  // namespace

std::int64_t Value::toInt() const {
    if (auto i = std::get_if<std::int64_t>(&v_)) return *i;
    if (auto d = std::get_if<double>(&v_)) return entero(*d);
    if (auto s = std::get_if<QString>(&v_)) {
        // Text that conv::aNumero does not accept falls through and gives 0.
        if (auto n = conv::aNumero(*s)) return entero(*n);
    }
    return 0;
}

double Value::toDouble() const {
    if (auto i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
    if (auto d = std::get_if<double>(&v_)) return *d;
    if (auto s = std::get_if<QString>(&v_)) return conv::aNumero(*s).value_or(0.0);
    return 0.0;
}

QString Value::toText() const {
    if (auto i = std::get_if<std::int64_t>(&v_)) return QString::number(*i);
    if (auto d = std::get_if<double>(&v_)) return conv::textoNumero(*d);
    if (auto s = std::get_if<QString>(&v_)) return *s;
    return {};
}

}  // namespace db
