// Upload of the till's movements, the pending check and the close-downs,
// over the fake facades.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test/support/RelogioFalso.h"
#include "vbnucleo/arquivos/QHArquivos.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbtelas/cadastros/ArquivosSincronizacao.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"
#include "vbtelas/cadastros/SincronizacaoTeste.h"

namespace {

using Sinc = CQHControleSincronizacao;
using Chamadas = std::vector<std::string>;

class QHControleSincronizacaoEnvio : public SincronizacaoTeste {
protected:
    static CQHDadosMapaResumo Mapa(uint32_t dia) {
        CQHDadosMapaResumo mapa;
        mapa.SetDataMovimentacao(dia);
        return mapa;
    }
    // The server's writes and the local marks, in order.
    static Chamadas Escritas(const FachadaFalsa& f) {
        Chamadas c;
        for (const std::string& s : f.chamadas) {
            if (s.rfind("Grava", 0) == 0 || s.rfind("SetIntegracao", 0) == 0 ||
                s.rfind("Atualiza", 0) == 0) {
                c.push_back(s);
            }
        }
        return c;
    }
};

TEST_F(QHControleSincronizacaoEnvio, CuponsETrocaDeOperador) {
    local_.cupons.Adiciona(CQHDadosCupom());
    local_.cupons.Adiciona(CQHDadosCupom());
    local_.trocas.Adiciona(CQHDadosTrocaOperador());
    controle_.SetBaseServidorFromLocal(kSerie);
    EXPECT_EQ(Escritas(servidor_), (Chamadas{"GravaListaCupomFiscal 2", "GravaListaTrocaOperador 1",
                                             "AtualizaDataSincronizacao"}));
    EXPECT_EQ(Escritas(local_), (Chamadas{"SetIntegracaoBaseServidorCupomFiscal 2",
                                          "SetIntegracaoBaseServidorTrocaOperador 1"}));
    ASSERT_EQ(servidor_.sincronizacoes.size(), 1u);
    EXPECT_EQ(servidor_.sincronizacoes[0].GetFlagsAtualizacao(), 0x40000000u);
    EXPECT_EQ(servidor_.sincronizacoes[0].GetDataUltimoMovimento(), 0u);
    EXPECT_EQ(servidor_.sincronizacoes[0].GetNumeroSerial(), kSerie);
    // The filters of the six queries, in the table's order.
    EXPECT_EQ(
        local_.Chamadas("Busca"),
        (Chamadas{"BuscaCupomFiscal 1", "BuscaListaMovimentoCaixa 1", "BuscaListaChequeRecebido 11",
                  "BuscaLogCOO 11", "BuscaTrocaOperador 1", "BuscaMapaResumo 1"}));
}

// With nothing to send, the report was the only call to a server restarted
// under the till, and its answer was dropped: the till's session was never
// opened anew, and the PV/DAV billing failed until the till restarted.
TEST_F(QHControleSincronizacaoEnvio, ReportThatMeetsALostServerIsTheUploadsStatus) {
    const struct {
        long relatorio;
        long envio;
    } casos[] = {
        {0, 0},
        {static_cast<int32_t>(0x80010108u), static_cast<int32_t>(0x80010108u)},
        {static_cast<int32_t>(0x800706BAu), static_cast<int32_t>(0x800706BAu)},
        {-5, 0},
    };
    for (const auto& c : casos) {
        servidor_.statusSincronizacao = c.relatorio;
        EXPECT_EQ(controle_.SetBaseServidorFromLocal(kSerie), c.envio) << c.relatorio;
    }
}

// How long the oldest coupon not yet sent has waited, by the clock of the
// machine that stored it: across a day's and a year's end too.
TEST_F(QHControleSincronizacaoEnvio, OldestWaitingCouponsWait) {
    auto cupom = [](uint32_t data, uint32_t hora) {
        CQHDadosCupom c;
        c.SetDataGravacao(data);
        c.SetHoraGravacao(hora);
        return c;
    };
    const struct {
        const char* nome;
        DataHora agora;
        std::vector<CQHDadosCupom> cupons;
        long resultado;
        uint32_t segundos;
    } casos[] = {
        {"none waits", {2026, 12, 14, 10, 0, 0}, {}, 0, 0},
        {"the older of two",
         {2026, 12, 14, 10, 0, 0},
         {cupom(20261214, 95830), cupom(20261214, 95700)},
         1,
         180},
        {"across the year's end", {2027, 1, 1, 0, 1, 0}, {cupom(20261231, 235900)}, 1, 120},
        {"29 February", {2028, 3, 1, 0, 0, 0}, {cupom(20280229, 0)}, 1, 86400},
        {"stored ahead of the clock", {2026, 12, 14, 10, 0, 0}, {cupom(20261214, 100500)}, 1, 0},
    };
    for (const auto& c : casos) {
        RelogioFalso relogio(c.agora, 1000);
        Relogio::Define(&relogio);
        local_.cupons.RemoveTodos();
        for (const CQHDadosCupom& cupom : c.cupons) local_.cupons.Adiciona(cupom);
        uint32_t segundos = 99;
        EXPECT_EQ(controle_.EsperaCupomMaisAntigo(&segundos), c.resultado) << c.nome;
        EXPECT_EQ(segundos, c.segundos) << c.nome;
        Relogio::Define(nullptr);
    }
    localDisponivel_ = false;
    uint32_t segundos = 99;
    EXPECT_LT(controle_.EsperaCupomMaisAntigo(&segundos), 0);
}

TEST_F(QHControleSincronizacaoEnvio, FalhaParaNoTipoEMarcaSoOQueOServidorAceitou) {
    struct Caso {
        const char* nome;
        const char* grava;
        long statusGrava;
        const char* marca;
        long statusMarca;
        const char* trace;
        Chamadas marcas;
    };
    const Caso casos[] = {
        // A positive status is a failure too; the refused list is not marked.
        {"movimentos recusados",
         "GravaListaMovimentoCaixa",
         5,
         "",
         0,
         "Falha na sincronização dos movimentos de caixa. HR1=5 - HR2=0",
         {"SetIntegracaoBaseServidorCupomFiscal 1"}},
        {"cupons recusados",
         "GravaListaCupomFiscal",
         E_FAIL,
         "",
         0,
         "Falha na sincronização dos CF emitidos. HR1=-2147467259 - HR2=0",
         {}},
        {"marca dos movimentos falha",
         "",
         0,
         "SetIntegracaoBaseServidorMovimentoCaixa",
         -7,
         "Falha na sincronização dos movimentos de caixa. HR1=0 - HR2=-7",
         {"SetIntegracaoBaseServidorCupomFiscal 1", "SetIntegracaoBaseServidorMovimentoCaixa 1"}},
    };
    for (const Caso& caso : casos) {
        servidor_.Limpa();
        local_.chamadas.clear();
        local_.statusMarca.clear();
        local_.cupons.RemoveTodos();
        local_.cupons.Adiciona(CQHDadosCupom());
        local_.movimentos.RemoveTodos();
        local_.movimentos.Adiciona(CQHDadosCupomMovimentoCaixa());
        local_.cheques.RemoveTodos();
        local_.cheques.Adiciona(CQHDadosChequeRecebido());
        local_.trocas.RemoveTodos();
        local_.trocas.Adiciona(CQHDadosTrocaOperador());
        if (*caso.grava) servidor_.statusGravacao[caso.grava] = caso.statusGrava;
        if (*caso.marca) local_.statusMarca[caso.marca] = caso.statusMarca;
        std::filesystem::remove(Replicado("QHTrace.log"));
        LigaTrace();

        controle_.SetBaseServidorFromLocal(kSerie);
        EXPECT_NE(Trace().find(caso.trace), std::string::npos) << caso.nome << ": " << Trace();
        EXPECT_EQ(Escritas(local_), caso.marcas) << caso.nome;
        // The kinds after it wait, and the upload is not reported.
        EXPECT_TRUE(servidor_.Chamadas("GravaListaRetiradaCheque").empty()) << caso.nome;
        EXPECT_TRUE(servidor_.Chamadas("GravaListaTrocaOperador").empty()) << caso.nome;
        EXPECT_TRUE(servidor_.sincronizacoes.empty()) << caso.nome;
    }
}

TEST_F(QHControleSincronizacaoEnvio, ServidorInalcancavelNadaEnviaNemRegistra) {
    LigaTrace();
    local_.cupons.Adiciona(CQHDadosCupom());
    statusServidor_ = E_FAIL;
    controle_.SetBaseServidorFromLocal(kSerie);
    EXPECT_TRUE(servidor_.chamadas.empty());
    EXPECT_TRUE(local_.chamadas.empty());
    EXPECT_EQ(Trace(), "");
}

TEST_F(QHControleSincronizacaoEnvio, MapasResumo) {
    local_.mapas.Adiciona(Mapa(20261210));
    local_.mapas.Adiciona(Mapa(20261211));
    // Maps that arrive while the first list is sent go in a second round.
    local_.mapasDepois.Adiciona(Mapa(20261212));
    local_.mapasDepois.Adiciona(Mapa(20261213));
    controle_.SetBaseServidorFromLocal(kSerie);
    ASSERT_EQ(servidor_.mapasGravados.size(), 2u);
    EXPECT_EQ(servidor_.mapasGravados[0].GetRef(0).GetIntegradoEstoque(), 1);
    EXPECT_EQ(servidor_.mapasGravados[0].GetRef(1).GetIntegradoEstoque(), 0);
    EXPECT_EQ(servidor_.mapasGravados[1].GetQuantidade(), 2);
    EXPECT_EQ(servidor_.mapasGravados[1].GetRef(0).GetIntegradoEstoque(), 0);
    ASSERT_EQ(servidor_.sincronizacoes.size(), 1u);
    EXPECT_EQ(servidor_.sincronizacoes[0].GetDataUltimoMovimento(), 20261213u);
    EXPECT_EQ(local_.Chamadas("SetIntegracaoBaseServidorMapaResumo").size(), 2u);
}

TEST_F(QHControleSincronizacaoEnvio, PendenciaSoOlhaQuatroTipos) {
    bool pendente = true;
    local_.trocas.Adiciona(CQHDadosTrocaOperador());
    local_.mapas.Adiciona(Mapa(20261210));
    EXPECT_EQ(controle_.ExisteSincronizacaoPendente(&pendente), 0);
    EXPECT_FALSE(pendente);

    local_.logs.Adiciona(CQHDadosControleEmissorECF());
    EXPECT_EQ(controle_.ExisteSincronizacaoPendente(&pendente), 0);
    EXPECT_TRUE(pendente);

    local_.chamadas.clear();
    local_.cupons.Adiciona(CQHDadosCupom());
    EXPECT_EQ(controle_.ExisteSincronizacaoPendente(&pendente), 0);
    EXPECT_TRUE(pendente);
    EXPECT_EQ(local_.Chamadas("Busca"), Chamadas{"BuscaCupomFiscal 1"});  // stops at the first

    local_.statusBusca = E_FAIL;
    EXPECT_EQ(controle_.ExisteSincronizacaoPendente(&pendente), E_FAIL);
    EXPECT_FALSE(pendente);
    localDisponivel_ = false;
    EXPECT_LT(controle_.ExisteSincronizacaoPendente(&pendente), 0);
}

class QHControleSincronizacaoEncerramento : public QHControleSincronizacaoEnvio {
protected:
    void SetUp() override {
        QHControleSincronizacaoEnvio::SetUp();
        Grava(Replicado("QHCTRREP.DAT"), std::string(512, '\0'));
        Grava(Replicado("QHOUTRO.DAT"), "fica");
        std::filesystem::create_directories(Replicado("Transf"));
        Grava(Replicado("Transf/QHCLIENT.DAT"), "etapa");
        CQHArquivos arquivos;
        ASSERT_EQ(arquivos.Inicializa(kEmpresa, 7, 1), 0);
        std::vector<std::string> lista;
        arquivos.GetListaArqMestre(&lista, true);
        ASSERT_FALSE(lista.empty());
        mestre_ = lista.front();
        Grava(mestre_, "mestre");
        arquivos.GetListaArqCupom(&lista, true);
        for (const std::string& caminho : lista) {
            // A period-file prefix: every file that starts with it goes.
            if (ExtraiNome(caminho).find('.') == std::string::npos) {
                periodo_ = caminho + "20261210.DAT";
                break;
            }
        }
        ASSERT_FALSE(periodo_.empty());
        Grava(periodo_, "cupons do dia");
        emissor_.SetNumeroSerial(kSerie);
    }
    static std::string ExtraiNome(const std::string& caminho) {
        return caminho.substr(caminho.rfind('/') + 1);
    }

