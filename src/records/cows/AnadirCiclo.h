#pragma once
#include "shell/familias/VentanaModal.h"

#include <array>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The two small dialogs that name a breeding cycle or a calving of a cow by
// its reference year and calving number: the cow's existing ones are listed
// (a click copies one into the boxes); Aceptar creates the row when it is
// missing, closes the dialog and opens the record window on it. The cow is
// the one of the hand-over values (Id_VacaCubricion, Id_VacaParto).
class DialogoAnadirCiclo : public VentanaModal {
public:
    void alCargar() override;

    QTableWidget* Grid;  // GridCubri, GridPartos
    std::array<QLabel*, 2> ET_Estandar{};
    std::array<QLineEdit*, 2> CT_Estandar{};  // 0 reference year, 1 calving number
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;

    void CargarLista();

protected:
    struct Forma {
        QString titulo;
        QString rejilla;
        QString faltaAnio;    // the message for a missing year
        QString faltaNumero;  // the message for a missing number, followed by the year
    };
    explicit DialogoAnadirCiclo(const Forma& forma);

    // The cow, her lines (year, number), and the row made when missing.
    virtual double vaca() const = 0;
    virtual std::vector<std::pair<QString, QString>> lineas(double vaca) const = 0;
    virtual void crearSiFalta(double vaca, int anio, int numero) = 0;
    // Once the row is there: the year handed over, and the record window opened.
    virtual void abrirRegistro(int anio) = 0;

private:
    void CabeceraLista();
    void copiarLinea();
    void Aceptar();
    Forma forma_;
};

class AnadirCubricion : public DialogoAnadirCiclo {
public:
    AnadirCubricion();

protected:
    double vaca() const override;
    std::vector<std::pair<QString, QString>> lineas(double vaca) const override;
    void crearSiFalta(double vaca, int anio, int numero) override;
    void abrirRegistro(int anio) override;
};

class AnadirParto : public DialogoAnadirCiclo {
public:
    AnadirParto();

protected:
    double vaca() const override;
    std::vector<std::pair<QString, QString>> lineas(double vaca) const override;
    void crearSiFalta(double vaca, int anio, int numero) override;
    void abrirRegistro(int anio) override;
};
