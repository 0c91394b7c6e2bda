// Pre-sales and DAVs at the till against the real PV/DAV server object on
// the company's data folder: the reservation is the server's billing take,
// a refusal gives back only what this till took, and the coupon that bills
// a DAV is the one the central base ties to it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vbnucleo/registros/QHDadosCupomNaoFiscal.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"
#include "vbtelas/venda/PVDAVServidorTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

class RelatorioDAVFalso : public CQHRelatorioDAV {
public:
    long Inicializa(CQHBufferDados*, const std::string&, uint32_t, int32_t) override { return 0; }
    bool GerarRelatorio(const CQHDadosCupomNaoFiscal& d,
                        std::vector<std::string>& linhas) override {
        linhas = {"DAV " + std::to_string(d.GetNumeroSequencial()), "FIM"};
        return true;
    }
};

class CQHControleEmissaoCupomFiscalPVDAVServidor : public EmissaoCupomTeste {
protected:
    static constexpr uint8_t kPreVenda = 1;
    static constexpr uint8_t kDAV = 2;
    static constexpr uint32_t kMes = 202612;

    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(InstalaPVDAVServidorTeste(instala, "EMP01", pasta.Caminho()));
        pv = std::make_unique<CServidorPVDAV>();
        pv->SetBaseLocal(false);
        ASSERT_EQ(pv->Inicializa("EMP01", kUsuario, 1), 0);
    }
    void TearDown() override {
        pv.reset();
        EmissaoCupomTeste::TearDown();
    }
    void IniciaMotor() {
        Inicia();
        motor->SetRelatorioDAV(&relatorio);
        servidor.SetBaseLocal(false);
        ASSERT_EQ(servidor.Inicializa("EMP01", kUsuario, 1), 0);
    }

    static CQHDadosPVDAVItem ItemDoc(uint32_t produto = kProduto) {
        CQHDadosPVDAVItem i;
        i.SetPonteiroProdutoServicoChave(produto);
        i.SetTipoProdutoServico('P');
        i.SetQuantidade(V(100));
        i.SetVlrUnitario(V(199));
        i.SetVlrFinalItem(V(199));
        return i;
    }
    // Stores a pending document of the branch on the server; its key.
    uint64_t Grava(uint8_t tipo, uint32_t produto = kProduto) {
        CQHDadosPVDAV d;
        d.SetTipoPVDAV(tipo);
        d.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
        d.SetPonteiroFilial(kFilial);
        d.SetPonteiroCondicaoPagto(kCondicao);
        d.SetVlrTotalAPagar(V(199));
        d.AdicionaItem(ItemDoc(produto));
        const uint64_t chave = GravaPVDAVServidor(*pv, d);
        EXPECT_NE(chave, 0u);
        return chave;
    }
    // The stored header of a document, read by another server object.
    CQHDadosPVDAV Le(uint64_t chave) {
        CQHDadosPVDAV d;
        EXPECT_TRUE(LePVDAVServidor("EMP01", chave, &d));
        return d;
    }
    uint8_t Situacao(uint64_t chave) { return Le(chave).GetSituacao(); }
    // Another till takes the document for billing.
    void ReservaOutroCaixa(uint64_t chave) {
        _REG_QH_PVDAVPS ps{};
        EXPECT_EQ(pv->LePonteiros(1, &chave, &ps, CServidorPVDAV::kLeFaturamento), 0);
        CQHDadosPVDAV::LiberaCopia(ps);
    }

    // Pays the coupon in progress in cash and closes it.
    void PagaEFecha() {
        CQHDadosCupomFormaPagamento forma;
        motor->GetTrataDados()->SugerirFormaPagamento(&Cupom(), 1, 0, &forma, false);
        forma.SetPonteiroFormaPagamento(1);
        ASSERT_TRUE(motor->EfetivarFormaPagamento(0, forma, false, false)) << Aviso();
        ASSERT_TRUE(motor->FinalizarPagamento(false)) << Aviso();
        ASSERT_TRUE(motor->FinalizaCupomFiscal()) << Aviso();
    }

    CQHBufferDados* Servidor() { return servidor.GetConexoes(); }
    uint32_t AvisoServidor() { return Servidor()->GetUltimoErro()->GetCodigoErro(); }

    std::unique_ptr<CServidorPVDAV> pv;
    RelatorioDAVFalso relatorio;
    CQHBaseParaRotinas servidor;
};

