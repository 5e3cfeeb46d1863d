/*
 * Builds the three health tabs from data and keeps each tab's year grid, cycle grid and note in
 * step. datosCC, datosIBR and datosNeospora describe the tabs. The constructor makes both grids
 * with PestanaVaca::crearRejilla, stacks them in the order the data names, and chains the saves so
 * that one save of the year grid also writes the cycle grid and the note. After either grid saves
 * or abandons, cargarResto reloads the other grid and the note. notaLeida_ blocks the note's write
 * until the note has been read without error.
 */
#include "records/cows/PestanaSanidad.h"

#include "ErrorApp.h"
#include "records/cows/Vacas.h"
#include "shell/Modulo.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/NotaAnual.h"
#include "ui/HandlerTrap.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The cycle grid goes above the year grid. With notaAbandonaAnual left false, a key in the note
// drops the cycle grid's open line. No year column offers dates.
DatosPestanaSanidad datosCC() {
    return {.nombreAnual = QStringLiteral("GridCC_Nat"), .anual = sanidad::miembroCCAnual(),
            .nombreCiclos = QStringLiteral("GridCC"), .ciclos = sanidad::ciclosCC(), .ciclosArriba = true,
            .columnaNota = QStringLiteral("ObsCC"),
            .cajaNota = QStringLiteral("CT_ObsCC"), .guardar = QStringLiteral("B_GuardarCC"),
            .cancelar = QStringLiteral("B_CancelarCC")};
}

// Year columns 1 ("V. IBR") and 4 ("V. BVD") of miembroIBRAnual get the farm's IBR and BVD
// vaccination dates.
DatosPestanaSanidad datosIBR() {
    return {.nombreAnual = QStringLiteral("GridIBR"), .anual = sanidad::miembroIBRAnual(),
            .nombreCiclos = QStringLiteral("GridIBR_R"), .ciclos = sanidad::ciclosIBR(),
            .notaAbandonaAnual = true, .columnaNota = QStringLiteral("ObsIBRBVD"),
            .cajaNota = QStringLiteral("CT_ObsIBR"), .guardar = QStringLiteral("B_GuardarIBR"),
            .cancelar = QStringLiteral("B_CancelarIBR"),
            .fechas = {{1, &vaca::FechasVacunas::ibr}, {4, &vaca::FechasVacunas::bvd}}, .suprVaciaListas = true};
}

// Year column 1 ("V.Neosp") gets the Neospora vaccination dates.
DatosPestanaSanidad datosNeospora() {
    return {.nombreAnual = QStringLiteral("Grid_Lep"), .anual = sanidad::miembroNeosporaAnual(),
            .nombreCiclos = QStringLiteral("Grid_Lep_R"), .ciclos = sanidad::ciclosNeospora(),
            .notaAbandonaAnual = true, .columnaNota = QStringLiteral("OBSNEOSPIROSIS"),
            .cajaNota = QStringLiteral("Ct_ObsLep"), .guardar = QStringLiteral("B_GLep"),
            .cancelar = QStringLiteral("B_CLep"), .fechas = {{1, &vaca::FechasVacunas::neospora}}};
}

