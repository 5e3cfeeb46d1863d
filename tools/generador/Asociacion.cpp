/*
 * Writes a simulated association's rows into the output tables held in Contexto::salida:
 * veterinarians, farmers with their addresses, each farm's yearly management rows, bulls with
 * their yearly health rows, and an exchange journal. Every draw comes from the Azar passed in, so
 * the same seed and the same call order give the same rows. escribirGranja records each year's
 * vaccination dates in Granja::anios before writing the farm's bulls, because escribirToro copies
 * those dates into the bulls' rows. Identifiers come from fixed ranges: veterinarians from 2,
 * farms from 100, insemination bulls from 1001, and a farm's own bulls from farm id × 1000 + 1.
 */
#include "Asociacion.h"

#include "Catalogo.h"
#include "shell/Utilidades.h"

#include <cmath>

namespace generador {

namespace {

using db::Value;

QString dni(Azar& azar) {
    // Produces eight digits followed by the letter at index n mod 23 of the string. For example,
    // 12345678 leaves remainder 14, so the fifteenth letter is appended.
    const int n = azar.entero(10'000'000, 79'999'999);
    return QString::number(n) + QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[n % 23]);
}

QString apellidosAlAzar(Azar& azar) {
    // The first surname is drawn in its own statement, so the two draws happen in a fixed order,
    // as Azar requires.
    const QString primero = azar.elegir(catalogo::apellidos());
    return primero + QLatin1Char(' ') + azar.elegir(catalogo::apellidos());
}

QString telefono(Azar& azar, const char* prefijo, int cifras) {
    QString t = QString::fromLatin1(prefijo);
    while (t.size() < cifras) t += QChar(QLatin1Char('0' + azar.entero(0, 9)));
    return t;
}

// An address row; returns its number.
std::int64_t escribirDireccion(Contexto& ctx, Azar& azar, std::int64_t idGV, const Concejo& concejo, bool conFax) {
    // Address numbers come from the shared counter, so addresses are numbered in the order they
    // are created.
    const std::int64_t id = ctx.siguienteDireccion++;
    // Each Concejo has three villages. Index 0 to 2 picks one, which serves both as the street
    // prefix and as the town.
    const QString pueblo = QString::fromUtf8(concejo.pueblos[static_cast<size_t>(azar.entero(0, 2))]);
    // Draws in the braced list happen left to right, in column order. When conFax is false, &&
    // skips the fax draw entirely, so the stream advances by one draw less.
    ctx.salida.direcciones.fila({id, idGV, pueblo + QStringLiteral(", ") + QString::number(azar.entero(1, 60)),
                                 QString::fromLatin1(concejo.codigoPostal), pueblo, QStringLiteral("Asturias"),
                                 azar.prob(0.8) ? Value(telefono(azar, "985", 9)) : Value(),
                                 azar.prob(0.9) ? Value(telefono(azar, "6", 9)) : Value(),
                                 azar.prob(0.3) ? Value(QStringLiteral("g%1@correo.es").arg(idGV)) : Value(),
                                 conFax && azar.prob(0.5) ? Value(telefono(azar, "985", 9)) : Value()});
    return id;
}

void identificar(Contexto& ctx, Toro& t) {
    // The sanitary register code and the ear tag both come from the same new identification
    // number.
    const std::int64_t n = ctx.nuevaIdentificacion();
    t.regSaneam = Contexto::regSaneam(n);
    t.crotal = Contexto::crotal(n);
}

// A missing date gives an empty string, which the callers turn into a null value.
QString textoFechaCorta(const std::optional<QDate>& d) { return d ? d->toString(QStringLiteral("dd/MM/yy")) : QString(); }

// A bull with its yearly serology and vaccination rows.
void escribirToro(Contexto& ctx, Azar& azar, const Toro& t, const QString& nombre, const QString& cularidad,
                  std::int64_t idGanadero, const Granja* granja) {
    auto& s = ctx.salida;
    const QDate nacimiento = t.alta.addDays(-azar.entero(500, 1200));
    // decimal rounds a normal draw to one decimal place; for example, 81.27 × 10 = 812.7, which
    // rounds to 813 and gives 81.3.
    auto decimal = [&](double m, double d) { return std::round(azar.normal(m, d) * 10) / 10; };
    auto fiabilidad = [&] { return conComa(azar.real(0.3, 0.9), 1); };
    // t.baja decides both the exit-cause column and whether a cause is drawn at all, so bulls
    // still in service consume one draw less.
    s.sementales.fila({t.id, nombre, t.nombreC, azar.prob(0.8) ? "A. Valles" : "A. Montaña", t.regGenealogico,
                       t.regSaneam, idGanadero, s.fecha(nacimiento), cularidad, azar.elegir(catalogo::nombresToro()),
                       azar.elegir(catalogo::nombresVaca()), decimal(80, 4), decimal(0, 1.5), decimal(0, 6),
                       decimal(0, 40), decimal(0, 2), s.fecha(t.alta), s.fecha(t.baja),
                       t.baja ? Value(elegir(azar, catalogo::causaBajaToro)) : Value(), t.crotal,
                       azar.prob(0.3) ? "Sí" : "No", fiabilidad(), fiabilidad(), fiabilidad(), fiabilidad(),
                       azar.prob(0.6) ? "Compra" : "Cría"});
    // Yearly rows run from the later of the first simulated year and the entry's reference year,
    // up to the exit's reference year or, with no exit, the last simulated year.
    const int ultimo = t.baja ? anioReferencia(*t.baja) : ctx.ultimoAnio;
    for (int y = std::max(ctx.primerAnio, anioReferencia(t.alta)); y <= ultimo; ++y) {
        // Each year is kept with probability one half, so a bull's yearly history has gaps.
        if (!azar.prob(0.5)) continue;
        auto res = [&] { return elegir(azar, catalogo::resultado); };
        // The age column is the year minus the birth year; for example, born 2015 and year 2020
        // gives 5.
        s.patologiaSem.fila({t.id, y, y - nacimiento.year(), res(), res(), res(), res(), res(), res()});
        const AnioGranja* anio = nullptr;
        // Insemination bulls pass no farm. A farm bull takes a year's vaccine dates only if
        // escribirAniosGranja recorded that year; otherwise both date columns are null.
        if (granja) {
            auto it = granja->anios.find(y);
            if (it != granja->anios.end()) anio = &it->second;
        }
        const QString vIBR = anio ? textoFechaCorta(anio->vacunaIBR) : QString();
        const QString vBVD = anio ? textoFechaCorta(anio->vacunaBVD) : QString();
        // The fifth column is always written as null.
        s.patologiaSemR.fila({t.id, y, vIBR.isEmpty() ? Value() : Value(vIBR), vBVD.isEmpty() ? Value() : Value(vBVD),
                              Value(), elegir(azar, catalogo::resultadoCiclo), elegir(azar, catalogo::resultadoCiclo),
                              elegir(azar, catalogo::resultadoCiclo)});
    }
}

AnioGranja anioDeGranja(Azar& azar, int y) {
    AnioGranja a;
    // Each day range fits its month: January 10–31, May and March 1–31, April and September 1–30.
    // So every QDate built here is valid.
    a.iprInvierno = QDate(y, 1, azar.entero(10, 31));
    a.iprPrimavera = QDate(y, 5, azar.entero(1, 31));
    if (azar.prob(0.7)) {
        a.vacunaIBR = QDate(y, 3, azar.entero(1, 31));
        // BVD is given only in IBR years and always on the IBR date, so about 0.7 × 0.8 = 56% of
        // years have it.
        if (azar.prob(0.8)) a.vacunaBVD = a.vacunaIBR;
    }
    if (azar.prob(0.15)) a.vacunaNeospora = QDate(y, 4, azar.entero(1, 30));
    if (azar.prob(0.1)) a.vacunaMamitis = QDate(y, 9, azar.entero(1, 30));
    return a;
}

void escribirAniosGranja(Contexto& ctx, Azar& azar, Granja& g) {
    auto& s = ctx.salida;
    const int desde = std::max(ctx.primerAnio, anioReferencia(g.inicio));
    const int hasta = g.baja ? anioReferencia(*g.baja) : ctx.ultimoAnio;
    // The farm area is drawn once for all years: size × 0.6–1.2, rounded to one decimal. For
    // example, 40 × 0.95 gives 38.0.
    const double hectareas = std::round(g.tamano * azar.real(0.6, 1.2) * 10) / 10;
    int linea = 0;
    for (int y = desde; y <= hasta; ++y) {
        // The year's dates are stored in g.anios before they are used, so escribirTorosGranja,
        // which runs afterwards, can read them.
        const AnioGranja a = g.anios[y] = anioDeGranja(azar, y);
        s.ipr.fila({g.id, y, s.fecha(a.iprPrimavera), s.fecha(a.iprInvierno),
                    elegir(azar, {{"No", 50}, {"Inv.", 30}, {"InvOtoño", 20}})});
        // In the roughly 40% of years without summer pasture, the row keeps its column count with
        // eight nulls after "No".
        if (azar.prob(0.6))
            s.pastos.fila({g.id, y, "Sí", azar.prob(0.7) ? "Con Toros" : "Sin Toros",
                           elegir(azar, {{"Escasa", 20}, {"Moderada", 50}, {"Buena", 30}}), s.fecha(QDate(y, 5, azar.entero(1, 31))),
                           s.fecha(QDate(y, 10, azar.entero(1, 31))), std::round(g.tamano * azar.real(0.3, 0.8) * 10) / 10,
                           azar.prob(0.3) ? "Sí" : "No", elegir(azar, {{"Buena", 50}, {"Aceptable", 40}, {"Deficiente", 10}}),
                           azar.prob(0.05) ? "Sí" : "No"});
        else
            s.pastos.fila({g.id, y, "No", Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value()});
        // The owned area is 40–100% of hectareas and is rounded to one decimal, so it never
        // exceeds hectareas.
        const double propias = std::round(hectareas * azar.real(0.4, 1.0) * 10) / 10;
        s.abonado.fila({g.id, y, hectareas, propias, std::round(hectareas * azar.real(0.2, 0.8) * 10) / 10,
                        azar.entero(20, 80), azar.entero(20, 80), azar.entero(40, 120), elegir(azar, catalogo::valoracion)});
        // Winter feeding runs from November of the previous year to April of this one.
        s.alimentacion.fila({g.id, y, s.fecha(QDate(y - 1, 11, azar.entero(1, 30))), s.fecha(QDate(y, 4, azar.entero(1, 30))),
                             elegir(azar, catalogo::valoracion), elegir(azar, catalogo::valoracion),
                             elegir(azar, catalogo::valoracion)});
        s.vacunaciones.fila({g.id, y, a.vacunaIBR ? Value("IBR marcada") : Value(), azar.prob(0.5) ? Value("Clostridiosis") : Value(),
                             a.vacunaBVD ? Value("BVD inactivada") : Value(), azar.prob(0.2) ? Value("Sí") : Value()});
        s.sistema.fila({g.id, y, elegir(azar, catalogo::sistemaProduccion)});
        // A vaccination-dates row is written only for years with at least one vaccine. Lines are
        // numbered 1, 2, … across all of the farm's years.
        if (a.vacunaIBR || a.vacunaBVD || a.vacunaMamitis || a.vacunaNeospora)
            s.fechasVacu.fila({g.id, ++linea, s.fecha(a.vacunaIBR), s.fecha(a.vacunaBVD), s.fecha(a.vacunaMamitis),
                               s.fecha(a.vacunaNeospora)});
    }
}

// The farm's own bulls: one or two at a time, each kept four to seven years.
void escribirTorosGranja(Contexto& ctx, Azar& azar, Granja& g) {
    // Farms with more than 60 cows keep two bull positions at once, each filled by its own chain
    // of successive bulls.
    const int simultaneos = g.tamano > 60 ? 2 : 1;
    const QDate final = g.baja ? *g.baja : ctx.fin;
    int secuencia = 0;
    for (int puesto = 0; puesto < simultaneos; ++puesto) {
        // The first bull of each position may have entered up to 1000 days before the farm
        // started.
        QDate alta = g.inicio.addDays(-azar.entero(0, 1000));
        while (alta < final) {
            Toro t;
            // secuencia keeps counting across both positions, so bull ids stay distinct within the
            // farm.
            t.id = g.id * 1000 + ++secuencia;
            const QString nombre = azar.elegir(catalogo::nombresToro());
            const QString cularidad = elegir(azar, catalogo::cularidadVaca);
            t.nombreC = nombreCompuesto(nombre, cularidad);
            t.alta = alta;
            const QDate baja = alta.addDays(azar.entero(4 * 365, 7 * 365));
            // A bull still serving when the farm closes takes the farm's closing date. If the farm
            // has no closing date, a bull serving past the end of the simulation gets no exit.
            if (baja < final) t.baja = baja;
            else if (g.baja) t.baja = g.baja;
            identificar(ctx, t);
            if (azar.prob(0.7)) t.regGenealogico = QStringLiteral("LG-T%1").arg(t.id);
            escribirToro(ctx, azar, t, nombre, cularidad, g.id, &g);
            g.toros.push_back(t);
            // The next bull enters on the day the previous one would leave. When that day is at or
            // past `final`, the loop stops.
            alta = baja;
        }
    }
}

}  // namespace

