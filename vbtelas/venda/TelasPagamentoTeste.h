#pragma once
// Fixture of the payment screens' logic: the card-payment fixture (engine on
// the software printer, test back end, payment forms, the shipped messages
// file) with helpers that read the boxes shown and build coupons by hand.

#include <string>
#include <vector>

#include "vbtelas/venda/PagamentoCartaoTeste.h"

class TelasPagamentoTeste : public PagamentoCartaoTeste {
protected:
    // Items sell at 10,00 a unit.
    void SetUp() override {
        PagamentoCartaoTeste::SetUp();
        if (HasFatalFailure()) return;
        CQHDadosTabelaPrecoValor preco;
        preco.SetVlrUnitarioAplicado(V(1000));
        dados.DefineRegistro(kFilial, preco);
    }
    std::vector<int32_t> Numeros() {
        std::vector<int32_t> n;
        for (const auto& c : apresentador.caixas) n.push_back(c.numero);
        return n;
    }
    // Whether a fatal report was shown whose text names `numero`.
    bool Fatal(const std::string& numero) {
        for (const auto& c : apresentador.fatais)
            if (c.texto.find(numero) != std::string::npos) return true;
        return false;
    }
    static CQHDadosCupomParcela Parcela(uint32_t numero, uint32_t vencimento, int64_t centavos) {
        CQHDadosCupomParcela p;
        p.SetNroParcela(numero);
        p.SetDataVencimento(vencimento);
        p.SetVlrParcela(V(centavos));
        return p;
    }
    static CQHDadosCupomFormaPagamento FormaLinha(uint32_t forma, uint8_t entrada,
                                                  int64_t centavos, uint8_t tipo = 1) {
        CQHDadosCupomFormaPagamento f;
        f.SetPonteiroFormaPagamento(forma);
        f.SetIndicadorEntrada(entrada);
        f.SetVlrPago(V(centavos));
        f.SetTipoPagamento(tipo);
        return f;
    }
};
