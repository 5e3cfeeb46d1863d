/*
 * Routes every message box through one service: mensajes returns the service a test installed with
 * usarMensajes, or a static on-screen one. Each Botones value maps to an ordered list of answers.
 * That list fixes both the buttons shown and what botonPorDefecto indexes. The scripted service
 * records each message and takes its answers from the queue.
 */
#include "ui/MessageService.h"

#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {
// Not owned here; nullptr selects the on-screen service.
MessageService* g_servicio = nullptr;

std::vector<Respuesta> respuestasDe(Botones b) {
    switch (b) {
        case Botones::Aceptar: return {Respuesta::Aceptar};
        case Botones::AceptarCancelar: return {Respuesta::Aceptar, Respuesta::Cancelar};
        case Botones::SiNo: return {Respuesta::Si, Respuesta::No};
        case Botones::SiNoCancelar: return {Respuesta::Si, Respuesta::No, Respuesta::Cancelar};
        case Botones::ReintentarCancelar: return {Respuesta::Reintentar, Respuesta::Cancelar};
    }
    // Reached only with a value outside the enum.
    return {Respuesta::Aceptar};
}

QString textoBoton(Respuesta r) {
    switch (r) {
        case Respuesta::Aceptar: return QStringLiteral("Aceptar");
        case Respuesta::Cancelar: return QStringLiteral("Cancelar");
        case Respuesta::Reintentar: return QStringLiteral("Reintentar");
        case Respuesta::Si: return QStringLiteral("&Sí");
        case Respuesta::No: return QStringLiteral("&No");
    }
    return {};
}

QMessageBox::Icon iconoQt(Icono i) {
    switch (i) {
        case Icono::Critico: return QMessageBox::Critical;
        case Icono::Pregunta: return QMessageBox::Question;
        case Icono::Exclamacion: return QMessageBox::Warning;
        case Icono::Informacion: return QMessageBox::Information;
        case Icono::Ninguno: break;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

MessageService& mensajes() {
    static QtMessageService enPantalla;
    return g_servicio ? *g_servicio : enPantalla;
}

void usarMensajes(MessageService* servicio) { g_servicio = servicio; }

void informar(const QString& texto, const QString& titulo, Icono icono) {
    mensajes().mostrar({texto, titulo, icono, Botones::Aceptar, 0});
}

Respuesta preguntar(const QString& texto, const QString& titulo, Botones botones, int botonPorDefecto, Icono icono) {
    return mensajes().mostrar({texto, titulo, icono, botones, botonPorDefecto});
}

Respuesta respuestaPorDefecto(const Mensaje& m) {
    const auto rs = respuestasDe(m.botones);
    const auto i = static_cast<size_t>(m.botonPorDefecto);
    // An out-of-range default falls back to the first answer: index 5 with SiNo gives Si.
    return i < rs.size() ? rs[i] : rs.front();
}

Respuesta QtMessageService::mostrar(const Mensaje& m) {
    QMessageBox box(iconoQt(m.icono), m.titulo, m.texto);
    const auto rs = respuestasDe(m.botones);
    std::vector<std::pair<QAbstractButton*, Respuesta>> botones;
    for (size_t i = 0; i < rs.size(); ++i) {
        // Cancelar always takes the reject role, but No takes it only in a two-button box, so in
        // SiNoCancelar only Cancelar rejects.
        const bool esCancelar = rs[i] == Respuesta::Cancelar || (rs[i] == Respuesta::No && rs.size() == 2);
        QPushButton* b = box.addButton(textoBoton(rs[i]), esCancelar ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        if (static_cast<int>(i) == m.botonPorDefecto) box.setDefaultButton(b);
        botones.emplace_back(b, rs[i]);
    }
    // A one-button box also uses its only button for Esc, so dismissing it still gives that
    // answer.
    if (rs.size() == 1) box.setEscapeButton(botones.front().first);
    box.exec();
    for (const auto& [b, r] : botones)
        if (box.clickedButton() == b) return r;
    // When no button was clicked, a one-button box still returns its only answer and any other box
    // returns Cancelar.
    return rs.size() == 1 ? rs.front() : Respuesta::Cancelar;
}

Respuesta MensajesGuionados::mostrar(const Mensaje& m) {
    vistos.push_back(m);
    if (respuestas.empty()) return respuestaPorDefecto(m);
    Respuesta r = respuestas.front();
    respuestas.pop_front();
    return r;
}

}  // namespace ui
