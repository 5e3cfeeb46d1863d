#pragma once
#include "records/breeding/Parto.h"
#include "shell/familias/VentanaFicha.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class IconoBusDato;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

// One calving of the cow shown in the cow window (VacaActual()), shown
// modally: the calving named by the hand-over values Id_VacaParto,
// AnioRefParto and N_PartoActual. The header holds what the calving's calf
// rows share; a tab per calf (one, or two for twins) shows that calf's panel.
//
// The window has no save button: accepting, moving to another calving, going
// to the breeding cycle, the fattening sheet and the second calf's creation
// save the calving first, in one transaction with its calves' fattening
// batches, and go on only when the save succeeded. Showing a calving changes
// nothing in the database: the twin choice and the calf's destination act
// only when the user changes them.
class Partos : public VentanaFicha {
public:
    Partos();
    void alCargar() override;

    // Fills the window from the calf rows IdPartos; false when calf 1's row is gone.
    bool MostrarParto();
    // Writes the window into the calf rows; false (after saying why) when nothing was written.
    bool GuardarParto();

    // Header: 0 calving number, 1 reference year, 2 calving date, 3 purchase and 4 removal date of the cow.
    std::array<QLineEdit*, 5> Ct_G{};
    std::array<QLineEdit*, 4> Ct_Cab{};  // 0 farmer, 1 locality, 2 ear tag, 3 NombreC
    std::array<QComboBox*, 3> Cd_G{};    // 0 difficulty, 1 retained placenta, 2 twins
    QLabel* Id_Ganadero;                 // hidden: the cow's farm
    QLabel* Id_Toro;                     // hidden: the sire's code
    std::array<QLineEdit*, 2> Ct_Toro{};  // the sire, shown in both panels
    std::array<::IconoBusDato*, 2> IconoBusDato{};

    // The calves' panels, by the fixed indexes of their controls (the notes,
    // 5 and 30, are Obs[0] and Obs[1]).
    std::array<QLineEdit*, 42> Ct_T1{};
    std::array<QPlainTextEdit*, 2> Obs{};
    std::array<QComboBox*, 22> Cd_T1{};
    std::array<QLineEdit*, 2> Ct_Destino{};
    std::array<QPushButton*, 2> B_FichaCebo{};  // B_FichaCebo, B_FichaCeboT2
    std::array<QLabel*, 2> AvisoIndices{};      // why a calf's weaning indices cannot be worked out
    QTabBar* TabGeneral;
    std::array<QFrame*, 3> Frame{};  // 1 and 2: the calves' panels
    int PestanaActual = 1;

    QCheckBox* Ch_DatosCompletos;
    QPushButton* B_Anterior;
    QPushButton* B_Siguiente;
    QPushButton* B_IrCubricion;
    QPushButton* B_Aceptar;

    std::array<std::int64_t, 2> IdPartos{};  // calf rows; 0 = no such calf
    std::array<std::int64_t, 2> IdCebos{};   // their fattening batches as last shown; 0 none

protected:
    void reject() override;  // the close box closes as B_Aceptar does

private:
    QWidget* crearCabecera();
    QFrame* crearTernero(int ternero);
    void conectar();
    void conectarTerneros();

    parto::Clave clave() const;
    void cargarTerneros(const parto::Clave& c);
    void mostrarTernero(int ternero, const parto::Textos& t);
    void ponerPestanas(bool gemelos);
    void mostrarPestana(int pestana);
    parto::Lote lote(int ternero) const;
    parto::TerneroGuardado guardado(int ternero);
    bool fechaDePartoValida();
    std::vector<QLineEdit*> fechasTecleadas() const;
    void mostrarTerneroDe(QWidget* caja);

    void PonIndicesTernero(int ternero);
    void ElegirGemelar();
    void CambiarDestino(int ternero);
    void CambiarOrigen(int ternero);
    void FichaCebo(int ternero);

    void Aceptar();
    bool Cerrar(bool preguntarSiFalla);
    void Mover(int paso);
    void IrACubricion();

    QString gemelarMostrado_;
    std::array<QString, 2> destinoMostrado_;
    bool calculando_ = false;
};
