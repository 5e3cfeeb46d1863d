#pragma once
#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;
class SelectorCarpeta;

// What the exchange dialogs share below their own controls: the folder
// picker, the path box Ct_E of the exchange file and the buttons B_Aceptar
// and B_Cancelar (which unloads the window). Ct_E is the chosen folder and
// the dialog's file name, composed again whenever the folder changes and
// whenever the dialog calls componer(); nothing is composed while the name
// is empty.
class PanelIntercambio : public QWidget {
public:
    PanelIntercambio(QWidget* padre, std::function<QString()> nombre);

    SelectorCarpeta* selector;
    QLineEdit* Ct_E;
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;

    void componer();

private:
    std::function<QString()> nombre_;
};

// Runs an exchange's accept: an error that leaves `trabajo` unloads the
// progress window and is shown as "<n> ... <text>" under `tituloFallo`
// ("Exportación Fallida", "Importación Fallida"); the dialog stays open.
void ejecutarIntercambio(const QString& tituloFallo, const std::function<void()>& trabajo);

// Whether `usuario` can name the exchange file; otherwise its message
// (title "Atención") and false.
bool nombreValido(const QString& usuario);
