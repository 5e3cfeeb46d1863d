// Writes the database files of an application folder from the schema
// scripts; existing files are left as they are.
//   valdora-crear-bases <schema folder> <target folder> [--oficina USUARIO]
// --oficina adds an office user (or gives it a new password) in the
// collective and the personal database. The password is read from the
// environment variable VALDORA_CLAVE_OFICINA or, without it, from the first
// line of standard input; never from the command line, where other users
// of the machine could read it.
#include "EscritorBases.h"
#include "ErrorApp.h"
#include "shell/ClavesOficina.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

QString leerClave(const QString& usuario) {
    const QByteArray entorno = qgetenv("VALDORA_CLAVE_OFICINA");
    if (!entorno.isEmpty()) return QString::fromUtf8(entorno);
    const bool terminal = isatty(STDIN_FILENO);
    termios antes{};
    if (terminal) {
        std::fprintf(stderr, "Contraseña de %s: ", qPrintable(usuario));
        tcgetattr(STDIN_FILENO, &antes);
        termios sinEco = antes;
        sinEco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &sinEco);
    }
    QTextStream entrada(stdin);
    const QString clave = entrada.readLine();
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &antes);
        std::fprintf(stderr, "\n");
    }
    return clave;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool conOficina = args.size() == 5 && args[3] == QLatin1String("--oficina");
    if (args.size() != 3 && !conOficina) {
        std::fprintf(stderr, "uso: %s <carpeta del esquema> <carpeta destino> [--oficina USUARIO]\n", argv[0]);
        return 2;
    }
    try {
        // The user and the password are checked before anything is written.
        const QString usuario = conOficina ? args[4] : QString();
        const QString clave = conOficina ? leerClave(usuario) : QString();
        if (conOficina) claves::comprobarUsuarioOficina(usuario, clave);
        for (const QString& f : escritor::crearBasesAplicacion(args[1], args[2]))
            std::printf("creado: %s\n", qPrintable(f));
        if (conOficina)
            for (const QString& f : escritor::anadirUsuarioOficina(args[2], usuario, clave))
                std::printf("usuario de oficina %s en: %s\n", qPrintable(usuario), qPrintable(f));
    } catch (const ErrorApp& e) {
        std::fprintf(stderr, "%ld ... %s\n", e.numero(), qPrintable(e.descripcion()));
        return 1;
    }
    return 0;
}
