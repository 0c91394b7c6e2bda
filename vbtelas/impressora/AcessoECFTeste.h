#pragma once
// Fixture of the printer access tests: its own settings and printer folders,
// the software printer loaded as the system loads it, the fake clock (the
// printer's clock set through the stand-in's control) and the in-memory
// test back end holding the printer's ECF, branch and control records.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "plataforma/Registro.h"
#include "simuladores/ecf/ArquivosSimulador.h"
#include "simuladores/ecf/ConfiguracaoDriver.h"
#include "simuladores/ecf/ControleSimulador.h"
#include "test/support/AcessoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosConfiguracoes.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbtelas/impressora/QHAcessoECF.h"

// The access object with its inner steps reachable by the tests.
class CQHAcessoECFExposto : public CQHAcessoECF {
public:
    using CQHAcessoECF::AdicionaContadoresMapaResumo;
    using CQHAcessoECF::AdicionaTotalizadoresMapaResumo;
    using CQHAcessoECF::AplicaConsistenciaReducaoZ;
    using CQHAcessoECF::DataMovimentacao;
    using CQHAcessoECF::SetDadosToRegCupomFiscal;
    using CQHAcessoECF::VerificaAberturaDia;
    using CQHAcessoECF::VerificaRDZPendente;
};

class AcessoECFTeste : public ::testing::Test {
protected:
    static constexpr const char* kSerie = ConfiguracaoDriver::kSeriePadrao;
    static constexpr uint32_t kFilial = 3;
    static constexpr uint32_t kPonteiroECF = 7;

    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        Relogio::Define(&relogio);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, ConfiguracaoDriver::kChaveSimulador,
                                         "Pasta", pasta.Arquivo("ecf")));
        ASSERT_TRUE(ConfiguracaoDriver::GravaFabricante(1));
        ASSERT_TRUE(ConfiguracaoDriver::GravaNumeroSerie(kSerie));
        ASSERT_TRUE(controle.DefineRelogio(20261214, 90000));

        CQHDadosEmissorECF emissor;
        emissor.SetNumeroSerial(kSerie);
        emissor.SetPonteiroECF(kPonteiroECF);
        emissor.SetPonteiroFilial(kFilial);
        emissor.SetNroCaixa(12);
        dados.DefineRegistroCodigo(kSerie, emissor);
        dados.DefineRegistro(0u, CQHDadosMestre());
        dados.DefineRegistro(kFilial, CQHDadosMestreFilial());
        CQHDadosFilial filial;
        filial.SetCnpjCpf("12.345.678/0001-95");
        filial.SetInscricaoEstadual("123.456.789.110");
        dados.DefineRegistro(kFilial, filial);
        DefineControle(0, 20261213);

        acesso = std::make_unique<CQHAcessoECFExposto>();
        acesso->SetBaseLocal(true);
        ASSERT_EQ(acesso->Inicializa("EMP01", 1, 1), 0);
    }
    void TearDown() override {
        acesso.reset();
        Relogio::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    // The printer's last control record as the data layer keeps it.
    void DefineControle(uint16_t operacao, uint32_t dataMovimento) {
        CQHDadosControleEmissorECF c;
        c.SetNumeroSerial(kSerie);
        c.SetTipoOperacao(operacao);
        c.SetDataMovimentacao(dataMovimento);
        dados.DefineRegistroCodigo(kSerie, c);
    }
    // A record of the COO log listed by every search.
    void DefineLog(uint32_t numero, uint16_t operacao, uint32_t dataMovimento) {
        CQHDadosControleEmissorECF c;
        c.SetNumeroSerial(kSerie);
        c.SetTipoOperacao(operacao);
        c.SetDataMovimentacao(dataMovimento);
        dados.DefineRegistro(numero, c);
    }
    // The last control record becomes the one the facade last received, as
    // the data layer's control record follows its writes.
    void SegueControle() {
        const auto& gravados = dados.Gravados<CQHDadosControleEmissorECF>();
        if (!gravados.empty()) dados.DefineRegistroCodigo(kSerie, gravados.back());
    }

    // What a sale needs: a product and its unit, payment forms 1 "Dinheiro"
    // and 2 "Cartao" (a card form, linked), an opened day the control log
    // knows, the PAF copy made, the access initialised.
    void PreparaVenda() {
        CQHDadosUnidadeMedida unidade;
        unidade.SetCodigo("UN");
        unidade.SetCasasDecimais(3);
        dados.DefineRegistro(4u, unidade);
        CQHDadosProdutoServico produto;
        produto.SetNomeProdutoServico("ARROZ TIPO 1");
        produto.SetPonteiroUnidadeMedida(4);
        produto.SetCasasDecimaisValorUnitario(2);
        produto.SetCodigoProdutoServicoVelmo("7891000100103");
        dados.DefineRegistro(1u, produto);
        CQHDadosFormaPagto dinheiro;
        dinheiro.SetDescricao("Dinheiro");
        dados.DefineRegistro(1u, dinheiro);
        CQHDadosFormaPagto cartao;
        cartao.SetDescricao("Cartao de credito");
        cartao.SetTotalizadorTEF("Cartao");
        dados.DefineRegistro(2u, cartao);
        dados.DefineRegistro(0u, CQHDadosConfiguracoes());
        ASSERT_TRUE(acesso->InicializaAcesso(true, false));
        ASSERT_TRUE(Driver().ProgramaFormaPagamento("Cartao", true));
        ASSERT_EQ(acesso->ValidaNumeroSeriePAF(kSerie), 1);
        AbreDia();
        DefineLog(1, 1, 20261214);
        ASSERT_TRUE(acesso->InicializaAcesso(false, true)) << Aviso();
    }
    static CQHDadosCupomItem Item(uint32_t numero, int64_t milesimos, int64_t centavos,
                                  int64_t descontoCentavos = 0) {
        CQHDadosCupomItem item;
        item.SetNumeroItem(numero);
        item.SetPonteiroProdutoServicoChave(1);
        item.SetQuantidade(CyDe(milesimos * 10));
        item.SetVlrUnitario(CyDe(centavos * 100));
        item.SetVlrTotalDesconto(CyDe(descontoCentavos * 100));
        item.SetAliquota(CyDe(180000));
        item.SetSituacaoTributaria('T');
        item.SetCodigoAliquota("T01");
        item.SetTipoProdutoServico('P');
        item.SetSituacaoItem(1);
        return item;
    }
    // One payment with a form per amount: {form number, centavos, card}.
    struct Forma {
        uint32_t forma;
        int64_t centavos;
        bool tef;
    };
    static void Paga(CQHDadosCupom& cupom, std::initializer_list<Forma> formas) {
        CQHDadosCupomPagamento pagamento;
        for (const auto& f : formas) {
            CQHDadosCupomFormaPagamento forma;
            forma.SetPonteiroFormaPagamento(f.forma);
            forma.SetVlrPago(CyDe(f.centavos * 100));
            if (f.tef) forma.AdicionaDadosTEF(CQHDadosCupomTEF());
            pagamento.AdicionaFormaPagamento(forma);
        }
        cupom.AdicionaPagamento(pagamento);
    }
    std::vector<uint16_t> OperacoesGravadas() {
        std::vector<uint16_t> ops;
        for (const auto& r : dados.Gravados<CQHDadosControleEmissorECF>())
            ops.push_back(r.GetTipoOperacao());
        return ops;
    }

    uint32_t Aviso() { return acesso->GetConexoes()->GetUltimoErro()->GetCodigoErro(); }
    CQHConexaoImpressora& Driver() { return *acesso->GetConexaoImpressora(); }
    // Sets the printer's clock (read at its next command).
    void RelogioImpressora(uint32_t data, uint32_t hora) {
        ASSERT_TRUE(controle.DefineRelogio(data, hora));
    }
    // Opens the fiscal day on the printer itself (the day's own operations
    // are not the access object's).
    void AbreDia() {
        ASSERT_TRUE(Driver().AberturaDoDia(CY{}, "Dinheiro")) << Driver().GetCodigoUltimoErro();
    }
    std::string Bobina() {
        std::string t;
        ArquivosSimulador::Le(controle.ArquivoBobina(), t);
        return t;
    }

    PastaTemporaria pasta;
    RelogioFalso relogio{DataHora{2026, 12, 14, 9, 0, 0}};
    ControleSimulador controle{pasta.Arquivo("ecf"), kSerie};
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    std::unique_ptr<CQHAcessoECFExposto> acesso;
};
