// The demo site's set-up on a fresh settings folder: the company base, the
// users' permissions, the printer, then the master records written through a
// server program on loopback; run twice, it keeps what is in place.
#include "vbservidor/demo/PreparaDemo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "plataforma/DriverImpressora.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "test/support/EmpresaDemoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/canal/ConfiguracaoCanal.h"
#include "vbnucleo/fiscais/QHGeradorArquivoExportacaoProduto.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/registros/QHDadosExportacao.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/regras/QHTrataDadosMestre.h"
#include "vbnucleo/regras/QHTrataDadosMestreFilial.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbservidor/logica/ProgramaServidor.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

namespace {

class PreparaDemo : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        ASSERT_TRUE(empresa_demo_teste::Prepara(pasta_));
        senhas_ = pasta_.Arquivo("senhas");
        ASSERT_TRUE(gravacao::Grava(senhas_, "SUP123\nCX456\nVD789\n", 0600));
    }
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    PastaTemporaria pasta_;
    std::string senhas_;
};

TEST_F(PreparaDemo, BaseUsuariosImpressoraEMestresDoCaixaDemo) {
    std::string erro;
    ASSERT_TRUE(CPreparaDemo::PreparaBase(std::string(VB_SOURCE_DIR) + "/dados", &erro)) << erro;
    ASSERT_TRUE(CPreparaDemo::PreparaBase(std::string(VB_SOURCE_DIR) + "/dados", &erro)) << erro;

    // The supervisor opens and closes the day; the cashier sells only.
    CServidorConexaoVelmo velmo;
    velmo.SetBaseLocal(false);
    ASSERT_EQ(velmo.Inicializa(CPreparaDemo::kEmpresa, 1, 1), 0);
    _REG_QH_USUARIO_PERMISSAOPS supervisor{}, caixa{};
    ASSERT_GE(velmo.LePermissaoUsuario(1, &supervisor), 0);
    ASSERT_GE(velmo.LePermissaoUsuario(2, &caixa), 0);
    EXPECT_EQ(supervisor.Permissao_EfetuarAberturaDia, 1);
    EXPECT_EQ(supervisor.Permissao_EfetuarFechamentoDia, 1);
    EXPECT_EQ(supervisor.Permissao_EmitirCupomFiscal, 1);
    EXPECT_EQ(caixa.Permissao_EmitirCupomFiscal, 1);
    EXPECT_EQ(caixa.Permissao_EfetuarAberturaDia, 0);
    EXPECT_EQ(caixa.Permissao_EfetuarFechamentoDia, 0);
    // The cashier bills pre-sales and DAVs; printing a DAV is the supervisor's.
    EXPECT_EQ(caixa.Permissao_EmitirPreVenda, 1);
    EXPECT_EQ(caixa.Permissao_EmitirDAV, 1);
    EXPECT_EQ(caixa.Permissao_ImprimirDAV, 0);
    // The till's fiscal reports and files (Menu Fiscal) were greyed for the
    // cashier: they are the cashier's.
    EXPECT_EQ(caixa.Permissao_RelGerencialDAVEmitidos, 1);
    EXPECT_EQ(caixa.Permissao_RelGerencialMeiosPagto, 1);
    EXPECT_EQ(caixa.Permissao_ArqEletronicoEspelhoMFD, 1);
    EXPECT_EQ(caixa.Permissao_ArqEletronicoCotepe1704, 1);

    // The printer takes the ERP's rates by value and its payment forms.
    PtrConexaoImpressora impressora = DriverImpressora::CriaConexao();
    ASSERT_TRUE(impressora->InstanciarImpressora(CQHConexaoImpressora::FabricanteNenhum));
    std::string serie;
    ASSERT_TRUE(impressora->NumeroSerie(serie));
    EXPECT_EQ(serie, CPreparaDemo::kSerie);
    // As an installed printer: the driver's and the PAF's copies match it.
    std::string guardada;
    ASSERT_TRUE(impressora->GetRegistryNumeroSerie(guardada));
    EXPECT_EQ(guardada, serie);
    CY gt{};
    ASSERT_TRUE(impressora->GrandeTotal(gt));
    EXPECT_TRUE(impressora->ComparaRegistryPAF_NumeroSerie(serie));
    EXPECT_TRUE(impressora->ComparaRegistryPAF_GT(gt));
    {
        // Its first control record, which every use of the printer checks.
        CServidorMestre mestre;
        mestre.SetBaseLocal(false);
        ASSERT_GE(mestre.Inicializa(CPreparaDemo::kEmpresa, 1, 1), 0);
        _REG_QH_CTRL_EMISSOR_ECFPS controle{};
        ASSERT_GE(mestre.LeControleECF(serie, &controle), 0);
        EXPECT_EQ(leiaute::LeTexto(controle.NumeroSerial), serie);
        EXPECT_EQ(controle.GrandeTotal.int64, gt.int64);
        // The installation's reading printed its counters: the record has them.
        unsigned long coo = 0, gnf = 0, cro = 0;
        ASSERT_TRUE(impressora->NumeroOrdemOperacao(coo));
        ASSERT_TRUE(impressora->NumeroOperacoesNaoFiscais(gnf));
        ASSERT_TRUE(impressora->NumeroIntervencoesTecnicas(cro));
        EXPECT_EQ(controle.NumeroCOO, coo);
        EXPECT_EQ(controle.NumeroGNF, gnf);
        EXPECT_EQ(controle.NumeroCRO, cro);
        EXPECT_NE(controle.NumeroCRO, 0u);
    }
    REG_VBDRIVER_LISTA_FORMA_PAGAMENTO formas{};
    ASSERT_TRUE(impressora->VerificarFormasPagamentoMFD(formas));
    std::vector<std::string> nomes;
    for (uint32_t i = 0; i < formas.Quantidade; ++i) nomes.emplace_back(formas.Lista[i].Nome);
    delete[] formas.Lista;
    // The card forms are the ERP's TEF totalisers, which the coupon pays into.
    EXPECT_EQ(nomes, (std::vector<std::string>{"Dinheiro", "Cheque", "Cartao Credito",
                                               "Cartao Debito"}));

    {
        CServidorCanalTeste servidor(CProgramaServidor::FabricaBackEnd());
        // A second run (the set-up run again) changes nothing.
        for (int vez = 0; vez < 2; ++vez)
            ASSERT_TRUE(CPreparaDemo::GravaMestres(senhas_, &erro)) << erro;
    }
    CServidorMestre mestre;
    mestre.SetBaseLocal(false);
    ASSERT_EQ(mestre.Inicializa(CPreparaDemo::kEmpresa, 1, 1), 0);
    _REG_QH_MESTREPS geral{};
    ASSERT_EQ(mestre.LeMestre(&geral), 0);
    EXPECT_NE(geral.PonteiroTabPrecoProduto, 0u);
    EXPECT_NE(geral.PonteiroTabPrecoServico, 0u);
    EXPECT_NE(geral.PonteiroTabPrecoProduto, geral.PonteiroTabPrecoServico);
    EXPECT_EQ(geral.CupomFiscalVenderAoInformarProdServ, 1);
    EXPECT_EQ(geral.CampoInicializacaoTelaPagamentoCupom, 2);
    EXPECT_EQ(geral.AdereHorarioVerao, 0);
    CQHDadosMestre::LiberaCopia(geral);
    _REG_QH_MESTRE_FILIALPS filial{};
    // Every part, the users' limits included.
    ASSERT_EQ(mestre.LeMestreFilial(1, &filial, 0xFFFF), 0);
    EXPECT_EQ(filial.CupomFiscalVenderAoInformarProdServ, 1);
    EXPECT_EQ(filial.AdereHorarioVerao, 0);
    EXPECT_NE(filial.PonteiroTabPrecoProduto, 0u);
    // The master's and branch's limits are 0 %: the salesperson (3) and the
    // supervisor (1) have their own, as percentages.
    std::map<uint32_t, std::pair<int64_t, int>> limites;
    for (int i = 0; i < filial.QuantidadeLimiteDesconto; ++i) {
        const auto& l = filial.ListaLimiteDesconto[i];
        limites[l.PonteiroUsuario] = {l.LimiteDesconto.int64, l.TipoLimiteDesconto};
    }
    EXPECT_EQ(limites,
              (std::map<uint32_t, std::pair<int64_t, int>>{{1u, {1000000, 2}}, {3u, {50000, 2}}}));
    CQHDadosMestreFilial::LiberaCopia(filial);
}