TEST_F(CQHControleEmissaoCupomFiscalPVDAVServidor, DAVReservadoViraOCupomQueABaseCentralLigaAoDAV) {
    const uint64_t chave = Grava(kDAV);
    IniciaMotor();
    ASSERT_TRUE(motor->VenderDAV(Servidor(), chave)) << AvisoServidor();
    EXPECT_EQ(Situacao(chave), CQHDadosPVDAV::kSituacaoCupomFiscal);
    EXPECT_EQ(Cupom().GetChaveCompostaPVDAV(), chave);
    EXPECT_EQ(Cupom().GetTipoOrigem(), CQHDadosCupom::kOrigemDAV);
    ASSERT_EQ(Cupom().GetQuantidadeItem(), 1);
    EXPECT_TRUE(AbertoNaImpressora());

    ASSERT_NO_FATAL_FAILURE(PagaEFecha());
    EXPECT_FALSE(ExisteArquivo());
    ASSERT_FALSE(Gravados().empty());
    const CQHDadosCupom cupom = Gravados().back();
    EXPECT_EQ(cupom.GetChaveCompostaPVDAV(), chave);
    EXPECT_EQ(cupom.GetSituacao(), CQHDadosCupom::kSituacaoEmitido);
    EXPECT_EQ(Situacao(chave), CQHDadosPVDAV::kSituacaoCupomFiscal);

    // The till's upload: the central base stores the coupon and ties the DAV to it.
    CServidorCupomFiscal central;
    central.SetBaseLocal(false);
    ASSERT_EQ(central.Inicializa("EMP01", kUsuario, 1), 0);
    _REG_QH_CUPOMPS ps{};
    cupom.CopiarPara(&ps);
    _REG_QH_POSICAO_CUPOMPS posicao{};
    const long status = central.GravaLista(1, &ps, &posicao);
    CQHDadosCupom::LiberaCopia(ps);
    ASSERT_GE(status, 0);
    const CQHDadosPVDAV doc = Le(chave);
    EXPECT_EQ(doc.GetNumeroCOOCF(), cupom.GetNumeroCOO());
    EXPECT_EQ(doc.GetPonteiroCF(), posicao.Posicao);
    EXPECT_EQ(doc.GetSituacao(), CQHDadosPVDAV::kSituacaoCupomFiscal);
}

// A refusal leaves nothing of the document in the coupon or the recovery
// file and gives back only the reservation this till made.
struct CasoRecusa {
    const char* nome;
    uint8_t tipo;
    enum { Nenhum, Produzido, Cancelado, OutroCaixa, Inexistente } antes;
    uint32_t aviso;
    uint8_t situacaoDepois;
};

class RecusaPVDAVServidor : public CQHControleEmissaoCupomFiscalPVDAVServidor,
                            public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaPVDAVServidor, Tabela) {
    const CasoRecusa& caso = GetParam();
    uint64_t chave = Grava(caso.tipo);
    switch (caso.antes) {
        case CasoRecusa::Produzido:
            ASSERT_EQ(pv->AlteraSituacao(chave, 2, 1), 0);
            break;
        case CasoRecusa::Cancelado:
            ASSERT_EQ(pv->AlteraSituacao(chave, 16, 1), 0);
            break;
        case CasoRecusa::OutroCaixa:
            ReservaOutroCaixa(chave);
            break;
        case CasoRecusa::Inexistente:
            chave = CServidorPVDAV::ChavePVDAV(kMes, 9);
            break;
        case CasoRecusa::Nenhum:
            break;
    }
    IniciaMotor();
    EXPECT_FALSE(motor->EmitirPVDAVDialogo(Servidor(), chave));
    EXPECT_EQ(AvisoServidor(), caso.aviso);
    EXPECT_EQ(Cupom().GetChaveCompostaPVDAV(), 0u);
    EXPECT_FALSE(ExisteArquivo());
    EXPECT_FALSE(AbertoNaImpressora());
    if (caso.antes != CasoRecusa::Inexistente) {
        EXPECT_EQ(Situacao(chave), caso.situacaoDepois);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CQHControleEmissaoCupomFiscalPVDAVServidor, RecusaPVDAVServidor,
    ::testing::Values(
        CasoRecusa{"pre venda produzida devolve a reserva", 1, CasoRecusa::Produzido, 262, 2},
        CasoRecusa{"reservado por outro caixa fica com ele", 2, CasoRecusa::OutroCaixa, 266, 8},
        CasoRecusa{"cancelado", 2, CasoRecusa::Cancelado, 266, 16},
        CasoRecusa{"documento inexistente", 2, CasoRecusa::Inexistente, 266, 0}),
    [](const auto& info) {
        std::string n = info.param.nome;
        for (auto& c : n)
            if (c == ' ') c = '_';
        return n;
    });

// Whatever ends the import after the take, the document is pending again
// on the server: an item refused before the coupon opened, the coupon
// cancelled, an interrupted reservation recovered at the next start.
TEST_F(CQHControleEmissaoCupomFiscalPVDAVServidor, ItemRecusadoAntesDeAbrirDevolveAReserva) {
    const uint64_t chave = Grava(kPreVenda, 999);  // no such product
    IniciaMotor();
    EXPECT_FALSE(motor->EmitirPVDAVDialogo(Servidor(), chave));
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoReservaPVDAVConcluida);
    EXPECT_EQ(Situacao(chave), CQHDadosPVDAV::kSituacaoPendente);
    EXPECT_EQ(Cupom().GetChaveCompostaPVDAV(), 0u);
    EXPECT_FALSE(ExisteArquivo());
}

