#pragma once
// CLoteCuponsAntecipado: the next batch of a walk over coupons, asked of the
// server before the walk asks for it, so that the server reads and encodes
// it while the caller decodes and uses the batch before. Only the call runs
// ahead: the answer is decoded by the call that takes it, on the caller's
// thread. At most one batch is in flight.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/canal/ChamadaCanal.h"

class CInterfaceRemota;
namespace vbcanal {
class Quadro;
}

class CLoteCuponsAntecipado {
public:
    CLoteCuponsAntecipado();
    ~CLoteCuponsAntecipado();
    CLoteCuponsAntecipado(const CLoteCuponsAntecipado&) = delete;
    CLoteCuponsAntecipado& operator=(const CLoteCuponsAntecipado&) = delete;

    // Sends pedido, the batch call of these positions (copied), detail and
    // budget, through interface. One sent before is dropped first.
    void Envia(CInterfaceRemota* interface, int32_t numero, std::string pedido, uint32_t quantidade,
               const _REG_QH_POSICAO_CUPOMPS* posicoes, uint32_t detalhe, uint32_t orcamento);
    // Takes the batch sent into *resposta when a call of these arguments may
    // use it: the same detail and budget, and positions that begin with those
    // it was sent for; and the server answered it as done. The number of
    // positions it was sent for, or 0 (nothing taken). Either way nothing is
    // in flight afterwards.
    uint32_t Toma(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes, uint32_t detalhe,
                  uint32_t orcamento, vbcanal::Quadro* resposta);
    // Waits for the batch in flight, if any, and drops it.
    void Descarta();

    bool EmVoo() const { return m_chamada != nullptr; }

private:
    // Declared before the call, so that the call is gone first.
    std::unique_ptr<vbcanal::Quadro> m_resposta;
    std::unique_ptr<CChamadaCanal> m_chamada;
    std::vector<_REG_QH_POSICAO_CUPOMPS> m_posicoes;
    uint32_t m_detalhe = 0;
    uint32_t m_orcamento = 0;
};