    std::string mestre_;
    std::string periodo_;
    CQHDadosEmissorECF emissor_;
};

TEST_F(QHControleSincronizacaoEncerramento, ExecutaSemPendencias) {
    EXPECT_TRUE(controle_.ExecutaEncerramentoECF(emissor_));
    EXPECT_EQ(servidor_.sincronizacoes.size(), 1u);  // everything went first
    EXPECT_FALSE(Existe(Replicado("QHCTRREP.DAT")));
    EXPECT_FALSE(Existe(mestre_));
    EXPECT_FALSE(Existe(periodo_));
    EXPECT_EQ(Le(Replicado("QHOUTRO.DAT")), "fica");
}

TEST_F(QHControleSincronizacaoEncerramento, NadaApagadoComPendencias) {
    struct Caso {
        const char* nome;
        const char* grava;
    };
    // A refused coupon, and an operator change or a summary map that the
    // server refused: the close-down checks all six kinds.
    for (const Caso& caso :
         {Caso{"cupom", "GravaListaCupomFiscal"}, Caso{"troca", "GravaListaTrocaOperador"},
          Caso{"mapa", "GravaListaMapaResumo"}}) {
        local_.cupons.RemoveTodos();
        local_.trocas.RemoveTodos();
        local_.mapas.RemoveTodos();
        local_.cupons.Adiciona(CQHDadosCupom());
        local_.trocas.Adiciona(CQHDadosTrocaOperador());
        local_.mapas.Adiciona(Mapa(20261210));
        servidor_.Limpa();
        servidor_.statusGravacao[caso.grava] = E_FAIL;
        EXPECT_FALSE(controle_.ExecutaEncerramentoECF(emissor_)) << caso.nome;
        EXPECT_TRUE(Existe(Replicado("QHCTRREP.DAT"))) << caso.nome;
        EXPECT_TRUE(Existe(mestre_)) << caso.nome;
        EXPECT_TRUE(Existe(periodo_)) << caso.nome;
    }
    local_.statusBusca = E_FAIL;  // the check itself fails
    servidor_.Limpa();
    local_.cupons.RemoveTodos();
    EXPECT_FALSE(controle_.ExecutaEncerramentoECF(emissor_));
    EXPECT_TRUE(Existe(mestre_));
}

TEST_F(QHControleSincronizacaoEncerramento, ForcadoComArquivoDeControle) {
    REG_QH_CTRL_REPLICADO& r = controle_.GetRegCtrlReplicado();
    Sinc::GravaEmpresaControle(&r, kEmpresa);
    Sinc::GravaSerialControle(&r, "ZV0202");
    r.PonteiroUsuario = 9;
    ASSERT_EQ(controle_.GravarArquivoReplicacao(), 0);

    Sinc forcado;
    forcado.SetFabricaObjetoDados([this](bool local) -> std::unique_ptr<CQHBaseParaRotinas> {
        return std::make_unique<ObjetoDadosFalso>(local ? &local_ : &servidor_, 0);
    });
    local_.trocas.Adiciona(CQHDadosTrocaOperador());
    servidor_.statusGravacao["GravaListaTrocaOperador"] = E_FAIL;
    EXPECT_FALSE(forcado.ForcarEncerramentoECF());
    EXPECT_EQ(forcado.GetEmpresa(), kEmpresa);
    EXPECT_EQ(forcado.GetUsuario(), 9u);
    EXPECT_TRUE(Existe(mestre_));

    servidor_.Limpa();
    EXPECT_TRUE(forcado.ForcarEncerramentoECF());
    ASSERT_EQ(servidor_.sincronizacoes.size(), 1u);
    EXPECT_EQ(servidor_.sincronizacoes[0].GetNumeroSerial(), "ZV0202");
    // Every file of the replicated folder goes; the transfer folder is not entered.
    EXPECT_TRUE(arquivos_sincronizacao::ArquivosPasta(Replicado("")).empty());
    EXPECT_EQ(Le(Replicado("Transf/QHCLIENT.DAT")), "etapa");
}

TEST_F(QHControleSincronizacaoEncerramento, ForcadoSemArquivoDeControle) {
    std::filesystem::remove(Replicado("QHCTRREP.DAT"));
    // Movements wait: nothing goes, though the control file is missing.
    local_.mapas.Adiciona(Mapa(20261210));
    EXPECT_FALSE(controle_.ForcarEncerramentoECF());
    EXPECT_TRUE(Existe(mestre_));

    Sinc semEmpresa;  // no company to check with: refused
    semEmpresa.SetFabricaObjetoDados([this](bool local) -> std::unique_ptr<CQHBaseParaRotinas> {
        return std::make_unique<ObjetoDadosFalso>(local ? &local_ : &servidor_, 0);
    });
    local_.mapas.RemoveTodos();
    EXPECT_FALSE(semEmpresa.ForcarEncerramentoECF());
    EXPECT_TRUE(Existe(mestre_));

    EXPECT_TRUE(controle_.ForcarEncerramentoECF());
    EXPECT_FALSE(Existe(mestre_));
    EXPECT_FALSE(Existe(Replicado("QHOUTRO.DAT")));
}

}  // namespace