void escribirTorosIA(Contexto& ctx, Azar& azar, int cuantos) {
    const auto& nombres = catalogo::nombresToro();
    const int periodo = static_cast<int>(ctx.inicio.daysTo(ctx.fin));
    for (int i = 0; i < cuantos; ++i) {
        Toro t;
        t.id = 1000 + i + 1;
        // Names cycle through the catalogue, and from the second round on a number is appended.
        // With 40 names, i = 45 gives the sixth name followed by "2".
        const QString nombre = nombres[static_cast<size_t>(i) % nombres.size()] +
                               (i < static_cast<int>(nombres.size()) ? QString() : QString::number(i / nombres.size() + 1));
        const QString cularidad = elegir(azar, {{"G-Normal", 50}, {"G-Aculonado", 40}, {"G-Culón", 10}});
        t.nombreC = nombreCompuesto(nombre, cularidad, true);
        // Spread over the years so that a dozen or so are in service at any time.
        t.alta = ctx.inicio.addDays(static_cast<qint64>(periodo) * i / cuantos - azar.entero(365, 4 * 365));
        const QDate baja = t.alta.addDays(azar.entero(6 * 365, 10 * 365));
        if (baja < ctx.fin) t.baja = baja;
        identificar(ctx, t);
        t.regGenealogico = QStringLiteral("LG-IA%1").arg(t.id);
        // Insemination bulls belong to farmer 1 and have no farm, so their vaccine-date columns
        // are always null.
        escribirToro(ctx, azar, t, nombre, cularidad, 1, nullptr);
        ctx.torosIA.push_back(t);
    }
}