// The settings dialogs write back what they read: the demo's records must pass
// the rules they check, as they stand.
TEST_F(PreparaDemo, MestresDoDemoPassamNasRegras) {
    std::string erro;
    ASSERT_TRUE(CPreparaDemo::PreparaBase(std::string(VB_SOURCE_DIR) + "/dados", &erro)) << erro;
    {
        CServidorCanalTeste servidor(CProgramaServidor::FabricaBackEnd());
        ASSERT_TRUE(CPreparaDemo::GravaMestres(senhas_, &erro)) << erro;
    }
    CServidorMestre servidor;
    servidor.SetBaseLocal(false);
    ASSERT_EQ(servidor.Inicializa(CPreparaDemo::kEmpresa, 1, 1), 0);
    _REG_QH_MESTREPS lidoMestre{};
    ASSERT_EQ(servidor.LeMestre(&lidoMestre), 0);
    CQHDadosMestre mestre;
    mestre.CopiarDe(&lidoMestre);
    CQHDadosMestre::LiberaCopia(lidoMestre);
    _REG_QH_MESTRE_FILIALPS lidoFilial{};
    ASSERT_EQ(servidor.LeMestreFilial(1, &lidoFilial, 0xFFFF), 0);
    CQHDadosMestreFilial filial;
    filial.CopiarDe(&lidoFilial);
    CQHDadosMestreFilial::LiberaCopia(lidoFilial);

    CQHTrataDadosMestre regraMestre;
    ASSERT_GE(regraMestre.Inicializa(CPreparaDemo::kEmpresa, 1, 1), 0);
    EXPECT_TRUE(regraMestre.VerificaDadosMestre(&mestre))
        << regraMestre.GetConexoes()->GetUltimoErro()->GetCodigoErro();
    CQHTrataDadosMestreFilial regraFilial;
    ASSERT_GE(regraFilial.Inicializa(CPreparaDemo::kEmpresa, 1, 1), 0);
    EXPECT_EQ(filial.GetPonteiroFilial(), 1u);
    EXPECT_TRUE(regraFilial.VerificaDadosMestreFilial(&filial))
        << regraFilial.GetConexoes()->GetUltimoErro()->GetCodigoErro();
}

