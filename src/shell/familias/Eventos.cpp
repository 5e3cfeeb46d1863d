#include "shell/familias/Eventos.h"

#include "ui/HandlerTrap.h"

#include <QAbstractButton>

namespace {

class FiltroFuncion : public QObject {
public:
    FiltroFuncion(QObject* objeto, std::function<bool(QEvent*)> f) : QObject(objeto), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        bool consumido = true;
        ui::atrapar([&] { consumido = f_(e); });
        return consumido;
    }

private:
    std::function<bool(QEvent*)> f_;
};

}  // namespace

void alEvento(QObject* objeto, std::function<bool(QEvent*)> manejador) {
    objeto->installEventFilter(new FiltroFuncion(objeto, std::move(manejador)));
}

void alPulsar(QAbstractButton* boton, std::function<void()> manejador) {
    QObject::connect(boton, &QAbstractButton::clicked, boton, [manejador = std::move(manejador)] { ui::atrapar(manejador); });
}
