#pragma once
// The shortcut map's view of a wx child control, for the windows that hold a
// CQHControleComandos.

#include <memory>

#include "vbtelas/kit/QHControleComandos.h"

class wxWindow;

// The child of dono with that id (any depth), or null when there is none.
std::unique_ptr<ControleDeComando> ControleComandoWx(wxWindow& dono, int id);
