// System message boxes: an SDL box when a window can be shown, otherwise stderr.
#pragma once

// Shows a modal box with one OK button. Caption and text are CP1252.
void Os_Message_Box(const char* caption, const char* text);

// Tests capture boxes instead of showing them; nullptr restores the real box.
using Os_Message_Box_Fn = void (*)(const char* caption, const char* text);
void Os_Message_Box_Set_Hook(Os_Message_Box_Fn fn);
