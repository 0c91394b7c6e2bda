#include "vbtelas/kit/QHProvedorAtributos.h"

#include "vbtelas/kit/QHTituloColuna.h"

const wxGridColumnHeaderRenderer& CQHProvedorAtributos::GetColumnHeaderRenderer(int /*coluna*/) {
    // Titles are drawn on the window's thread only.
    thread_local CQHTituloColuna titulo;
    return titulo;
}
