#pragma once
#include "shell/informes/ProcesoInforme.h"

#include <QStringList>
#include <array>
#include <cstdint>

// The criteria of the reproductive-disease report, as the dialog's lists
// give them (-1: nothing chosen).
struct CriteriosEnfermedad {
    bool problematicas = false;  // only cycles whose IPR_CP is above 42
    int enfermedad = -1;         // in kEnfermedades
    int criterio = -1;           // in kCriteriosEnfermedad
    QString valor;               // the number of ">"
};
inline const QStringList kEnfermedades{QStringLiteral("IBR"), QStringLiteral("BVD"), QStringLiteral("NEOSPORA")};
inline const QStringList kCriteriosEnfermedad{QStringLiteral("Conv*"), QStringLiteral("Positiva"),
                                              QStringLiteral("Negativa"), QStringLiteral(">")};

// Whether a cycle with these results (IBR, BVD, Neospora; "" for none) is
// listed. Without a disease, or without a criterion, every cycle is;
// "Conv*" takes the results that begin with "conv", "Positiva" and
// "Negativa" those results (letter case aside), ">" the numbers above the
// value (none when the value is no number).
bool cumpleCriterios(const CriteriosEnfermedad& c, const std::array<QString, 3>& resultados);

// The parameter "Condicion": "(2024)", "(2024 / Vacas Problemáticas)",
// "(2024 / Vacas Problemáticas : NEOSPORA Positiva )", "(2024 / IBR > 10)".
QString textoCondicion(const QString& anio, const CriteriosEnfermedad& c);

// One X_Temp row per breeding cycle of the farmer's cows in reference year
// `anio` that the criteria keep, with its problems and its IBR, BVD and
// Neospora results (the cycle's result rows under this farmer).
CorridaInforme corridaEnfermedades(std::int64_t ganadero, int anio, const CriteriosEnfermedad& c);
// "enfermedades.RPT", titled " Enfermedades Reproductivas", with "AñoRef"
// and "Condicion".
PeticionInforme peticionEnfermedades(const QString& anio, const CriteriosEnfermedad& c);
