#pragma once
#include <QApplication>

namespace ui {

// The program's application object: an exception that escapes an event
// handler is shown as an error box instead of ending the program. It sets
// a private runtime folder when the session has none (CarpetaEjecucion.h).
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ui
