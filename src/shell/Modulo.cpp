/*
 * Holds the one process-wide Modulo, built on first use. For tests, it is reset: the readers are
 * closed before the connection, then each part goes back to its defaults.
 */
#include "shell/Modulo.h"

#include <QDir>

void AreaTrabajo::cerrarTodos() {
    for (db::Recordset* rs : {&RsGeneral, &RsAuxiliar, &RsConsulta, &RsCalculo, &RsTemporal, &RsSelector}) rs->close();
}

Modulo& modulo() {
    static Modulo m;
    return m;
}

QString rutaAplicacion(const QString& relativa) {
    return QDir(modulo().CarpetaAplicacion).filePath(relativa);
}

void reiniciarModulo() {
    Modulo& m = modulo();
    m.area.cerrarTodos();
    m.sesion.Conexion.close();
    m.sesion = EstadoSesion{};
    m.area.CadenaSQL.clear();
    m.area.Contador = 0;
    m.enlace = EnlaceFormularios{};
}
