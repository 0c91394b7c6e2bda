#pragma once
// Fixture of the cheque screens' logic: the payment screens' fixture (engine
// on the software printer, test back end, the shipped messages file) with a
// screen whose cheque receipt runs a test's steps, and helpers that build
// instalments and cheque entries by hand.

#include <functional>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosCupomTEF.h"
#include "vbtelas/venda/TelasPagamentoTeste.h"

// The card fake; its cheque receipt (dialog 12135) runs `aoReceberCheque`.
using TelaChequeFalsa = TelaCartaoFalsa;

class ChequeTeste : public TelasPagamentoTeste {
protected:
    void IniciaCheque() {
        IniciaCartao();
        M().SetTela(&telaCheque);
    }
    static CQHDadosCupomCheque Cheque(const char* numero, int64_t centavos, uint8_t pessoa = 'F',
                                      const char* documento = "") {
        CQHDadosCupomCheque c;
        c.SetCodigoBanco("341");
        c.SetNumeroAgencia("1234");
        c.SetNumeroConta("56789");
        c.SetNumeroCheque(numero);
        c.SetVlrRecebido(V(centavos));
        c.SetTipoPessoa(pessoa);
        c.SetCpfCnpj(documento);
        return c;
    }
    // A cheque entry of payment 0 tied to instalment `parcela`.
    static CQHDadosCupomFormaPagamento EntradaCheque(int parcela, const CQHDadosCupomCheque& c,
                                                     bool comTEF = false) {
        CQHDadosCupomFormaPagamento f = FormaLinha(kCheque, 0, c.GetVlrRecebido().int64 / 100, 2);
        CQHDadosCupomIndiceParcelaPagto indice;
        indice.SetIndiceParcela(static_cast<uint32_t>(parcela));
        f.AdicionaIndiceParcela(indice);
        f.AdicionaDadosCheque(c);
        if (comTEF) f.AdicionaDadosTEF(CQHDadosCupomTEF());
        return f;
    }
    // The engine's coupon replaced by payment 0 with these instalments
    // (value, received) and form entries; the branch of the fixture.
    void CupomCom(const std::vector<std::pair<int64_t, int64_t>>& parcelas, bool comEntrada,
                  const std::vector<CQHDadosCupomFormaPagamento>& formas = {}) {
        CQHDadosCupom& c = C();
        c.Limpar();
        c.SetPonteiroFilial(kFilial);
        c.SetDataEmissao(20261214);
        CQHDadosCupomPagamento p;
        uint32_t numero = comEntrada ? 0 : 1;
        for (const auto& [valor, recebido] : parcelas) {
            CQHDadosCupomParcela parcela = Parcela(numero, 20261215 + numero, valor);
            ++numero;
            parcela.SetVlrRecebido(V(recebido));
            p.AdicionaParcela(parcela);
        }
        for (const auto& f : formas) p.AdicionaFormaPagamento(f);
        c.AdicionaPagamento(p);
    }

    TelaChequeFalsa telaCheque;
};
