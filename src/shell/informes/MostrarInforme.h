#pragma once
#include "report/ControlInforme.h"

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

// What a report hands the report control at the end of its run.
struct PeticionInforme {
    QString plantilla{};  // file name inside "Informes", as "ControlRebaño.rpt"
    QString titulo{};     // the window title, as " Controles de Rebaño"
    QString formula{};    // the selection formula; "" for none
    std::vector<std::pair<QString, QString>> parametros{};  // name and value of fields 0, 1, ...
    bool dejarParametros = false;                           // leave the fields set after the start
    std::vector<std::pair<int, QVariant>> ajustes{};        // display settings besides 67 and 125
};

// The template's path in the application folder.
QString rutaPlantilla(const QString& plantilla);

// Shows a report on a control: the reset, the display settings 67 := 2 and
// 125 := True (and the request's own), the title, the template, the formula
// when there is one, the parameter fields "name;value;TRUE", the start; then
// the fields go back to "" unless the request leaves them. Throws ErrorApp.
void MostrarInforme(informe::ControlInforme& inf, const PeticionInforme& peticion);
