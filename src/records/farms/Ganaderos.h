#pragma once
#include "shell/familias/DialogoNoModal.h"

#include <QStringList>
#include <array>
#include <cstdint>

class CambioPestana;
class Ficha;
class IconoBusDato;
class ParteGanadero;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

// The farmers: one farmer, that is one farm, at a time. The " General " tab
// holds his identity, address and veterinarian and the record's buttons;
// the other tabs and the five pages of " Manejo " are parts of their own
// (ParteGanadero) that crearPartes puts into their frames. Shown modeless,
// with the main window disabled while it is open.
class Ganaderos : public DialogoNoModal {
public:
    Ganaderos();

    // The boxes by their old indexes: 0 to 16 the General tab, 17 the
    // reference year of the fattening tab (which places it).
    std::array<QLineEdit*, 18> CT_Estandar{};
    QLabel* Et_E;  // the header line over the tabs
    ::IconoBusDato* IconoBusDato;  // beside the code box
    ::IconoBusDato* MostrarMotivoBaja;  // beside "Fecha de Baja"
    QComboBox* CD_Veterinarios;
    QStringList L_Vet;  // Id_Veterinario of each item of CD_Veterinarios
    QComboBox* Combo1;  // "Toros de Inseminación": "No", "Sí"
    QPushButton* B_Anadir;
    QPushButton* B_Borrar;    // delete the farmer
    QPushButton* B_Eliminar;  // de-register the farmer
    QPushButton* B_Guardar;
    QPushButton* B_Cancelar;
    QPushButton* B_CerrarGeneral;
    Ficha* ficha;

    // The tab strip: 1 " General ", 2 " Cebo ", 3 " Inicio Periodo
    // Reproductivo ", 4 " Manejo ". FrameGeneral[i] is the frame of tab i.
    QTabBar* TabGanaderos;
    std::array<QWidget*, 5> FrameGeneral{};
    CambioPestana* pestanas;
    int PestanaActual() const;

    // The page list of " Manejo " and its frames, 1 to 5.
    std::array<QLabel*, 6> IconoNav{};
    std::array<QLabel*, 6> EtiqNav{};
    std::array<QWidget*, 6> FrmOpciones{};
    int PaginaActual = 1;
    void MostrarPagina(int pagina);
    void CargarPagina(int pagina);

    // The farmer last loaded, 0 when none: the farmer of every tab and page.
    std::int64_t IdGanaderoActual() const;
    std::uint8_t ModoEdicion() const;
    void EstadoFicha(int fase);
    void CargarGanadero(double codigo);
    void LimpiarGanadero();

    // The parts in their places: tabs 2 to 4, pages 1 to 5.
    ParteGanadero* pestana(int i) const { return partesPestana_.at(static_cast<size_t>(i)); }
    ParteGanadero* pagina(int i) const { return partesPagina_.at(static_cast<size_t>(i)); }

protected:
    void cargarDialogo() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* crearGeneral();
    QWidget* crearManejo();
    void crearPartes();  // PartesGanadero.cpp: which part goes where
    void ponerPestana(int i, ParteGanadero* parte);
    void ponerPagina(int i, ParteGanadero* parte);
    void conectar();

    bool pestanaPermitida();
    void alCambiarPestana(int indice);
    void ponerAncho(bool manejo);
    void ajustarAncho();
    void ponerCabecera();
    void Anadir();
    void Guardar();
    void Cancelar();
    void Buscar();
    void DarDeBaja();   // GanaderosBaja.cpp: B_Eliminar
    void Borrar();      // B_Borrar
    void MotivoBaja();  // the image beside "Fecha de Baja"

    std::array<ParteGanadero*, 5> partesPestana_{};
    std::array<ParteGanadero*, 6> partesPagina_{};
};
