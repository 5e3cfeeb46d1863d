#pragma once
#include "db/Database.h"
#include "db/Recordset.h"

#include <QString>
#include <cstdint>

// The values every window and procedure of the program shares.

// Who is logged in, on which database.
struct EstadoSesion {
    db::Database Conexion;          // the one open database
    QString ModoSesion;             // "", "VETERINARIO" or "CENTRAL"
    QString UsuarioSesion;          // login name; "CENTRAL" for the office
    std::uint8_t BaseDatosElegida = 0;  // 0 collective, 1 personal
    QString TituloVersion;
};

// The statement about to run, the loop counter and the readers with a role.
struct AreaTrabajo {
    QString CadenaSQL;
    int Contador = 0;
    db::Recordset RsGeneral;    // loading and saving records, outer loops
    db::Recordset RsAuxiliar;   // secondary loop of the index summary
    db::Recordset RsConsulta;   // single look-ups
    db::Recordset RsCalculo;    // index calculators, cow deletion, user check
    db::Recordset RsTemporal;   // rows written into the scratch tables
    db::Recordset RsSelector;   // the record selector's grid
    void cerrarTodos();
};

// What an opening window puts down for the window it opens.
struct EnlaceFormularios {
    std::uint8_t ResultadoDialogo = 0;  // 0 accepted, 27 Esc in the selector, 99 cancelled
    QString ValorDialogo;
    std::uint8_t TipoSelectorActual = 0;
    std::uint8_t OrigenVacas = 0;       // 2 from the menu, 1 from the farm window
    // The fattening batch window (comandos::kCebo; records/farms/Cebo.h):
    // the farm, the batch (0 none), 1 for a new one from the farm, who opens
    // it and, from a calving, the calf's row (Id_PartoCebo with Id_VacaParto).
    std::uint8_t CeboNuevo = 0;
    double Id_GanaderoCebo = 0;
    double Id_CeboActual = 0;
    std::uint8_t OrigenCebo = 0;        // 1 farm, 21/22 calving calf 1/2
    double Id_PartoCebo = 0;
    double Id_VacaParto = 0;            // the cow of the calving shown
    double AnioRefParto = 0;
    double Id_VacaCubricion = 0;
    double AnioRefCubricion = 0;
    QString N_PartoActual;              // "-1" to be asked, "0" reset
    QString FechaPartoCubricion;
    QString FechaPartoPropuesta;
    QString SementalPropuesto;
    int CausaPrincipalElegida = 0;
};

struct Modulo {
    QString CarpetaAplicacion;  // the folder that holds the program
    EstadoSesion sesion;
    AreaTrabajo area;
    EnlaceFormularios enlace;
};

Modulo& modulo();
// Shorthands for the most used values.
inline db::Database& Conexion() { return modulo().sesion.Conexion; }
inline const QString& CarpetaAplicacion() { return modulo().CarpetaAplicacion; }
// A path under the application folder: ruta("Base de Datos/BD_VacunoC.mdb").
QString rutaAplicacion(const QString& relativa);
// Back to the state of a fresh process (tests).
void reiniciarModulo();
