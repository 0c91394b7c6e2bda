#pragma once
// CQHLogicaMensagemCupomFiscal: what the waiting message 12147 shows and
// when its timed mode ends. The text goes on five centred lines (one line on
// the middle one); the timed mode shows "Processando..." for one second of
// the clock seam, then releases input unless told to keep it blocked.

#include <array>
#include <cstdint>
#include <string>

class CQHLogicaMensagemCupomFiscal {
public:
    static constexpr int kLinhas = 5;
    static constexpr uint32_t kDuracaoTemporizadaMs = 1000;
    static constexpr const char* kTextoTemporizado = "Processando...";

    // Splits at "\n", dropping empty pieces; the first five lines are shown.
    void SetMensagem(const std::string& texto);
    const std::array<std::string, kLinhas>& GetLinhas() const { return m_linhas; }

    bool MensagemTemporizada = false;
    bool ManterEntradaBloqueada = false;

    // The timed mode starts now on the clock seam.
    void IniciaTemporizacao();
    // True once the second has passed.
    bool Venceu() const;

private:
    std::array<std::string, kLinhas> m_linhas;
    uint32_t m_inicio = 0;
};
