#pragma once
// An INI file with the Windows private-profile semantics: case-insensitive
// section and key names, trimmed values, one pair of surrounding quotes
// dropped, every other line and comment kept when a value is written, and
// the file rewritten atomically (temporary file, fsync, rename).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ArquivoIni {
public:
    // Windows-1252 aware, ASCII and Latin letters fold to one case.
    static bool MesmoNome(const std::string& a, const std::string& b);

    // The private-profile functions. A read gives at most tamanho - 1 bytes;
    // a missing file, section or key gives the default (trailing blanks cut).
    static std::string LeTexto(const std::string& arquivo, const std::string& secao,
                               const std::string& chave, const std::string& padrao,
                               size_t tamanho = 260);
    // The value's leading decimal number, as atoi reads it; the default when
    // the key is missing or empty.
    static int32_t LeInteiro(const std::string& arquivo, const std::string& secao,
                             const std::string& chave, int32_t padrao);
    // Writes one value; no value removes the key. False when the file cannot
    // be written, or when a name or value would break the file's lines.
    static bool GravaTexto(const std::string& arquivo, const std::string& secao,
                           const std::string& chave, const std::optional<std::string>& valor);
    static bool ApagaSecao(const std::string& arquivo, const std::string& secao);

    // Loads the file under an exclusive lock of its folder, lets the caller
    // change it and saves it when the caller returns true. Writers of the
    // same folder, in this process or another, never lose each other's values.
    static bool Altera(const std::string& arquivo,
                       const std::function<bool(ArquivoIni&)>& alteracao);

    // A document in memory. A missing file loads as an empty document.
    ArquivoIni() = default;
    bool Carrega(const std::string& arquivo);
    bool Salva(const std::string& arquivo) const;

    std::optional<std::string> Le(const std::string& secao, const std::string& chave) const;
    // The value as written, without trimming or quote removal.
    std::optional<std::string> LeBruto(const std::string& secao, const std::string& chave) const;
    bool Define(const std::string& secao, const std::string& chave, const std::string& valor);
    bool Apaga(const std::string& secao, const std::string& chave);
    bool RemoveSecao(const std::string& secao);
    // Names in file order, first spelling of each.
    std::vector<std::string> Secoes() const;
    std::vector<std::string> Chaves(const std::string& secao) const;

    // A name or value that fits on one line and cannot start a section or
    // end a key early.
    static bool NomeValido(const std::string& nome);
    static bool SecaoValida(const std::string& secao);
    static bool ValorValido(const std::string& valor);

private:
    // Index of the first header of the section, or npos.
    size_t AchaSecao(const std::string& secao) const;
    // Index of the key's line within the section starting at 'inicio'.
    size_t AchaChave(size_t inicio, const std::string& chave) const;
    size_t FimSecao(size_t inicio) const;

    std::vector<std::string> linhas_;
    std::string fimLinha_ = "\r\n";
};
