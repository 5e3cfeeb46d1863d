#pragma once
#include <functional>

class QComboBox;

// The Delete key in the list leaves it without a choice (no item, no text);
// `despues` then runs (a report dialog lists every farmer again, a record
// window starts the modification).
void BorrarEleccion(QComboBox* lista, std::function<void()> despues = {});
