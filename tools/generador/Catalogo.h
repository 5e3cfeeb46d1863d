#pragma once
#include "Azar.h"

#include <QString>
#include <vector>

// The names, places and coded values the sample data are drawn from.
namespace generador {

// A coded value and how often it is chosen.
struct Opcion {
    QString texto;
    double peso;
};
QString elegir(Azar& azar, const std::vector<Opcion>& opciones);

struct Concejo {
    const char* nombre;
    const char* codigoPostal;
    std::vector<const char*> pueblos;
};

namespace catalogo {
const std::vector<Concejo>& concejos();
const std::vector<QString>& nombresVaca();
const std::vector<QString>& nombresToro();
const std::vector<QString>& nombresPersona();
const std::vector<QString>& apellidos();
const std::vector<QString>& casas();  // house names farms are known by

// Coded values, exactly as the windows store them.
extern const std::vector<Opcion> razaVaca;
extern const std::vector<Opcion> cularidadVaca;
extern const std::vector<Opcion> cularidadTernero;
extern const std::vector<Opcion> causaDesecho;
extern const std::vector<Opcion> difParto;
extern const std::vector<Opcion> muerteTernero;  // deaths only
extern const std::vector<Opcion> causaMuerteTernero;
extern const std::vector<Opcion> cria;
extern const std::vector<Opcion> resultado;  // "Negativa", "Positiva", "Dudosa"
extern const std::vector<Opcion> resultadoCiclo;
extern const std::vector<Opcion> movilizacion;
extern const std::vector<Opcion> valoracion;  // "Bueno", "Aceptable", "Deficiente"
extern const std::vector<Opcion> sistemaProduccion;
extern const std::vector<Opcion> causaBajaToro;
extern const std::vector<Opcion> causaMuerteCebo;
extern const std::vector<Opcion> difMamar;
extern const std::vector<Opcion> tratamiento;
}  // namespace catalogo

// The composed name of a cow or a bull: the name, then "-" (or "(IA)-" for
// a bull of farm 1) and the third letter of a "G-" conformation.
QString nombreCompuesto(const QString& nombre, const QString& cularidad, bool toroInseminacion = false);

}  // namespace generador
