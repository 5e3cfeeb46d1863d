#pragma once
#include "shell/familias/DialogoNoModal.h"

// The about box: shown modeless; while it is open the main window takes no
// commands. It has no buttons: its close box (or Esc) closes it.
class Acerca : public DialogoNoModal {
public:
    Acerca();
};
