#pragma once
#include "shell/familias/VentanaFicha.h"

#include <array>
#include <cstdint>

class Ficha;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// One fattening batch of a farm, shown modally. Two openers set the
// fattening group of the hand-over values (modulo().enlace) and show it:
//  - the farm's fattening tab: OrigenCebo 1, Id_GanaderoCebo the farm,
//    CeboNuevo 1 and Id_CeboActual 0 for a new batch, or CeboNuevo 0 and
//    the batch in Id_CeboActual;
//  - a calving (comandos::kCebo): OrigenCebo 21 or 22 (first or second
//    calf), Id_GanaderoCebo the cow's farm, Id_CeboActual the calf's batch
//    (0 when it has none: a new batch is started at once from the calf's
//    stored row), Id_PartoCebo and Id_VacaParto the calf's row, which the
//    save links to the batch. The calving is saved before, so the window
//    reads the calf from the database.
class Cebo : public VentanaFicha {
public:
    Cebo();
    void alCargar() override;

    // The boxes by their old indexes; 3 is the note (CT_Estandar3).
    std::array<QLineEdit*, 13> CT_Estandar{};
    QPlainTextEdit* CT_Estandar3;
    QComboBox* CD_Origen;
    QComboBox* CD_Sexo;
    QComboBox* CD_TipoCebo;
    QLineEdit* TxtTipoCebo;
    QComboBox* CD_CausaMuerte;
    QLineEdit* TxtOtraCausaMuerte;
    QCheckBox* Ch_Cambiado;  // "Cambio Fecha Nacimiento"
    QPushButton* B_Anadir;
    QPushButton* B_Guardar;
    QPushButton* B_Cancelar;
    QPushButton* B_CerrarGeneral;
    Ficha* ficha;

    std::int64_t Id_CeboFicha = 0;  // the batch shown; 0 none
    void MostrarCebo(std::int64_t idCebo, std::int64_t ganadero);
    void LimpiarCebo();

private:
    void conectar();
    void Anadir();
    void Guardar();
    void Cancelar();
    void ponerEdades();
    bool comprobar();
};
