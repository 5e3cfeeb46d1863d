// Writes the database files of an application folder from the schema
// scripts: valdora-crear-bases <schema folder> <target folder>.
// Existing files are left as they are.
#include "EscritorBases.h"
#include "ErrorApp.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "uso: %s <carpeta del esquema> <carpeta destino>\n", argv[0]);
        return 2;
    }
    try {
        for (const QString& f : escritor::crearBasesAplicacion(args[1], args[2]))
            std::printf("creado: %s\n", qPrintable(f));
    } catch (const ErrorApp& e) {
        std::fprintf(stderr, "%ld ... %s\n", e.numero(), qPrintable(e.descripcion()));
        return 1;
    }
    return 0;
}
