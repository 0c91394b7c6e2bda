#pragma once
// The start-up call of a program that may reach the server program: the
// facades' back ends are the local back end in local mode and the remote
// back end in server mode. (RegistraBackEnds, in vbnucleo/local, installs
// the local one only, for programs that do not link vbremoto.)

#include <memory>

class CQHAcessoBase;

void RegistraBackEndsRemotos();

// The back end of a facade initialised for the server.
std::unique_ptr<CQHAcessoBase> CriaBackEndRemoto();