TEST_F(CQHControleEmissaoCupomFiscalPVDAVServidor, CupomCanceladoDevolveAReserva) {
    const uint64_t chave = Grava(kPreVenda);
    IniciaMotor();
    ASSERT_TRUE(motor->EmitirPVDAVDialogo(Servidor(), chave)) << AvisoServidor();
    ASSERT_EQ(Situacao(chave), CQHDadosPVDAV::kSituacaoCupomFiscal);
    ASSERT_TRUE(motor->CancelarCupomFiscal()) << Aviso();
    EXPECT_FALSE(AbertoNaImpressora());
    EXPECT_EQ(Situacao(chave), CQHDadosPVDAV::kSituacaoPendente);
    // Pending again: the next sale takes it.
    Inicia();
    ASSERT_TRUE(motor->EmitirPVDAVDialogo(Servidor(), chave)) << AvisoServidor();
    EXPECT_EQ(Situacao(chave), CQHDadosPVDAV::kSituacaoCupomFiscal);
}

TEST_F(CQHControleEmissaoCupomFiscalPVDAVServidor, ReservaInterrompidaDevolvidaNaRecuperacao) {
    const uint64_t chave = Grava(kPreVenda);
    ReservaOutroCaixa(chave);  // this till, before it stopped
    CQHDadosCupom c;
    c.SetChaveCompostaPVDAV(chave);
    c.SetUltimaOperacaoRealizada(C::OperacaoReservaPVDAV);
    Salva(c);
    Inicia();
    ASSERT_EQ(motor->GetOperacaoExecutada(), C::OperacaoCupomRecarregado);
    EXPECT_TRUE(motor->RecuperacaoCupomFiscal());
    EXPECT_EQ(Situacao(chave), CQHDadosPVDAV::kSituacaoPendente);
    EXPECT_FALSE(ExisteArquivo());
}

// The printed DAV is tied to its management report.
TEST_F(CQHControleEmissaoCupomFiscalPVDAVServidor, ImpressaoLigaOComprovanteAoDAV) {
    const uint64_t chave = Grava(kDAV);
    IniciaMotor();
    ASSERT_TRUE(motor->ImprimirDAV(Servidor(), chave)) << AvisoServidor();
    const CQHDadosPVDAV doc = Le(chave);
    EXPECT_NE(doc.GetNumeroCOOCNF(), 0u);
    EXPECT_EQ(doc.GetDataEmissaoCNF(), 20261214u);
    EXPECT_EQ(doc.GetSituacao(), 2);
    // Printing does not take it: it can still be billed.
    EXPECT_TRUE(motor->VenderDAV(Servidor(), chave)) << AvisoServidor();
    EXPECT_EQ(Situacao(chave), 2 | CQHDadosPVDAV::kSituacaoCupomFiscal);
}

}  // namespace
