#pragma once
#include <QString>
#include <deque>
#include <vector>

// Every message box of the program goes through this service, so that tests
// can answer and read them and nothing modal blocks a test.
namespace ui {

enum class Icono { Ninguno, Critico, Pregunta, Exclamacion, Informacion };
enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar, ReintentarCancelar };
// The numbers the old message boxes returned.
enum class Respuesta { Aceptar = 1, Cancelar = 2, Reintentar = 4, Si = 6, No = 7 };

struct Mensaje {
    QString texto;
    QString titulo;
    Icono icono = Icono::Ninguno;
    Botones botones = Botones::Aceptar;
    int botonPorDefecto = 0;  // 0 = first button, 1 = second, ...
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual Respuesta mostrar(const Mensaje& m) = 0;
};

// The service in use (message boxes on screen unless a test set another).
MessageService& mensajes();
void usarMensajes(MessageService* servicio);  // nullptr: back to the boxes

// Shorthands.
void informar(const QString& texto, const QString& titulo = {}, Icono icono = Icono::Informacion);
Respuesta preguntar(const QString& texto, const QString& titulo, Botones botones = Botones::SiNo,
                    int botonPorDefecto = 0, Icono icono = Icono::Pregunta);

// The answer a box gives when its default button is taken.
Respuesta respuestaPorDefecto(const Mensaje& m);

// Message boxes on screen, with Spanish button texts.
class QtMessageService : public MessageService {
public:
    Respuesta mostrar(const Mensaje& m) override;
};

// For tests: records every message and answers from a queue (the box's
// default button when the queue is empty).
class MensajesGuionados : public MessageService {
public:
    Respuesta mostrar(const Mensaje& m) override;
    void responder(Respuesta r) { respuestas.push_back(r); }
    const Mensaje& ultimo() const { return vistos.back(); }
    std::vector<Mensaje> vistos;
    std::deque<Respuesta> respuestas;
};

// Installs a scripted service for the life of the object.
class MensajesDePrueba : public MensajesGuionados {
public:
    MensajesDePrueba() { usarMensajes(this); }
    ~MensajesDePrueba() override { usarMensajes(nullptr); }
};

}  // namespace ui
