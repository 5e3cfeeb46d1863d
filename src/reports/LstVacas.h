#pragma once
#include "report/ControlInforme.h"
#include "ui/Formularios.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// " Vacas": the cows of a farmer in a reference year, on the window's own
// report control. A modal window; it shows no progress window.
class Lst_Vacas : public QDialog, public ui::Ventana {
public:
    Lst_Vacas();
    void alCargar() override;

    QComboBox* Combo1;          // every farmer but the holder of the common bulls
    QStringList Lst_IdGanadero;
    QLineEdit* Ct_AnoRef;       // the year, preset to the calendar year
    QCheckBox* Check1;          // "Incluir Novillas 1ª Cubrición"
    QCheckBox* Check2;          // "Incluir Toros"
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;
    informe::ControlInforme Inf_Vavas;

    void Aceptar();
};