namespace {

// After a start that failed with a sale left pending (its recovery file
// holding the coupon the printer closed), the forced close-down emptied the
// local base: nothing waited in it yet, but the sale was about to be stored
// there. Neither close-down removes a base while a sale waits to be stored.
TEST_F(QHControleSincronizacaoEncerramento, NadaApagadoComVendaPorGravar) {
    const std::string recuperacao = instalacao_ + "/QH" + kSerie + ".xml";
    Grava(recuperacao, "<cupom/>");
    EXPECT_FALSE(controle_.ExecutaEncerramentoECF(emissor_));
    EXPECT_TRUE(Existe(Replicado("QHCTRREP.DAT")));
    EXPECT_TRUE(Existe(mestre_));
    EXPECT_TRUE(Existe(periodo_));
    // Without the control file, any printer's recovery file counts.
    std::filesystem::remove(Replicado("QHCTRREP.DAT"));
    EXPECT_FALSE(controle_.ForcarEncerramentoECF());
    EXPECT_TRUE(Existe(mestre_));
    EXPECT_TRUE(Existe(periodo_));
    // Once the sale is stored (its file gone), the close-down goes on.
    std::filesystem::remove(recuperacao);
    EXPECT_TRUE(controle_.ForcarEncerramentoECF());
    EXPECT_FALSE(Existe(periodo_));
}

}  // namespace
