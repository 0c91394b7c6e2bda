#pragma once
// CBibliotecaRemota: the server channel's library (libvbremoto.so, with gRPC
// and the some fifty libraries it brings) loaded when a program first needs
// it, not at its start: loaded at start, their symbols cost the dynamic
// loader some 25 ms before the first window could be made. The app asks for
// it on the thread that opens the channel ahead, beside the first window.
// It is the file beside the data library the program runs with.

#include <string>

#include "vbnucleo/remoto/EntradaRemota.h"

class CBibliotecaRemota {
public:
    // The library's table, loaded on the first call (a later call from
    // another thread waits for that load). A library or table that cannot be
    // found is traced once and gives the table of a server that cannot be
    // reached: no back end, canal::kServidorIndisponivel from every call.
    static const EntradaRemota& Entrada();

    // One load of the file: its table, or null with *erro set.
    static const EntradaRemota* Carrega(const std::string& arquivo, std::string* erro);

    // Where Entrada() loads it from.
    static std::string Arquivo();

    // The table Entrada() gives when the library cannot be loaded.
    static const EntradaRemota& Indisponivel();
};