TEST_F(PreparaDemo, SenhaLegivelPorOutrosOuErradaNaoGravaMestres) {
    std::string erro;
    ASSERT_TRUE(CPreparaDemo::PreparaBase(std::string(VB_SOURCE_DIR) + "/dados", &erro)) << erro;
    CServidorCanalTeste servidor(CProgramaServidor::FabricaBackEnd());
    const std::string aberta = pasta_.Arquivo("aberta");
    ASSERT_TRUE(gravacao::Grava(aberta, "SUP123\n", 0644));
    EXPECT_FALSE(CPreparaDemo::GravaMestres(aberta, &erro));
    const std::string errada = pasta_.Arquivo("errada");
    ASSERT_TRUE(gravacao::Grava(errada, "SUP999\n", 0600));
    EXPECT_FALSE(CPreparaDemo::GravaMestres(errada, &erro));
    EXPECT_NE(erro.find("log in"), std::string::npos) << erro;
}

// The set-up runs at every start: the coupon layout is written once.
TEST_F(PreparaDemo, CouponExportLayoutWrittenOnlyWhenNoneExists) {
    std::string erro;
    ASSERT_TRUE(CPreparaDemo::PreparaBase(std::string(VB_SOURCE_DIR) + "/dados", &erro)) << erro;
    {
        CServidorCanalTeste servidor(CProgramaServidor::FabricaBackEnd());
        ASSERT_TRUE(CPreparaDemo::GravaMestres(senhas_, &erro)) << erro;
        ASSERT_TRUE(CPreparaDemo::GravaMestres(senhas_, &erro)) << erro;
    }
    CServidorMestre mestre;
    mestre.SetBaseLocal(false);
    ASSERT_EQ(mestre.Inicializa(CPreparaDemo::kEmpresa, 1, 1), 0);
    _REG_QH_FILTRO_EXPORTACAOPS filtro{};
    filtro.TipoExportacao = 1;
    _REG_QH_LISTA_EXPORTACAOPS lista{};
    ASSERT_EQ(mestre.BuscaExportacao(filtro, &lista, 0), 0);
    ASSERT_EQ(lista.Quantidade, 1u);
    EXPECT_STREQ(lista.Lista[0].Codigo, "CUPONS");
    EXPECT_EQ(lista.Lista[0].Separador, ';');
    LiberaLista(&lista);
}

