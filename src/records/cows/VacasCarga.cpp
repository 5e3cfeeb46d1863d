// Bringing a cow on screen: the record emptied, the farm header, and the
// cow with her quarters and every tab.
#include "records/cows/Vacas.h"

#include "Convert.h"
#include "records/cows/CamposVaca.h"
#include "records/cows/ListasVaca.h"
#include "records/cows/RejillasMamitis.h"
#include "records/cows/PestanaSanidad.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/familias/CabeceraGanadero.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/Listas.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

// A quarter counts as lost exactly when its mark holds a picture; the label's pixmap is the only
// place this state lives, and leer() reads it back from there for the save.
bool Vacas::marcado(int cuarto) const { return !ImgNulo[cuarto]->pixmap().isNull(); }

void Vacas::marcar(int cuarto, bool perdido) {
    // Clearing the label leaves a null pixmap, so marcado() turns false for that quarter.
    if (perdido) ImgNulo[cuarto]->setPixmap(Principal::imagenes().imagen(8));
    else ImgNulo[cuarto]->clear();
}

// Box 0, the code, is left alone, and so is the farm header. Callers that need an empty code clear
// it themselves (Anadir, sinRegistro, Borrar). The calvings list is not reset here.
void Vacas::LimpiarFicha() {
    for (int i = 1; i < kCajas; ++i) ponerTexto(i, {});
    for (int i = 1; i <= 4; ++i) marcar(i, false);
    for (QComboBox* l : {CD_Cularidad, CD_Raza, CD_RazaCruce, CD_Desecho}) l->setCurrentIndex(-1);
    listaCubriciones->Cabecera();
    mamitis->Limpiar();
    for (PestanaSanidad* p : {pestanaCC, pestanaIBR, pestanaNeospora}) p->Limpiar();
}

// Reads the hidden farm code in Et_Ganadero[0], so mostrar() or a selector pick must have written
// it first. The header, FechasGranja and the tabs' date lists are refreshed together inside
// ui::atrapar.
void Vacas::CargarGanadero() {
    ui::atrapar([this] {
        PonGanadero(Et_Ganadero[0]->text(), Et_Ganadero[1], Et_Ganadero[2]);
        FechasGranja = vaca::fechasVacunas(Et_Ganadero[0]->text());
        ponerFechasVacunas();
    });
}

// The mastitis, IBR/BVD and Neospora tabs offer FechasGranja in their vaccination-date lists.
void Vacas::ponerFechasVacunas() {
    mamitis->ponerFechas(FechasGranja);
    pestanaIBR->ponerFechas(FechasGranja);
    pestanaNeospora->ponerFechas(FechasGranja);
}

void Vacas::CargarVaca(double idVaca) {
    EnlaceFormularios& enlace = modulo().enlace;
    // The shared link values are reset so that a window opened afterwards does not see the calving
    // of the previous cow.
    enlace.N_PartoActual = QStringLiteral("0");
    enlace.FechaPartoCubricion.clear();
    std::optional<vaca::Registro> registro;
    // Everything is read before anything is shown: a failing read leaves no
    // half-filled record that a save could write over the stored cow.
    if (!ui::atrapar([&] { registro = vaca::leer(idVaca); })) {
        sinRegistro();
        return;
    }
    // A read that succeeds but finds no row is reported by the record holder, and the window is
    // left as it was.
    if (!registro) {
        ficha->noEncontrado(idVaca);
        return;
    }
    LimpiarFicha();
    // ClaveActual and the code box are set before the loaders, because the tab loaders read the
    // cow from there.
    ficha->ClaveActual = idVaca;
    CT_Estandar[kCodigo]->setText(conv::textoClave(idVaca));
    mostrar(*registro);
    // Comes after mostrar(), which writes the farm code this reads.
    CargarGanadero();
    CargarCubriciones();
    CargarPartos();
    CargarGridMamitis();
    CargarCC();
    CargarIBR();
    CargarNeospora();
    CargarGridMVacu();
    ficha->EstadoFicha(6);
    ficha->ModoEdicion = 6;
}

void Vacas::mostrar(const vaca::Registro& r) {
    // The code box is skipped so the key written just above stays. Entries without a column are
    // never touched, so they keep what LimpiarFicha left.
    for (const CajaFicha& c : kCamposVaca)
        if (c.columna && c.caja != kCodigo) ponerTexto(c.caja, r.campos.value(QString::fromUtf8(c.columna)));
    elegirTexto(CD_Raza, r.campos.value(QStringLiteral("Raza")));
    elegirTexto(CD_RazaCruce, r.campos.value(QStringLiteral("RazaCruce")));
    elegirTexto(CD_Cularidad, r.campos.value(QStringLiteral("Cularidad")));
    elegirTexto(CD_Desecho, r.campos.value(QStringLiteral("Desecho")));
    Et_Ganadero[0]->setText(r.campos.value(QStringLiteral("Id_Ganadero")));
    for (int i = 1; i <= 4; ++i) {
        // Quarters are indexed 1 to 4, like ImgNulo, so slot 0 is never read.
        const vaca::Cuarto& cuarto = r.cuartos[static_cast<size_t>(i)];
        marcar(i, cuarto.marcado);
        ponerTexto(kFechaCuarto + i, cuarto.fecha);
        ponerTexto(kNotaCuarto + i, cuarto.descripcion);
    }
    ponerTexto(kAnioRef, r.anioRefBaja);
}

// A failed load leaves the window with no record, on the General tab.
void Vacas::sinRegistro() {
    LimpiarFicha();
    CT_Estandar[kCodigo]->clear();
    ficha->ClaveActual = 0;
    ficha->ModoEdicion = 0;
    ficha->EstadoFicha(0);
    // Tab indexes start at 0 while the enum starts at 1, so the General tab is index 0.
    TabGeneral->setCurrentIndex(PestanaGeneral - 1);
}

void Vacas::CargarCubriciones() { listaCubriciones->Cargar(); }
void Vacas::CargarPartos() { listaPartos->Cargar(); }

void Vacas::CargarGridMamitis() { mamitis->CargarPartos(); }
void Vacas::CargarCC() { pestanaCC->Cargar(); }
void Vacas::CargarIBR() { pestanaIBR->Cargar(); }
void Vacas::CargarNeospora() { pestanaNeospora->Cargar(); }
void Vacas::CargarGridMVacu() { mamitis->CargarVacunas(); }
std::vector<vaca::Secado> Vacas::SecadoPartos() const { return mamitis->Secados(); }

void Vacas::PartosCambiados() {
    CargarCubriciones();
    CargarPartos();
    // An enabled save button means an edit is under way. The mastitis grid's lines are what
    // SecadoPartos hands to the save, so reloading them would drop the dry-off data being typed.
    if (!B_Guardar->isEnabled()) CargarGridMamitis();
}
