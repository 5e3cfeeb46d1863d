#pragma once
#include "shell/familias/Eventos.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

// The farmer choice of the report dialogs: a list of veterinarians narrows a
// list of farmers with a check box each; most dialogs also take a reference
// year. The hidden lists keep, position for position, the key of each line
// shown. The dialog's accept button reads the choice.
class FiltroGanaderos : public QWidget {
public:
    struct Opciones {
        bool veterinarios = true;  // the veterinarian list
        bool anio = true;          // the reference-year box Ct_E
        bool unGanadero = true;    // checking a farmer unchecks the one checked before
        bool soloBajas = false;    // the de-registered farmers instead of the active ones
        QString etiquetaAnio = QStringLiteral("Año Referencia");  // the year box's label
    };
    explicit FiltroGanaderos(QWidget* padre = nullptr) : FiltroGanaderos(Opciones{}, padre) {}
    FiltroGanaderos(Opciones opciones, QWidget* padre = nullptr);

    QComboBox* Cd_Veterinario = nullptr;  // null without the veterinarian list
    QStringList lst_Id_Veterinario;       // Id_Veterinario of each entry of Cd_Veterinario
    QListWidget* lstGanadero;
    QStringList lst_Id_Ganadero;          // Id_Ganadero of each line of lstGanadero
    QLineEdit* Ct_E = nullptr;            // null without the year box
    std::vector<QLabel*> Et_CR;           // the labels, top to bottom

    // After a veterinarian was chosen and the farmers listed.
    std::function<void()> alElegirVeterinario;
    // After the line `fila` of lstGanadero was checked or unchecked by the
    // user (the others already unchecked when only one may be checked).
    std::function<void(int fila)> alMarcarGanadero;

    // The dialog's load: the veterinarians (none chosen), the current
    // reference year, every farmer (none checked). Errors are shown.
    void Cargar();
    // The farmers of one veterinarian (its key as text; "" for all), sorted
    // by name and surname. Errors are shown; the lists keep what was added.
    void ListarGanaderos(const QString& idVeterinario);

    QStringList ganaderosMarcados() const;  // the keys of the checked lines
    QString ganaderoElegido() const;        // the key of the checked line; "" when none

    // The checks of the accept buttons: a checked farmer (else `sinGanadero`)
    // and, with the year box, a year of four characters (else "Debe indicar el
    // año de Referencia"). Shows the message and gives false when one fails.
    bool comprobar(const QString& sinGanadero = QStringLiteral("Debe seleccionar algún Ganadero")) const;

private:
    void unGanadero(int marcada);

    Opciones opciones_;
    Manejadores manejadores_;  // last: the handlers go quiet before any other member goes
};
