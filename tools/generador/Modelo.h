#pragma once
#include "Azar.h"
#include "Salida.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// What the parts of the generator share: the association being built and
// the running numbers that are unique over a whole file.
namespace generador {

struct Toro {
    std::int64_t id = 0;
    QString nombreC;
    QString regGenealogico;
    QString regSaneam;
    QString crotal;
    QDate alta;
    std::optional<QDate> baja;
    bool activoEn(const QDate& d) const { return alta <= d && (!baja || d < *baja); }
};

// The dates a farm's year gives its herd: breeding-period starts for heifers
// and the herd's vaccinations (an empty date: not vaccinated that year).
struct AnioGranja {
    QDate iprPrimavera, iprInvierno;
    std::optional<QDate> vacunaIBR, vacunaBVD, vacunaNeospora, vacunaMamitis;
};

struct Granja {
    std::int64_t id = 0;
    int tamano = 0;           // cows the farmer keeps
    double usoIA = 0;         // share of services by artificial insemination
    QDate inicio;             // first day with records
    std::optional<QDate> baja;
    std::vector<Toro> toros;  // the farm's own bulls over the years
    std::map<int, AnioGranja> anios;
};

struct Contexto {
    Contexto(Salida& s, int primero, int ultimo)
        : salida(s), primerAnio(primero), ultimoAnio(ultimo), inicio(primero - 1, 12, 1), fin(ultimo, 11, 30) {}

    Salida& salida;
    const int primerAnio, ultimoAnio;  // reference years
    const QDate inicio, fin;           // 1 December before the first, 30 November of the last
    std::vector<Toro> torosIA;         // farm 1's common insemination bulls

    std::int64_t siguienteParto = 1;
    std::int64_t siguienteCubricion = 1;
    std::int64_t siguienteDireccion = 1;
    std::int64_t siguienteIdentificacion = 1'000'000;  // ear tags and sanitary numbers

    std::int64_t nuevaIdentificacion() { return siguienteIdentificacion++; }
    static QString regSaneam(std::int64_t n) { return QStringLiteral("ES0330%1").arg(n, 8, 10, QLatin1Char('0')); }
    static QString crotal(std::int64_t n) { return QStringLiteral("AS%1").arg(n % 100'000'000, 8, 10, QLatin1Char('0')); }
};

// A date drawn between two days, both included.
inline QDate diaEntre(Azar& azar, const QDate& desde, const QDate& hasta) {
    return desde.addDays(azar.entero(0, static_cast<int>(std::max<qint64>(0, desde.daysTo(hasta)))));
}

// A whole number or a decimal as the windows type it ("2,5").
inline QString conComa(double v, int decimales) { return QString::number(v, 'f', decimales).replace(QLatin1Char('.'), QLatin1Char(',')); }

}  // namespace generador
