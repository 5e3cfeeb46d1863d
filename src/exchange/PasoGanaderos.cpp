/*
 * Builds the dialog that passes one de-registered farmer to the installation's other database. The
 * filter lists only de-registered farmers and lets one be chosen. On accept the choice is
 * confirmed by name, and the target file is derived from the database chosen at login and must
 * exist. traspaso::Traspasar then does the transfer under a wait cursor, given the Temp folder and
 * the global random generator.
 */
#include "exchange/PasoGanaderos.h"

#include "exchange/Traspaso.h"
#include "shell/CursorEspera.h"
#include "shell/Modulo.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FiltroGanaderos.h"
#include "ui/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

PasoGanaderos::PasoGanaderos() {
    // Only the one-farmer and de-registered options are on: there is no veterinarian or year
    // filter.
    filtro = new FiltroGanaderos({.veterinarios = false, .anio = false, .unGanadero = true, .soloBajas = true}, this);
    crearAceptarCancelar(B_Aceptar, B_Cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filtro, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(B_Aceptar);
    botones->addWidget(B_Cancelar);
    layout->addLayout(botones);
    alPulsar(B_Aceptar, [this] { B_Aceptar_Click(); });
    resize(420, 380);
}

// The list is filled when the window loads, not in the constructor.
void PasoGanaderos::alCargar() { filtro->Cargar(); }

void PasoGanaderos::B_Aceptar_Click() {
    if (!filtro->comprobar(QStringLiteral("Debe Seleccionar un Ganadero"))) return;
    const QString codigo = filtro->ganaderoElegido();
    // The code's row in lst_Id_Ganadero is used as the row in lstGanadero, so both lists must keep
    // the same order.
    const int fila = static_cast<int>(filtro->lst_Id_Ganadero.indexOf(codigo));
    if (ui::preguntar(QStringLiteral("Confirme el Paso de Datos del Ganadero: ") + filtro->lstGanadero->item(fila)->text(),
                      QStringLiteral(" Confirmación")) != ui::Respuesta::Si)
        return;
    // The destination follows BaseDatosElegida, not the caption.
    const QString destino = traspaso::ficheroDestino(modulo().sesion.BaseDatosElegida);
    if (!QFileInfo(destino).isFile()) {
        ui::informar(QStringLiteral("Error en localización de Base de datos Personal.\r\n\r\nCompruebe que el Fichero:") +
                         QDir::toNativeSeparators(destino) + QStringLiteral(" exista."),
                     QStringLiteral("Atención!!!"), ui::Icono::Exclamacion);
        return;
    }
    {
        CursorEspera espera;
        // The code is passed as a number; a code that is not numeric becomes 0 through toLongLong.
        traspaso::Traspasar(Conexion(), codigo.toLongLong(), destino, rutaAplicacion(QStringLiteral("Temp")),
                            *QRandomGenerator::global());
    }
    // Reached only when Traspasar returned; accept() then closes the modal window.
    ui::informar(QStringLiteral("Proceso Finalizado"), QStringLiteral(" Información"), ui::Icono::Informacion);
    accept();
}
