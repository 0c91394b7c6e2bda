#pragma once
// CLoteCuponsAntecipado: the next batches of a walk over coupons, asked of
// the server before the walk asks for them, so that the server reads and
// encodes them while the caller decodes and uses the batch before. Only the
// calls run ahead: an answer is decoded by the call that takes it, on the
// caller's thread. At most kMaximoEmVoo batches are in flight, in the walk's
// order, each for the positions that follow those of the one before.

#include <cstddef>
#include <cstdint>
#include <deque>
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
    // Two: the server reads one while the other crosses the wire.
    static constexpr std::size_t kMaximoEmVoo = 2;

    CLoteCuponsAntecipado();
    ~CLoteCuponsAntecipado();
    CLoteCuponsAntecipado(const CLoteCuponsAntecipado&) = delete;
    CLoteCuponsAntecipado& operator=(const CLoteCuponsAntecipado&) = delete;

    // Sends pedido, the batch call of these positions (copied), detail and
    // budget, through interface, after those in flight.
    void Envia(CInterfaceRemota* interface, int32_t numero, std::string pedido, uint32_t quantidade,
               const _REG_QH_POSICAO_CUPOMPS* posicoes, uint32_t detalhe, uint32_t orcamento);
    // Takes the first batch in flight into *resposta when a call of these
    // arguments may use it: the same detail and budget, and positions that
    // begin with those it was sent for; and the server answered it as done.
    // The number of positions it was sent for (the batches after it stay in
    // flight), or 0: nothing taken and nothing left in flight.
    uint32_t Toma(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes, uint32_t detalhe,
                  uint32_t orcamento, vbcanal::Quadro* resposta);
    // Waits for the batches in flight, if any, and drops them.
    void Descarta();

    bool EmVoo() const { return !m_voos.empty(); }
    std::size_t Quantos() const { return m_voos.size(); }
    // The positions the batches in flight were sent for, together.
    uint32_t Cobertas() const;

private:
    struct Voo {
        Voo();
        ~Voo();
        Voo(Voo&&) noexcept;
        // Declared before the call, so that the call is gone first.
        std::unique_ptr<vbcanal::Quadro> resposta;
        std::unique_ptr<CChamadaCanal> chamada;
        std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes;
        uint32_t detalhe = 0;
        uint32_t orcamento = 0;
    };
    std::deque<Voo> m_voos;
};
