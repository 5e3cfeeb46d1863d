/*
 * Shared helpers for the breeding-cycle and calving windows: palette and font setters that mark
 * boxes as derived or highlighted, builders for grids and the bottom row, the sire picker and the
 * steps a window takes on closing. Widgets made here are parented to the caller's widgets, or
 * handed back as layouts for the caller to install. The bottom row ties the completeness tick box
 * to ponerDatosCompletos, so its caption and colour follow its state from the first draw.
 * soltarEnlace writes into the module's shared EnlaceFormularios.
 */
#include "records/breeding/FamiliaReproduccion.h"

#include "Convert.h"
#include "shell/Modulo.h"
#include "shell/selector/MostrarSelector.h"
#include "ui/MessageService.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace familia {

// Only the Base role changes, which Qt paints behind editable boxes, so every other colour of the
// copied palette is kept.
void fondo(QWidget* caja, const QColor& color) {
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, color);
    caja->setPalette(p);
}

// Only a QLineEdit becomes read-only; any other widget just leaves the tab order and gets the
// yellow background.
void derivada(QWidget* caja) {
    if (auto* linea = qobject_cast<QLineEdit*>(caja)) linea->setReadOnly(true);
    caja->setFocusPolicy(Qt::NoFocus);
    fondo(caja, kAmarillo);
}

// Both WindowText, used by labels, and ButtonText, used by tick boxes and buttons, are set, so one
// call serves either kind of control.
void letra(QWidget* control, const QColor& color, bool negrita) {
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    control->setPalette(p);
    QFont f = control->font();
    f.setBold(negrita);
    control->setFont(f);
}

// The sample text is measured in the widget's own font and 8 pixels are added, so the width
// follows the font size.
int anchoFecha(const QWidget* caja) { return caja->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 8; }

// Text that parses is written again through conv::textoFecha; text that is no date, an empty box
// for example, comes back unchanged.
QString fechaCabecera(const QString& texto) {
    const auto d = conv::leerFecha(texto);
    return d ? conv::textoFecha(*d) : texto;
}

// The host widget is parented to padre, but the caller still has to place g->parentWidget() in a
// layout.
QGridLayout* rejilla(QWidget* padre) {
    auto* g = new QGridLayout(new QWidget(padre));
    g->setContentsMargins(0, 0, 0, 0);
    return g;
}

// The caption takes columna and the control columna + 1; an empty etiqueta adds no label, but the
// control keeps its second cell, so the columns stay aligned.
void par(QGridLayout* rejilla, int fila, int columna, const char* etiqueta, QWidget* control) {
    if (*etiqueta) rejilla->addWidget(new QLabel(QString::fromUtf8(etiqueta), rejilla->parentWidget()), fila, columna);
    rejilla->addWidget(control, fila, columna + 1);
}

void ponerDatosCompletos(QCheckBox* caja) {
    const bool completos = caja->isChecked();
    caja->setText(completos ? QStringLiteral("Datos Completos!!!")
                            : QStringLiteral("Marque esta casilla, con datos completos."));
    letra(caja, completos ? QColor(255, 50, 50) : QColor(0, 0, 0), completos);
}

// The current state is applied at once because toggled fires only on later changes; the box itself
// is the lambda's context, so the connection ends with it. Stretch 1 pushes the buttons to the
// right.
QHBoxLayout* pie(QCheckBox* datosCompletos, std::initializer_list<QPushButton*> botones) {
    ponerDatosCompletos(datosCompletos);
    QObject::connect(datosCompletos, &QCheckBox::toggled, datosCompletos,
                     [datosCompletos] { ponerDatosCompletos(datosCompletos); });
    auto* fila = new QHBoxLayout;
    fila->addWidget(datosCompletos, 1);
    for (QPushButton* b : botones) fila->addWidget(b);
    return fila;
}

// Nothing happens when the farm label holds no number or the pick is cancelled. The name is read
// from the selector column named like nombre's objectName; a missing value clears the box.
void buscarToro(int tipo, const QLabel* granja, QLineEdit* nombre, QLabel* idToro) {
    const auto codigo = conv::aNumero(granja->text());
    if (!codigo) return;
    const auto eleccion = MostrarSelector(tipo, {}, static_cast<std::int64_t>(*codigo));
    if (!eleccion) return;
    nombre->setText(eleccion->valor(nombre->objectName()).value_or(QString()));
    idToro->setText(eleccion->valor(QStringLiteral("Id_Toro")).value_or(QString()));
}

// Index 1 is passed to ui::preguntar as the default button; the result is true only on a Sí
// answer.
bool cerrarSinGuardar(const QString& deQue) {
    return ui::preguntar(QStringLiteral("No se han podido guardar los datos %1.\n¿Desea cerrar sin guardarlos?").arg(deQue),
                         QStringLiteral("Atención"), ui::Botones::SiNo, 1, ui::Icono::Exclamacion) == ui::Respuesta::Si;
}

void soltarEnlace() {
    EnlaceFormularios& e = modulo().enlace;
    e.N_PartoActual = QStringLiteral("0");
    e.FechaPartoCubricion.clear();
}

}  // namespace familia
