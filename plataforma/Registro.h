#pragma once
// The settings store that stands in for the Windows registry: INI-style files
// in the folder named by VB_REGISTRY (default ~/.config/vbqh), "maquina.ini"
// for the machine hive and "usuario.ini" for the user's. A key path such as
// "SOFTWARE\ZV Revevuvo\Empresas" is a section; names are case-insensitive.
// Every write rewrites the file atomically (temporary file, fsync, rename).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class Colmeia { Maquina, Usuario };

class Registro {
public:
    static std::optional<std::string> LeTexto(Colmeia colmeia, const std::string& chave,
                                              const std::string& nome);
    static std::optional<uint32_t> LeNumero(Colmeia colmeia, const std::string& chave,
                                            const std::string& nome);
    static bool GravaTexto(Colmeia colmeia, const std::string& chave, const std::string& nome,
                           const std::string& valor);
    static bool GravaNumero(Colmeia colmeia, const std::string& chave, const std::string& nome,
                            uint32_t valor);
    static bool ApagaValor(Colmeia colmeia, const std::string& chave, const std::string& nome);
    // Names of the values and of the direct sub-keys under a key.
    static std::vector<std::string> ListaValores(Colmeia colmeia, const std::string& chave);
    static std::vector<std::string> ListaSubchaves(Colmeia colmeia, const std::string& chave);

    // True when the key exists, that is holds values or sub-keys.
    static bool ExisteChave(Colmeia colmeia, const std::string& chave);
    // True for an empty machine name, ".", "localhost" or this host's name:
    // the store answers only for this machine.
    static bool EhEstaMaquina(const std::string& maquina);

    // The folder of the store (VB_REGISTRY, else ~/.config/vbqh).
    static std::string Pasta();

    // While one lives on a thread, that thread's reads take each hive as
    // it stood at its first read under it: a group of reads that belong
    // together checks the file's identity once instead of at every read.
    // A write made on the thread meanwhile is seen; nested ones share the
    // outermost one's hives.
    class LeituraUnica {
    public:
        LeituraUnica();
        ~LeituraUnica();
        LeituraUnica(const LeituraUnica&) = delete;
        LeituraUnica& operator=(const LeituraUnica&) = delete;
    };
};
