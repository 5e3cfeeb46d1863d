/*
 * Reads and writes one farmer on the program's connection: a T_Ganaderos row, plus an address row
 * reached through that row's Id_Direccion. Values are exchanged as a hash of texts keyed by column
 * name. cargar turns stored ISO dates into day/month/year and gives empty address texts when there
 * is no address. guardar does the reverse inside one transaction. It inserts or updates depending
 * on whether the row exists. It then creates, rewrites or deletes the address depending on whether
 * any address box holds text. The address number is put into the farmer row before the address row
 * itself is written.
 */
#include "records/farms/Ganadero.h"

#include "Convert.h"
#include "shell/Direcciones.h"
#include "shell/Modulo.h"

namespace ganadero {

namespace {

// Each name serves both as a key of the window's texts and as a column of T_Ganaderos, so the
// texts map straight onto the row.
const QString kFechaAlta = QStringLiteral("FechaAlta");
const QString kFechaBaja = QStringLiteral("FechaBaja");
const QString kVeterinario = QStringLiteral("Id_Veterinario");

}  // namespace

// The same list drives both cargar and guardar, so a column added here is read and written alike.
const QStringList& columnasGanadero() {
    static const QStringList columnas{QStringLiteral("DNI"),    QStringLiteral("Nombre"),  QStringLiteral("Apellidos"),
                                      QStringLiteral("Apodo"),  QStringLiteral("Concejo"), QStringLiteral("NSocio")};
    return columnas;
}

const QStringList& columnasDireccion() {
    static const QStringList columnas{
        QStringLiteral("Direccion"), QStringLiteral("Complemento"), QStringLiteral("Codigo_Postal"),
        QStringLiteral("Localidad"), QStringLiteral("Provincia"),   QStringLiteral("TelefonoP"),
        QStringLiteral("TelefonoM"), QStringLiteral("Email")};
    return columnas;
}

// Each item joins first name and surnames with one space; the code stays as text so the window can
// match it against a stored Id_Veterinario.
std::vector<Veterinario> veterinarios() {
    std::vector<Veterinario> lista;
    for (const auto& r : Conexion().query(
             QStringLiteral("SELECT Id_Veterinario, NombreVet, ApellidosVet FROM T_Veterinarios ORDER BY NombreVet")))
        lista.push_back({r.text(0), r.text(1) + QLatin1Char(' ') + r.text(2)});
    return lista;
}

// The number is compared, not the typed text, so a box holding "01" parses to 1 and still gets
// "Sí".
QString torosComun(std::int64_t codigo) { return codigo == 1 ? QStringLiteral("Sí") : QStringLiteral("No"); }

std::optional<Textos> cargar(std::int64_t codigo) {
    db::Database& base = Conexion();
    // All columns are read so that every name in the lists can be looked up on the row.
    const auto fila = base.queryRow(QStringLiteral("SELECT * FROM T_Ganaderos WHERE Id_Ganadero = ?"), {codigo});
    if (!fila) return std::nullopt;
    Textos t;
    for (const QString& c : columnasGanadero() + QStringList{QStringLiteral("Id_Ganadero"), kVeterinario,
                                                             QStringLiteral("TorosComun")})
        t[c] = fila->text(c);
    // A stored value that isoAFecha cannot turn into a date is shown as stored rather than
    // dropped.
    for (const QString& c : {kFechaAlta, kFechaBaja}) {
        const QString guardada = fila->text(c);
        const QString fecha = conv::isoAFecha(guardada);
        t[c] = fecha.isEmpty() ? guardada : fecha;
    }
    // Zero or less means no address: the lookup is skipped and every address text comes out empty.
    const std::int64_t direccion = fila->integer(QStringLiteral("Id_Direccion"));
    const auto dir = direccion > 0 ? direcciones::leer(base, direccion, codigo) : std::nullopt;
    for (const QString& c : columnasDireccion()) t[c] = dir ? dir->text(c) : QString();
    return t;
}

bool existe(std::int64_t codigo) {
    return Conexion().count(QStringLiteral("SELECT 1 FROM T_Ganaderos WHERE Id_Ganadero = ?"), {codigo}) > 0;
}

bool tieneDireccion(const Textos& t) {
    for (const QString& c : columnasDireccion())
        if (!t.value(c).isEmpty()) return true;
    return false;
}

Guardado guardar(std::int64_t codigo, const Textos& t, bool nuevo) {
    db::Database& base = Conexion();
    // Id_Direccion is read inside the transaction, so the existence check and the later write see
    // the same row.
    auto tx = base.transaction();
    const auto fila =
        base.queryRow(QStringLiteral("SELECT Id_Direccion FROM T_Ganaderos WHERE Id_Ganadero = ?"), {codigo});
    // A new farmer whose code is already taken returns here, before anything is written or
    // committed.
    if (nuevo && fila) return Guardado::CodigoExistente;

    db::Fields campos;
    for (const QString& c : columnasGanadero()) campos.emplace_back(c, db::textOrNull(t.value(c)));
    // An empty or non-date FechaAlta adds no field, so an update keeps the stored date.
    if (const QString alta = conv::fechaAIso(t.value(kFechaAlta)); !alta.isEmpty()) campos.emplace_back(kFechaAlta, alta);
    // For example, an empty box sets both FechaBaja and MotivoBaja to Null.
    if (const QString baja = conv::fechaAIso(t.value(kFechaBaja)); !baja.isEmpty()) {
        campos.emplace_back(kFechaBaja, baja);
    } else {
        campos.emplace_back(kFechaBaja, db::null);
        campos.emplace_back(QStringLiteral("MotivoBaja"), db::null);
    }
    campos.emplace_back(kVeterinario, db::textOrNull(t.value(kVeterinario)));
    // TorosComun is recomputed from the code on every save, whatever the window shows.
    campos.emplace_back(QStringLiteral("TorosComun"), torosComun(codigo));

    const bool conDireccion = tieneDireccion(t);
    // 0 for a new farmer, who has no row yet.
    const std::int64_t guardada = fila ? fila->integer(0) : 0;
    std::int64_t direccion = guardada;
    if (conDireccion) {
        // Only a farmer without an address takes a new number; an existing address keeps its
        // number.
        if (direccion <= 0) direccion = direcciones::siguienteNumero(base);
        campos.emplace_back(QStringLiteral("Id_Direccion"), direccion);
    } else if (guardada > 0) {
        // Every address box emptied: the farmer has no address any more.
        direcciones::borrar(base, guardada, codigo);
        campos.emplace_back(QStringLiteral("Id_Direccion"), db::null);
    }

    if (fila) {
        base.update(QStringLiteral("T_Ganaderos"), campos, {{QStringLiteral("Id_Ganadero"), codigo}});
    } else {
        // Id_Ganadero heads the fields only for the insert; the update finds the row by it
        // instead.
        campos.insert(campos.begin(), {QStringLiteral("Id_Ganadero"), codigo});
        base.insert(QStringLiteral("T_Ganaderos"), campos);
    }
    // The address row is written after the farmer row, which by now holds its number.
    if (conDireccion) {
        db::Fields dir;
        for (const QString& c : columnasDireccion()) dir.emplace_back(c, db::textOrNull(t.value(c)));
        direcciones::escribir(base, direccion, codigo, dir);
    }
    tx.commit();
    return Guardado::Hecho;
}

}  // namespace ganadero
