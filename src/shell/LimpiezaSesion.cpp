#include "shell/LimpiezaSesion.h"

#include "AppSettings.h"
#include "shell/Modulo.h"

#include <QDir>
#include <QRegularExpression>

namespace limpieza {

namespace {

const QString kMarcaActual = QStringLiteral("309");

// Runs one step; a failure is passed over, as every step of the clean-up.
template <class F>
void paso(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

// True when the column holds text in this file (the '0' -> Null repairs only
// apply to text columns; on a number column they fail and change nothing).
bool columnaDeTexto(db::Database& base, const QString& tabla, const QString& columna) {
    auto fila = base.queryRow(QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                              {tabla, columna});
    if (!fila) return false;
    const QString tipo = fila->text(0).toUpper();
    return tipo.contains(QStringLiteral("CHAR")) || tipo.contains(QStringLiteral("TEXT")) ||
           tipo.contains(QStringLiteral("CLOB")) || tipo.contains(QStringLiteral("MEMO"));
}

// The principal-cause delay column replaces the old "Desconocida": add it,
// copy the old values into it, drop the old column. Only on a file that still
// has the old column, so an up-to-date file never loses its values.
void renombrarDesconocida(db::Database& base) {
    if (!base.hasColumn(QStringLiteral("T_Cubriciones"), QStringLiteral("Desconocida"))) return;
    auto tx = base.transaction();
    const bool yaTiene = base.hasColumn(QStringLiteral("T_Cubriciones"), QStringLiteral("DemoraServIPR"));
    if (!yaTiene) base.exec(QStringLiteral("ALTER TABLE T_Cubriciones ADD COLUMN DemoraServIPR INTEGER"));
    base.exec(yaTiene ? QStringLiteral("UPDATE T_Cubriciones SET DemoraServIPR = Desconocida WHERE DemoraServIPR IS NULL")
                      : QStringLiteral("UPDATE T_Cubriciones SET DemoraServIPR = Desconocida"));
    base.exec(QStringLiteral("ALTER TABLE T_Cubriciones DROP COLUMN Desconocida"));
    tx.commit();
}

}  // namespace

int valorMarca(const QString& marca) {
    static const QRegularExpression inicio(QStringLiteral("^\\s*(\\d+)"));
    const auto m = inicio.match(marca);
    return m.hasMatch() ? m.captured(1).left(9).toInt() : 0;
}

void actualizarMarcaEsquema(int indiceBase) {
    const QString clave = QStringLiteral("Version_%1").arg(indiceBase);
    if (valorMarca(ajustes::leer(QStringLiteral("Registro"), clave)) < 309)
        ajustes::escribir(QStringLiteral("Registro"), clave, kMarcaActual);
}

void repararBaseDatos(db::Database& base) {
    auto sql = [&](const char* texto) { paso([&] { base.exec(QString::fromUtf8(texto)); }); };
    sql("DELETE FROM T_Servicios WHERE N_Parto IS NULL");
    sql("UPDATE T_Cubriciones SET EnfReprod = 0 WHERE EnfReprod IS NULL");
    sql("UPDATE T_Cubriciones SET Enfermendad = 0 WHERE Enfermendad IS NULL");
    // An empty principal cause becomes 0; on a text column the '0' repair
    // below turns it back into Null, so there it is left as it is instead of
    // being written twice over every cycle.
    paso([&] {
        if (!columnaDeTexto(base, QStringLiteral("T_Cubriciones"), QStringLiteral("DescCausaPpal")))
            base.exec(QStringLiteral("UPDATE T_Cubriciones SET DescCausaPpal = 0 WHERE DescCausaPpal IS NULL"));
    });
    sql("DELETE FROM T_Partos WHERE N_Parto = 0");
    paso([&] { renombrarDesconocida(base); });
    for (const char* columna : {"DescEnfReprod", "DescEnfermedad", "Txt_Otra_Causa", "DescCausaPpal"})
        paso([&] {
            const QString c = QString::fromUtf8(columna);
            if (columnaDeTexto(base, QStringLiteral("T_Cubriciones"), c))
                base.exec(QStringLiteral("UPDATE T_Cubriciones SET %1 = NULL WHERE %1 = '0'").arg(db::quoteIdent(c)));
        });
    paso([&] {
        if (!base.hasColumn(QStringLiteral("T_Cebo"), QStringLiteral("Cambiado")))
            base.exec(QStringLiteral("ALTER TABLE T_Cebo ADD COLUMN Cambiado INTEGER"));
    });
}

void LimpiezaInicioSesion(db::Database& base, int indiceBase) {
    for (const char* carpeta : {"Temp", "BackUp"})
        paso([&] { QDir().mkpath(rutaAplicacion(QString::fromUtf8(carpeta))); });
    paso([&] { actualizarMarcaEsquema(indiceBase); });
    repararBaseDatos(base);
}

}  // namespace limpieza
