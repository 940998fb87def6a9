// What only the tests reach of liste: the game itself never calls these.
#pragma once
#include "platform/liste.h"

// The data of every element Liste_Insert_Ungeloescht makes from now on is filled with this
// byte, so a byte its caller leaves unwritten shows; -1 leaves it as the heap gives it.
void Liste_Ungeloescht_Muster(int muster);

// Takes an element out of its list without releasing it and returns the element before
// it (as Liste_Delete_Element does), or nullptr when the element is not in the list. The
// caller owns the element from then on: it links it into a list again with
// Liste_Einhaengen, or releases it with W32_Memory_H_Free.
Liste_Element* Liste_Aushaengen(Liste_Element* head, Liste_Element* element);
// Links an element taken out with Liste_Aushaengen first in the list under a new key,
// with its data as it is; nullptr when the head is not registered.
Liste_Element* Liste_Einhaengen(Liste_Element* head, Liste_Element* element, int key);
Liste_Element* Liste_Get_Element(Liste_Element* ignored, Liste_Element* element);
// A count that changes whenever an element is linked into or out of any list, or a head
// is reset or moved.
uint32_t Liste_Stand();

// The game itself does not call these; only the tests do.
Liste_Element* Liste_Cursor_Next();
int Liste_Set_Cursor(Liste_Element* head, Liste_Element* element);
Liste_Element* Liste_Last_Element(Liste_Element* node);
int Liste_Copy(Liste_Element* destination, Liste_Element* after, Liste_Element* source);
