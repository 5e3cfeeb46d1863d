#pragma once
#include "records/cows/PestanaVaca.h"
#include "records/cows/SanidadVaca.h"
#include "records/cows/Vaca.h"

#include <utility>
#include <vector>

class NotaAnual;
class QPlainTextEdit;
class QPushButton;

// What a health tab with a year grid, a cycle grid and a note is, as data.
struct DatosPestanaSanidad {
    QString nombreAnual;  // "GridIBR"
    MiembroAnual anual;
    QString nombreCiclos;  // "GridIBR_R"
    sanidad::RejillaCiclos ciclos;
    bool ciclosArriba = false;  // the cycle grid above the year grid
    // The grid whose open line a key released in the note drops: the year
    // grid's, else the cycle grid's (the other grid's line stays open and the
    // key enables the buttons).
    bool notaAbandonaAnual = false;
    QString columnaNota;  // of T_Vacas: "ObsIBRBVD"
    QString cajaNota, guardar, cancelar;
    // The year grid's columns whose lists offer the farm's vaccination dates.
    std::vector<std::pair<int, QStringList vaca::FechasVacunas::*>> fechas = {};
    bool suprVaciaListas = false;  // Delete in a list of the year row empties it
};
DatosPestanaSanidad datosCC();        // " C.C. "
DatosPestanaSanidad datosIBR();       // " IBR/BVD "
DatosPestanaSanidad datosNeospora();  // " Neospora "

// The body-condition, IBR/BVD and Neospora tabs: one line per calendar year,
// one per breeding cycle, and the cow's note. Every commit saves the tab and
// shows it again from the database; so do the year grid's deletes (each as
// its member says). Guardar saves a changed note with the lines, in one
// transaction; Cancelar and every load show what is stored, with both
// buttons disabled. A grid taking the focus, Esc, or a key in the note
// (for the row the tab names) drops an open line and loads the tab again.
// Nothing is saved while the tab could not be read whole.
class PestanaSanidad : public PestanaVaca {
public:
    PestanaSanidad(Vacas& ventana, DatosPestanaSanidad datos);

    EditorAnual* anual;
    EditorAnual* ciclos;
    QPlainTextEdit* Nota;
    QPushButton* B_Guardar;
    QPushButton* B_Cancelar;

    void Cargar();   // the tab of the cow loaded
    void Limpiar();  // no cow: each grid with its blank line, no note
    void Guardar();
    void Cancelar();
    void ponerFechas(const vaca::FechasVacunas& fechas);

private:
    void cargarResto(EditorAnual* cargada);
    void cargarNota();
    void botones(bool activos);

    DatosPestanaSanidad datos_;
    NotaAnual* nota_;
    bool notaLeida_ = false;
};