// The demo's ERP has a category group with the products sold by weight: the
// set-up writes the scale layout with it once, and the export for
// peripherals over that layout (what VbEnvioPerif's "Gerar" runs) writes one
// fixed-width line per product of the group.
TEST_F(PreparaDemo, ProductLayoutWrittenOnceAndItsExportListsTheWeightProducts) {
    std::string erro;
    ASSERT_TRUE(CPreparaDemo::PreparaBase(std::string(VB_SOURCE_DIR) + "/dados", &erro)) << erro;
    {
        CServidorCanalTeste servidor(CProgramaServidor::FabricaBackEnd());
        ASSERT_TRUE(CPreparaDemo::GravaMestres(senhas_, &erro)) << erro;
        ASSERT_TRUE(CPreparaDemo::GravaMestres(senhas_, &erro)) << erro;
    }

    // The server program's own back end, as a logged-in module reads it.
    CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    struct Restaura {
        ~Restaura() { CQHAcesso::DefineFabricaBackEnd(nullptr); }
    } restaura;
    CQHBufferDados conexao;
    CQHDadosInicializa dados;
    dados.SetEmpresa(CPreparaDemo::kEmpresa);
    dados.SetUsuario(1);
    dados.SetNumeroSessao(1);
    ASSERT_GE(conexao.Inicializa(dados, false), 0);

    _REG_QH_FILTRO_EXPORTACAOPS filtro{};
    filtro.TipoExportacao = 0;
    T_Lista<CQHDadosExportacao> layouts;
    ASSERT_GE(conexao.BuscaExportacao(filtro, &layouts, 0xffff), 0);
    ASSERT_EQ(layouts.GetQuantidade(), 1);
    const CQHDadosExportacao& balanca = layouts.GetRef(0);
    EXPECT_EQ(balanca.GetCodigo(), "BALANCA");
    ASSERT_EQ(balanca.GetQuantidadeCategoria(), 1);

    CQHDadosMestreFilial filial;
    ASSERT_GE(conexao.LeMestreFilial(1, &filial, 0), 0);
    CQHGeradorArquivoExportacaoBase::REG_PARAMETROS_BASE p{};
    p.Parametro[0] = 1;
    p.Parametro[1] = filial.GetPonteiroTabPrecoProduto();
    CQHGeradorArquivoExportacaoProduto gerador;
    gerador.SetConexoes(&conexao);
    ASSERT_GE(gerador.Inicializa(CPreparaDemo::kEmpresa, 1, 1), 0);
    ASSERT_TRUE(gerador.GerarArquivo(p, balanca)) << conexao.GetUltimoErro()->GetCodigoErro();
    std::ifstream arquivo(gerador.GetNomeArquivo(), std::ios::binary);
    std::vector<std::string> linhas;
    for (std::string l; std::getline(arquivo, l);) linhas.push_back(l);
    // The demo sells by weight the products of unit KG (bananas), not those
    // by the unit (rice).
    ASSERT_FALSE(linhas.empty());
    bool banana = false;
    for (const std::string& l : linhas) {
        EXPECT_EQ(l.size(), 10u + 30u + 8u + 1u) << l;  // code, name, price, CR
        EXPECT_EQ(l.back(), '\r');
        EXPECT_EQ(l.find("Arroz"), std::string::npos) << l;
        banana = banana || l.find("Banana Prata") != std::string::npos;
    }
    EXPECT_TRUE(banana);
    conexao.Finaliza();
}

}  // namespace

