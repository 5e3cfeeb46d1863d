#include "shell/LimpiezaSesion.h"

#include "AppSettings.h"
#include "shell/EsquemaPrograma.h"
#include "shell/Modulo.h"

#include <QDir>
#include <QHash>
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

// The declared types of a table's columns, by name in lower case.
QHash<QString, QString> tiposColumnas(db::Database& base, const QString& tabla) {
    QHash<QString, QString> tipos;
    for (const auto& r : base.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {tabla}))
        tipos.insert(r.text(0).toLower(), r.text(1).toUpper());
    return tipos;
}

bool esTexto(const QString& tipo) {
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

QString sentenciaReparacionCiclos(db::Database& base) {
    const auto tipos = tiposColumnas(base, QStringLiteral("T_Cubriciones"));
    QStringList condiciones, cambios;
    auto reparar = [&](const char* columna, const char* condicion, const char* valor) {
        if (!tipos.contains(QString::fromLatin1(columna).toLower())) return;
        const QString cond = QString::fromLatin1(condicion).arg(QLatin1String(columna));
        condiciones << cond;
        cambios << QStringLiteral("%1 = CASE WHEN %2 THEN %3 ELSE %1 END").arg(QLatin1String(columna), cond, QLatin1String(valor));
    };
    auto vaciaACero = [&](const char* columna) { reparar(columna, "%1 IS NULL", "0"); };
    // Compared byte for byte: nothing but '0' itself folds to '0'.
    auto ceroANulo = [&](const char* columna) {
        if (esTexto(tipos.value(QString::fromLatin1(columna).toLower()))) reparar(columna, "%1 = '0' COLLATE BINARY", "NULL");
    };
    vaciaACero("EnfReprod");
    vaciaACero("Enfermendad");
    ceroANulo("DescEnfReprod");
    ceroANulo("DescEnfermedad");
    ceroANulo("Txt_Otra_Causa");
    // An empty principal cause becomes 0 where the column holds numbers; held
    // as text, that 0 would be the '0' the repair turns back into Null.
    if (esTexto(tipos.value(QStringLiteral("desccausappal")))) ceroANulo("DescCausaPpal");
    else vaciaACero("DescCausaPpal");
    if (condiciones.isEmpty()) return {};
    return QStringLiteral("UPDATE T_Cubriciones SET %1 WHERE %2")
        .arg(cambios.join(QStringLiteral(", ")), condiciones.join(QStringLiteral(" OR ")));
}

QStringList completarIndices(db::Database& base) {
    QStringList tablas, tiene, hechos;
    for (const auto& r : base.query(QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'index')")))
        (r.text(0) == QLatin1String("table") ? tablas : tiene) << r.text(1);
    for (const esquema::Indice& i : esquema::indices()) {
        if (tiene.contains(i.nombre, Qt::CaseInsensitive) || !tablas.contains(i.tabla, Qt::CaseInsensitive)) continue;
        paso([&] {
            base.exec(i.sql);
            hechos << i.nombre;
        });
    }
    return hechos;
}

void repararBaseDatos(db::Database& base) {
    auto sql = [&](const char* texto) { paso([&] { base.exec(QString::fromUtf8(texto)); }); };
    sql("DELETE FROM T_Servicios WHERE N_Parto IS NULL");
    paso([&] {
        const QString ciclos = sentenciaReparacionCiclos(base);
        if (!ciclos.isEmpty()) base.exec(ciclos);
    });
    sql("DELETE FROM T_Partos WHERE N_Parto = 0");
    paso([&] { renombrarDesconocida(base); });
    paso([&] {
        if (!base.hasColumn(QStringLiteral("T_Cebo"), QStringLiteral("Cambiado")))
            base.exec(QStringLiteral("ALTER TABLE T_Cebo ADD COLUMN Cambiado INTEGER"));
    });
}

void LimpiezaInicioSesion(db::Database& base, int indiceBase) {
    for (const char* carpeta : {"Temp", "BackUp"})
        paso([&] { QDir().mkpath(rutaAplicacion(QString::fromUtf8(carpeta))); });
    paso([&] { actualizarMarcaEsquema(indiceBase); });
    paso([&] { completarIndices(base); });  // first: the repairs use them
    repararBaseDatos(base);
}

}  // namespace limpieza
