#pragma once
#include "records/breeding/Ciclo.h"
#include "records/breeding/IntervalosReproductivos.h"
#include "shell/familias/VentanaFicha.h"

#include <QPoint>
#include <array>
#include <vector>

class IconoBusDato;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// One breeding cycle of the cow shown in the cow window (VacaActual()): the
// cycle named by the hand-over values Id_VacaCubricion, AnioRefCubricion and
// N_PartoActual, shown modally. Page 1 holds the cycle's dates, state,
// services and derived intervals; page 2, a frame that floats over it and
// can be dragged, the causes of a delayed pregnancy.
//
// The window has no save button: every action that leaves the cycle or
// shows it again saves it first, services included, and goes on only when
// the save succeeded, so a failed save never loses what is typed. The
// derived values are worked out by the plain functions of
// IntervalosReproductivos.h from the boxes, shown, and computed again
// before every save.
class Cubriciones : public VentanaFicha {
public:
    Cubriciones();
    void alCargar() override;

    // IPR-CP of the boxes as shown, painting its box; the caller writes the text.
    QString DameIPRCP();
    // The expected calving interval of the boxes as shown.
    QString DameIEPC() const;
    // Puts the cause page with its grab point at `punto` of the window and shows it.
    void Colocar(const QPoint& punto);

    // Fills the window from the stored cycle; false, with the window as it
    // was, when the cycle is not there.
    bool MostrarCubricion();
    // Writes the window into the cycle; false (after saying why) when nothing was written.
    bool GuardarCubricion();

    // Boxes by their fixed indexes (3, the notes "Controles", is Ct_Controles).
    std::array<QLineEdit*, 30> Ct_E{};
    QPlainTextEdit* Ct_Controles;
    QLineEdit* Ct_FechaIPR;
    std::array<QComboBox*, 8> Cd_E{};  // 3 Estado, 4 Anestro, 5 AbortoInd, 6 PérdidaCP, 7 React.Ovarica
    std::array<QCheckBox*, 26> Ch_E{};  // 5 to 25: the causes
    QCheckBox* Ch_DatosCompletos;
    std::array<QLabel*, 7> Et_Vaca{};  // 0 NombreC, 1 ear tag, 2 locality, 3 farmer, 4 purchase, 5 removal, 6 difficulty
    QLabel* ET_Estandar27;             // the principal cause under "Causa Principal"
    QLabel* Id_Ganadero;               // hidden: the cow's farm
    QLabel* Id_Toro;                   // hidden: the bull of the service being entered
    QTableWidget* GridFechaIPR;
    std::array<::IconoBusDato*, 2> IconoBusDato{};  // 0 the service's bull, 1 the IPR date

    // Services: the grid and its entry row (boxes 0 "Nº", 1 date, 2 treatment
    // date, 3 "Nº Ins", 4 bull, 5 remarks, 6 "Prog").
    QTableWidget* GridServicios;
    std::array<QLineEdit*, 7> Ct_S{};
    QComboBox* Cb_Tto;
    QComboBox* Cd_S0;
    int FilaServicio = 0;  // the line being edited; 0 for a new service

    // The page list and the two pages.
    std::array<QLabel*, 3> EtiqNav{};
    std::array<QLabel*, 3> IconoNav{};
    std::array<QFrame*, 3> FrmOpciones{};
    QLabel* Label2;  // the cause page's title, by which it is dragged
    int PaginaActual = 1;

    QPushButton* B_Anterior;
    QPushButton* B_Siguiente;
    QPushButton* B_Parto;
    QPushButton* B_Cerrar;

    int CausaPrincipal = 0;
    QString DiasSecadoServicio;

    const std::vector<ciclo::Servicio>& servicios() const { return servicios_; }

protected:
    void reject() override;  // the close box closes as B_Cerrar does
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QWidget* crearCabecera();
    QWidget* crearGeneral();
    QWidget* crearServicios();
    QFrame* crearCausas();
    void conectar();
    void conectarServicios();
    void conectarCausas();

    ciclo::Clave claveEnlace() const;
    reproduccion::DatosCiclo datosCiclo() const;
    std::vector<QLineEdit*> fechasCiclo() const;
    void ponerDerivados();
    void pintarIPRCP(const reproduccion::ResultadoIPRCP& r);
    db::Fields columnas();
    void mostrar(const ciclo::Registro& r, const ciclo::Contexto& x);
    bool guardarYMostrar();

    void mostrarCandidatos();
    void elegirCandidato();
    void volverAFechaIPR();
    void ponerDatosCompletos();

    // Services.
    void CabeceraServicios();
    void pintarServicios();
    void ponerTotales(bool desdeGuardado);
    void HabilitarServicio(bool habilitar);
    void NuevoServicio();
    void EditarServicio(int fila);
    void GuardarServicio();
    void CancelarServicio();
    void BorrarServicio();
    void proponerInseminacion();
    void pintarFila(int fila, bool editando);

    // Causes and pages.
    void elegirCausaPrincipal(int indice, const QPoint& global);
    void ColoresCausas();
    void pintarSolape();
    void MostrarPagina(int pagina);
    void arrastrarCausas(const QPoint& agarre);

    // Leaving the cycle.
    void Mover(int paso);
    bool Cerrar();
    void IrAParto();

    ciclo::Clave clave_;
    std::int64_t fila_ = 0;
    std::vector<ciclo::Servicio> servicios_;
    QPoint agarre_;
    bool mostrando_ = false;
    bool guardando_ = false;  // a save is under way
};
