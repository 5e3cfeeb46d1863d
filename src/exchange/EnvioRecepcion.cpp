/*
 * Sends and receives the whole personal database on the program's connection. Both refuse when the
 * other file is the open database's own. The journal row starts out provisional and is confirmed
 * only once the copy or the replacement has gone through.
 */
#include "exchange/EnvioRecepcion.h"

#include "exchange/Intercambio.h"
#include "shell/ComprobarBase.h"
#include "shell/FicherosBase.h"
#include "shell/Modulo.h"

namespace envio {

void EnviarBase(const QString& destino) {
    intercambio::comprobarDistinto(destino, Conexion().path());
    intercambio::HistorialProvisional fila(QStringLiteral("Exportar Datos al Servidor"));
    ficheros::copiarBase(Conexion(), destino);
    fila.confirmar();
}

QString RecibirBase(const QString& origen) {
    const QString fichero = Conexion().path();
    intercambio::comprobarDistinto(origen, fichero);
    comprobar_base::comprobarFichero(origen);
    // What a receive killed half-way left: the copy beside the database and
    // a backup half written.
    ficheros::borrarProvisionales(fichero, origen);
    intercambio::borrarRestosDeCopias(intercambio::kPrefijoPersonal);
    // The received database is first copied under a scratch name beside the open file, so the
    // replacement can be a single rename.
    const QString copia = ficheros::provisional(fichero);
    try {
        ficheros::copiarBase(origen, copia);
        intercambio::HistorialProvisional fila(QStringLiteral("Importar Datos del Servidor"));
        const QString respaldo = intercambio::copiaDeSeguridad(Conexion(), intercambio::kPrefijoPersonal);
        intercambio::ConexionCerrada cerrada;
        {
            // The lock is held only for the rename and is released before the journal row is
            // confirmed and the connection reopens.
            ficheros::BloqueoExclusivo bloqueo(fichero);
            ficheros::reemplazar(copia, fichero);
        }
        fila.confirmar();
        cerrada.reabrir();
        return respaldo;
    } catch (...) {
        // Removing the scratch copy may fail too; that error is swallowed so the one rethrown is
        // the error that stopped the receive.
        try {
            ficheros::borrarBase(copia);
        } catch (...) {
        }
        throw;
    }
}

}  // namespace envio
