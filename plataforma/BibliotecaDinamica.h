#pragma once
// A shared library loaded at run time (the stand-in for LoadLibrary and
// GetProcAddress). Only an absolute path is loaded: no search path is ever
// consulted, so nobody can plant a library where the loader would look first.
// The object owns the handle and unloads it when it goes away.

#include <string>

class BibliotecaDinamica {
public:
    BibliotecaDinamica() = default;
    ~BibliotecaDinamica() { Descarrega(); }
    BibliotecaDinamica(const BibliotecaDinamica&) = delete;
    BibliotecaDinamica& operator=(const BibliotecaDinamica&) = delete;

    // Unloads what it held, then loads caminho; false for a relative or empty
    // path or a file the loader refuses.
    bool Carrega(const std::string& caminho);
    void Descarrega();
    bool Carregada() const { return m_handle != nullptr; }

    // The address of an exported name; null when unloaded or missing.
    void* Simbolo(const char* nome) const;

private:
    void* m_handle = nullptr;
};
