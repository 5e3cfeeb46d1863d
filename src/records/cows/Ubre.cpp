/*
 * Draws the udder: the constructor lays four fixed-size label marks out in a two-by-two grid, kept
 * by quarter number 1 to 4. Each paint draws a rounded outline and a circle around every mark,
 * wherever the layout placed it.
 */
#include "records/cows/Ubre.h"

#include <QGridLayout>
#include <QPainter>

namespace {
constexpr int kLadoMarca = 24;
}

Ubre::Ubre(QWidget* padre) : QWidget(padre) {
    auto* g = new QGridLayout(this);
    g->setContentsMargins(18, 18, 18, 18);
    g->setSpacing(24);
    for (int i = 1; i <= 4; ++i) {
        auto* m = new QLabel(this);
        m->setFixedSize(kLadoMarca, kLadoMarca);
        m->setScaledContents(true);
        m->setObjectName(QStringLiteral("ImgNulo(%1)").arg(i));
        marcas_[i] = m;
        // Quarter 3 goes to row (3-1)/2 = 1 and column (3-1)%2 = 0, which is bottom left.
        g->addWidget(m, (i - 1) / 2, (i - 1) % 2, Qt::AlignCenter);
    }
}

QSize Ubre::sizeHint() const { return {130, 120}; }

void Ubre::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    p.drawRoundedRect(rect().adjusted(4, 4, -4, -4), 30, 30);
    for (int i = 1; i <= 4; ++i) {
        const QRect r = marcas_[i]->geometry().adjusted(-6, -6, 6, 6);
        p.drawEllipse(r);
    }
}
