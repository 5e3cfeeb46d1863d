/*
 * Reads, writes and deletes veterinarian rows of T_Veterinarios as maps from column name to text,
 * keeping the address in a separate record through the direcciones helpers. guardar works inside
 * one transaction. It refuses a new code that already exists and writes the four vet columns, the
 * date as ISO and the user. It gives the vet an address number only when some address column other
 * than FAX has text. cargar reverses this: it turns the stored date back into display form and
 * adds the address columns when the row points to an address.
 */
#include "records/veterinarians_bulls/Veterinario.h"

#include "Convert.h"
#include "shell/Direcciones.h"
#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"


namespace veterinario {

namespace {

const QStringList kColumnasVeterinario{QStringLiteral("DNI"), QStringLiteral("NombreVet"),
                                       QStringLiteral("ApellidosVet"), QStringLiteral("Concejo")};

}  // namespace

const QStringList& columnasDireccion() {
    static const QStringList columnas{
        QStringLiteral("Direccion"), QStringLiteral("Complemento"), QStringLiteral("Codigo_Postal"),
        QStringLiteral("Localidad"), QStringLiteral("Provincia"),   QStringLiteral("TelefonoP"),
        QStringLiteral("TelefonoM"), QStringLiteral("FAX"),         QStringLiteral("Email")};
    return columnas;
}

// Only an empty session user is limited, and it is refused once the table holds two or more vets.
bool limiteAlcanzado(const QString& usuarioSesion) {
    if (!usuarioSesion.isEmpty()) return false;
    return Conexion().count(QStringLiteral("SELECT Id_Veterinario FROM T_Veterinarios")) >= 2;
}

double codigoPropuesto() {
    return DameSiguienteId(QStringLiteral("SELECT Id_Veterinario FROM T_Veterinarios ORDER BY Id_Veterinario"), 0);
}

bool tieneDireccion(const Textos& t) {
    for (const QString& c : columnasDireccion())
        if (c != QStringLiteral("FAX") && !t.value(c).isEmpty()) return true;
    return false;
}

Guardado guardar(std::int64_t codigo, const Textos& t, bool nuevo) {
    db::Database& base = Conexion();
    auto tx = base.transaction();
    const auto fila =
        base.queryRow(QStringLiteral("SELECT Id_Direccion FROM T_Veterinarios WHERE Id_Veterinario = ?"), {codigo});
    // Returns before any write when a new code is already present.
    if (nuevo && fila) return Guardado::CodigoExistente;

    db::Fields campos;
    for (const QString& c : kColumnasVeterinario) campos.emplace_back(c, db::textOrNull(t.value(c)));
    // An empty or unconvertible date leaves FechaAlta out of the fields, so an update keeps the
    // stored date.
    if (const QString fecha = conv::fechaAIso(t.value(QStringLiteral("FechaAlta"))); !fecha.isEmpty())
        campos.emplace_back(QStringLiteral("FechaAlta"), fecha);
    campos.emplace_back(QStringLiteral("Usuario"), t.value(QStringLiteral("Usuario")));

    std::int64_t direccion = 0;
    if (tieneDireccion(t)) {
        // An existing address number is reused; 0 or no row gets a fresh number. Without address
        // text, Id_Direccion is not written and direccion stays 0, so the address step below is
        // skipped.
        direccion = fila ? fila->integer(0) : 0;
        if (direccion == 0) direccion = direcciones::siguienteNumero(base);
        campos.emplace_back(QStringLiteral("Id_Direccion"), direccion);
    }
    if (fila) {
        base.update(QStringLiteral("T_Veterinarios"), campos, {{QStringLiteral("Id_Veterinario"), codigo}});
    } else {
        campos.insert(campos.begin(), {QStringLiteral("Id_Veterinario"), codigo});
        base.insert(QStringLiteral("T_Veterinarios"), campos);
    }

    if (direccion != 0) {
        db::Fields dir;
        for (const QString& c : columnasDireccion()) dir.emplace_back(c, db::textOrNull(t.value(c)));
        direcciones::escribir(base, direccion, codigo, dir);
    }
    tx.commit();
    return Guardado::Hecho;
}

std::optional<Textos> cargar(double codigo) {
    db::Database& base = Conexion();
    const auto fila = base.queryRow(QStringLiteral("SELECT * FROM T_Veterinarios WHERE Id_Veterinario = ?"), {codigo});
    if (!fila) return std::nullopt;
    Textos t;
    t[QStringLiteral("Id_Veterinario")] = fila->text(QStringLiteral("Id_Veterinario"));
    for (const QString& c : kColumnasVeterinario) t[c] = fila->text(c);
    t[QStringLiteral("FechaAlta")] = conv::isoAFecha(fila->text(QStringLiteral("FechaAlta")));
    t[QStringLiteral("Usuario")] = fila->text(QStringLiteral("Usuario"));
    const std::int64_t direccion = fila->integer(QStringLiteral("Id_Direccion"));
    // The address is read only when the row holds a positive number.
    if (direccion > 0) {
        if (const auto dir = direcciones::leer(base, direccion, static_cast<std::int64_t>(codigo)))
            for (const QString& c : columnasDireccion()) t[c] = dir->text(c);
    }
    return t;
}

// Deletes only the T_Veterinarios row.
void borrar(double codigo) {
    Conexion().exec(QStringLiteral("DELETE FROM T_Veterinarios WHERE Id_Veterinario = ?"), {codigo});
}

}  // namespace veterinario
