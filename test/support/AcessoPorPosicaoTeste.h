#pragma once
// CAcessoPorPosicaoTeste: the test back end with a coupon read by its
// position (the coupon stored under that position's number); a position with
// none yields nothing. GuardaCuponsPorPosicao stores the coupons of a walk.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "test/support/AcessoTeste.h"

class CAcessoPorPosicaoTeste : public CQHAcessoTeste {
public:
    explicit CAcessoPorPosicaoTeste(std::shared_ptr<CDadosAcessoTeste> dados)
        : CQHAcessoTeste(dados), m_dados(std::move(dados)) {}

    int LePonteirosCupomFiscal(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                               T_Lista<CQHDadosCupom>* lista, uint32_t detalhe,
                               CQHDadosErro* erro) override {
        if (CQHAcessoTeste::LePonteirosCupomFiscal(quantidade, posicoes, lista, detalhe, erro) == 0)
            return 0;
        lista->RemoveTodos();
        const auto& cupons = m_dados->Armazem<CQHDadosCupom>().porNumero;
        for (uint32_t i = 0; i < quantidade; ++i) {
            const auto achado = cupons.find(posicoes[i].Posicao);
            if (achado != cupons.end()) lista->Adiciona(achado->second);
        }
        return 1;
    }

private:
    std::shared_ptr<CDadosAcessoTeste> m_dados;
};

// Coupons 1..quantidade of a day, each at the position of its number with
// COO primeiroCOO + number - 1 (ajusta may change the rest); their positions.
inline std::vector<_REG_QH_POSICAO_CUPOMPS> GuardaCuponsPorPosicao(
    CDadosAcessoTeste& dados, uint32_t quantidade, uint32_t primeiroCOO, uint32_t data,
    const std::function<void(CQHDadosCupom&)>& ajusta = {}) {
    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes;
    for (uint32_t i = 1; i <= quantidade; ++i) {
        CQHDadosCupom cupom;
        cupom.SetPosicao(i);
        cupom.SetNumeroCOO(primeiroCOO + i - 1);
        if (ajusta) ajusta(cupom);
        dados.DefineRegistro(i, cupom);
        _REG_QH_POSICAO_CUPOMPS p{};
        p.DataPosicao = data;
        p.Posicao = i;
        posicoes.push_back(p);
    }
    return posicoes;
}
