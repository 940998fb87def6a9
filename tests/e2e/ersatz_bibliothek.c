/* A shared object that carries a run-time library's name but none of its functions:
   the game must take it for a library it cannot use. */
int tessarol_ersatz_bibliothek = 1;
