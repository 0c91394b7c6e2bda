#include "vbnucleo/remoto/LoteCuponsAntecipado.h"

#include <cstring>
#include <utility>

#include "vbnucleo/canal/canal.pb.h"
#include "vbnucleo/remoto/InterfaceRemota.h"

CLoteCuponsAntecipado::CLoteCuponsAntecipado() : m_resposta(std::make_unique<vbcanal::Quadro>()) {}

CLoteCuponsAntecipado::~CLoteCuponsAntecipado() { Descarta(); }

void CLoteCuponsAntecipado::Envia(CInterfaceRemota* interface, int32_t numero, std::string pedido,
                                  uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                  uint32_t detalhe, uint32_t orcamento) {
    Descarta();
    m_posicoes.assign(posicoes, posicoes + quantidade);
    m_detalhe = detalhe;
    m_orcamento = orcamento;
    m_chamada = interface->Inicia(numero, std::move(pedido), m_resposta.get());
}

uint32_t CLoteCuponsAntecipado::Toma(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                     uint32_t detalhe, uint32_t orcamento,
                                     vbcanal::Quadro* resposta) {
    if (!EmVoo()) return 0;
    const auto enviadas = static_cast<uint32_t>(m_posicoes.size());
    const bool serve = detalhe == m_detalhe && orcamento == m_orcamento && quantidade >= enviadas &&
                       std::memcmp(posicoes, m_posicoes.data(), enviadas * sizeof *posicoes) == 0;
    const long status = m_chamada->Espera();
    if (!serve || status < 0 || m_resposta->numero() == 0) {
        Descarta();
        return 0;
    }
    resposta->Swap(m_resposta.get());
    Descarta();
    return enviadas;
}

void CLoteCuponsAntecipado::Descarta() {
    if (!EmVoo()) return;
    m_chamada.reset();
    m_posicoes.clear();
    m_resposta->Clear();
}
