// System message boxes: an SDL box when a window can be shown, otherwise stderr.
#pragma once

// Shows a modal box with one OK button. Caption and text are CP1252.
void Os_Message_Box(const char* caption, const char* text);
// Asks with the buttons "Ja" and "Nein"; true for "Ja". Without a window nobody can
// answer: the question goes to stderr and the answer is "Nein".
bool Os_Frage_Box(const char* caption, const char* text);
