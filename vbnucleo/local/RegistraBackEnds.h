#pragma once
// The one call that every program (and every test that wants real files)
// makes at start: it installs the maker of the facades' back ends, so that a
// facade initialised for the local base reaches the server objects of this
// process. A facade initialised for the server gets no back end until the
// remote back end is linked in.

#include <memory>

class CQHAcessoBase;

void RegistraBackEnds();

// The maker of the facades' back ends: the local back end for the local base,
// and for the server the one `remoto` makes (none when it is null).
void DefineBackEnds(std::unique_ptr<CQHAcessoBase> (*remoto)());
