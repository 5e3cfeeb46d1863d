#pragma once
#include "ui/Formularios.h"

#include <QDialog>

class QComboBox;
class QPushButton;

// " Sementales": the bulls of one farmer, or of every farmer, in one of two
// models ("Índices Genéticos", "Altas y Bajas"), on the main window's report
// control. A modal window; it writes no scratch table.
class Lst_Toros : public QDialog, public ui::Ventana {
public:
    Lst_Toros();
    void alCargar() override;

    QComboBox* Combo1;  // every farmer; no choice: every farmer's bulls
    QStringList Lst_IdGanadero;
    QComboBox* Combo2;  // the model
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;

    void Aceptar();
};

struct PeticionInforme;
// The list of the bulls of a farmer (nothing: every farmer), shown under
// his name, in a model (0 "Índices Genéticos", any other "Altas y Bajas").
PeticionInforme peticionToros(const QString& ganadero, const QString& nombre, int modelo);
