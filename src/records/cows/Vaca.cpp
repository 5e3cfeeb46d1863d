#include "records/cows/Vaca.h"

#include "Convert.h"
#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"
#include "shell/familias/EditorAnual.h"

namespace vaca {

namespace {

QString textoColumna(const QString& columna, const db::Value& v) {
    return textoCelda(esColumnaFecha(columna) ? ValorCelda::Fecha : ValorCelda::Texto, v);
}

}  // namespace

bool esColumnaFecha(const QString& columna) {
    static const QStringList fechas{QStringLiteral("FechaNac"), QStringLiteral("FechaCompra"),
                                    QStringLiteral("FechaBaja"), QStringLiteral("FechaDesecho")};
    return fechas.contains(columna, Qt::CaseInsensitive);
}

std::optional<Registro> leer(double idVaca) {
    db::Database& base = Conexion();
    const auto fila = base.queryRow(QStringLiteral("SELECT * FROM T_Vacas WHERE Id_Vaca = ?"), {idVaca});
    if (!fila) return std::nullopt;
    Registro r;
    for (int i = 0; i < fila->columnCount(); ++i)
        r.campos[fila->columnName(i)] = textoColumna(fila->columnName(i), fila->value(i));
    for (const auto& c : base.query(
             QStringLiteral("SELECT Id_Teto, Fecha, DescMamitis, marcado FROM T_Mamitis WHERE Id_Vaca = ?"), {idVaca})) {
        const std::int64_t teto = c.integer(0);
        if (teto < 1 || teto > 4) continue;
        Cuarto& cuarto = r.cuartos[static_cast<size_t>(teto)];
        cuarto.fecha = textoCelda(ValorCelda::Fecha, c.value(1));
        cuarto.descripcion = c.text(2);
        cuarto.marcado = !c.isNull(3) && c.integer(3) == 1;
    }
    if (conv::leerFecha(r.campos.value(QStringLiteral("FechaBaja"))))
        r.anioRefBaja = DameValor(
            QStringLiteral("SELECT Año_Ref FROM T_Cubriciones WHERE Id_Vaca = ? ORDER BY Año_Ref DESC"), 0, {idVaca});
    return r;
}

QStringList titulosCuartos() {
    QStringList titulos;
    for (const auto& f : Conexion().query(QStringLiteral("SELECT DescTeto FROM T_Tetos ORDER BY Id_Teto")))
        titulos << f.text(0);
    return titulos;
}

FechasVacunas fechasVacunas(const QString& ganadero) {
    FechasVacunas f;
    for (const auto& fila : Conexion().query(
             QStringLiteral("SELECT IBR, BVD, NEOSPORA FROM T_FechasVacu WHERE Id_Ganadero = ? ORDER BY Ln"),
             {ganadero})) {
        QStringList* listas[] = {&f.ibr, &f.bvd, &f.neospora};
        for (int k = 0; k < 3; ++k) {
            const QString texto = textoCelda(ValorCelda::Fecha, fila.value(k));
            if (!texto.isEmpty()) listas[k]->append(texto);
        }
    }
    return f;
}

}  // namespace vaca
