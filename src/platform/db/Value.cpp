#include "db/Value.h"

#include "Convert.h"

namespace db {

Value::Value(const QDate& d) {
    if (d.isValid()) v_ = d.toString(Qt::ISODate);
}

std::int64_t Value::toInt() const {
    if (auto i = std::get_if<std::int64_t>(&v_)) return *i;
    if (auto d = std::get_if<double>(&v_)) return static_cast<std::int64_t>(conv::redondeoBancario(*d, 0));
    if (auto s = std::get_if<QString>(&v_)) {
        if (auto n = conv::aNumero(*s)) return static_cast<std::int64_t>(conv::redondeoBancario(*n, 0));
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
