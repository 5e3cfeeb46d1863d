#pragma once
#include <QString>
#include <stdexcept>

// The one error type of the program: a number and a Spanish text, as the
// error boxes show them ("<numero> ... <descripcion>").
//
// Numbering:
//   1 .. 999            SQLite primary result codes (SQLITE_ERROR = 1,
//                       SQLITE_BUSY = 5, SQLITE_CONSTRAINT = 19, ...)
//   kErrorAcceso        a database file that cannot be opened as such
//                       (missing, unreadable, not a database)
//   60000 .. 60999      the program's own errors (60010: data source not created;
//                       60040: a file that is not one of the program's databases)
class ErrorApp : public std::runtime_error {
public:
    ErrorApp(long numero, const QString& descripcion)
        : std::runtime_error(descripcion.toStdString()), numero_(numero), descripcion_(descripcion) {}

    long numero() const { return numero_; }
    const QString& descripcion() const { return descripcion_; }

private:
    long numero_;
    QString descripcion_;
};

namespace errores {
// The number of an access failure on a database file or its data source.
constexpr long kErrorAcceso = -2147467259;  // 0x80004005
constexpr long kErrorAccesoClave = 3120;
constexpr long kOrigenNoCreado = 60010;
constexpr long kErrorInterno = 60000;
constexpr long kFormatoNoValido = 60020;
constexpr long kFiltroNoValido = 60030;    // a search filter that is no condition
constexpr long kBusquedaNoValida = 60031;  // a search the record selector cannot make
constexpr long kBaseAjena = 60040;         // a file that is not a database of the program
constexpr long kVariasSentencias = 60050;  // SQL text with more than one statement where one runs
}  // namespace errores
