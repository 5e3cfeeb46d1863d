#pragma once
#include "shell/CursorEspera.h"
#include "ui/Formularios.h"

#include <QDialog>
#include <cstdint>
#include <optional>

class QLabel;
class QProgressBar;

// The percentage shown after row n of nReg: n * 100 / nReg rounded with
// halves to the even neighbour, at least 1 (the bar moves from the first row)
// and at most 100 (a count beyond the total keeps the bar full). Throws
// ErrorApp 11 when nReg is 0.
int porcentajeProgreso(std::int32_t n, std::int32_t nReg);

// The progress window of report runs, the production-system summary and the
// year initialisation: no caption and no buttons; the caller shows it, calls
// SetPBar after each row and unloads it. While it is loaded the pointer is
// the hourglass; it takes no input and never the focus.
class Ciclo : public QDialog, public ui::Ventana {
public:
    Ciclo();
    void alCargar() override;
    void alDescargar() override;

    // Shows the window (loaded when it is not), with `texto` as what is being
    // done when one is given, drawn before the work goes on.
    static Ciclo& mostrar(const QString& texto = {});
    // What is being done, drawn at once.
    void ponerTexto(const QString& texto);
    // Row n of nReg done: bar and "N %" text updated and drawn at once (when
    // the percentage changes: a run of rows paints at most a hundred times).
    void SetPBar(std::int32_t n, std::int32_t nReg);

    QLabel* Ct_Estandar;
    QProgressBar* PBar;
    QLabel* Porcentaje;

private:
    std::optional<CursorEspera> espera_;  // while loaded
};

// Ciclo shown while the object lives and unloaded when it goes, also when
// the work fails (before its error is shown).
class CicloMostrado {
public:
    explicit CicloMostrado(const QString& texto = {}) : ciclo(Ciclo::mostrar(texto)) {}
    ~CicloMostrado() { ui::descargar<Ciclo>(); }
    CicloMostrado(const CicloMostrado&) = delete;
    CicloMostrado& operator=(const CicloMostrado&) = delete;

    Ciclo& ciclo;
};
