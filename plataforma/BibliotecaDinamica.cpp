#include "plataforma/BibliotecaDinamica.h"

#include <dlfcn.h>

bool BibliotecaDinamica::Carrega(const std::string& caminho) {
    Descarrega();
    if (caminho.empty() || caminho.front() != '/') return false;
    // RTLD_LOCAL keeps the library's names from leaking into later loads.
    m_handle = dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
    return m_handle != nullptr;
}

void BibliotecaDinamica::Descarrega() {
    if (m_handle != nullptr) dlclose(m_handle);
    m_handle = nullptr;
}

void* BibliotecaDinamica::Simbolo(const char* nome) const {
    if (m_handle == nullptr || nome == nullptr) return nullptr;
    return dlsym(m_handle, nome);
}
