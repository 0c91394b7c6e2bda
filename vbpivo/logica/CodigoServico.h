#pragma once
// CCodigoServico: the launcher's service access code, which opens the
// branch settings on their configuration page alone. Only a salted
// PBKDF2-HMAC-SHA256 hash of it is kept, in the machine setting
// "CodigoServico" of the product key, as "pbkdf2-sha256$<iterations>$<salt
// hex>$<hash hex>"; the code itself is in no source. With no hash stored,
// service mode is off. The set-up stores one with
// `vbpivo --define-codigo-servico` (the code on standard input).
// The code never rides on the command line, where every process of the
// machine reads it (/proc/<pid>/cmdline): switch -C names where it is, "-C-"
// standard input or "-C<file>" a file only its owner may read (mode 0600).

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

class CQHZVFCParametros;

class CCodigoServico {
public:
    static constexpr const char* kChave = "SOFTWARE\\ZV Revevuvo\\RE RUR";
    static constexpr const char* kNome = "CodigoServico";
    static constexpr uint32_t kIteracoes = 200000;

    // The stored form of a code with a fresh salt; empty when OpenSSL fails.
    static std::string GeraHash(const std::string& codigo, uint32_t iteracoes = kIteracoes);
    // True only when codigo gives the stored hash exactly (case counts); the
    // hashes are compared in constant time. An empty code, an empty or
    // malformed stored form: false.
    static bool Confere(const std::string& codigo, const std::string& guardado);

    // The stored form of this machine; nothing when none.
    static std::optional<std::string> Guardado();
    static bool Grava(const std::string& codigo);

    // The code that the value of switch -C names: "-" reads its first line
    // from entrada, any other value is the path of a regular file that
    // nobody but its owner may read or write, whose first line it is. Empty,
    // with *motivo saying why, when there is none or the file is refused (a
    // code given in place of the file among them).
    static std::string LeCodigo(const std::string& valor, std::istream& entrada,
                                std::string* motivo);
    // Why the launcher must end at once: switch -C names no code file it may
    // read (the code itself given in its place among them), which must not
    // stay on view in the process's command line. Empty when -C is absent,
    // names standard input or a readable file.
    static std::string RecusaDaLinhaDeComando(const CQHZVFCParametros& parametros);
    // Whether the command line opens service mode on this machine: switch -C
    // names a code (LeCodigo) that the stored hash confirms. *motivo says
    // why a code named could not be read.
    static bool ModoServico(const CQHZVFCParametros& parametros, std::istream& entrada,
                            std::string* motivo);
};
