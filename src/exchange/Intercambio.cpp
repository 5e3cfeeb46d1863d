/*
 * Implements the helpers every exchange shares: the fixed table lists the merges go through, the
 * naming and placement of exchange files and backups, and two scope guards. ConexionCerrada closes
 * the shared readers and the program's connection when built and reopens the same file when
 * destroyed, swallowing errors there. HistorialProvisional writes a journal row at once and
 * deletes it when destroyed unless confirmar() was called. Both work on the global Conexion(), so
 * a HistorialProvisional must be made while the connection is open, and each guard must outlive
 * the work it covers.
 */
#include "exchange/Intercambio.h"

#include "Clock.h"
#include "ErrorApp.h"
#include "shell/FicherosBase.h"
#include "shell/Modulo.h"
#include "shell/UsuarioFichero.h"
#include "shell/UtilidadesDatos.h"

#include <QDir>
#include <QRegularExpression>

namespace intercambio {

const QStringList& tablasDeGanadero() {
    // Function-local statics: each list is built once, on the first call, and then shared by
    // reference.
    static const QStringList t{
        QStringLiteral("T_AbonadoSuperficie"), QStringLiteral("T_AlimentacionInvernal"), QStringLiteral("T_CCNATVACAS"),
        QStringLiteral("T_CCVacas"),           QStringLiteral("T_Cebo"),                 QStringLiteral("T_IBRBVD"),
        QStringLiteral("T_R_IBRBVD"),          QStringLiteral("T_NEOSPIROSIS"),          QStringLiteral("T_R_NEOSPIROSIS"),
        QStringLiteral("T_IPR"),               QStringLiteral("T_PastosComunales"),      QStringLiteral("T_SistemaProduccion"),
        QStringLiteral("T_Vacunaciones"),      QStringLiteral("T_FechasVacu"),           QStringLiteral("T_Vacas"),
        QStringLiteral("T_Sementales"),        QStringLiteral("T_MAMIVACU")};
    return t;
}

const QStringList& tablasDeVaca() {
    static const QStringList t{QStringLiteral("T_Cubriciones"), QStringLiteral("T_Partos"), QStringLiteral("T_Mamitis"),
                               QStringLiteral("T_Servicios")};
    return t;
}

const QStringList& tablasDeVacaYGanadero() {
    // Every table here is also in tablasDeGanadero.
    static const QStringList t{QStringLiteral("T_CCNATVACAS"),  QStringLiteral("T_CCVacas"),  QStringLiteral("T_IBRBVD"),
                               QStringLiteral("T_MAMIVACU"),    QStringLiteral("T_NEOSPIROSIS"), QStringLiteral("T_R_IBRBVD"),
                               QStringLiteral("T_R_NEOSPIROSIS"), QStringLiteral("T_Cebo")};
    return t;
}

const QStringList& tablasDeToro() {
    static const QStringList t{QStringLiteral("T_PatologiaSem"), QStringLiteral("T_PatologiaSemR")};
    return t;
}

QString usuarioFichero() {
    const QString& usuario = modulo().sesion.UsuarioSesion;
    // An empty session user falls back to VETERINARIO, the name the office's import treats as a
    // joining veterinarian.
    return usuario.isEmpty() ? kVeterinario : usuario;
}

QString problemaNombre(const QString& usuario) {
    // A name of only spaces is refused here, before problemaUsuario sees it.
    if (usuario.trimmed().isEmpty()) return QStringLiteral("Debe indicar el usuario que da nombre al fichero de intercambio");
    return problemaUsuario(usuario);
}

QString rutaEnCarpeta(const QString& carpeta, const QString& nombre) {
    // Example: "D:\" with "X.mdb" gives "D:\X.mdb", while "D:/datos" gives "D:/datos/X.mdb"; the
    // folder's own separators are kept as given.
    if (carpeta.endsWith(QLatin1Char('/')) || carpeta.endsWith(QLatin1Char('\\'))) return carpeta + nombre;
    return carpeta + QLatin1Char('/') + nombre;
}

void comprobarDistinto(const QString& fichero, const QString& abierta) {
    if (ficheros::mismoFichero(fichero, abierta))
        throw ErrorApp(kMismoFichero, QStringLiteral("El fichero de intercambio %1 es la base de datos abierta")
                                          .arg(QDir::toNativeSeparators(fichero)));
}

QString carpetaCopias() { return rutaAplicacion(QStringLiteral("BackUp")); }

QString nombreCopia(const QString& prefijo, const QDateTime& momento) {
    return prefijo + momento.toString(QStringLiteral("_ddMMyyyy_hhmmss")) + QStringLiteral(".mdb");
}

QString patronCopias(const QString& prefijo) {
    // With an empty prefix, [CP] matches both DB_VacunoC and DB_VacunoP; a given prefix is escaped
    // so that it matches literally. The digit counts follow nombreCopia's _ddMMyyyy_hhmmss.
    return (prefijo.isEmpty() ? QStringLiteral("DB_Vacuno[CP]") : QRegularExpression::escape(prefijo)) +
           QStringLiteral("_\\d{8}_\\d{6}\\.mdb");
}

bool esCopiaDelPrograma(const QString& nombre) {
    // Built once from the default pattern (both prefixes) and anchored, so a name with anything
    // before or after it does not match.
    static const QRegularExpression patron(QRegularExpression::anchoredPattern(patronCopias()));
    return patron.match(nombre).hasMatch();
}

void borrarRestosDeCopias(const QString& prefijo) { ficheros::borrarRestos(carpetaCopias(), patronCopias(prefijo)); }

QString copiaDeSeguridad(db::Database& base, const QString& prefijo) {
    const QString carpeta = carpetaCopias();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(carpeta))
        throw ErrorApp(errores::kErrorInterno,
                       QStringLiteral("No se puede crear la carpeta %1").arg(QDir::toNativeSeparators(carpeta)));
    const QString copia = QDir(carpeta).filePath(nombreCopia(prefijo, Clock::now()));
    ficheros::copiarBase(base, copia);
    return copia;
}

// The path is taken before closing, since reabrir needs it once Conexion() is closed; the readers
// of modulo().area are closed before the connection itself.
ConexionCerrada::ConexionCerrada() : fichero_(Conexion().path()) {
    modulo().area.cerrarTodos();
    Conexion().close();
}

ConexionCerrada::~ConexionCerrada() {
    // A destructor must not throw, so a failed reopen is lost here; a caller that needs the error
    // calls reabrir() first.
    try {
        reabrir();
    } catch (...) {
    }
}

void ConexionCerrada::reabrir() {
    // Does nothing when the connection is already open, so an early reabrir() followed by the
    // destructor reopens only once.
    if (!Conexion().isOpen()) Conexion() = db::Database::open(fichero_);
}

HistorialProvisional::HistorialProvisional(const QString& operacion) {
    // The row is written at once with status Ok; it is then found as the highest rowid, which
    // assumes the insert is the newest row in Historial.
    GuardarHistorial(operacion, QStringLiteral("Ok"));
    fila_ = Conexion().scalar(QStringLiteral("SELECT max(rowid) FROM Historial")).toInt();
}

HistorialProvisional::~HistorialProvisional() {
    // Without confirmar(), leaving the scope, including by an exception, removes the row.
    if (confirmada_) return;
    try {
        // Skipped while the connection is closed, for example inside a ConexionCerrada; errors are
        // swallowed because this runs in a destructor.
        if (Conexion().isOpen()) Conexion().exec(QStringLiteral("DELETE FROM Historial WHERE rowid = ?"), {fila_});
    } catch (...) {
    }
}

}  // namespace intercambio
