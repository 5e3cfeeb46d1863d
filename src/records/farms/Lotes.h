#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// The fattening batches of the farms (T_Cebo): one fattened animal per row,
// key (Id_Cebo, Id_Ganadero), Id_Cebo numbered within the farm. An own-bred
// batch (Origen "Propio") carries its calf's Id_Parto, Id_Vaca and N_Parto,
// and the calf's T_Partos row points back to it through Id_Cebo (a calf
// belongs to the farm of its mother).
namespace lotes {

// The lines of the farm's fattening tab, one per batch by reference year and
// birth date: Id_Cebo, AñoRef, Saneamiento, Origen, Sexo, then for an
// own-bred batch only the calving date of its calf, the mother's NombreC,
// Id_Vaca and Id_Parto. `anio`, when it has four characters, keeps to that
// reference year; any other text lists every year.
std::vector<QStringList> lineas(std::int64_t ganadero, const QString& anio);

// A batch as the window shows it, by column: texts of the lists, dates as
// day/month/year, numbers with the decimal comma; KgCanal and PrecioKg of 0
// as ""; Cambiado "1" or "0" (Null read as 0).
using Textos = QHash<QString, QString>;
std::optional<Textos> cargar(std::int64_t idCebo, std::int64_t ganadero);

// The calf row a batch is started from (T_Partos, by Id_Parto and Id_Vaca),
// as the window fills a new batch with it.
struct Ternero {
    QString anioRef, fechaParto, fechaDestete, regSaneam, sexo, origen;
};
std::optional<Ternero> ternero(std::int64_t idParto, std::int64_t idVaca);

// Whole days from one typed date to another ("" unless both are dates).
QString dias(const QString& desde, const QString& hasta);

// Where a save writes.
struct Destino {
    std::int64_t ganadero = 0;
    std::int64_t idCebo = 0;               // 0: a new batch
    std::int64_t idParto = 0, idVaca = 0;  // opened from a calving: the calf to link; 0 otherwise
    std::optional<bool> cambiado;          // the "changed" mark where the window offers it; Null otherwise
};

// Writes the batch (the texts checked by the window: dates are dates or
// empty, numbers numbers or empty) and returns its Id_Cebo, the farm's
// highest plus 1 for a new one. Opened from a calving, the calf's row gets
// Id_Cebo and DestinoTernero 'Cebo', and a batch without calf keys takes
// Id_Parto, Id_Vaca and N_Parto of the calf. An own-bred batch not marked as
// changed copies its sanitary number, sex and dates to its calf; an empty
// date never empties the calf's. All in one transaction: a failure writes
// nothing. Modifying a batch that is gone is an error.
std::int64_t guardar(const Textos& t, const Destino& d);

// Deletes the batch and unlinks the farm's calf that points to it (no
// destination, no link), in one transaction.
void borrar(std::int64_t idCebo, std::int64_t ganadero);

}  // namespace lotes
