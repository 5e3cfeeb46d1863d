/*
 * Prepares the program's folder and connection at start-up. On a first run it moves the three
 * database files into their folder and the report files into theirs. It then registers the data
 * sources and opens the collective database for the session. Failures inside travel as ErrorApp
 * and Main turns them into one message box, so callers only see true or false.
 */
#include "shell/Arranque.h"

#include "AppSettings.h"
#include "shell/Modulo.h"
#include "ui/MessageService.h"

#include <QDir>
#include <QFileInfo>

namespace arranque {

namespace {

void moverFichero(const QString& origen, const QString& destino) {
    // QFile::rename refuses to overwrite, so a file already at the destination stops the start-up
    // with an internal error.
    if (!QFile::rename(origen, destino))
        throw ErrorApp(errores::kErrorInterno,
                       QStringLiteral("No se puede mover el fichero %1 a %2").arg(origen, destino));
}

void crearCarpeta(const QString& ruta) {
    if (!QDir().mkpath(ruta))
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("No se puede crear la carpeta %1").arg(ruta));
}

// First run: the three database files lie beside the program. Returns false
// (after its message) when one of them is missing.
bool prepararCarpetaBases() {
    const QString carpeta = rutaAplicacion(kCarpetaBases);
    // An existing folder means the first run is done, and the files beside the program are then
    // not looked at.
    if (QFileInfo(carpeta).isDir()) return true;
    const QStringList ficheros{kBaseColectiva, kBasePersonal, kBaseToros};
    for (const QString& f : ficheros) {
        const QString ruta = rutaAplicacion(f);
        if (!QFileInfo(ruta).isFile()) {
            ui::informar(QStringLiteral("No es posible continuar no se encuentra el fichero: ") + QDir::toNativeSeparators(ruta),
                         QStringLiteral("Atención"), ui::Icono::Critico);
            return false;
        }
    }
    // All three files were checked first, so a missing one leaves every file where it was.
    crearCarpeta(carpeta);
    for (const QString& f : ficheros) moverFichero(rutaAplicacion(f), QDir(carpeta).filePath(f));
    return true;
}

void prepararCarpetaInformes() {
    const QString carpeta = rutaAplicacion(kCarpetaInformes);
    // Report files are moved only on the run that creates the folder; .rpt files placed beside the
    // program later stay there.
    if (QFileInfo(carpeta).isDir()) return;
    crearCarpeta(carpeta);
    const QDir app(CarpetaAplicacion());
    for (const QString& f : app.entryList({QStringLiteral("*.rpt")}, QDir::Files))
        moverFichero(app.filePath(f), QDir(carpeta).filePath(f));
}

}  // namespace

QString textoErrorInesperado(long numero, const QString& descripcion) {
    // Lines are separated by carriage returns, with a rule of 124 dashes under the first.
    return QStringLiteral("Se ha producido un error inesperado. Consulte al administrador de la aplicación") +
           QLatin1Char('\r') + QString(124, QLatin1Char('-')) + QLatin1Char('\r') + QStringLiteral("Código de error: ") +
           QString::number(numero) + QLatin1Char('\r') + QStringLiteral("Descripción: ") + descripcion;
}

void ErrorInesperado(long numero, const QString& descripcion) {
    ui::informar(textoErrorInesperado(numero, descripcion), QStringLiteral(" Error inesperado"), ui::Icono::Exclamacion);
}

bool CrearOrigenDatos(db::RegistroOrigenes& registro, const QString& nombre, const QString& ficheroRelativo) {
    return registro.crearOrigenDatos(nombre, rutaAplicacion(ficheroRelativo));
}

bool Main(db::RegistroOrigenes& registro) {
    try {
        if (!prepararCarpetaBases()) return false;
        prepararCarpetaInformes();

        const QString colectiva = kCarpetaBases + QLatin1Char('/') + kBaseColectiva;
        // The vacuno and ficheros sources both name the same collective file; the personal
        // database gets no source here.
        const std::pair<QString, QString> origenes[] = {
            {kOrigenVacuno, colectiva},
            {kOrigenFicheros, colectiva},
            {kOrigenToros, kCarpetaBases + QLatin1Char('/') + kBaseToros},
        };
        for (const auto& [nombre, fichero] : origenes)
            if (!CrearOrigenDatos(registro, nombre, fichero))
                throw ErrorApp(errores::kOrigenNoCreado, QStringLiteral("Origen de datos No Creado: ") + nombre);

        Modulo& m = modulo();
        m.area.cerrarTodos();
        m.sesion.Conexion = db::abrirOrigen(registro, kOrigenVacuno, ajustes::claveBaseDatos());
        m.sesion.TituloVersion = kTituloVersion;
        return true;
    } catch (const ErrorApp& e) {
        // Both access errors, wrong source or wrong key, get the same access message; any other
        // ErrorApp shows its number and text.
        if (e.numero() == errores::kErrorAcceso || e.numero() == errores::kErrorAccesoClave)
            ui::informar(QStringLiteral("El origen ODBC o la clave de acceso a la Base de datos es incorrecta"),
                         QStringLiteral(" Error de acceso"), ui::Icono::Exclamacion);
        else
            ErrorInesperado(e.numero(), e.descripcion());
    } catch (const std::exception& e) {
        // Errors that are not ErrorApp are shown under the internal error number with their what()
        // text.
        ErrorInesperado(errores::kErrorInterno, QString::fromUtf8(e.what()));
    }
    return false;
}

}  // namespace arranque
