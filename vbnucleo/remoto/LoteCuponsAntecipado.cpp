/*
 * Queues batch calls sent ahead and hands their answers over in the order they were sent. Envia
 * appends a call with a copy of its arguments, and Toma compares the oldest with what the caller
 * wants now. A mismatch or a failed answer empties the whole queue, since the later batches assume
 * the earlier one was used.
 */
#include "vbnucleo/remoto/LoteCuponsAntecipado.h"

#include <cstring>
#include <utility>

#include "vbnucleo/canal/canal.pb.h"
#include "vbnucleo/remoto/InterfaceRemota.h"

CLoteCuponsAntecipado::Voo::Voo() : resposta(std::make_unique<vbcanal::Quadro>()) {}
CLoteCuponsAntecipado::Voo::~Voo() = default;
CLoteCuponsAntecipado::Voo::Voo(Voo&&) noexcept = default;

CLoteCuponsAntecipado::CLoteCuponsAntecipado() = default;

CLoteCuponsAntecipado::~CLoteCuponsAntecipado() { Descarta(); }

void CLoteCuponsAntecipado::Envia(CInterfaceRemota* interface, int32_t numero, std::string pedido,
                                  uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                  uint32_t detalhe, uint32_t orcamento) {
    Voo voo;
    voo.posicoes.assign(posicoes, posicoes + quantidade);
    voo.detalhe = detalhe;
    voo.orcamento = orcamento;
    // The call writes into the answer later, so the answer lives on the heap: its address stays
    // the same when voo moves into the deque.
    voo.chamada = interface->Inicia(numero, std::move(pedido), voo.resposta.get());
    m_voos.push_back(std::move(voo));
}

uint32_t CLoteCuponsAntecipado::Toma(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                     uint32_t detalhe, uint32_t orcamento,
                                     vbcanal::Quadro* resposta) {
    if (!EmVoo()) return 0;
    Voo& voo = m_voos.front();
    const auto enviadas = static_cast<uint32_t>(voo.posicoes.size());
    // The count is tested before memcmp, which would otherwise read past the caller's positions. A
    // batch sent for 3 positions serves a call for 5 that begins with the same 3, and Toma returns
    // 3.
    const bool serve = detalhe == voo.detalhe && orcamento == voo.orcamento &&
                       quantidade >= enviadas &&
                       std::memcmp(posicoes, voo.posicoes.data(), enviadas * sizeof *posicoes) == 0;
    const long status = voo.chamada->Espera();
    if (!serve || status < 0 || voo.resposta->numero() == 0) {
        Descarta();
        return 0;
    }
    resposta->Swap(voo.resposta.get());
    // This destroys what voo refers to, which is why enviadas was copied earlier.
    m_voos.pop_front();
    return enviadas;
}

void CLoteCuponsAntecipado::Descarta() {
    // Each call waited for as it goes (CChamadaCanal's destructor).
    m_voos.clear();
}

uint32_t CLoteCuponsAntecipado::Cobertas() const {
    uint32_t n = 0;
    for (const Voo& voo : m_voos) n += static_cast<uint32_t>(voo.posicoes.size());
    return n;
}
