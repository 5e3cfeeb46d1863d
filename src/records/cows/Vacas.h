#pragma once
#include "records/cows/Vaca.h"
#include "shell/familias/VentanaFicha.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CambioPestana;
class Ficha;
class IconoBusDato;
class ListaCubriciones;
class ListaPartos;
class RejillasMamitis;
class PestanaSanidad;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

// The cows: one cow of a farm with her identification and genealogy, her
// calvings and breeding cycles, her quarters and mastitis history, body
// condition, culling, pathology, IBR/BVD and Neospora, one tab each. The
// windows it opens read the cow it shows through VacaActual().
//
// Each tab has its frame (FrameGeneral[tab], a vertical layout) and its
// loader, which reads the cow whose code stands in the code box. A tab opens
// only for the stored cow the window shows.
class Vacas : public VentanaFicha {
public:
    enum Pestana {
        PestanaGeneral = 1,
        PestanaPartos,
        PestanaCubriciones,
        PestanaMamitis,
        PestanaCC,
        PestanaDesecho,
        PestanaPatologia,
        PestanaIBR,
        PestanaNeospora,
    };

    Vacas();
    void alCargar() override;

    // The boxes by their fixed indexes, which other windows read (0 code,
    // 3 latest reference year of a culled cow, 4 composed name, 7 ear tag,
    // 20 purchase date, 21 and 31 culling date): the single-line ones here,
    // those of several lines (22 culling remarks, 27 to 30 the quarters'
    // notes, 33 pathology) in CT_Notas; each index is in one of the two.
    std::array<QLineEdit*, 35> CT_Estandar{};
    std::array<QPlainTextEdit*, 35> CT_Notas{};
    QString texto(int caja) const;
    void ponerTexto(int caja, const QString& t);

    std::array<QLabel*, 3> Et_Ganadero{};  // 0 farm code (hidden), 1 farmer, 2 locality
    std::array<QLabel*, 5> Et_Teto{};      // 0 "Cuartos Perdidos Total", 1 to 4 the quarters' captions
    std::array<QLabel*, 5> ImgNulo{};      // 1 to 4: the lost-quarter marks (a red cross, or nothing)
    QComboBox* CD_Raza;
    QComboBox* CD_RazaCruce;
    QComboBox* CD_Cularidad;
    QComboBox* CD_Desecho;
    std::array<::IconoBusDato*, 4> IconoBusDato{};  // 0 cow, 1 farmer, 2 sire, 3 dam
    QTabBar* TabGeneral;
    std::array<QWidget*, 10> FrameGeneral{};  // 1 to 9

    QPushButton* B_Anadir;
    QPushButton* B_Borrar;
    QPushButton* B_Guardar;
    QPushButton* B_Cancelar;
    QPushButton* B_Cerrar;
    Ficha* ficha;  // ModoEdicion, and VacaCargada as ClaveActual
    CambioPestana* pestanas;

    ListaPartos* listaPartos;            // " Partos ": GridPartos, B_AñadirParto, B_EliminarPC(0)
    ListaCubriciones* listaCubriciones;  // " Cubriciones ": GridCubriciones, B_AñadirCubricion, B_EliminarPC(1)
    RejillasMamitis* mamitis;            // " Mamitis ", below the quarters: GridMamitis, Grid_MVacu
    PestanaSanidad* pestanaCC;           // " C.C. ": GridCC, GridCC_Nat, CT_ObsCC
    PestanaSanidad* pestanaIBR;          // " IBR/BVD ": GridIBR, GridIBR_R, CT_ObsIBR
    PestanaSanidad* pestanaNeospora;     // " Neospora ": Grid_Lep, Grid_Lep_R, Ct_ObsLep

    int PestanaActual() const;
    double VacaCargada() const;
    bool marcado(int cuarto) const;
    void marcar(int cuarto, bool perdido);

    // The farm's vaccination dates, offered by the IBR/BVD and Neospora tabs.
    vaca::FechasVacunas FechasGranja;

    void LimpiarFicha();
    void CargarGanadero();
    void CargarVaca(double idVaca);

    // The tab loaders, in the order a cow's load runs them.
    void CargarCubriciones();
    void CargarPartos();
    void CargarGridMamitis();
    void CargarCC();
    void CargarIBR();
    void CargarNeospora();
    void CargarGridMVacu();
    // The dry-off data of the calvings listed on the mastitis tab, which the cow's save writes.
    std::vector<vaca::Secado> SecadoPartos() const;
    // After the calving or cycle windows or a deletion from the lists: both
    // lists, and the mastitis tab's calving grid unless an edit of the cow
    // is under way (its lines are what the cow's save writes back).
    void PartosCambiados();

private:
    QWidget* crearCabecera();
    QWidget* crearGeneral();
    QWidget* crearMamitis();
    QWidget* crearDesecho();
    QWidget* crearMarco(int pestana, const QString& titulo = {});
    void conectar();

    bool vacaMostrada() const;
    void alCambiarPestana(int indice);
    void botonesDePestana();
    void mostrarCaja(QWidget* caja);
    void mostrar(const vaca::Registro& r);
    void sinRegistro();
    void ponerFechasVacunas();
    void Cancelar();

    void conectarCampos();
    void componerNombreC();
    void BuscarCrotal();
    void RecorrerCrotales(bool anterior);

    void conectarBusquedas();
    std::optional<std::int64_t> granjaMostrada() const;
    bool elegirEnSelector(int tipo, const QString& texto = {});
    void BuscarVaca();
    void BuscarGanadero();
    void BuscarPadre();
    void BuscarMadre();

    void Anadir();
    vaca::Datos leer() const;
    void Guardar();
    void guardarVaca();
    void Borrar();
};
