/*
 * Wraps dlopen, dlsym and dladdr around one owned handle, keeping the reason for a failure in
 * erro_.
 */
#include "plataforma/BibliotecaDinamica.h"

#include <dlfcn.h>

BibliotecaDinamica::~BibliotecaDinamica() { Fecha(); }

bool BibliotecaDinamica::Abre(const std::string& caminho, bool tardia) {
    // The earlier library is released even when the new path is then refused, so its function
    // pointers must not be used after any call to Abre.
    Fecha();
    erro_.clear();
    if (caminho.empty() || caminho.front() != '/') {
        erro_ = "caminho relativo: " + caminho;
        return false;
    }
    // Local symbols: two libraries never resolve each other's entry points.
    handle_ = dlopen(caminho.c_str(), (tardia ? RTLD_LAZY : RTLD_NOW) | RTLD_LOCAL);
    if (!handle_) {
        const char* e = dlerror();
        erro_ = e ? e : "dlopen";
        return false;
    }
    return true;
}

void BibliotecaDinamica::Fecha() {
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
}

void* BibliotecaDinamica::Simbolo(const char* nome) {
    if (!handle_) {
        erro_ = "biblioteca não carregada";
        return nullptr;
    }
    // Clears an older message, so that the one read after a failed dlsym belongs to that lookup.
    dlerror();
    void* p = dlsym(handle_, nome);
    if (!p) {
        const char* e = dlerror();
        erro_ = e ? e : std::string("sem ") + nome;
    }
    return p;
}

std::string BibliotecaDinamica::PastaDe(const void* endereco) {
    Dl_info info{};
    if (dladdr(endereco, &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] != '/')
        return std::string();
    const std::string arquivo(info.dli_fname);
    // "/opt/x/lib.so" gives "/opt/x"; a file directly under the root gives an empty string.
    return arquivo.substr(0, arquivo.rfind('/'));
}