PestanaSanidad::PestanaSanidad(Vacas& v, DatosPestanaSanidad datos) : PestanaVaca(v), datos_(std::move(datos)) {
    anual = crearRejilla(datos_.anual, datos_.nombreAnual);
    ciclos = crearRejilla(datos_.ciclos.miembro, datos_.nombreCiclos);
    // The cycle grid's lines come from the single query in sanidad::lineasCiclos; without a cow
    // the list is empty.
    ciclos->Lineas = [this] {
        const auto v = vaca();
        return v ? sanidad::lineasCiclos(datos_.ciclos, *v) : std::vector<QStringList>{};
    };
    nota_ = new NotaAnual(this, datos_.cajaNota, datos_.guardar, datos_.cancelar);
    Nota = nota_->Nota;
    B_Guardar = nota_->B_Guardar;
    B_Cancelar = nota_->B_Cancelar;
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(datos_.ciclosArriba ? ciclos : anual, 1);
    l->addWidget(datos_.ciclosArriba ? anual : ciclos, 1);
    l->addWidget(nota_);

    // The year grid's save is the tab's: the cycle lines and the note go with
    // its lines, in its transaction; a cycle's commit saves the cycles and the note.
    anual->guardarAdemas = [this](db::Database&) { ciclos->Guardar(); };
    // Throwing here aborts the shared save. Otherwise a note that failed to read, whose box
    // cargarNota left empty, would overwrite the stored one.
    ciclos->guardarAdemas = [this](db::Database& base) {
        if (!notaLeida_)
            throw ErrorApp(errores::kErrorInterno,
                           QStringLiteral("No se han podido leer las observaciones guardadas; vuelva a cargar la vaca"));
        // With no cow loaded, the note is not written.
        if (const auto v = vaca()) sanidad::guardarNota(base, *v, datos_.columnaNota, Nota->toPlainText());
    };
    for (EditorAnual* e : {anual, ciclos}) {
        // The grid that saved or abandoned has already reloaded itself, so only the other grid and
        // the note are read again.
        e->despuesDeGuardar = [this, e] { cargarResto(e); };
        e->despuesDeAbandonar = [this, e] { cargarResto(e); };
    }
    enlazarFoco(anual, ciclos);
    if (datos_.suprVaciaListas)
        for (int c = 0; c < static_cast<int>(datos_.anual.columnas.size()); ++c)
            if (QComboBox* lista = anual->lista(c)) BorrarEleccion(lista);

    // A key in the note drops the open line of the grid the tab names, and loads the tab again.
    nota_->abandonar = [this] {
        // Returns false when the named grid has no open line, and true after dropping that line.
        EditorAnual* e = datos_.notaAbandonaAnual ? anual : ciclos;
        if (!e->filaAbierta()) return false;
        e->Abandonar();
        return true;
    };
    alPulsar(B_Guardar, [this] { Guardar(); });
    alPulsar(B_Cancelar, [this] { Cancelar(); });
    botones(false);
}

void PestanaSanidad::ponerFechas(const vaca::FechasVacunas& fechas) {
    // Each pair picks a year column and, through the member pointer, its date list. For example,
    // {4, &FechasVacunas::bvd} fills column 4 with fechas.bvd.
    for (const auto& [columna, lista] : datos_.fechas) ponerElementos(anual->lista(columna), fechas.*lista);
}

void PestanaSanidad::Limpiar() {
    vaciar({anual, ciclos});
    Nota->clear();
    // With the note marked unread, no cycle save can write the note until a reload succeeds.
    notaLeida_ = false;
    botones(false);
}

void PestanaSanidad::Cargar() {
    if (!vaca()) {
        Limpiar();
        return;
    }
    anual->Cargar();
    // The year grid loads first; cargarResto then loads the cycle grid and the note.
    cargarResto(anual);
}

// After one grid shows the table again: the other grid and the note.
void PestanaSanidad::cargarResto(EditorAnual* cargada) {
    for (EditorAnual* e : {anual, ciclos})
        if (e != cargada) e->Cargar();
    cargarNota();
    botones(false);
}

void PestanaSanidad::cargarNota() {
    // The flag is reset and the box cleared before reading, so a failed read leaves no stale note
    // and keeps the save blocked.
    notaLeida_ = false;
    Nota->clear();
    ui::atrapar([this] {
        if (const auto v = vaca()) Nota->setPlainText(sanidad::nota(*v, datos_.columnaNota));
        // The flag is also set when no cow is loaded; the note then stays empty and guardarAdemas
        // skips it.
        notaLeida_ = true;
    });
}

// The lines as the grids show them (an open line is not among them) and the note.
void PestanaSanidad::Guardar() {
    ui::atrapar([this] {
        // This one call saves the year lines, then the cycle lines and the note, through the
        // guardarAdemas chain. The buttons are disabled only if no error was thrown.
        anual->Guardar();
        botones(false);
    });
}

void PestanaSanidad::Cancelar() {
    // Typed but uncommitted lines are discarded before the tab is read again from the database.
    for (EditorAnual* e : {anual, ciclos}) e->LimpiarLinea();
    Cargar();
}

void PestanaSanidad::botones(bool activos) { nota_->botones(activos); }
