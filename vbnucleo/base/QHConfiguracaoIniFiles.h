#pragma once
// Typed values of a program's own INI file, kept beside the running program
// (the program's profile). A failed write tells the user (message 18).

#include <cstdint>
#include <string>

class CQHConfiguracaoIniFiles {
public:
    static constexpr int32_t MENSAGEM_FALHA_GRAVACAO = 18;

    // Points the profile at the file of that name in the running program's folder.
    void Inicializa(const std::string& nomeArquivo);
    // The same in a given folder.
    void InicializaNaPasta(const std::string& pasta, const std::string& nomeArquivo);
    const std::string& GetArquivo() const { return arquivo_; }

    // Non-zero when written; numbers are written in decimal.
    int SetValor(const std::string& secao, const std::string& chave, const std::string& valor);
    int SetValor(const std::string& secao, const std::string& chave, uint8_t valor);
    int SetValor(const std::string& secao, const std::string& chave, uint16_t valor);

    // Empty text (0) when missing. Numbers are read as money texts and
    // rounded half to even; one that does not fit gives 0.
    void GetValor(const std::string& secao, const std::string& chave, std::string& valor) const;
    void GetValor(const std::string& secao, const std::string& chave, uint8_t& valor) const;
    void GetValor(const std::string& secao, const std::string& chave, uint16_t& valor) const;

private:
    std::string arquivo_;  // empty until Inicializa
};
