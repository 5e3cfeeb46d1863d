#pragma once
#include "db/Database.h"
#include "shell/familias/NotaAnual.h"

#include <cstdint>
#include <functional>

// The note of a farmer-window page: the box shows one column of the
// farmer's T_Ganaderos row; an entry the page drops (`abandonar`) brings
// the stored note back.
class NotaGanadero : public NotaAnual {
public:
    struct Nombres {
        QString columna;   // "ObsPC"
        QString caja;      // "Ct_ObsPC"
        QString guardar;   // "B_GuardarObsPC"
        QString cancelar;  // "B_CancelarObsPC"
    };
    NotaGanadero(QWidget* padre, Nombres nombres);

    std::function<std::int64_t()> ganadero;  // the farmer of the page

    void cargar();  // the stored note, both buttons disabled
    void guardar(db::Database& db) const;
    const Nombres& nombres() const { return nombres_; }

protected:
    void abandonada() override { cargar(); }

private:
    Nombres nombres_;
};
