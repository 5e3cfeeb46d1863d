#include "ui/TrabajoLargo.h"
#include "ui/VentanaProgreso.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The events that must wait, as their receivers get them: "type when".
// Installed before the work, it runs after the holding filter of a pass.
class Entregas : public QObject {
public:
    Entregas() { qApp->installEventFilter(this); }
    ~Entregas() override { qApp->removeEventFilter(this); }

    QStringList vistos;

    bool eventFilter(QObject* o, QEvent* e) override {
        QString tipo;
        switch (e->type()) {
        case QEvent::Quit: tipo = "Quit"; break;
        case QEvent::Close: tipo = o->isWindowType() ? "Close" : ""; break;
        case QEvent::KeyPress: tipo = "KeyPress"; break;
        case QEvent::FocusOut: tipo = "FocusOut"; break;
        case QEvent::MouseButtonPress: tipo = "MouseButtonPress"; break;
        default: break;
        }
        if (tipo.isEmpty()) return false;
        vistos << tipo + (ui::enMitadDelTrabajo() ? " en la pasada" : " después");
        return e->type() == QEvent::Quit;  // the test program goes on
    }
};

}  // namespace

// Work that draws its progress several times: what was queued before it, and
// what a timer asks in its middle, reaches nobody until the work is over, and
// then everything arrives, in order.
TEST(TrabajoLargo, LoQueLlegaDuranteElTrabajoEsperaAQueAcabe) {
    QWidget ventana;
    auto* caja = new QLineEdit(&ventana);
    auto* otra = new QLineEdit(&ventana);
    (new QVBoxLayout(&ventana))->addWidget(caja);
    ventana.layout()->addWidget(otra);
    QPointer<QWidget> borrada = new QWidget;
    ventana.show();
    ASSERT_NE(ventana.windowHandle(), nullptr);
    QApplication::setActiveWindow(&ventana);
    caja->setFocus();
    ASSERT_TRUE(caja->hasFocus());

    Entregas entregas;
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    QCoreApplication::postEvent(caja, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
    QCoreApplication::postEvent(otra, new QFocusEvent(QEvent::FocusOut, Qt::ActiveWindowFocusReason));
    // Already untrue when the work ends: the box has the focus.
    QCoreApplication::postEvent(caja, new QFocusEvent(QEvent::FocusOut, Qt::ActiveWindowFocusReason));
    QCoreApplication::postEvent(otra, new QMouseEvent(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(ventana.windowHandle(), new QCloseEvent);
    bool temporizadorEnLaPasada = false;
    int corridas = 0;
    bool corridaEnLaPasada = true;
    // A timer in the middle of the work runs (it is not held) but deletes
    // later and starts program code, which waits.
    QTimer::singleShot(0, &ventana, [&] {
        temporizadorEnLaPasada = ui::enMitadDelTrabajo();
        borrada->deleteLater();
        ui::fueraDelTrabajo(&ventana, [&] {
            ++corridas;
            corridaEnLaPasada = ui::enMitadDelTrabajo();
        });
    });

    for (int paso = 0; paso < 4; ++paso) ui::pintarAhora(&ventana);
    EXPECT_TRUE(temporizadorEnLaPasada);
    EXPECT_TRUE(entregas.vistos.isEmpty()) << entregas.vistos.join(", ").toStdString();
    EXPECT_FALSE(borrada.isNull());
    EXPECT_EQ(corridas, 0);
    EXPECT_TRUE(caja->text().isEmpty());
    EXPECT_TRUE(ventana.isVisible());
    EXPECT_FALSE(ui::enMitadDelTrabajo());

    // Back in the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // (closing the window sends its own events after these)
    EXPECT_EQ(entregas.vistos.mid(0, 5), QStringList({"Quit después", "KeyPress después", "FocusOut después",
                                                      "MouseButtonPress después", "Close después"}));
    EXPECT_FALSE(entregas.vistos.join(",").contains("en la pasada"));
    EXPECT_EQ(caja->text(), "x");
    EXPECT_FALSE(ventana.isVisible());  // the close request, now
    EXPECT_TRUE(borrada.isNull());
    EXPECT_EQ(corridas, 1);
    EXPECT_FALSE(corridaEnLaPasada);
}

// A drop cannot wait: while the work runs the window system is told that the
// window refuses it.
TEST(TrabajoLargo, NadaSeSueltaDuranteElTrabajo) {
    struct Destino : QWidget {
        bool recibida = false;
        void dragEnterEvent(QDragEnterEvent* e) override { e->acceptProposedAction(); }
        void dropEvent(QDropEvent* e) override {
            recibida = true;
            e->acceptProposedAction();
        }
    } destino;
    destino.setAcceptDrops(true);
    destino.resize(100, 100);
    destino.show();
    QMimeData datos;
    datos.setText("x");
    bool aceptada = true;
    ui::pasadaRetenida([&] {
        QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(destino.windowHandle(), &entra);
        QDropEvent suelta(QPointF(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(destino.windowHandle(), &suelta);
        aceptada = suelta.isAccepted();
    });
    QCoreApplication::processEvents();
    EXPECT_FALSE(aceptada);
    EXPECT_FALSE(destino.recibida);
}