namespace {

// Another till of the site: its machine's settings name the site's server,
// messages, key and salt, and its own printer, set up and programmed; its
// printer's first control record is left to the till's own start.
TEST_F(PreparaDemo, OutroCaixaDoSitioSoComOsProgramas) {
    std::string erro;
    const std::string site = pasta_.Arquivo("registro");
    ASSERT_TRUE(CPreparaDemo::PreparaBase(std::string(VB_SOURCE_DIR) + "/dados", &erro)) << erro;
    const std::string caixa = pasta_.Arquivo("caixa2");
    setenv("VB_REGISTRY", caixa.c_str(), 1);
    EXPECT_FALSE(CPreparaDemo::PreparaCaixa(pasta_.Arquivo("nenhum"), 2, &erro)) << "no site";
    setenv("VB_REGISTRY", site.c_str(), 1);
    ASSERT_TRUE(CPreparaDemo::GravaCanal(40123, &erro)) << erro;
    setenv("VB_REGISTRY", caixa.c_str(), 1);
    for (const auto& [pastaSite, numero] : std::vector<std::pair<std::string, uint32_t>>{
             {site, 0}, {site, 1}, {site, 1000}, {"registro", 2}, {caixa, 2}}) {
        EXPECT_FALSE(CPreparaDemo::PreparaCaixa(pastaSite, numero, &erro))
            << pastaSite << " " << numero;
    }
    ASSERT_TRUE(CPreparaDemo::PreparaCaixa(site, 2, &erro)) << erro;
    ASSERT_TRUE(CPreparaDemo::PreparaCaixa(site, 2, &erro)) << "again: " << erro;

    const ConfiguracaoCanal canal = ConfiguracaoCanal::Le();
    EXPECT_EQ(canal.endereco, "127.0.0.1");
    EXPECT_EQ(canal.porta, 40123u);
    EXPECT_EQ(canal.arquivoCertificado, site + "/ServidorCertificado.pem");
    EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens"),
              std::string(VB_SOURCE_DIR) + "/dados");
    EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path"),
              caixa + "/instalacao");
    EXPECT_EQ(
        Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "ArquivoChaveEAD"),
        site + "/ChaveEAD.pem");
    EXPECT_EQ(CPreparaDemo::SerieCaixa(2), "ZV2026ECF00000000002");
    EXPECT_EQ(CPreparaDemo::SerieCaixa(999), "ZV2026ECF00000000999");
    PtrConexaoImpressora impressora = DriverImpressora::CriaConexao();
    ASSERT_TRUE(impressora->InstanciarImpressora(CQHConexaoImpressora::FabricanteNenhum));
    std::string serie;
    ASSERT_TRUE(impressora->GetRegistryNumeroSerie(serie));
    EXPECT_EQ(serie, "ZV2026ECF00000000002");
    EXPECT_TRUE(impressora->ComparaRegistryPAF_NumeroSerie(serie));

    // The site's base holds no control record of the new printer.
    setenv("VB_REGISTRY", site.c_str(), 1);
    CServidorMestre mestre;
    mestre.SetBaseLocal(false);
    ASSERT_EQ(mestre.Inicializa(CPreparaDemo::kEmpresa, 1, 1), 0);
    _REG_QH_CTRL_EMISSOR_ECFPS controle{};
    ASSERT_GE(mestre.LeControleECF("ZV2026ECF00000000002", &controle), 0);
    EXPECT_EQ(controle.NumeroSerial[0], '\0');
    ASSERT_GE(mestre.LeControleECF(CPreparaDemo::kSerie, &controle), 0);
    EXPECT_STREQ(controle.NumeroSerial, CPreparaDemo::kSerie);
}

}  // namespace
