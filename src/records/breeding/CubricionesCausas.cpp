/*
 * Builds the cause page from the list causasDemora(), wires its clicks, and moves the page between
 * hidden, shown and dragged. The cause page creates no boxes of its own: each cause's check box
 * and its optional detail box come from the window's shared Ch_E and Ct_E arrays and are only
 * reparented. CausaPrincipal and Ct_E[23] hold the chosen principal cause, and ColoresCausas
 * paints it. Changing page goes through MostrarPagina, which saves first. A drag hides the frame;
 * Colocar then shows it again, reached either from dropEvent or after a drop that nothing takes,
 * offset by the grab point kept in agarre_.
 */
#include "Convert.h"
#include "records/breeding/FamiliaReproduccion.h"
#include "records/breeding/CausasDemora.h"
#include "records/breeding/Cubriciones.h"
#include "shell/Principal.h"
#include "shell/familias/Eventos.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>

// Page 2 of the cycle window: the causes of a delayed pregnancy, in a frame
// that floats over page 1 and is dragged by its title. A right click on a
// cause offers, through the main window's pop-up, to make it the principal
// cause, which is painted red and bold.

namespace {

// Size of the page in twips. Every placement sets it again, which also undoes the zero size a drag
// leaves.
const QSize kTamano(ui::twips(7935), ui::twips(5535));
// Private format that marks a drag as this page's. The payload is empty; only the format is
// checked, on enter and on drop.
const QString kFormatoArrastre = QStringLiteral("application/x-valdora-causas-demora");
const QColor kNegro(0, 0, 0);

}  // namespace

// Reparents boxes already created in Ch_E and Ct_E, so it must run after they exist. The frame
// starts hidden at the main window's placing point.
QFrame* Cubriciones::crearCausas() {
    auto* f = new QFrame(this);
    f->setObjectName(QStringLiteral("FrmOpciones(2)"));
    f->setFrameShape(QFrame::Box);
    f->setAutoFillBackground(true);
    Label2 = new QLabel(QStringLiteral("  Causas Demora Preñez."), f);
    Label2->setAutoFillBackground(true);
    QPalette p = Label2->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    Label2->setPalette(p);
    Label2->setCursor(Qt::SizeAllCursor);
    auto* v = new QVBoxLayout(f);
    v->addWidget(Label2);
    v->addWidget(new QLabel(QStringLiteral("Haga click con el botón derecho sobre la causa, para definirla como principal."), f));
    auto* g = new QGridLayout;
    // The first ten causes fill columns 0 and 1 (check box, then detail box); the following ones
    // go to columns 2 and 3.
    int fila = 0, columna = 0;
    for (const CausaDemora& causa : causasDemora()) {
        QCheckBox* caja = Ch_E[causa.indice];
        caja->setParent(f);
        g->addWidget(caja, fila, columna);
        // A negative detalle means the cause has no detail box.
        if (causa.detalle >= 0) {
            QLineEdit* detalle = Ct_E[causa.detalle];
            detalle->setParent(f);
            g->addWidget(detalle, fila, columna + 1);
        }
        if (++fila == 10) {
            fila = 0;
            columna = 2;
        }
    }
    Ct_E[21]->setToolTip(QStringLiteral("Nº de Abortos"));
    Ct_E[16]->setToolTip(QStringLiteral("Nº ME"));
    v->addLayout(g);
    v->addWidget(new QLabel(QStringLiteral("Descripción de la Causa Principal"), f));
    Ct_E[23]->setParent(f);
    v->addWidget(Ct_E[23]);
    v->addStretch(1);
    f->setGeometry(QRect(Principal::kPuntoColocar, kTamano));
    f->hide();
    return f;
}

void Cubriciones::conectarCausas() {
    for (const CausaDemora& causa : causasDemora()) {
        const int i = causa.indice;
        // Only a right-button release is taken, and it is consumed; a left click still reaches the
        // check box and toggles it as usual.
        alEvento(Ch_E[i], [this, i](QEvent* e) {
            if (e->type() != QEvent::MouseButtonRelease) return false;
            const auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::RightButton) return false;
            elegirCausaPrincipal(i, m->globalPosition().toPoint());
            return true;
        });
    }
    // Both the name and the icon of pages 1 and 2 change page on a left release. Returning false
    // lets the label still handle the click.
    for (int pagina = 1; pagina <= 2; ++pagina)
        for (QLabel* l : {EtiqNav[pagina], IconoNav[pagina]})
            alEvento(l, [this, pagina](QEvent* e) {
                if (e->type() == QEvent::MouseButtonRelease &&
                    static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
                    MostrarPagina(pagina);
                return false;
            });
    // A left press on the title starts the drag, with the press point in the title's coordinates
    // as the grab point.
    alEvento(Label2, [this](QEvent* e) {
        if (e->type() != QEvent::MouseButtonPress) return false;
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        arrastrarCausas(m->position().toPoint());
        return true;
    });
    // Keeps the description shown on page 1 equal to this box, whatever changes it.
    connect(Ct_E[23], &QLineEdit::textChanged, ET_Estandar27, &QLabel::setText);
}