std::vector<std::int64_t> escribirVeterinarios(Contexto& ctx, Azar& azar, int cuantos) {
    std::vector<std::int64_t> ids;
    const auto& concejos = catalogo::concejos();
    for (int i = 0; i < cuantos; ++i) {
        const std::int64_t id = 2 + i;
        // Concejos are assigned in turn and wrap around when there are more veterinarians than
        // concejos.
        const Concejo& c = concejos[static_cast<size_t>(i) % concejos.size()];
        const std::int64_t direccion = escribirDireccion(ctx, azar, id, c, true);
        ctx.salida.veterinarios.fila({id, dni(azar), azar.elegir(catalogo::nombresPersona()), apellidosAlAzar(azar),
                                      QString::fromUtf8(c.nombre), ctx.salida.fecha(ctx.inicio.addDays(-azar.entero(0, 1800))),
                                      QStringLiteral("vet%1").arg(i + 1, 2, 10, QLatin1Char('0')), direccion});
        ids.push_back(id);
    }
    return ids;
}

Granja escribirGranja(Contexto& ctx, Azar& azar, int indice, std::int64_t idVeterinario, int vacasPorGranja) {
    Granja g;
    g.id = 100 + indice;
    // Herd size is 0.5–1.5 times the requested mean, but never below 8. A mean of 10 with factor
    // 0.6 gives 6, which is raised to 8.
    g.tamano = std::max(8, static_cast<int>(std::lround(vacasPorGranja * azar.real(0.5, 1.5))));
    // About 35% of farms use insemination heavily (40–90%); the rest use it hardly at all (0–10%).
    g.usoIA = azar.prob(0.35) ? azar.real(0.4, 0.9) : azar.real(0.0, 0.1);
    const int dias = static_cast<int>(ctx.inicio.daysTo(ctx.fin));
    // A late start is possible only in periods longer than four years. It falls between day 365
    // and three years before the end; for 3650 days, that is day 365 to day 2555.
    const bool tardia = azar.prob(0.15) && dias > 4 * 365;
    g.inicio = tardia ? ctx.inicio.addDays(azar.entero(365, dias - 3 * 365)) : ctx.inicio;
    // A closure is possible only in periods longer than six years. It falls at least three years
    // after the start and before the final year; if the start is too late for that, no closure
    // date is set.
    if (dias > 6 * 365 && azar.prob(0.05)) {
        const QDate desde = g.inicio.addDays(3 * 365);
        if (desde < ctx.fin.addDays(-365)) g.baja = diaEntre(azar, desde, ctx.fin.addDays(-365));
    }
    // A farmer present from the beginning may have joined up to ten years earlier, while a late
    // starter joins on his start date.
    const QDate alta = tardia ? g.inicio : g.inicio.addDays(-azar.entero(0, 3650));

    const Concejo& c = azar.elegir(catalogo::concejos());
    const std::int64_t direccion = escribirDireccion(ctx, azar, g.id, c, false);
    ctx.salida.ganaderos.fila({g.id, dni(azar), azar.elegir(catalogo::nombresPersona()), apellidosAlAzar(azar),
                               azar.elegir(catalogo::casas()), QString::fromUtf8(c.nombre),
                               QStringLiteral("S-%1").arg(indice + 1, 4, 10, QLatin1Char('0')), ctx.salida.fecha(alta),
                               ctx.salida.fecha(g.baja), g.baja ? Value(azar.prob(0.6) ? "Jubilación" : "Cese de actividad") : Value(),
                               idVeterinario, "No", direccion,
                               azar.prob(0.2) ? Value("Partos agrupados en invierno.") : Value(),
                               azar.prob(0.1) ? Value("Puerto compartido con otras ganaderías.") : Value()});
    // The yearly rows must be written before the bulls, because escribirToro reads the vaccine
    // dates from g.anios.
    escribirAniosGranja(ctx, azar, g);
    escribirTorosGranja(ctx, azar, g);
    return g;
}

