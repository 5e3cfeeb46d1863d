#include "records/farms/NotaGanadero.h"

#include "records/farms/ManejoAnual.h"
#include "shell/familias/Eventos.h"
#include "ui/HandlerTrap.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kTwipsPorPixel = 15;
}

NotaGanadero::NotaGanadero(QWidget* padre, Nombres nombres) : QWidget(padre), nombres_(std::move(nombres)) {
    Nota = new QPlainTextEdit(this);
    Nota->setObjectName(nombres_.caja);
    B_Guardar = new QPushButton(QStringLiteral("Guardar"), this);
    B_Guardar->setObjectName(nombres_.guardar);
    B_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    B_Cancelar->setObjectName(nombres_.cancelar);
    for (QPushButton* b : {B_Guardar, B_Cancelar}) {
        b->setAutoDefault(false);
        b->setFixedSize(1575 / kTwipsPorPixel, 375 / kTwipsPorPixel);
    }
    auto* nota = new QVBoxLayout;
    nota->addWidget(new QLabel(QStringLiteral("Observaciones"), this));
    nota->addWidget(Nota);
    auto* columna = new QVBoxLayout;
    columna->addStretch(1);
    columna->addWidget(B_Guardar);
    columna->addWidget(B_Cancelar);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addLayout(nota, 1);
    l->addLayout(columna);

    alEvento(Nota, [this](QEvent* e) {
        if (e->type() == QEvent::FocusIn) {
            Nota->selectAll();
        } else if (e->type() == QEvent::KeyRelease) {
            if (abandonar && abandonar()) cargar();
            else botones(true);
        }
        return false;
    });
    botones(false);
}

void NotaGanadero::cargar() {
    botones(false);
    ui::atrapar([this] { Nota->setPlainText(manejo::nota(ganadero(), nombres_.columna)); });
}

void NotaGanadero::guardar(db::Database& db) const {
    manejo::guardarNota(db, ganadero(), nombres_.columna, Nota->toPlainText());
}

void NotaGanadero::botones(bool activos) {
    B_Guardar->setEnabled(activos);
    B_Cancelar->setEnabled(activos);
}
