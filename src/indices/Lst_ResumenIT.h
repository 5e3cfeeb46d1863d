#pragma once
#include "report/ControlInforme.h"
#include "shell/familias/DialogoInforme.h"

class QCheckBox;
class QLabel;
class QListWidget;

// " Índices Técnicos (Resumen)": the summary of the ticked farmer's technical
// indices over the reference years ticked in ListaAños, on the dialog's own
// report control. Ticking a farmer lists the years in which his cows have
// breeding cycles.
class Lst_ResumenIT : public DialogoInforme {
public:
    Lst_ResumenIT();

    QCheckBox* Check1;        // "Incluir Todos los años de Referencia"
    QLabel* Et_CR3;           // "Relación de Años posibles para:"
    QLabel* Et_CR4;           // the farmer whose years are listed; "..." for none
    QListWidget* ListaAños;   // the farmer's reference years, ascending, each with a check box
    informe::ControlInforme Inf_RIT;

protected:
    // A ticked year ("Indique al menos un Año de Referencia"), then a ticked
    // farmer ("Debe seleccionar un Ganadero").
    bool comprobar() override;
    void generar() override;
    void cargarInforme() override;

private:
    void alMarcarGanadero(int fila);
    void LlenarListaAños(std::int64_t ganadero);
    std::vector<int> aniosMarcados() const;
};