void escribirHistorial(Contexto& ctx, Azar& azar, const std::vector<std::int64_t>& veterinarios) {
    for (size_t i = 0; i < veterinarios.size(); ++i) {
        // Index i gives the same user name that escribirVeterinarios wrote for its i-th
        // veterinarian.
        const QString usuario = QStringLiteral("vet%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        // Covers at most the last three simulated years, and fewer when the simulation is shorter.
        for (int y = std::max(ctx.primerAnio, ctx.ultimoAnio - 2); y <= ctx.ultimoAnio; ++y) {
            // Months 1–11 and days 1–28 keep the date valid, and adding 20 days still stays within
            // the same year (28 November plus 20 days is 18 December).
            const QDate d{y, azar.entero(1, 11), azar.entero(1, 28)};  // braces: left to right
            const QString hora = QStringLiteral(" %1:%2:00").arg(azar.entero(8, 19), 2, 10, QLatin1Char('0'))
                                     .arg(azar.entero(0, 59), 2, 10, QLatin1Char('0'));
            // The export row and the matching import row, 20 days later, share the same time of
            // day.
            ctx.salida.historial.fila({"CENTRAL", d.toString(Qt::ISODate) + hora, "Exportar Datos para: " + usuario});
            ctx.salida.historial.fila({"CENTRAL", d.addDays(20).toString(Qt::ISODate) + hora, "Importar Datos de: " + usuario});
        }
    }
}

}  // namespace generador
