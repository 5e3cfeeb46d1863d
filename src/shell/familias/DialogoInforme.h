#pragma once
#include "shell/familias/DialogoNoModal.h"
#include "shell/familias/FiltroGanaderos.h"
#include "shell/informes/AvanceCiclo.h"

#include <cstdint>
#include <optional>

class QBoxLayout;
class QPushButton;
class QVBoxLayout;

// The picture buttons of a report window, in a row at the bottom right of
// `layout`: accept (the default button) and cancel (CerrarVentana).
struct BotonesInforme {
    BotonesInforme(QWidget* ventana, QBoxLayout* layout);
    QPushButton* aceptar;
    QPushButton* cancelar;
};

// A report dialog of the index and herd reports: modeless towards the main
// window (DialogoNoModal), the farmer filter on top when the dialog has one,
// the dialog's own controls under it (Cuerpo), and the accept and cancel
// buttons at the bottom right.
//
// Accept is the default button: Enter runs the report wherever the focus is.
// It runs comprobar() and, when that passes, generar() with the dialog's
// pointer as an hourglass. An error in either unloads the progress window of
// the run and shows the error box; the dialog stays open, as it does after
// a run. Cancel unloads the dialog (CerrarVentana).
class DialogoInforme : public DialogoNoModal {
public:
    // Without filter options the dialog has no farmer filter.
    DialogoInforme(const QString& titulo, std::optional<FiltroGanaderos::Opciones> filtro = FiltroGanaderos::Opciones{});

    FiltroGanaderos* Filtro = nullptr;
    QVBoxLayout* Cuerpo;
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;

    // What the accept button does.
    void Aceptar();

protected:
    // The checks before a run; false after showing the message of the one
    // that failed. By default the filter's: a ticked farmer and a year of
    // four characters.
    virtual bool comprobar();
    // The run itself.
    virtual void generar() = 0;
    // The dialog's own load, after the filter has been filled.
    virtual void cargarInforme() {}

    // The ticked farmer and the year box, read after comprobar().
    std::int64_t ganadero() const;
    QString textoAnio() const;
    int anio() const;

    // A run through the pipeline, shown on `inf` (the main window's Inf
    // unless the dialog has a control of its own). With a `sinFilas` text,
    // a driving query without rows shows that message ("Información") and
    // no report.
    void procesar(CorridaInforme corrida, const PeticionInforme& peticion, informe::ControlInforme* inf = nullptr,
                  const QString& sinFilas = {});

    AvanceCiclo avance;  // the progress window of the runs

private:
    void cargarDialogo() final;
};
