#include "vbcaixa/logica/AvisoEnvioCaixa.h"

#include <algorithm>

#include "plataforma/Registro.h"
#include "vbnucleo/canal/ConfiguracaoCanal.h"

uint32_t CAvisoEnvioCaixa::LeMinutosAviso() {
    return Registro::LeNumero(Colmeia::Maquina, ConfiguracaoCanal::kChave, kNomeMinutos)
        .value_or(kMinutosPadrao);
}

std::string CAvisoEnvioCaixa::TextoAviso(uint32_t minutos) {
    return "A conexão com o servidor foi perdida: há cupons aguardando envio há mais de " +
           std::to_string(minutos) + (minutos == 1 ? " minuto" : " minutos") +
           ". Verifique se o programa servidor está em execução. O caixa continua "
           "vendendo e envia os cupons quando a conexão voltar.";
}

CAvisoEnvioCaixa::Resultado CAvisoEnvioCaixa::Avalia(const CSincronizacaoCaixa::EstadoEnvio& estado,
                                                     uint32_t agora, bool podeAvisar) {
    Resultado r;
    r.renovada = estado.renovacoes != m_renovacoes;
    m_renovacoes = estado.renovacoes;
    r.falhando = estado.falhando;
    if (!estado.falhando) {
        // A later run of failures is told again.
        m_avisado = false;
        return r;
    }
    if (m_avisado || m_minutos == 0 || !podeAvisar) return r;
    // Within the 32-bit tick count's span.
    const uint32_t minutos = std::min<uint32_t>(m_minutos, 60 * 24 * 40);
    // From the oldest coupon that waits, stored maybe long before the
    // first upload that failed; else from that failure.
    const uint32_t desde = estado.cuponsAguardando ? estado.cupomMaisAntigo : estado.desde;
    if (!CSincronizacaoCaixa::Vencido(agora, desde, minutos * CSincronizacaoCaixa::kMinutoMs)) {
        return r;
    }
    m_avisado = true;
    r.avisa = true;
    return r;
}
