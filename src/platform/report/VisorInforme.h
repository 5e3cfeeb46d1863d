#pragma once
#include "report/ControlInforme.h"

#include <QWidget>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;

namespace informe {

// The sheet on screen: one page at the chosen scale.
class HojaInforme : public QWidget {
public:
    explicit HojaInforme(std::shared_ptr<const InformeGenerado> informe, QWidget* padre = nullptr);
    void mostrar(int pagina, double zoom);  // zoom 1.0: real size
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::shared_ptr<const InformeGenerado> informe_;
    int pagina_ = 0;
    double zoom_ = 1.0;
};

// Where a new viewer of size `tamano` opens on the screen's free area: a
// step down and right of the last viewer opened (`ultimo`), back at the
// area's corner when it would not fit, and never on the place of a viewer
// still open (`ocupados`); centred when no viewer is open.
QPoint lugarVisor(const QSize& tamano, const QRect& disponible, const std::vector<QPoint>& ocupados);

// The window that shows a report: page through, zoom, print, save as PDF;
// Esc closes it. Each start opens a viewer of its own, placed by lugarVisor.
class VisorInforme : public QWidget {
    Q_OBJECT
public:
    explicit VisorInforme(std::shared_ptr<const InformeGenerado> informe, QWidget* padre = nullptr);

    int pagina() const { return pagina_; }  // 0-based
    int paginas() const;
    void irAPagina(int pagina);
    void primera() { irAPagina(0); }
    void anterior() { irAPagina(pagina_ - 1); }
    void siguiente() { irAPagina(pagina_ + 1); }
    void ultima() { irAPagina(paginas() - 1); }

    enum class Ajuste { Fijo, AnchoPagina, PaginaCompleta };
    void setZoom(double zoom);  // 1.0: real size; fixes the scale
    void setAjuste(Ajuste a);
    double zoom() const { return zoom_; }
    void acercar();
    void alejar();

    void guardarPdf(const QString& ruta) const;  // throws ErrorApp
    void imprimir(QPrinter& impresora, int desde = 0, int hasta = 0) const;

    // The buttons: each asks first in a dialog, and shows any error.
    void pedirImprimir();
    void pedirGuardarPdf();

    const InformeGenerado& informe() const { return *informe_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;  // Esc closes the viewer
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void colocar();
    void aplicarZoom();
    void elegirZoom(int indice);
    QAction* accion(const QString& texto, const QIcon& icono, const QKeySequence& tecla, void (VisorInforme::*metodo)());

    std::shared_ptr<const InformeGenerado> informe_;
    HojaInforme* hoja_ = nullptr;
    QScrollArea* area_ = nullptr;
    QLabel* etiquetaPagina_ = nullptr;
    QComboBox* comboZoom_ = nullptr;
    QAction *primera_ = nullptr, *anterior_ = nullptr, *siguiente_ = nullptr, *ultima_ = nullptr;
    int pagina_ = 0;
    double zoom_ = 1.0;
    Ajuste ajuste_ = Ajuste::AnchoPagina;
};

}  // namespace informe
