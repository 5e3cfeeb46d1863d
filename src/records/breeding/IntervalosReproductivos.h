#pragma once
#include "Clock.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The intervals and dates a breeding cycle derives from what the user typed.
// Every date is optional: a box whose text is no date gives none.
namespace reproduccion {

constexpr int kDiasGestacion = 286;
constexpr int kDiasDiagnostico = 22;
constexpr int kDiasPostParto = 40;
constexpr int kDiasPrimerCandidatoIPR = 60;
constexpr int kDiasMinimosIEPc = 79;  // an expected interval needs more days than this since calving
constexpr int kIPRCPRetraso = 43;     // IPR-CP from this many days on is a delayed pregnancy

extern const QString kSinFechaIPR;  // "No F.IPR"

enum class EstadoCiclo { SinEleccion, Prenada, Vacia };

struct DatosCiclo {
    std::optional<QDate> fechaParto;      // the calving that opens the cycle
    std::optional<QDate> fechaIPR;        // start of the reproductive period
    std::optional<QDate> ultimoServicio;  // date of the last service
    std::optional<QDate> fechaRealParto;  // the next calving, which closes the cycle
    EstadoCiclo estado = EstadoCiclo::SinEleccion;
    std::optional<QDate> fechaDesecho;    // the cow's culling date
    std::optional<int> anioUltimoCiclo;   // year of the cow's latest cycle, known only once she is de-registered
    int anioRef = 0;                      // the cycle's own reference year
};

// A live cow's cycle, or an older cycle of a cow that left without a culling date.
bool cicloAbierto(const DatosCiclo& c);

enum class BandaIPRCP { Normal, Retraso };  // pale yellow; red from 43 days

struct ResultadoIPRCP {
    std::optional<int> dias;  // the interval when there is one
    QString texto;            // the days, "No F.IPR" or ""
    BandaIPRCP banda = BandaIPRCP::Normal;
};

// Days from the IPR date to conception (the last service), or to today or the
// culling date while there is none.
ResultadoIPRCP DameIPRCP(const DatosCiclo& c, const QDate& hoy = Clock::today());

// The expected calving interval: (last service + 286) - calving; without a
// service, measured from today (live cow) or the culling date (culled cow's
// latest cycle) once more than 79 days have passed since calving.
std::optional<int> DameIEPC(const DatosCiclo& c, const QDate& hoy = Clock::today());

// Real calving interval: next calving - calving.
std::optional<int> intervaloEntrePartos(const DatosCiclo& c);
// The interval the indices use: the real one when known, else the expected one.
std::optional<int> intervaloIEPc(const DatosCiclo& c, const QDate& hoy = Clock::today());

// Last service + 286 for a pregnant cow.
std::optional<QDate> fechaEsperadaParto(const DatosCiclo& c);
// Last service + 22: the pregnancy diagnosis.
std::optional<QDate> fechaDiagnostico22(const DatosCiclo& c);
// Calving + 40.
std::optional<QDate> fecha40PostParto(const DatosCiclo& c);
// Calving + 60: the first IPR candidate.
std::optional<QDate> fecha60PostParto(const DatosCiclo& c);

// Everything the cycle window shows as derived, as the boxes' texts.
struct ValoresCiclo {
    QString fechaDG22;        // "FechaDG22d"
    QString fechaEspParto;    // "FechaEspParto"
    QString d40PostParto;     // "40 días Post Parto"
    ResultadoIPRCP iprCP;     // "IPR-CP"
    QString iep;              // "IEP"
    QString iepc;             // "IEPe"
};
ValoresCiclo derivarCiclo(const DatosCiclo& c, const QDate& hoy = Clock::today());

// The list of dates the user may pick as the cycle's IPR date.
struct CandidatoIPR {
    QString etiqueta;
    std::optional<QDate> fecha;
    QString textoFecha() const;
};
// Calving + 60, the farm's "Prim.Nov" and "Inv.Nov" dates of the cycle's year;
// undated rows first, then by date.
std::vector<CandidatoIPR> candidatosIPR(const std::optional<QDate>& fechaParto,
                                        const std::optional<QDate>& primNov,
                                        const std::optional<QDate>& invNov);

// Reference year of the calving that closes a cycle: that of its real date,
// or the cycle's own year when the real date is not known.
int anioRefPartoSiguiente(const std::optional<QDate>& fechaRealParto, int anioRefCiclo);

// A day count or a date as the boxes show it ("" for none; dates with four-digit years).
QString textoDias(const std::optional<int>& dias);
QString textoFecha(const std::optional<QDate>& fecha);

}  // namespace reproduccion