void Cubriciones::elegirCausaPrincipal(int indice, const QPoint& global) {
    // Goes on only when the main window's pop-up answers 1; any other answer leaves the choice as
    // it was.
    if (ui::formulario<Principal>().mostrarCausaPrincipal(global) != 1) return;
    const CausaDemora* causa = causaDemora(indice);
    CausaPrincipal = indice;
    Ct_E[23]->clear();
    Ch_E[indice]->setChecked(true);
    // For example, a cause whose detail box holds 2 gives its title followed by " 2".
    QString descripcion = QString::fromUtf8(causa->titulo);
    if (causa->detalle >= 0) descripcion += QLatin1Char(' ') + Ct_E[causa->detalle]->text();
    Ct_E[23]->setText(descripcion);
    ColoresCausas();
}

void Cubriciones::ColoresCausas() {
    // Every cause is reset to black and plain first, so only the current principal cause ends up
    // red and bold.
    for (const CausaDemora& causa : causasDemora()) familia::letra(Ch_E[causa.indice], kNegro, false);
    if (CausaPrincipal > 0 && causaDemora(CausaPrincipal)) familia::letra(Ch_E[CausaPrincipal], familia::kRojo, true);
    pintarSolape();
}

// The days from drying off to the first service: red from 0 on.
void Cubriciones::pintarSolape() {
    // Blank, non-numeric and negative values all give yellow.
    const auto dias = conv::aNumero(Ct_E[11]->text());
    familia::fondo(Ct_E[11], dias && *dias >= 0 ? familia::kRojo : familia::kAmarillo);
}

void Cubriciones::MostrarPagina(int pagina) {
    if (pagina == PaginaActual) return;
    // Like every way out of what is shown, only once the cycle is saved: a
    // refused date stays in sight on its page.
    if (!guardarYMostrar()) return;
    // The page left goes back to the button text colour; the page entered turns blue.
    familia::letra(EtiqNav[PaginaActual], palette().color(QPalette::ButtonText), false);
    familia::letra(EtiqNav[pagina], QColor(0, 0, 0xC0), false);
    PaginaActual = pagina;
    // Page 2 is put back at the placing point each time it opens, so an earlier drag position is
    // not kept. Page 1 is disabled beneath it.
    if (pagina == 2) {
        FrmOpciones[2]->setGeometry(QRect(Principal::kPuntoColocar, kTamano));
        FrmOpciones[2]->show();
        FrmOpciones[2]->raise();
        FrmOpciones[1]->setEnabled(false);
    } else {
        FrmOpciones[2]->hide();
        FrmOpciones[1]->setEnabled(true);
    }
}

void Cubriciones::arrastrarCausas(const QPoint& agarre) {
    agarre_ = agarre;
    // The picture is taken while the frame is still shown; it is what follows the cursor during
    // the drag.
    const QPixmap imagen = FrmOpciones[2]->grab();
    FrmOpciones[2]->hide();
    FrmOpciones[2]->resize(0, 0);
    auto* arrastre = new QDrag(Label2);
    auto* datos = new QMimeData;
    datos->setData(kFormatoArrastre, {});
    arrastre->setMimeData(datos);
    arrastre->setPixmap(imagen);
    arrastre->setHotSpot(agarre);
    // exec blocks until the drop or cancel. A drop on this window shows the frame again through
    // dropEvent.
    arrastre->exec(Qt::MoveAction);
    // Dropped where nothing takes it: the frame goes back, as on the main window.
    if (FrmOpciones[2]->isHidden()) Colocar(Principal::kPuntoColocar);
}

void Cubriciones::Colocar(const QPoint& punto) {
    // The grab point lands under punto: a grab at (30, 8) and a drop at (200, 150) put the
    // top-left at (170, 142).
    FrmOpciones[2]->setGeometry(QRect(punto - agarre_, kTamano));
    FrmOpciones[2]->show();
    FrmOpciones[2]->raise();
    setEnabled(true);
}

void Cubriciones::dragEnterEvent(QDragEnterEvent* e) {
    // Other drags are not accepted, so the cursor shows they cannot be dropped here.
    if (e->mimeData()->hasFormat(kFormatoArrastre)) e->acceptProposedAction();
}

void Cubriciones::dropEvent(QDropEvent* e) {
    if (!e->mimeData()->hasFormat(kFormatoArrastre)) return;
    e->acceptProposedAction();
    // The drop position is relative to this window, the frame's parent, so it goes straight to
    // Colocar.
    Colocar(e->position().toPoint());
}
