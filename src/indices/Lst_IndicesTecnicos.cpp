#include "indices/Lst_IndicesTecnicos.h"

#include "indices/IndicesTecnicos.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "ui/MessageService.h"

#include <QLineEdit>

Lst_IndicesTecnicos::Lst_IndicesTecnicos() : DialogoInforme(IndicesTec::kTituloIndicesTecnicos) {}

bool Lst_IndicesTecnicos::comprobar() {
    if (textoAnio().size() != 4) {
        ui::informar(QStringLiteral("Indique el Año de Referencia"), QStringLiteral("Información"), ui::Icono::Informacion);
        return false;
    }
    return Filtro->comprobar();
}

void Lst_IndicesTecnicos::generar() {
    std::vector<std::int64_t> ganaderos;
    for (const QString& clave : Filtro->ganaderosMarcados()) ganaderos.push_back(clave.toLongLong());
    IndicesTec::LlenarIndicesTecnicos(Conexion(), anio(), ganaderos, avance);
    MostrarInforme(ui::formulario<Principal>().Inf,
                   {IndicesTec::kPlantillaIndicesTecnicos, IndicesTec::kTituloIndicesTecnicos, {}, {}, false, {}});
}
