// "Ler MFD" on the software printer after a Z: the map read is the Z's, it
// stores through GravaMapaResumo and reads back equal, and a second reading
// for that day is refused.

#include <gtest/gtest.h>

#include "test/support/ApresentadorFalso.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/regras/QHTrataDadosMapaResumo.h"
#include "vbresumo/logica/AcessoLeituraMFD.h"
#include "vbresumo/logica/RegrasFormMapaResumo.h"
#include "vbtelas/impressora/AcessoECFTeste.h"

namespace {

class LeituraMFDImpressora : public AcessoECFTeste {
protected:
    void SetUp() override {
        AcessoECFTeste::SetUp();
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
    }
    // The day's control records listed by the COO-log searches.
    void Espelha() {
        const auto& gravados = dados.Gravados<CQHDadosControleEmissorECF>();
        for (size_t i = 0; i < gravados.size(); ++i)
            dados.DefineRegistro(static_cast<uint32_t>(i + 100), gravados[i]);
        SegueControle();
    }
    std::function<std::unique_ptr<IAcessoLeituraMFD>()> Cria() {
        return [] { return std::make_unique<AcessoLeituraMFD>("EMP01", 1, 1, nullptr); };
    }
    ApresentadorFalso apresentador;
};

TEST_F(LeituraMFDImpressora, MapReadAfterAZIsStoredAndReadBackEqual) {
    ASSERT_NO_FATAL_FAILURE(PreparaVenda());
    Espelha();
    ASSERT_TRUE(Driver().FechamentoDoDia()) << Driver().GetCodigoUltimoErro();
    REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z z{};
    ASSERT_TRUE(Driver().DadosUltimaReducaoZ(z));
    // The till's own access is closed: "Ler MFD" opens the printer itself.
    acesso.reset();

    apresentador.respostas = {IDYES};
    CQHDadosMapaResumo lido;
    CQHTrataDadosMapaResumo regra;
    ASSERT_EQ(regra.Inicializa("EMP01", 1, 1), 0);
    CQHBufferDados& conexao = *regra.GetConexoes();
    ASSERT_TRUE(LerMFD(Cria(), conexao, true, 0, lido));
    EXPECT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(lido.GetOrigem(), 0);
    EXPECT_EQ(lido.GetDataMovimentacao(), z.DataMovimento);
    EXPECT_EQ(lido.GetCOOReducaoZ(), z.COO);
    EXPECT_EQ(lido.GetCRZ(), z.CRZ);
    EXPECT_EQ(lido.GetCRO(), z.CRO);
    EXPECT_EQ(lido.GetPonteiroECF(), kPonteiroECF);
    EXPECT_EQ(lido.GetTotalizadorGeral().int64, z.GrandeTotal.int64);
    EXPECT_EQ(lido.GetVendaLiquida().int64, lido.CalculaVendaLiquida().int64);
    EXPECT_TRUE(dados.Gravados<CQHDadosMapaResumo>().empty());

    uint64_t chave = 0;
    ASSERT_EQ(conexao.GravaMapaResumo(0, &lido, &chave), 0);
    ASSERT_EQ(dados.Gravados<CQHDadosMapaResumo>().size(), 1u);
    EXPECT_TRUE(dados.Gravados<CQHDadosMapaResumo>()[0] == lido);
    // The flattened copy the servers store and send reads back the same map.
    CQHDadosMapaResumo::Dados plano{};
    lido.CopiarPara(&plano);
    CQHDadosMapaResumo volta;
    volta.CopiarDe(&plano);
    CQHDadosMapaResumo::LiberaCopia(plano);
    EXPECT_TRUE(volta == lido);

    // Stored: a second reading of that day and printer is refused.
    CQHDadosMapaResumo guardado = lido;
    guardado.SetChaveCompostaMapaResumo(900);
    dados.DefineRegistro(1u, guardado);
    apresentador.caixas.clear();
    apresentador.respostas = {IDYES};
    CQHDadosMapaResumo outro;
    EXPECT_FALSE(LerMFD(Cria(), conexao, true, 0, outro));
    ASSERT_EQ(apresentador.caixas.size(), 2u);
    EXPECT_EQ(apresentador.caixas[1].numero, 362);
}

}  // namespace
