#pragma once

class QPlainTextEdit;

// A box of several lines that takes at most `largo` characters: what goes
// beyond (typed or pasted) is cut off.
void LargoMaximo(QPlainTextEdit* caja, int largo);
