/*
 * Herd-control dialog with no year box. Its checkbox chooses the request variant, and the result
 * goes to the dialog's own Inf_Control instead of the main window's control.
 */
#include "reports/LstControlRebano.h"

#include "reports/ControlRebano.h"

#include <QCheckBox>
#include <QVBoxLayout>

LstControlRebaño::LstControlRebaño()
    : DialogoInforme(QStringLiteral(" Controles de Rebaño"), FiltroGanaderos::Opciones{.anio = false}) {
    Check1 = new QCheckBox(QStringLiteral("Vacas en Control Reproductivo"), this);
    Cuerpo->addWidget(Check1);
}

void LstControlRebaño::generar() {
    procesar(corridaControlRebaño(ganadero()), peticionControlRebaño(Check1->isChecked()), &Inf_Control);
}
