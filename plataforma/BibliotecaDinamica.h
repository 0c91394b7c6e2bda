#pragma once
// A shared library loaded at run time (dlopen) and its entry points (dlsym).
// Only an absolute path is opened, so the loader's search path and the
// working folder never decide which code runs.

#include <string>

class BibliotecaDinamica {
public:
    BibliotecaDinamica() = default;
    ~BibliotecaDinamica();
    BibliotecaDinamica(const BibliotecaDinamica&) = delete;
    BibliotecaDinamica& operator=(const BibliotecaDinamica&) = delete;

    // Loads the library, releasing one loaded before; false for a path that
    // is not absolute or a library that cannot be loaded (Erro() says why).
    // Tardia: its functions are bound at their first call, not all at the
    // load (a library of many dependencies loads in about half the time).
    bool Abre(const std::string& caminho, bool tardia = false);
    void Fecha();
    bool Aberta() const { return handle_ != nullptr; }

    // The address of an entry point, or null (Erro() says why).
    void* Simbolo(const char* nome);
    template <class F>
    F Funcao(const char* nome) {
        return reinterpret_cast<F>(Simbolo(nome));
    }

    const std::string& Erro() const { return erro_; }

    // The folder of the loaded file that holds this address (a function of
    // a library), or empty when it is not known as an absolute path.
    static std::string PastaDe(const void* endereco);

private:
    void* handle_ = nullptr;
    std::string erro_;
};
