#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "vbnucleo/servidor/CupomTeste.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"

// One coupon of two items (the second with a lot and a complement) and one
// payment paid by card, stored through the real server. With VB_CUPOM_BYTES
// set, the day's files are copied there for the independent reader
// (confere_cupom.py), which checks them byte by byte and their stamps with
// md5sum.
TEST_F(CupomTeste, OneCouponOfTwoItemsForTheIndependentReader) {
    CQHDadosCupom cupom = Cupom(501);
    CQHDadosCupomPagamento pagamento = Pagamento(4, 1500000, 1500000);
    CQHDadosCupomTEF tef;
    tef.SetValorTotal(Moeda(1500000));
    tef.SetNSU("123456");
    tef.SetRedeAdquirente("REDE");
    tef.SetQuantidadeParcelas(1);
    pagamento.GetRefFormaPagamento(0).AdicionaDadosTEF(tef);
    cupom.RemoveTodosPagamento();
    cupom.AdicionaPagamento(pagamento);
    cupom.SetMensagem("Obrigado  ");

    auto servidor = Servidor();
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, cupom);
    ASSERT_EQ(p.DataPosicao, kDia);
    ASSERT_EQ(p.Posicao, 1u);

    if (const char* saida = getenv("VB_CUPOM_BYTES")) {
        for (const auto& arquivo : std::filesystem::directory_iterator(dados_)) {
            const std::string nome = arquivo.path().filename().string();
            if (nome.rfind("QHCX", 0) == 0) {
                std::filesystem::copy_file(arquivo.path(), std::string(saida) + "/" + nome,
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    }
}
