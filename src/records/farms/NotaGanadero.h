#pragma once
#include "db/Database.h"

#include <QWidget>
#include <cstdint>
#include <functional>

class QPlainTextEdit;
class QPushButton;

// The note of a farmer-window page: "Observaciones", the box that shows one
// column of the farmer's T_Ganaderos row, and the page's Guardar and
// Cancelar (the page says what they do). A key released in the box enables
// both buttons, unless the page drops an open entry instead (`abandonar`
// gives true), which brings the stored note back.
class NotaGanadero : public QWidget {
public:
    struct Nombres {
        QString columna;   // "ObsPC"
        QString caja;      // "Ct_ObsPC"
        QString guardar;   // "B_GuardarObsPC"
        QString cancelar;  // "B_CancelarObsPC"
    };
    NotaGanadero(QWidget* padre, Nombres nombres);

    QPlainTextEdit* Nota;
    QPushButton* B_Guardar;
    QPushButton* B_Cancelar;
    std::function<bool()> abandonar;
    std::function<std::int64_t()> ganadero;  // the farmer of the page

    void cargar();  // the stored note, both buttons disabled
    void guardar(db::Database& db) const;
    void botones(bool activos);
    const Nombres& nombres() const { return nombres_; }

private:
    Nombres nombres_;
};
