#pragma once
#include <QString>
#include <vector>

// A cow's breeding cycles (T_Cubriciones, one row per cycle) and calvings
// (T_Partos, one row per calf; the calves of one Año_Ref and N_Parto are one
// calving), as the cow window lists them and its dialogs add them. Values
// are texts as shown: Null as "", dates day/month/year, DatosCompletos as
// "Sí" or "No".
namespace ciclos {

struct Ciclo {
    QString id;  // Id_Cubricion
    QString anioRef;
    QString nParto;
    QString completos;
};
// Newest reference year first, then the highest calving number.
std::vector<Ciclo> ciclosDeLaVaca(double vaca);

struct Parto {
    QString anioRef;
    QString nParto;
    QString fecha;  // Fecha_Parto of the calving's first calf
    QString completos;
};
// One line per calving, twins once; a calving numbered 0 and calvings with
// one number in several years each have their line. Highest number first,
// then the newest year.
std::vector<Parto> partosDeLaVaca(double vaca);

// Deletes a cycle with its services and its body-condition, IBR/BVD and
// Neospora results, in one transaction.
void borrarCiclo(double vaca, const QString& anioRef, const QString& nParto);
// Deletes a calving's calf rows and the fattening animals of its calves,
// in one transaction.
void borrarParto(double vaca, const QString& anioRef, const QString& nParto);

// The cycle of the cow, year and calving number, created when missing (next
// Id_Cubricion over the table; the calving date when it is a date). True
// when it was created.
bool crearCicloSiFalta(double vaca, int anioRef, int nParto, const QString& fechaParto);
// The same for a calving: the row of its first calf, with the calving date
// and, only with that date, the bull proposed (Null when none).
bool crearPartoSiFalta(double vaca, int anioRef, int nParto, const QString& fechaParto, const QString& semental);

}  // namespace ciclos
