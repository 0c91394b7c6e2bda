/*
 * Makes the folder with mkdtemp, under TMPDIR or, when that is unset or empty, /tmp.
 */
#include "test/support/PastaTemporaria.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

PastaTemporaria::PastaTemporaria() {
    const char* base = std::getenv("TMPDIR");
    std::string modelo = std::string(base && *base ? base : "/tmp") + "/vbqh_teste_XXXXXX";
    if (!mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp failed");
    caminho_ = modelo;
}

PastaTemporaria::~PastaTemporaria() {
    // Passing ec keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(caminho_, ec);
}
