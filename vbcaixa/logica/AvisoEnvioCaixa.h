#pragma once
// CAvisoEnvioCaixa: what the till's screen says of the synchronisation
// worker's uploads. While they fail the status line says so; once in a run
// of failures, when the oldest coupon not yet sent (else the first failed
// upload) has waited longer than the machine setting "MinutosAvisoEnvio"
// (under the server channel's key; 0 never), the operator is told, at a
// moment when no coupon is open. The worker opening a
// new session on its own makes the till connected again.

#include <cstdint>
#include <string>

#include "vbcaixa/logica/SincronizacaoCaixa.h"

class CAvisoEnvioCaixa {
public:
    static constexpr uint32_t kMinutosPadrao = 10;
    static constexpr const char* kNomeMinutos = "MinutosAvisoEnvio";
    static constexpr const char* kTextoStatus =
        "Sem conexão com o servidor: cupons aguardando envio";

    // The setting, kMinutosPadrao when it is not set.
    static uint32_t LeMinutosAviso();
    // The notice for a wait of that many minutes.
    static std::string TextoAviso(uint32_t minutos);

    explicit CAvisoEnvioCaixa(uint32_t minutosAviso) : m_minutos(minutosAviso) {}

    struct Resultado {
        bool falhando = false;  // the status line shows kTextoStatus
        bool avisa = false;     // the notice is shown now
        bool renovada = false;  // the worker opened a new session since the last look
    };
    // podeAvisar: no coupon open and no dialog in front of the sale screen.
    Resultado Avalia(const CSincronizacaoCaixa::EstadoEnvio& estado, uint32_t agora,
                     bool podeAvisar);

private:
    uint32_t m_minutos;
    bool m_avisado = false;
    uint32_t m_renovacoes = 0;
};
