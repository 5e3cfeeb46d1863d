/*
 * Maps reference years to their boundary dates, and maps the coded enumerations to the exact texts
 * stored in the database.
 */
#include "Definiciones.h"

namespace IndicesTec {

// Example: N = 2021 runs from 1 December 2020 to 30 November 2021.
PeriodoReferencia periodoReferencia(int anioRef) {
    return {QDate(anioRef - 1, 12, 1), QDate(anioRef, 11, 30)};
}

QDate fechaInventario(int anioRef, Momento momento) {
    return QDate(momento == Momento::Inicio ? anioRef - 1 : anioRef, 12, 1);
}

// These texts, accents and hyphens included, are compared with = against stored values, so they
// must match them exactly.
QString texto(Cularidad c) {
    switch (c) {
    case Cularidad::Normal: return QStringLiteral("Normal");
    case Cularidad::Aculonado: return QStringLiteral("Aculonado");
    case Cularidad::Culon: return QStringLiteral("Culón");
    case Cularidad::GNormal: return QStringLiteral("G-Normal");
    case Cularidad::GAculonado: return QStringLiteral("G-Aculonado");
    case Cularidad::GCulon: return QStringLiteral("G-Culón");
    }
    return {};
}

QString texto(Sexo s) { return s == Sexo::Macho ? QStringLiteral("Macho") : QStringLiteral("Hembra"); }

QString texto(OrigenCebo o) {
    return o == OrigenCebo::Propio ? QStringLiteral("Propio") : QStringLiteral("Comprado PostD");
}

}  // namespace IndicesTec
