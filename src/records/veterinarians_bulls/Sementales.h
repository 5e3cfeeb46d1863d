#pragma once
#include "records/veterinarians_bulls/Semental.h"
#include "shell/familias/VentanaFicha.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>

class CambioPestana;
class EditorAnual;
class Ficha;
class IconoBusDato;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

// The bulls: one bull of a farm with its identity, genealogy, genetic merits
// and removal (first tab), its yearly serology and vaccinations (second tab)
// and its pathology notes (third tab).
class Sementales : public VentanaFicha {
public:
    Sementales();
    void alCargar() override;
    void alDescargar() override;

    // The boxes by their old indexes: 21 is the note (CT_Estandar21, several
    // lines); 22 and 23 are the year and age boxes of the serology row.
    std::array<QLineEdit*, 28> CT_Estandar{};
    QPlainTextEdit* CT_Estandar21;
    QComboBox* CD_Raza;
    QComboBox* CD_Cularidad;
    QComboBox* ToroP;
    QComboBox* CB_Origen;
    QComboBox* CD_CBaja;
    QLineEdit* CtextoBaja;
    std::array<QLabel*, 3> Et_Ganadero{};  // 0 farm code, 1 farmer, 2 locality
    // 0 bull, 1 farm, 2 sire, 3 dam, 4 catalogue.
    std::array<::IconoBusDato*, 5> IconoBusDato{};
    QTabBar* TabGeneral;
    std::array<QWidget*, 4> FrameGeneral{};  // 1 to 3, one per tab

    EditorAnual* GridPatologia;   // serology, T_PatologiaSem
    EditorAnual* GridPatologiaR;  // vaccinations and results, T_PatologiaSemR
    std::array<QComboBox*, 6> Cb_IBR{};
    QLineEdit* Ct_IBN;
    std::array<QComboBox*, 6> Cb_IBN{};
    QPushButton* B_GuardarPato;
    QPushButton* B_CancelarPato;

    QPushButton* B_Anadir;
    QPushButton* B_Borrar;
    QPushButton* B_Guardar;
    QPushButton* B_Cancelar;
    QPushButton* B_Cerrar;
    Ficha* ficha;
    CambioPestana* pestanas;

    int PestanaActual() const;
    void CargarSemental(double codigo);
    void PonGanadero();

private:
    QGridLayout* crearCabecera();
    QWidget* crearIdentificacion();
    QWidget* crearSanidad();
    QWidget* crearPatologia();
    void conectar();
    void conectarSanidad();
    void conectarBusquedas();

    void LimpiarSemental();
    void mostrar(const semental::Textos& t);
    semental::Textos leer() const;
    void Anadir();
    void Guardar();
    void Cancelar();
    void Borrar();
    void componerNombreC();
    void ponerEdad();

    // The bull whose yearly lines the grids hold and write: the new code
    // while adding (refused when another bull holds it), else the bull shown.
    std::int64_t toroDeLasLineas();
    std::optional<std::int64_t> toroMostrado() const;
    bool anadiendo() const;
    void borrarLineasSinToro();
    void GuardarObsPatologia();
    void CancelarObsPatologia();

    std::optional<std::int64_t> granjaMostrada() const;
    bool elegirEnSelector(int tipo, const QString& texto = {}, std::optional<std::int64_t> granja = {});
    void BuscarToro(int tipo, std::optional<std::int64_t> granja);
    void BuscarGanadero();
    void BuscarPadre();
    void BuscarMadre();

    std::set<std::int64_t> lineasSinToro_;  // codes given lines while adding
};
