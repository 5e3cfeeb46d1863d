#pragma once
#include "db/Database.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// The conventions every exchange shares: the exchange files and their
// names, the backups of a replaced database, the closing and reopening of
// the program's connection around a whole-file replacement, the progress and
// the journal rows.
namespace intercambio {

// A whole percentage (0 to 100) as the work goes on. It may throw to stop
// the work, which is then undone like any other failure.
using Progreso = std::function<void(int)>;

inline const QString kExportacionFallida = QStringLiteral("Exportación Fallida");
inline const QString kImportacionFallida = QStringLiteral("Importación Fallida");
// The user of an installation used without a login name.
inline const QString kVeterinario = QStringLiteral("VETERINARIO");

// The exchanges' own error numbers.
constexpr long kMismoFichero = 60201;      // an exchange file that is the open database
constexpr long kSinVeterinario = 60202;    // no veterinarian has that login name
constexpr long kOtroVeterinario = 60203;   // a veterinarian's file imported under another's name

// Reports a percentage when there is someone to report it to.
inline void avanzar(const Progreso& progreso, int porcentaje) {
    if (progreso) progreso(porcentaje);
}

// The tables that name a farmer in Id_Ganadero (T_Vacas and T_Sementales
// included, T_Ganaderos and T_Direcciones not); those whose rows belong to
// a cow found by Id_Vaca alone; the per-cow rows that also carry the cow's
// farmer; the bulls' test tables (Id_Animal).
const QStringList& tablasDeGanadero();
const QStringList& tablasDeVaca();
const QStringList& tablasDeVacaYGanadero();
const QStringList& tablasDeToro();

// The session's user as it names the file: UsuarioSesion, or "VETERINARIO".
QString usuarioFichero();
// Why `usuario` cannot name an exchange file (it is empty, or see
// problemaUsuario), or "" when it can.
QString problemaNombre(const QString& usuario);
// A folder and a file name, with one separator between them (none added
// after a drive root).
QString rutaEnCarpeta(const QString& carpeta, const QString& nombre);
// ErrorApp kMismoFichero when `fichero` is the file of the open database.
void comprobarDistinto(const QString& fichero, const QString& abierta);

// Backups of the databases an import replaces: "<prefijo>_ddMMyyyy_hhmmss.mdb"
// in the application's "BackUp" folder.
inline const QString kPrefijoColectiva = QStringLiteral("DB_VacunoC");
inline const QString kPrefijoPersonal = QStringLiteral("DB_VacunoP");
QString carpetaCopias();
QString nombreCopia(const QString& prefijo, const QDateTime& momento);
// The names of the backups with `prefijo` (kPrefijoColectiva,
// kPrefijoPersonal, or both when empty), as a regular expression.
QString patronCopias(const QString& prefijo = {});
// Whether a file name is one of those backups.
bool esCopiaDelPrograma(const QString& nombre);
// Removes the scratch files of backups with `prefijo` that a killed run
// left half written (never a backup itself).
void borrarRestosDeCopias(const QString& prefijo);
// Copies the open database into a new backup (the folder is made when
// missing); returns its path.
QString copiaDeSeguridad(db::Database& base, const QString& prefijo);

// Closes the program's connection and the shared readers while the object
// lives, and opens the connection again on the same file when it goes,
// whatever happened in between (an error reopening it then is not thrown:
// reabrir() throws it).
class ConexionCerrada {
public:
    ConexionCerrada();
    ~ConexionCerrada();
    ConexionCerrada(const ConexionCerrada&) = delete;
    ConexionCerrada& operator=(const ConexionCerrada&) = delete;

    const QString& fichero() const { return fichero_; }
    void reabrir();

private:
    QString fichero_;
};

// A journal row of an exchange (GuardarHistorial on the program's
// connection) written before the exchange is complete: it is deleted again
// when the object goes, unless confirmar() was called.
class HistorialProvisional {
public:
    explicit HistorialProvisional(const QString& operacion);
    ~HistorialProvisional();
    HistorialProvisional(const HistorialProvisional&) = delete;
    HistorialProvisional& operator=(const HistorialProvisional&) = delete;

    void confirmar() { confirmada_ = true; }

private:
    std::int64_t fila_ = 0;
    bool confirmada_ = false;
};

}  // namespace intercambio
