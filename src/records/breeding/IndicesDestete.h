#pragma once
#include <QString>
#include <cstdint>

// The weaning indices of a calf: age at weaning, weaning weight estimated
// from one weighing, and daily gain from birth to weaning.
namespace reproduccion {

extern const QString kAvisoDesteteAnterior;
extern const QString kAvisoPesoFueraDeRango;

// Daily gain in g/day from peso1 to peso2 over numDias days, rounded with
// halves to even; "" when numDias is 0 or less.
QString PonGDestete(std::int32_t peso1, std::int32_t peso2, std::int32_t numDias);

// The texts of one calf's boxes (the calving date is shared by twins).
struct DatosTernero {
    QString fechaParto;
    QString pesoNacimiento;  // kg
    QString fechaDestete;
    QString fechaPeso;       // the weighing
    QString peso;            // kg at the weighing
};

// The three indices as the boxes show them ("" when they cannot be computed)
// and, when inputs were given but make no sense, the reason for the user.
struct IndicesTernero {
    QString edadDestete;      // days from calving to weaning
    QString pesoDestete;      // kg, on the line from birth weight to the weighing
    QString gananciaDestete;  // g/day from birth weight to the estimated weight
    QString aviso;
};

// Weights are read in the number format of the boxes and rounded to whole
// kilograms (halves to even). A weaning date before the calving date leaves
// every index empty, with its warning.
IndicesTernero PonIndicesTernero(const DatosTernero& t);

}  // namespace reproduccion
