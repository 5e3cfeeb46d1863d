/*
 * Derives a breeding cycle's dates and intervals from a DatosCiclo snapshot, with "today" passed
 * in as a parameter. derivarCiclo collects every derived value as the text its box shows.
 * cicloAbierto decides whether IPR-CP runs to the last service or today, or, for a closed cycle,
 * to the culling date. A missing date stays an empty optional and ends up as an empty string.
 * candidatosIPR builds the sorted list of dates offered as the IPR start.
 */
#include "IntervalosReproductivos.h"

#include "Convert.h"
#include "shell/Utilidades.h"

#include <algorithm>

namespace reproduccion {

const QString kSinFechaIPR = QStringLiteral("No F.IPR");

namespace {

// daysTo is negative when hasta comes before desde.
int dias(const QDate& desde, const QDate& hasta) { return static_cast<int>(desde.daysTo(hasta)); }

std::optional<QDate> masDias(const std::optional<QDate>& fecha, int n) {
    if (!fecha) return std::nullopt;
    return fecha->addDays(n);
}

// 42 days is Normal; 43 or more is Retraso.
ResultadoIPRCP intervaloIPR(int d) {
    return {d, QString::number(d), d >= kIPRCPRetraso ? BandaIPRCP::Retraso : BandaIPRCP::Normal};
}

// A result holding only text, with no day count and always in the Normal band.
ResultadoIPRCP textoIPR(const QString& texto) { return {std::nullopt, texto, BandaIPRCP::Normal}; }

// The end the interval is measured to while the cow has no conception date.
std::optional<int> esperadoDesde(const QDate& referencia, const QDate& parto) {
    // Needs strictly more than 79 days: 79 gives nothing, while 80 gives days(parto, referencia +
    // 286) = 80 + 286 = 366.
    if (dias(parto, referencia) <= kDiasMinimosIEPc) return std::nullopt;
    return dias(parto, referencia.addDays(kDiasGestacion));
}

}  // namespace

// An empty anioUltimoCiclo compares unequal to any anioRef, so a live cow without a culling date
// is open, and a de-registered cow's latest cycle is closed.
bool cicloAbierto(const DatosCiclo& c) {
    return c.anioUltimoCiclo != c.anioRef && !c.fechaDesecho;
}

ResultadoIPRCP DameIPRCP(const DatosCiclo& c, const QDate& hoy) {
    const auto& F = c.fechaIPR;
    const auto& S = c.ultimoServicio;
    // Without an IPR date an open cycle shows "No F.IPR", but a closed pregnant one shows an empty
    // box.
    if (cicloAbierto(c) || c.estado == EstadoCiclo::Prenada) {
        if (!F) return textoIPR(cicloAbierto(c) ? kSinFechaIPR : QString());
        return intervaloIPR(dias(*F, S ? *S : hoy));
    }
    // Closed and not pregnant: measured up to the culling date.
    if (!F) return textoIPR(kSinFechaIPR);
    // A de-registered cow without a culling date has no end to measure to.
    if (!c.fechaDesecho || !(*F < *c.fechaDesecho)) return textoIPR({});
    // The culling date has to fall strictly after the IPR date.
    return intervaloIPR(dias(*F, *c.fechaDesecho));
}

// Example: calving on 1 March and a service 61 days later give 61 + 286 = 347.
std::optional<int> DameIEPC(const DatosCiclo& c, const QDate& hoy) {
    const auto& P = c.fechaParto;
    const auto& S = c.ultimoServicio;
    if (!P) return std::nullopt;
    if (c.fechaDesecho) {
        // Once culled, only the cow's latest cycle gets an expected interval.
        if (c.anioUltimoCiclo != c.anioRef) return std::nullopt;
        // The same rule of more than 79 days applies, counted up to the culling date.
        if (dias(*P, *c.fechaDesecho) <= kDiasMinimosIEPc) return std::nullopt;
        return dias(*P, (S ? *S : *c.fechaDesecho).addDays(kDiasGestacion));
    }
    // A live cow measures from her last service when there is one, otherwise from today through
    // esperadoDesde.
    return S ? dias(*P, S->addDays(kDiasGestacion)) : esperadoDesde(hoy, *P);
}

std::optional<int> intervaloEntrePartos(const DatosCiclo& c) {
    if (!c.fechaParto || !c.fechaRealParto) return std::nullopt;
    return dias(*c.fechaParto, *c.fechaRealParto);
}

std::optional<int> intervaloIEPc(const DatosCiclo& c, const QDate& hoy) {
    // A known next calving takes priority over any expected value, even when a service is
    // recorded.
    if (auto real = intervaloEntrePartos(c)) return real;
    return DameIEPC(c, hoy);
}

std::optional<QDate> fechaEsperadaParto(const DatosCiclo& c) {
    if (c.estado != EstadoCiclo::Prenada) return std::nullopt;
    return masDias(c.ultimoServicio, kDiasGestacion);
}

std::optional<QDate> fechaDiagnostico22(const DatosCiclo& c) { return masDias(c.ultimoServicio, kDiasDiagnostico); }

std::optional<QDate> fecha40PostParto(const DatosCiclo& c) { return masDias(c.fechaParto, kDiasPostParto); }

std::optional<QDate> fecha60PostParto(const DatosCiclo& c) { return masDias(c.fechaParto, kDiasPrimerCandidatoIPR); }

ValoresCiclo derivarCiclo(const DatosCiclo& c, const QDate& hoy) {
    return {textoFecha(fechaDiagnostico22(c)), textoFecha(fechaEsperadaParto(c)), textoFecha(fecha40PostParto(c)),
            DameIPRCP(c, hoy), textoDias(intervaloEntrePartos(c)), textoDias(intervaloIEPc(c, hoy))};
}

QString CandidatoIPR::textoFecha() const { return reproduccion::textoFecha(fecha); }

std::vector<CandidatoIPR> candidatosIPR(const std::optional<QDate>& fechaParto, const std::optional<QDate>& primNov,
                                        const std::optional<QDate>& invNov) {
    // This fixed row order decides ties in the stable sort below; two undated rows, for example,
    // keep it.
    std::vector<CandidatoIPR> filas = {
        {QStringLiteral("Fecha Parto+60d"), masDias(fechaParto, kDiasPrimerCandidatoIPR)},
        {QStringLiteral("Prim.Nov"), primNov},
        {QStringLiteral("Inv.Nov"), invNov},
    };
    // std::optional orders an empty value before any date.
    std::stable_sort(filas.begin(), filas.end(),
                     [](const CandidatoIPR& a, const CandidatoIPR& b) { return a.fecha < b.fecha; });
    return filas;
}

// The real date is turned into a year by anioReferencia; without it the cycle's own year carries
// over.
int anioRefPartoSiguiente(const std::optional<QDate>& fechaRealParto, int anioRefCiclo) {
    return fechaRealParto ? anioReferencia(*fechaRealParto) : anioRefCiclo;
}

QString textoDias(const std::optional<int>& d) { return d ? QString::number(*d) : QString(); }

QString textoFecha(const std::optional<QDate>& fecha) { return fecha ? conv::textoFecha(*fecha) : QString(); }

}  // namespace reproduccion
