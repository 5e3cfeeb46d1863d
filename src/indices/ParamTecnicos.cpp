/*
 * Fills the " Inventario" report tables. For each farmer it writes a header row, a row of
 * fattening parameters to X_Tmp5, and seven inventory rows to X_Tmp6, all inside one report
 * transaction. Each inventory row holds a class's count at the start and end of the year and its
 * livestock-unit coefficient. The rows are built from a table of member pointers into Inventario,
 * so both moments read the same field.
 */
#include "ParamTecnicos.h"

#include "Apoyo.h"
#include "Convert.h"
#include "GanaderosInforme.h"
#include "IndicesGranjas.h"
#include "IndicesTec.h"

namespace IndicesTec {

namespace {

// The day of a count as the report shows it: 1/12/yy.
QString diaCorto(const QDate& d) {
    // The year is cut to its last two digits and zero-padded: 2005 gives "05", so 1 December 2005
    // shows as "1/12/05".
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year() % 100, 2, 10, QLatin1Char('0'));
}

QString n(std::int64_t valor) { return QString::number(valor); }

// The coefficient comes in tenths: 15 prints through textoNumero as 1.5, and 0 prints as a single
// space.
QString coeficiente(int decimas) { return decimas ? conv::textoNumero(decimas / 10.0) : QStringLiteral(" "); }

void parametros(db::Database& db, const GanaderoInforme& g, int anioRef, FilasInforme& filas) {
    // DameCebos returns results keyed by farmer; a farm missing from that map counts 0 live
    // fattening animals.
    const auto todos = granjas::DameCebos(db, {g.id}, anioRef);
    const int vivos = todos.contains(g.id) ? todos.at(g.id).vivosContados() : 0;
    filas.agregar(QStringLiteral("X_Tmp5"),
                  {{"Id_Ganadero", g.id},
                   {"N", n(apoyo::porcentajeComercial(vivos, DameTernerosVivos(db, g.id, anioRef)))},
                   {"N1", n(apoyo::porcentajeComercial(vivos, DameNumPartos(db, g.id, anioRef)))},
                   {"N2", DameCensoMedioParidas(db, g.id, anioRef)}});
}

void inventario(db::Database& db, const GanaderoInforme& g, int anioRef, FilasInforme& filas) {
    using namespace coeficienteUGM;
    // Both counts are taken in full, one for each moment, so every class row can show the start
    // and end side by side.
    const Inventario inicio = DameInventario(db, g.id, anioRef, Momento::Inicio);
    const Inventario fin = DameInventario(db, g.id, anioRef, Momento::Fin);
    struct Clase {
        const char* texto;
        // A member pointer, so one table row reads the same field from `inicio` and from `fin`.
        int Inventario::*cuenta;
        int decimas;
    };
    static const Clase kClases[] = {
        {"Toros", &Inventario::toros, kToro},
        {"Vacas (Nº parto > 0)", &Inventario::vacas, kVaca},
        {"Novillas (Nº parto = 0)", &Inventario::novillas, kNovilla},
        {"Terneras (recría)", &Inventario::ternerasRecria, kTerneraRecria},
        {"Terneros mamones", &Inventario::ternerosMamones, 0},
        {"Terneros en cebo", &Inventario::ternerosEnCebo, kTerneroCebo},
    };
    auto fila = [&](const QString& texto, int alInicio, int alFin, const QString& coef) {
        filas.agregar(QStringLiteral("X_Tmp6"),
                      {{"Id_Ganadero", g.id}, {"Texto", texto}, {"N", n(alInicio)}, {"N1", n(alFin)}, {"N2", coef}});
    };
    // The table's order is the order of the rows in X_Tmp6.
    for (const Clase& c : kClases)
        fila(QString::fromUtf8(c.texto), inicio.*c.cuenta, fin.*c.cuenta, coeficiente(c.decimas));
    // The units row reuses the two inventories already read instead of querying again.
    fila(QStringLiteral("U.G.M."), unidadesGanaderas(inicio), unidadesGanaderas(fin), coeficiente(0));
}

}  // namespace

void LlenarParamTecnicos(db::Database& db, int anioRef, const std::vector<std::int64_t>& lista,
                         AvanceInforme& avance) {
    FilasInforme filas(db);
    // Every row goes through `filas` inside this transaction; the tables are emptied first so
    // earlier runs leave nothing behind.
    TransaccionInforme(db, [&] {
        VaciarTablas(db, {QStringLiteral("X_Temp"), QStringLiteral("X_Tmp5"), QStringLiteral("X_Tmp6")});
        avance.mostrar();
        for (const auto& g : DameGanaderosInforme(db, lista)) {
            avance.avanzar(7, 100);
            escribirCabecera(filas, g, anioRef);
            parametros(db, g, anioRef, filas);
            inventario(db, g, anioRef, filas);
        }
        avance.avanzar(100, 100);
    });
    // descargar runs after the transaction block has finished.
    avance.descargar();
}

std::vector<std::pair<QString, QString>> parametrosParamTecnicos(int anioRef) {
    // "\r\n" puts "(Inicio)" or "(Fin)" on the line under the day in the template field.
    return {{QStringLiteral("Inicio"), diaCorto(fechaInventario(anioRef, Momento::Inicio)) + QStringLiteral("\r\n(Inicio)")},
            {QStringLiteral("Fin"), diaCorto(fechaInventario(anioRef, Momento::Fin)) + QStringLiteral("\r\n(Fin)")}};
}

}  // namespace IndicesTec
