#pragma once
#include "ui/Formularios.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QProgressBar;

// The percentage shown after row n of nReg: n * 100 / nReg rounded with
// halves to the even neighbour, at least 1 (the bar moves from the first row)
// and at most 100 (a count beyond the total keeps the bar full). Throws
// ErrorApp 11 when nReg is 0.
int porcentajeProgreso(std::int32_t n, std::int32_t nReg);

// The progress window of report runs and the year initialisation: no caption
// and no buttons; the caller shows it, calls SetPBar after each row and
// unloads it.
class Ciclo : public QDialog, public ui::Ventana {
public:
    Ciclo();
    // Row n of nReg done: bar and "N %" text updated and painted at once.
    void SetPBar(std::int32_t n, std::int32_t nReg);

    QLabel* Ct_Estandar;
    QProgressBar* PBar;
    QLabel* Porcentaje;
};
