// The server program's list writes: what was stored comes back flagged in
// the caller's list, for the till to mark in its own base.

#include "vbnucleo/local/QHAcessoLocalCentral.h"

#include <gtest/gtest.h>

#include <memory>

#include "vbnucleo/local/AcessoLocalTeste.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"

namespace {

class QHAcessoLocalCentral : public AcessoLocalTeste {
protected:
    // A facade on the company's data folder through the server program's back end.
    std::unique_ptr<CQHBufferDados> Central() {
        auto dados = acesso_->PtrDados();
        CQHAcesso::DefineFabricaBackEnd(
            [](bool) { return std::make_unique<CQHAcessoLocalCentral>(); });
        auto fachada = std::make_unique<CQHBufferDados>();
        EXPECT_EQ(fachada->Inicializa(Inicializacao(), false), 0);
        CQHAcesso::DefineFabricaBackEnd(
            [dados](bool) { return std::make_unique<CQHAcessoTeste>(dados); });
        return fachada;
    }
};

TEST_F(QHAcessoLocalCentral, CuponsGuardadosVoltamMarcados) {
    auto central = Central();
    T_Lista<CQHDadosCupom> cupons;
    cupons.Adiciona(Cupom(701));
    cupons.Adiciona(Cupom(702));
    ASSERT_EQ(central->GravaListaCupomFiscal(&cupons), 0);
    EXPECT_EQ(cupons.GetRef(0).GetIntegradoBaseCentral(), 1);
    EXPECT_EQ(cupons.GetRef(1).GetIntegradoBaseCentral(), 1);
    EXPECT_EQ(Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", kDia)), 2u);

    // Sent again (a till that died before its mark): stored once, flagged again.
    cupons.GetRef(0).SetIntegradoBaseCentral(0);
    ASSERT_EQ(central->GravaListaCupomFiscal(&cupons), 0);
    EXPECT_EQ(cupons.GetRef(0).GetIntegradoBaseCentral(), 1);
    EXPECT_EQ(Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", kDia)), 2u);

    T_Lista<CQHDadosCupom> vazia;
    EXPECT_EQ(central->GravaListaCupomFiscal(&vazia), 0);
}

TEST_F(QHAcessoLocalCentral, MovimentosDeCaixaGuardadosVoltamMarcados) {
    auto central = Central();
    T_Lista<CQHDadosCupomMovimentoCaixa> movimentos;
    for (uint8_t tipo : {1, 2}) {
        CQHDadosCupomMovimentoCaixa m;
        m.SetData(kDia);
        m.SetPonteiroECF(kECF);
        m.SetTipo(tipo);
        movimentos.Adiciona(m);
    }
    ASSERT_EQ(central->GravaListaMovimentoCaixa(&movimentos), 0);
    EXPECT_EQ(movimentos.GetRef(0).GetIntegradoBaseCentral(), 1);
    EXPECT_EQ(movimentos.GetRef(1).GetIntegradoBaseCentral(), 1);
}

TEST_F(QHAcessoLocalCentral, BaseDoCaixaNaoRecebeEnvio) {
    // The till's own back end does not take uploads: nothing is flagged.
    CQHBufferDados& local = Fachada();
    T_Lista<CQHDadosCupom> cupons;
    cupons.Adiciona(Cupom(703));
    local.GravaListaCupomFiscal(&cupons);
    EXPECT_EQ(cupons.GetRef(0).GetIntegradoBaseCentral(), 0);
}

}  // namespace
