/*
 * Gives cursors and copied rows one set of field readers. FieldAccess uses the derived class's
 * columnCount, columnName and value(int) to find a column by name and read it as a Value, text,
 * integer or real. Row holds a copy of the column names and values taken out of a cursor. Name
 * lookup is a linear, case-insensitive scan: columnIndex throws kErrorInterno for an unknown name,
 * while hasColumn returns false.
 */
#pragma once
#include "ErrorApp.h"
#include "db/Value.h"

#include <QStringList>

namespace db {

// Field access shared by live cursors and materialised rows: by position or
// by column name (ASCII case-insensitive, as the program spells columns in
// several ways). Derived classes supply columnCount(), columnName(i) and value(i).
template <class Derived>
class FieldAccess {
public:
    // The first match wins, so of two columns whose names differ only in case, the earlier one is
    // used.
    int columnIndex(const QString& name) const {
        const auto& self = static_cast<const Derived&>(*this);
        for (int i = 0; i < self.columnCount(); ++i)
            if (self.columnName(i).compare(name, Qt::CaseInsensitive) == 0) return i;
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("No existe la columna: %1").arg(name));
    }
    bool hasColumn(const QString& name) const {
        const auto& self = static_cast<const Derived&>(*this);
        for (int i = 0; i < self.columnCount(); ++i)
            if (self.columnName(i).compare(name, Qt::CaseInsensitive) == 0) return true;
        return false;
    }
    Value value(const QString& name) const { return self().value(columnIndex(name)); }

    // The typed readers inherit Value's lenient conversions: a Null field reads as 0, 0.0 or "".
    bool isNull(int i) const { return self().value(i).isNull(); }
    bool isNull(const QString& n) const { return value(n).isNull(); }
    QString text(int i) const { return self().value(i).toText(); }
    QString text(const QString& n) const { return value(n).toText(); }
    std::int64_t integer(int i) const { return self().value(i).toInt(); }
    std::int64_t integer(const QString& n) const { return value(n).toInt(); }
    double real(int i) const { return self().value(i).toDouble(); }
    double real(const QString& n) const { return value(n).toDouble(); }

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

// A row copied out of a cursor.
class Row : public FieldAccess<Row> {
public:
    Row() = default;
    Row(QStringList names, std::vector<Value> values) : names_(std::move(names)), values_(std::move(values)) {}

    int columnCount() const { return static_cast<int>(values_.size()); }
    QString columnName(int i) const { return names_.at(i); }
    using FieldAccess<Row>::value;
    // std::vector::at throws std::out_of_range for an index outside the row.
    Value value(int i) const { return values_.at(static_cast<size_t>(i)); }
    const QStringList& columnNames() const { return names_; }

private:
    QStringList names_;
    std::vector<Value> values_;
};

}  // namespace db
