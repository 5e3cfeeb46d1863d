/*
 * Fills the technical-indices scratch tables. It loads the farmers of the list, then for each
 * section asks the granjas functions for all farms at once and writes that section's rows farmer
 * by farmer in the farmers' order. Farms absent from a result map are read through de as all-zero
 * figures. The calf and cycle maps outlive their sections because mortality and losses reuse them
 * without new queries, and seccion tags any ErrorApp with its section's name. Everything runs
 * inside one TransaccionInforme.
 */
#include "IndicesTecnicos.h"

#include "Apoyo.h"
#include "Convert.h"
#include "ErrorApp.h"
#include "GanaderosInforme.h"
#include "IndicesGranjas.h"
#include "shell/Utilidades.h"

namespace IndicesTec {

namespace {

using namespace granjas;
using apoyo::porcentajePar;

using Ganaderos = std::vector<GanaderoInforme>;

template <class T>
const T& de(const PorGranja<T>& figuras, const GanaderoInforme& g) {
    // These are shared value-initialised figures, returned by reference for any farm missing from
    // the map. Being static, the reference stays valid after the call.
    static const T ninguna{};
    const auto it = figuras.find(g.id);
    return it == figuras.end() ? ninguna : it->second;
}

// Gives Null instead of the percentage when hay is false, so an absent class leaves its field Null
// rather than 0.
db::Value siHay(int porcentaje, bool hay) { return hay ? db::Value(porcentaje) : db::null; }

// A day/month/two-digit-year text of the reference year's ends: "1/12/04",
// "30/11/05" for 2005.
QString dosCifras(int anio) { return QStringLiteral("%1").arg(anio % 100, 2, 10, QLatin1Char('0')); }

struct Textos {
    QString fin;      // "30/11/05"
    QString periodo;  // "(1/12/04 - 30/11/05)"
};

// For anioRef 2000 the ends are "1/12/99" and "30/11/00", since the previous year is cut to two
// digits as well.
Textos textos(int anioRef) {
    const QString inicio = QStringLiteral("1/12/") + dosCifras(anioRef - 1);
    const QString fin = QStringLiteral("30/11/") + dosCifras(anioRef);
    return {fin, QStringLiteral("(%1 - %2)").arg(inicio, fin)};
}

// Writes three rows per farmer, one per parity class. The heifer pair NCC/NCD is repeated on each
// row, and the first label pairs with clases[0] (PrimerParto), not with the novillas field.
void censo(const Ganaderos& ganaderos, const PorGranja<Censo>& censos, const Textos& t, FilasInforme& filas) {
    static const char* const kClases[] = {"Novillas de 1º parto", "Vacas de 2 a 6 partos", "Vacas de más de 6 partos"};
    for (const auto& g : ganaderos) {
        const Censo& c = de(censos, g);
        for (size_t i = 0; i < 3; ++i)
            filas.agregar(QStringLiteral("X_Temp1"),
                          {{"Id_Ganadero", g.id}, {"C1", QStringLiteral("Censo a: ") + t.fin}, {"C2", t.periodo},
                           {"T1", QString::fromUtf8(kClases[i])}, {"NCC", c.novillas.presentes},
                           {"NCD", c.novillas.bajas}, {"N1", c.clases[i].presentes}, {"N2", c.clases[i].bajas}});
    }
}

// Shares of the three G- conformation classes over their sum. For counts 3, 1, 0 the total is 4,
// N1 and N2 come from porcentajePar(3, 4) and porcentajePar(1, 4), and N3 is Null because its
// count is 0.
void cularidadVacas(const Ganaderos& ganaderos, const PorGranja<Censo>& censos, FilasInforme& filas) {
    for (const auto& g : ganaderos) {
        const auto& k = de(censos, g).cularidad;
        const int total = k[0] + k[1] + k[2];
        db::Fields campos{{"Id_Ganadero", g.id}};
        for (size_t i = 0; i < 3; ++i)
            campos.emplace_back(QStringLiteral("N%1").arg(i + 1), siHay(porcentajePar(k[i], total), k[i] > 0));
        filas.agregar(QStringLiteral("X_Tmp3"), campos);
    }
}

// All month rows for every farmer are written first, then all season rows. In X_Temp2, N1 carries
// the later calvings and N2 the first ones.
void partosPorMes(const Ganaderos& ganaderos, const PorGranja<PartosPorMes>& partos, const Textos& t,
                  FilasInforme& filas) {
    static const char* const kMeses[] = {"Dic", "Ene", "Feb", "Mar", "Abr", "May",
                                         "Jun", "Jul", "Ago", "Sep", "Oct", "Nov"};
    static const char* const kEstaciones[] = {"Dic-Feb", "Mar-May", "Jun-Ago", "Sep-Nov"};
    for (const auto& g : ganaderos) {
        const PartosPorMes& meses = de(partos, g);
        for (size_t m = 0; m < 12; ++m)
            filas.agregar(QStringLiteral("X_Temp2"), {{"Id_Ganadero", g.id}, {"Mes", QString::fromLatin1(kMeses[m])},
                                                      {"N1", meses[m].siguientes}, {"N2", meses[m].primeros},
                                                      {"C1", t.periodo}});
    }
    for (const auto& g : ganaderos) {
        const PartosPorMes& meses = de(partos, g);
        int total = 0;
        for (const auto& m : meses) total += m.primeros + m.siguientes;
        // Because slot 0 is December, each season is three consecutive slots; e = 1 takes 3 to 5
        // (Mar, Abr, May). With 40 calvings in the year and 4 first of 10 in that season, N1 is
        // porcentajePar(4, 40) and N2 is porcentajePar(10, 40).
        for (size_t e = 0; e < 4; ++e) {
            int primeros = 0, todos = 0;
            for (size_t m = 3 * e; m < 3 * e + 3; ++m) {
                primeros += meses[m].primeros;
                todos += meses[m].primeros + meses[m].siguientes;
            }
            filas.agregar(QStringLiteral("X_TempGraph"),
                          {{"Id_Ganadero", g.id}, {"Periodo", QString::fromLatin1(kEstaciones[e])},
                           {"N1", porcentajePar(primeros, total)}, {"N2", porcentajePar(todos, total)}});
        }
    }
}

void destetesYCebos(const Ganaderos& ganaderos, const PorGranja<Terneros>& terneros, const PorGranja<Cebos>& cebos,
                    FilasInforme& filas) {
    for (const auto& g : ganaderos) {
        const Terneros& t = de(terneros, g);
        const Cebos& c = de(cebos, g);
        const auto& [primeros, siguientes] = t.destetados;
        // Calves stored with and without the "G-" prefix count together.
        const int normales = t.cularidad[0] + t.cularidad[3];
        const int aculonados = t.cularidad[1] + t.cularidad[4];
        const int culones = t.cularidad[2] + t.cularidad[5];
        const int totalCC = normales + aculonados + culones;
        const int cebosVivos = c.vivosContados();
        // P_CEBOSMP receives every dead fattening animal and CEBOSTOTAL the live ones of the
        // counted origins. P_CEBOSHP receives the commercial percentage of those live animals over
        // calves born, as text, or the number 0 when no calf was born.
        filas.agregar(QStringLiteral("X_Tmp4"),
                      {{"Id_Ganadero", g.id},
                       {"NTN", primeros.numero},
                       {"NTV", siguientes.numero},
                       {"EdadN", primeros.edad},
                       {"EdadV", siguientes.edad},
                       {"PesoN", primeros.peso},
                       {"PesoV", siguientes.peso},
                       {"GDN", primeros.ganancia},
                       {"GDV", siguientes.ganancia},
                       {"NacidosIns", t.porcentajeIA},
                       {"Normales", normales},
                       {"Aculonados", aculonados},
                       {"Culones", culones},
                       {"TotalCC", totalCC},
                       {"PN", siHay(porcentajePar(normales, totalCC), totalCC > 0)},
                       {"PA", siHay(porcentajePar(aculonados, totalCC), totalCC > 0)},
                       {"PC", siHay(porcentajePar(culones, totalCC), totalCC > 0)},
                       {"CEBOSMP", c.machosPropios},
                       {"CEBOSHP", c.hembrasPropias},
                       {"CEBOSMC", c.compradosPostD},
                       {"P_CEBOSMP", c.muertos},
                       {"CEBOSTOTAL", cebosVivos},
                       {"P_CEBOSHP", t.nacidos > 0 ? db::Value(QString::number(apoyo::porcentajeComercial(
                                                         cebosVivos, t.nacidos)))
                                                   : db::Value(0)}});
    }
}

// Writes three rows per farmer for the parity groups, with N and N2 as text and the others as
// numbers. A fourth row follows whose N is the incomplete-cycle count in parentheses, for example
// "( 2 )".
void intervalos(const Ganaderos& ganaderos, const PorGranja<Ciclos>& ciclos, FilasInforme& filas) {
    static const char* const kGrupos[] = {"Novillas de 1 Parto", "Vacas", "Todas"};
    for (const auto& g : ganaderos) {
        const Ciclos& c = de(ciclos, g);
        for (size_t i = 0; i < 3; ++i) {
            const GrupoIntervalos& gr = c.grupos[i];
            filas.agregar(QStringLiteral("X_Tmp6"),
                          {{"Id_Ganadero", g.id}, {"Texto", QString::fromLatin1(kGrupos[i])},
                           {"N", QString::number(gr.todos.ciclos)}, {"N1", gr.todos.media},
                           {"N2", QString::number(gr.hasta400.ciclos)}, {"N3", gr.hasta400.media},
                           {"N5", gr.mas400.ciclos}, {"N6", gr.mas400.media}});
        }
        filas.agregar(QStringLiteral("X_Tmp6"), {{"Id_Ganadero", g.id}, {"Texto", QStringLiteral("Preñez no confirmada")},
                                                 {"N", QStringLiteral("( %1 )").arg(c.incompletos)}});
    }
}

// Writes three cause rows and a Total row, each share taken over all calves born. Causes 2, 1, 0
// with 50 born give a Total of 3 and porcentajePar(3, 50).
void mortalidad(const Ganaderos& ganaderos, const PorGranja<Terneros>& terneros, FilasInforme& filas) {
    static const char* const kCausas[] = {"Perinatal", "Antes de los 30 días", "Antes del Destete"};
    for (const auto& g : ganaderos) {
        const Terneros& t = de(terneros, g);
        int total = 0;
        for (size_t i = 0; i < 3; ++i) {
            total += t.bajas[i];
            filas.agregar(QStringLiteral("X_Tmp7"), {{"Id_Ganadero", g.id}, {"Texto", QString::fromUtf8(kCausas[i])},
                                                     {"N", t.bajas[i]}, {"N1", porcentajePar(t.bajas[i], t.nacidos)}});
        }
        filas.agregar(QStringLiteral("X_Tmp7"), {{"Id_Ganadero", g.id}, {"Texto", QStringLiteral("Total")},
                                                 {"N", total}, {"N1", porcentajePar(total, t.nacidos)}});
    }
}

void perdidas(const Ganaderos& ganaderos, const PorGranja<Terneros>& terneros, const PorGranja<Ciclos>& ciclos,
              FilasInforme& filas) {
    const QString kTerneros = QStringLiteral("  Terneros");
    for (const auto& g : ganaderos) {
        const Terneros& t = de(terneros, g);
        const std::int64_t prenez = de(ciclos, g).perdidasPrenez;           // tenths
        // Works in tenths so the fractional pregnancy losses add exactly: 3 dead calves and prenez
        // 25 give a total of 55, shown as 5.5.
        const std::int64_t total = std::int64_t{10} * t.muertos + prenez;  // tenths
        auto fila = [&](const char* texto, const db::Value& n) {
            filas.agregar(QStringLiteral("X_Tmp8"),
                          {{"Id_Ganadero", g.id}, {"Texto", QString::fromUtf8(texto)}, {"N", n}});
        };
        fila("Por Preñez Tardía", conv::formato(static_cast<double>(prenez) / 10.0, QStringLiteral("#####0.0")) + kTerneros);
        fila("Por Mortalidad Terneros", QString::number(t.muertos) + kTerneros);
        fila("Pérdida Total", conv::formato(static_cast<double>(total) / 10.0, QStringLiteral("####0.0")) + kTerneros);
        // total * 10 / nacidos turns tenths of calves into a percentage. 55 tenths over 50 born
        // gives cocienteRedondeadoPar(550, 50) = 11, that is 11 %. The value is Null when no calf
        // was born.
        fila("% Pérdida", t.nacidos > 0 ? db::Value(QString::number(cocienteRedondeadoPar(total * 10, t.nacidos)))
                                        : db::null);
    }
}

// A section's error says which section failed.
template <class F>
void seccion(const char* nombre, F&& f) {
    // Only ErrorApp is caught. It is rethrown with its number kept and the section name appended
    // to its description, while other exceptions pass through untouched.
    try {
        f();
    } catch (const ErrorApp& e) {
        throw ErrorApp(e.numero(), e.descripcion() + QStringLiteral(" (Índices Técnicos: %1)").arg(QString::fromUtf8(nombre)));
    }
}

}  // namespace

const QStringList& tablasIndicesTecnicos() {
    // Built once on the first call. The order is the order in which the tables are emptied.
    static const QStringList tablas{
        QStringLiteral("X_Temp"), QStringLiteral("X_Temp1"),     QStringLiteral("X_Tmp3"), QStringLiteral("X_Temp2"),
        QStringLiteral("X_TempGraph"), QStringLiteral("X_Tmp4"), QStringLiteral("X_Tmp5"), QStringLiteral("X_Tmp6"),
        QStringLiteral("X_Tmp7"), QStringLiteral("X_Tmp8"),      QStringLiteral("X_Tmp9"), QStringLiteral("X_Tmp10")};
    return tablas;
}

// The tables are emptied inside the transaction, together with the refill. The farmers found, not
// the list received, drive every later query and row, so a listed key with no farmer gets no rows.
void LlenarIndicesTecnicos(db::Database& db, int anioRef, const std::vector<std::int64_t>& lista,
                           AvanceInforme& avance) {
    FilasInforme filas(db);
    TransaccionInforme(db, [&] {
        VaciarTablas(db, tablasIndicesTecnicos());
        avance.mostrar();
        const Textos t = textos(anioRef);
        Ganaderos ganaderos;
        seccion("cabecera", [&] {
            ganaderos = DameGanaderosInforme(db, lista);
            for (const auto& g : ganaderos) escribirCabecera(filas, g, anioRef);
        });
        avance.avanzar(7, 100);
        std::vector<std::int64_t> claves;
        // These are the keys of the farmers found, in name order, and every figure query below
        // reuses them.
        for (const auto& g : ganaderos) claves.push_back(g.id);

        seccion("censo", [&] {
            const auto censos = DameCensos(db, claves, anioRef);
            avance.avanzar(15, 100);
            censo(ganaderos, censos, t, filas);
            avance.avanzar(23, 100);
            cularidadVacas(ganaderos, censos, filas);
        });
        avance.avanzar(47, 100);
        seccion("partos por mes", [&] { partosPorMes(ganaderos, DamePartosPorMes(db, claves, anioRef), t, filas); });
        avance.avanzar(59, 100);
        PorGranja<Terneros> terneros;
        seccion("destetes y cebos", [&] {
            terneros = DameTerneros(db, claves, anioRef);
            destetesYCebos(ganaderos, terneros, DameCebos(db, claves, anioRef), filas);
        });
        avance.avanzar(78, 100);
        PorGranja<Ciclos> ciclos;
        seccion("intervalos entre partos", [&] {
            ciclos = DameCiclos(db, claves, anioRef);
            intervalos(ganaderos, ciclos, filas);
        });
        avance.avanzar(89, 100);
        seccion("mortalidad", [&] { mortalidad(ganaderos, terneros, filas); });
        seccion("pérdidas", [&] { perdidas(ganaderos, terneros, ciclos, filas); });
        avance.avanzar(100, 100);
    });
    // Reached only when the transaction returns normally; after an error the progress window is
    // left as it is.
    avance.descargar();
}

}  // namespace IndicesTec
